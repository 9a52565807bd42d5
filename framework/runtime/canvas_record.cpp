// The record of what was drawn since the last clear (canvas_record.h), and
// drawing it again at another scale: a window whose size changed gets its
// picture drawn straight at the scale that fits it, as a canvas made at that
// scale would have drawn it, rather than resampled.
#include "framework/runtime/canvas_record.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <memory>
#include <utility>

#include "framework/runtime/palette.h"

namespace lessons {

namespace {

// One device pixel at the least scale a redraw draws at, in logical units.
// Where a drawing may touch pixels is reckoned at that scale: past its
// figure and half its pen, the antialiased fringe, and for a figure in the
// background colour the pixel more on each side that an erasing stroke is
// wider (Canvas::StrokeWidth). At any larger scale a pixel is smaller, so
// what holds there holds at every scale: the fringes reckoned for a drawing
// are never narrower than those reckoned for a fill over it.
constexpr double kPixel = 1 / Canvas::kLeastRedrawScale;

// The grid the entries are found in: level L cuts the visible area into
// 2^L x 2^L cells; an entry stands in the smallest cell that holds its
// reach (clipped to the area).
constexpr int kLevels = 6;
constexpr int kCells = ((1 << (2 * kLevels)) - 1) / 3;
constexpr int LevelStart(int level) { return ((1 << (2 * level)) - 1) / 3; }

// The dropped entries are left out of the record (and what they hold out of
// the stores) once they are more than those kept, or hold more than the
// kept ones and this many bytes.
constexpr size_t kCompactBytes = 16384;

int CellIndex(double v, int n, double extent) {
  return std::min(n - 1, static_cast<int>(std::clamp(v, 0.0, extent) * n / extent));
}

bool IsWhite(int colour) { return PaletteIndex(colour) == kColourWhite; }
double Pen(double width) { return std::max(width, 1.0); }

// Coordinates far out of sight are kept at a distance the canvas never draws
// past (it clips at Canvas::kFar), so that they stay finite as floats.
double Near(double v) { return std::clamp(v, -2 * Canvas::kFar, 2 * Canvas::kFar); }
float Down(double v) {
  const float f = static_cast<float>(Near(v));
  return f > v ? std::nextafter(f, -INFINITY) : f;
}
float Up(double v) {
  const float f = static_cast<float>(Near(v));
  return f < v ? std::nextafter(f, INFINITY) : f;
}
// A value the calls pass as a float (the programs' numbers, an integer pen).
float Exact(double v) {
  assert((v != v || static_cast<double>(static_cast<float>(v)) == v) && "the record keeps the call's own value");
  return static_cast<float>(v);
}

// Whether a disc's or sector's two radii are the same (see Canvas::Circle).
bool Round(double aspect) { return !(std::isfinite(aspect) && aspect > 0 && aspect != 1); }

// The point lies inside the polygon (the nonzero rule, as Cairo fills).
bool InsidePolygon(const Canvas::Point* p, size_t n, double x, double y) {
  int winding = 0;
  for (size_t i = 0; i < n; ++i) {
    const Canvas::Point& a = p[i];
    const Canvas::Point& b = p[(i + 1) % n];
    const double side = (b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y);
    if (a.y <= y && b.y > y && side > 0) ++winding;
    else if (a.y > y && b.y <= y && side < 0) --winding;
  }
  return winding != 0;
}

// The segment passes through the inside of the box (Liang-Barsky).
bool CrossesBox(const Canvas::Point& a, const Canvas::Point& b, const Canvas::Box& box) {
  double t0 = 0, t1 = 1;
  const double dx = b.x - a.x, dy = b.y - a.y;
  auto clip = [&](double p, double q) {
    if (p == 0) return q > 0;
    const double t = q / p;
    if (p < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    return t0 < t1;
  };
  if (!clip(-dx, a.x - box.x0) || !clip(dx, box.x1 - a.x) || !clip(-dy, a.y - box.y0) ||
      !clip(dy, box.y1 - a.y))
    return false;
  const double t = (t0 + t1) / 2, x = a.x + t * dx, y = a.y + t * dy;
  return x > box.x0 && x < box.x1 && y > box.y0 && y < box.y1;
}

}  // namespace

void CanvasRecord::Clear(int base) {
  entries_.clear();
  chars_.clear();
  fonts_.clear();
  points_.clear();
  centres_.clear();
  // The cells keep their room from one screen to the next.
  if (cells_.size() == kCells)
    for (std::vector<uint32_t>& cell : cells_) cell.clear();
  else
    cells_.assign(kCells, {});
  drawings_ = live_ = dead_ = deadBytes_ = 0;
  base_ = PaletteIndex(base);
  givenUp_ = false;
}

void CanvasRecord::GiveUp() {
  Clear(base_);
  cells_ = {};
  cells_.shrink_to_fit();
  entries_.shrink_to_fit();
  chars_.shrink_to_fit();
  points_.shrink_to_fit();
  centres_.shrink_to_fit();
  givenUp_ = true;
}

namespace {
// An entry without its figure: the kind, colours and reach.
template <typename Entry, typename Kind>
Entry Started(Kind kind, int colour, bool filled, int fillColour, double x0, double y0, double x1,
              double y1, double margin) {
  Entry e{};
  e.kind = kind;
  e.colour = static_cast<uint8_t>(PaletteIndex(colour));
  e.filled = filled;
  e.fillColour = static_cast<uint8_t>(PaletteIndex(fillColour));
  e.x0 = Down(std::min(x0, x1) - margin), e.x1 = Up(std::max(x0, x1) + margin);
  e.y0 = Down(std::min(y0, y1) - margin), e.y1 = Up(std::max(y0, y1) + margin);
  return e;
}
// How far past its figure a stroke in `colour` with `width` may touch pixels.
double Fringe(int colour, double width) { return Pen(width) / 2 + kPixel * (IsWhite(colour) ? 2 : 1); }
// How far past its figure a fill bordered in `colour` with `width` writes
// every pixel for certain: its border's half pen, less the border's
// antialiased pixel, or more for a border in the background colour (whose
// wider stroke erases the fringe of what it is drawn over).
double Covered(int colour, double width) { return Pen(width) / 2 + kPixel * (IsWhite(colour) ? 1 : -1); }
}  // namespace

void CanvasRecord::Line(double x1, double y1, double x2, double y2, int colour, double width) {
  Entry e = Started<Entry>(Kind::kLine, colour, false, 0, x1, y1, x2, y2, Fringe(colour, width));
  e.v[0] = Exact(x1), e.v[1] = Exact(y1), e.v[2] = Exact(x2), e.v[3] = Exact(y2), e.v[4] = Exact(width);
  Add(e, {});
}

void CanvasRecord::Rectangle(double x1, double y1, double x2, double y2, int lineColour, bool filled,
                             int fillColour, double width) {
  Entry e = Started<Entry>(Kind::kRectangle, lineColour, filled, fillColour, x1, y1, x2, y2,
                           Fringe(lineColour, width));
  e.v[0] = Exact(x1), e.v[1] = Exact(y1), e.v[2] = Exact(x2), e.v[3] = Exact(y2), e.v[4] = Exact(width);
  Shape cover;
  if (filled) {
    // A side on or past the canvas's edge covers up to the edge (its border,
    // whole pixels on the pixel grid, covers the last ones).
    const double m = Covered(lineColour, width);
    cover = {Cover::kBox,
             {std::min(x1, x2) <= 0 ? -Canvas::kFar : std::min(x1, x2) - m,
              std::min(y1, y2) <= 0 ? -Canvas::kFar : std::min(y1, y2) - m,
              std::max(x1, x2) >= Canvas::kWidth ? Canvas::kFar : std::max(x1, x2) + m,
              std::max(y1, y2) >= Canvas::kHeight ? Canvas::kFar : std::max(y1, y2) + m}};
  }
  Add(e, cover);
}

void CanvasRecord::Polyline(const std::vector<Canvas::Point>& points, int colour, double width, bool filled,
                            int fillColour) {
  double x0 = points[0].x, y0 = points[0].y, x1 = x0, y1 = y0;
  for (const Canvas::Point& p : points)
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  Entry e = Started<Entry>(Kind::kPolyline, colour, filled, fillColour, x0, y0, x1, y1, Fringe(colour, width));
  e.v[0] = Exact(width);
  e.at = static_cast<uint32_t>(points_.size());
  e.count = static_cast<uint32_t>(points.size());
  points_.insert(points_.end(), points.begin(), points.end());
  Shape cover;
  if (filled && points.size() >= 3) cover = {Cover::kPolygon, {x0, y0, x1, y1}};
  Add(e, cover);
}

void CanvasRecord::Circle(double x, double y, double radius, double aspect, double start, double end,
                          int colour, double width, bool filled, int fillColour) {
  double rx = radius, ry = radius;
  if (!Round(aspect)) {
    if (aspect < 1) ry = radius * aspect;
    else rx = radius / aspect;
  }
  Entry e = Started<Entry>(Kind::kCircle, colour, filled, fillColour, x - rx, y - ry, x + rx, y + ry,
                           Fringe(colour, width));
  e.v[0] = Exact(radius), e.v[1] = Exact(aspect), e.v[2] = Exact(start), e.v[3] = Exact(end);
  e.v[4] = Exact(width);
  e.at = static_cast<uint32_t>(centres_.size());
  e.count = 1;
  CentreCode code;
  code.Put(centres_, Exact(x), Exact(y));
  Shape cover;
  if (const double r = radius + Covered(colour, width); filled && start == 0 && end == 0 && Round(aspect) && r > 0)
    cover = {Cover::kDisc, {x - r, y - r, x + r, y + r}, x, y, r};
  Add(e, cover);
}

void CanvasRecord::Text(double x, double y, std::string_view text, int a, int b, int colour,
                        const FontSpec& font, double halo, Canvas::Box ink) {
  if (ink.Empty()) return;  // nothing shows
  // Glyphs are placed as they fall, off the pixel grid: their antialiased
  // pixel across, and up and down one more for the hinting of their outlines.
  const double around = std::isfinite(halo) ? std::max(halo, 0.0) : 0;  // the halo at most this wide
  Entry e = Started<Entry>(Kind::kText, colour, false, 0, ink.x0, ink.y0, ink.x1, ink.y1, around + kPixel);
  e.y0 = Down(e.y0 - kPixel), e.y1 = Up(e.y1 + kPixel);
  e.v[0] = Exact(x), e.v[1] = Exact(y), e.v[2] = Exact(halo), e.v[3] = Exact(a), e.v[4] = Exact(b);
  e.at = static_cast<uint32_t>(chars_.size());
  e.count = static_cast<uint32_t>(text.size());
  chars_.append(text);
  auto same = [&](const FontSpec& f) {
    return f.face == font.face && f.size == font.size && f.bold == font.bold && f.italic == font.italic;
  };
  const auto known = std::find_if(fonts_.rbegin(), fonts_.rend(), same);
  e.font = static_cast<uint16_t>(fonts_.rend() - known - 1);
  if (known == fonts_.rend()) {
    e.font = static_cast<uint16_t>(fonts_.size());
    fonts_.push_back(font);
  }
  Add(e, {});
}

bool CanvasRecord::AllWhite(const Entry& e) const {
  return e.colour == kColourWhite && (!e.filled || e.fillColour == kColourWhite);
}

bool CanvasRecord::SameFigure(const Entry& f, const Entry& d) const {
  if (f.kind != d.kind || f.count != d.count) return false;
  switch (f.kind) {
    case Kind::kLine:
    case Kind::kRectangle:
      return std::equal(f.v, f.v + 4, d.v);
    case Kind::kCircle:
      return f.count == 1 && std::equal(f.v, f.v + 4, d.v) && FirstCentre(f).x == FirstCentre(d).x &&
             FirstCentre(f).y == FirstCentre(d).y;
    case Kind::kPolyline:
      return std::equal(points_.begin() + f.at, points_.begin() + f.at + f.count, points_.begin() + d.at,
                        [](const Canvas::Point& p, const Canvas::Point& q) { return p.x == q.x && p.y == q.y; });
    case Kind::kText:
      return false;  // a text drawn again in white leaves its antialiased rim
  }
  return false;
}

bool CanvasRecord::Erases(const Entry& f, const Entry& d) const {
  const double penF = Pen(f.kind == Kind::kPolyline ? f.v[0] : f.v[4]);
  const double penD = Pen(d.kind == Kind::kPolyline ? d.v[0] : d.v[4]);
  return AllWhite(f) && penF >= penD && (f.filled || !d.filled) && SameFigure(f, d);
}

bool CanvasRecord::Covers(const Entry& f, const Shape& cover, const Entry& d) const {
  switch (cover.cover) {
    case Cover::kNone:
      return false;
    case Cover::kBox:
      return d.x0 >= cover.box.x0 && d.x1 <= cover.box.x1 && d.y0 >= cover.box.y0 && d.y1 <= cover.box.y1;
    case Cover::kDisc: {
      if (d.kind == Kind::kCircle && d.count == 1 && Round(d.v[1])) {
        const double reach = std::fabs(d.v[0]) + Fringe(d.colour, d.v[4]);
        const Canvas::Point c = FirstCentre(d);
        return std::hypot(c.x - cover.x, c.y - cover.y) + reach <= cover.r;
      }
      const double dx = std::max(std::fabs(d.x0 - cover.x), std::fabs(d.x1 - cover.x));
      const double dy = std::max(std::fabs(d.y0 - cover.y), std::fabs(d.y1 - cover.y));
      return dx * dx + dy * dy <= cover.r * cover.r;
    }
    case Cover::kPolygon: {
      // Within the polygon, away from its sides by what its border does not
      // cover for certain.
      const double in = std::max(0.0, -Covered(f.colour, f.v[0]));
      const Canvas::Box box{d.x0 - in, d.y0 - in, d.x1 + in, d.y1 + in};
      const Canvas::Point* p = &points_[f.at];
      const size_t n = f.count;
      for (double x : {box.x0, box.x1})
        for (double y : {box.y0, box.y1})
          if (!InsidePolygon(p, n, x, y)) return false;
      for (size_t i = 0; i < n; ++i)
        if (CrossesBox(p[i], p[(i + 1) % n], box)) return false;
      return true;
    }
  }
  return false;
}

template <typename Visit>
void CanvasRecord::EachNear(double x0, double y0, double x1, double y1, Visit visit) {
  for (int level = 0; level < kLevels; ++level) {
    const int n = 1 << level;
    const int cx0 = CellIndex(x0, n, Canvas::kWidth), cx1 = CellIndex(x1, n, Canvas::kWidth);
    const int cy0 = CellIndex(y0, n, Canvas::kHeight), cy1 = CellIndex(y1, n, Canvas::kHeight);
    for (int cy = cy0; cy <= cy1; ++cy)
      for (int cx = cx0; cx <= cx1; ++cx) {
        const int cell = LevelStart(level) + cy * n + cx;
        for (uint32_t id : cells_[cell])
          if (Entry& e = entries_[id]; !e.dead && e.cell == cell) visit(e);
      }
  }
}

void CanvasRecord::Index(uint32_t id) {
  Entry& e = entries_[id];
  int cell = 0;
  for (int level = kLevels - 1; level > 0; --level) {
    const int n = 1 << level;
    const int cx = CellIndex(e.x0, n, Canvas::kWidth), cy = CellIndex(e.y0, n, Canvas::kHeight);
    if (cx == CellIndex(e.x1, n, Canvas::kWidth) && cy == CellIndex(e.y1, n, Canvas::kHeight)) {
      cell = LevelStart(level) + cy * n + cx;
      break;
    }
  }
  if (e.cell == cell) return;  // a run of circles that grew within its cell
  e.cell = static_cast<uint16_t>(cell);
  cells_[cell].push_back(id);
}

// Each coordinate as the bits of its float, told as the change from what
// the two before foretell (the curves the lessons trace dot by dot step
// evenly: most centres take a byte or two), in zigzag base-128 digits.
void CanvasRecord::CentreCode::Put(std::vector<uint8_t>& out, float x, float y) {
  for (int i = 0; i < 2; ++i) {
    const int64_t bits = std::bit_cast<uint32_t>(i == 0 ? x : y);
    const int64_t change = bits - last[i] - step[i];
    step[i] = started ? bits - last[i] : 0;
    last[i] = bits;
    uint64_t zigzag = (static_cast<uint64_t>(change) << 1) ^ static_cast<uint64_t>(change >> 63);
    for (; zigzag >= 0x80; zigzag >>= 7) out.push_back(static_cast<uint8_t>(zigzag | 0x80));
    out.push_back(static_cast<uint8_t>(zigzag));
  }
  started = true;
}

void CanvasRecord::CentreCode::Get(const uint8_t*& in, float& x, float& y) {
  for (int i = 0; i < 2; ++i) {
    uint64_t zigzag = 0;
    for (int shift = 0;; shift += 7) {
      const uint8_t digit = *in++;
      zigzag |= static_cast<uint64_t>(digit & 0x7F) << shift;
      if (!(digit & 0x80)) break;
    }
    const int64_t change = static_cast<int64_t>(zigzag >> 1) ^ -static_cast<int64_t>(zigzag & 1);
    const int64_t bits = last[i] + step[i] + change;
    step[i] = started ? bits - last[i] : 0;
    last[i] = bits;
    (i == 0 ? x : y) = std::bit_cast<float>(static_cast<uint32_t>(bits));
  }
  started = true;
}

Canvas::Point CanvasRecord::FirstCentre(const Entry& e) const {
  const uint8_t* in = centres_.data() + e.at;
  CentreCode code;
  float x, y;
  code.Get(in, x, y);
  return {x, y};
}

size_t CanvasRecord::CentresEnd(const Entry& e) const {
  const uint8_t* in = centres_.data() + e.at;
  CentreCode code;
  float x, y;
  for (uint32_t i = 0; i < e.count; ++i) code.Get(in, x, y);
  return static_cast<size_t>(in - centres_.data());
}

size_t CanvasRecord::StoredBytes(const Entry& e) const {
  switch (e.kind) {
    case Kind::kText: return e.count;
    case Kind::kPolyline: return e.count * sizeof(Canvas::Point);
    case Kind::kCircle: return CentresEnd(e) - e.at;
    default: return 0;
  }
}

size_t CanvasRecord::StoredBytes() const {
  return chars_.size() + points_.size() * sizeof(Canvas::Point) + centres_.size();
}

void CanvasRecord::Drop(Entry& e) {
  e.dead = true;
  drawings_ -= e.kind == Kind::kCircle ? e.count : 1;
  --live_;
  ++dead_;
  deadBytes_ += StoredBytes(e);
}

void CanvasRecord::Add(Entry e, const Shape& cover) {
  if (givenUp_) return;
  const bool white = AllWhite(e);
  // What the new drawing covers for certain, or erases, is gone for good.
  if (cover.cover != Cover::kNone || white) {
    // What it erases lies within its reach.
    Canvas::Box near = cover.box;
    if (cover.cover == Cover::kNone) near = {e.x0, e.y0, e.x1, e.y1};
    else if (white) near = {std::min<double>(near.x0, e.x0), std::min<double>(near.y0, e.y0),
                            std::max<double>(near.x1, e.x1), std::max<double>(near.y1, e.y1)};
    EachNear(near.x0, near.y0, near.x1, near.y1, [&](Entry& d) {
      if (Covers(e, cover, d) || (white && Erases(e, d))) Drop(d);
    });
  }
  // The background colour over the background changes nothing.
  bool shows = !white || base_ != kColourWhite;
  if (!shows)
    EachNear(e.x0, e.y0, e.x1, e.y1, [&](Entry& d) {
      shows = shows || (d.x0 <= e.x1 && e.x0 <= d.x1 && d.y0 <= e.y1 && e.y0 <= d.y1);
    });
  // A circle like the last one drawn joins it: its centre is kept beside
  // that one's.
  Entry* last = entries_.empty() ? nullptr : &entries_.back();
  const bool joins = shows && e.kind == Kind::kCircle && last && !last->dead && last->kind == Kind::kCircle &&
                     std::equal(e.v, e.v + 5, last->v) &&
                     e.colour == last->colour && e.filled == last->filled && e.fillColour == last->fillColour;
  if (!shows) {
    // Its store is given back.
    if (e.kind == Kind::kText) chars_.resize(e.at);
    if (e.kind == Kind::kPolyline) points_.resize(e.at);
    if (e.kind == Kind::kCircle) centres_.resize(e.at);
  } else if (joins) {
    // Its centre is told from the run's last ones.
    const Canvas::Point c = FirstCentre(e);
    centres_.resize(e.at);
    run_.Put(centres_, static_cast<float>(c.x), static_cast<float>(c.y));
    last->x0 = std::min(last->x0, e.x0), last->y0 = std::min(last->y0, e.y0);
    last->x1 = std::max(last->x1, e.x1), last->y1 = std::max(last->y1, e.y1);
    ++last->count;
    ++drawings_;
    Index(static_cast<uint32_t>(entries_.size() - 1));
  } else {
    if (e.kind == Kind::kCircle) {
      const uint8_t* in = &centres_[e.at];
      float x, y;
      run_ = {};
      run_.Get(in, x, y);  // a run of circles starts here
    }
    entries_.push_back(e);
    ++drawings_;
    ++live_;
    entries_.back().cell = UINT16_MAX;
    Index(static_cast<uint32_t>(entries_.size() - 1));
  }
  if (drawings_ > Canvas::kMostRecorded) GiveUp();  // a redraw resamples the picture, until the next clear
  else if ((dead_ > 1024 && dead_ > live_) || (deadBytes_ > kCompactBytes && 2 * deadBytes_ > StoredBytes()))
    Compact();
}

void CanvasRecord::Compact() {
  std::deque<Entry> entries;
  std::string chars;
  std::vector<Canvas::Point> points;
  std::vector<uint8_t> centres;
  for (Entry e : entries_) {
    if (e.dead) continue;
    const uint32_t at = e.at;
    if (e.kind == Kind::kText) {
      e.at = static_cast<uint32_t>(chars.size());
      chars.append(chars_, at, e.count);
    } else if (e.kind == Kind::kPolyline) {
      e.at = static_cast<uint32_t>(points.size());
      points.insert(points.end(), points_.begin() + at, points_.begin() + at + e.count);
    } else if (e.kind == Kind::kCircle) {
      const size_t end = CentresEnd(e);
      e.at = static_cast<uint32_t>(centres.size());
      centres.insert(centres.end(), centres_.begin() + at, centres_.begin() + end);
    }
    entries.push_back(e);
  }
  entries_ = std::move(entries);
  chars_ = std::move(chars);
  points_ = std::move(points);
  centres_ = std::move(centres);
  dead_ = deadBytes_ = 0;
  for (std::vector<uint32_t>& cell : cells_) cell.clear();
  for (uint32_t id = 0; id < entries_.size(); ++id) cells_[entries_[id].cell].push_back(id);
}

void CanvasRecord::Replay(Canvas& canvas) const {
  std::vector<Canvas::Point> points;
  for (const Entry& e : entries_) {
    if (e.dead) continue;
    switch (e.kind) {
      case Kind::kLine:
        canvas.Line(e.v[0], e.v[1], e.v[2], e.v[3], e.colour, e.v[4]);
        break;
      case Kind::kRectangle:
        canvas.Rectangle(e.v[0], e.v[1], e.v[2], e.v[3], e.colour, e.filled, e.fillColour, e.v[4]);
        break;
      case Kind::kPolyline:
        points.assign(points_.begin() + e.at, points_.begin() + e.at + e.count);
        canvas.Polyline(points, e.colour, e.v[0], e.filled, e.fillColour);
        break;
      case Kind::kCircle:
      {
        const uint8_t* in = centres_.data() + e.at;
        CentreCode code;
        for (uint32_t i = 0; i < e.count; ++i) {
          float x, y;
          code.Get(in, x, y);
          canvas.Circle(x, y, e.v[0], e.v[1], e.v[2], e.v[3], e.colour, e.v[4], e.filled, e.fillColour);
        }
        break;
      }
      case Kind::kText:
        canvas.Text(e.v[0], e.v[1], std::string_view(chars_).substr(e.at, e.count), static_cast<int>(e.v[3]),
                    static_cast<int>(e.v[4]), e.colour, fonts_[e.font], e.v[2]);
        break;
    }
  }
}

void Canvas::Redraw(double pixelScale, PixelMemory memory) {
  if (!record_ || record_->GivenUp() || !(pixelScale >= kLeastRedrawScale)) {
    Rebind(pixelScale, memory);
    return;
  }
  Rebind(pixelScale, memory, false);
  // What is drawn again is not recorded again: the record stands aside
  // meanwhile, and comes back however the drawing ends.
  struct Aside {
    std::unique_ptr<CanvasRecord>& at;
    std::unique_ptr<CanvasRecord> record;
    ~Aside() { at = std::move(record); }
  } aside{record_, std::move(record_)};
  if (aside.record->Base() != kColourWhite) Clear(aside.record->Base());
  aside.record->Replay(*this);
}

}  // namespace lessons
