// The record of what was drawn since the last clear (canvas_record.h): what
// it keeps and drops, and drawing it again at another scale: a window whose
// size changed gets its picture drawn straight at the scale that fits it, as
// a canvas made at that scale would have drawn it, rather than resampled.
#include "framework/runtime/canvas_record.h"

#include <algorithm>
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

// The cell of an entry not in the grid yet.
constexpr uint16_t kNoCell = UINT16_MAX;

int CellIndex(double v, int n, double extent) {
  return std::min(n - 1, static_cast<int>(std::clamp(v, 0.0, extent) * n / extent));
}

bool IsWhite(int colour) { return PaletteIndex(colour) == kColourWhite; }
double Pen(double width) { return std::max(width, 1.0); }
double PenOf(const CanvasRecordStore::Entry& e) {
  return Pen(e.kind == CanvasRecordStore::Kind::kPolyline ? e.v[0] : e.v[4]);
}
// Drawn in the background colour alone.
bool AllWhite(const CanvasRecordStore::Entry& e) {
  return e.colour == kColourWhite && (!e.filled || e.fillColour == kColourWhite);
}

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
  store_.Clear();
  // The cells keep their room from one screen to the next.
  if (cells_.size() == kCells)
    for (std::vector<uint32_t>& cell : cells_) cell.clear();
  else
    cells_.assign(kCells, {});
  base_ = PaletteIndex(base);
  givenUp_ = false;
}

void CanvasRecord::GiveUp() {
  store_.Release();
  cells_ = {};
  cells_.shrink_to_fit();
  givenUp_ = true;
}

namespace {
// An entry without its figure: the kind, colours and reach.
CanvasRecordStore::Entry Started(CanvasRecordStore::Kind kind, int colour, bool filled, int fillColour,
                                 double x0, double y0, double x1, double y1, double margin) {
  CanvasRecordStore::Entry e{};
  e.kind = kind;
  e.colour = static_cast<uint8_t>(PaletteIndex(colour));
  e.filled = filled;
  e.fillColour = static_cast<uint8_t>(PaletteIndex(fillColour));
  e.cell = kNoCell;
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
  Entry e = Started(Kind::kLine, colour, false, 0, x1, y1, x2, y2, Fringe(colour, width));
  e.v[0] = Exact(x1), e.v[1] = Exact(y1), e.v[2] = Exact(x2), e.v[3] = Exact(y2), e.v[4] = Exact(width);
  Add(e, {});
}

void CanvasRecord::Rectangle(double x1, double y1, double x2, double y2, int lineColour, bool filled,
                             int fillColour, double width) {
  Entry e = Started(Kind::kRectangle, lineColour, filled, fillColour, x1, y1, x2, y2, Fringe(lineColour, width));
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
  Entry e = Started(Kind::kPolyline, colour, filled, fillColour, x0, y0, x1, y1, Fringe(colour, width));
  e.v[0] = Exact(width);
  e.at = store_.PutPoints(points);
  e.count = static_cast<uint32_t>(points.size());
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
  Entry e = Started(Kind::kCircle, colour, filled, fillColour, x - rx, y - ry, x + rx, y + ry, Fringe(colour, width));
  e.v[0] = Exact(radius), e.v[1] = Exact(aspect), e.v[2] = Exact(start), e.v[3] = Exact(end);
  e.v[4] = Exact(width);
  e.at = store_.PutCentre(Exact(x), Exact(y));
  e.count = 1;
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
  Entry e = Started(Kind::kText, colour, false, 0, ink.x0, ink.y0, ink.x1, ink.y1, around + kPixel);
  e.y0 = Down(e.y0 - kPixel), e.y1 = Up(e.y1 + kPixel);
  e.v[0] = Exact(x), e.v[1] = Exact(y), e.v[2] = Exact(halo), e.v[3] = Exact(a), e.v[4] = Exact(b);
  e.at = store_.PutChars(text);
  e.count = static_cast<uint32_t>(text.size());
  e.font = store_.FontOf(font);
  Add(e, {});
}

bool CanvasRecord::Erases(const Entry& f, const Entry& d) const {
  return AllWhite(f) && PenOf(f) >= PenOf(d) && (f.filled || !d.filled) && store_.SameFigure(f, d);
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
        const Canvas::Point c = store_.FirstCentre(d);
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
      const Canvas::Point* p = store_.Points(f);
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

void CanvasRecord::Add(const Entry& e, const Shape& cover) {
  if (givenUp_) {
    store_.GiveBack(e);
    return;
  }
  DropHidden(e, cover);
  if (Shows(e)) Place(store_.Keep(e));
  else store_.GiveBack(e);
  if (store_.Drawings() > Canvas::kMostRecorded) GiveUp();  // a redraw resamples the picture, until the next clear
  else if (store_.Compact()) Regrid();
}

// What the new drawing covers for certain, or erases, is gone for good.
void CanvasRecord::DropHidden(const Entry& e, const Shape& cover) {
  const bool white = AllWhite(e);
  if (cover.cover == Cover::kNone && !white) return;
  // What it erases lies within its reach.
  Canvas::Box near = cover.box;
  if (cover.cover == Cover::kNone) near = {e.x0, e.y0, e.x1, e.y1};
  else if (white) near = {std::min<double>(near.x0, e.x0), std::min<double>(near.y0, e.y0),
                          std::max<double>(near.x1, e.x1), std::max<double>(near.y1, e.y1)};
  DropNear(near, [&](const Entry& d) { return Covers(e, cover, d) || (white && Erases(e, d)); });
}

// The background colour over the background changes nothing.
bool CanvasRecord::Shows(const Entry& e) {
  if (!AllWhite(e) || base_ != kColourWhite) return true;
  bool meets = false;
  EachCellNear({e.x0, e.y0, e.x1, e.y1}, [&](std::vector<uint32_t>& cell) {
    meets = meets || std::any_of(cell.begin(), cell.end(), [&](uint32_t id) {
              const Entry& d = store_.At(id);
              return d.x0 <= e.x1 && e.x0 <= d.x1 && d.y0 <= e.y1 && e.y0 <= d.y1;
            });
  });
  return meets;
}

template <typename Visit>
void CanvasRecord::EachCellNear(const Canvas::Box& box, Visit visit) {
  for (int level = 0; level < kLevels; ++level) {
    const int n = 1 << level;
    const int cx0 = CellIndex(box.x0, n, Canvas::kWidth), cx1 = CellIndex(box.x1, n, Canvas::kWidth);
    const int cy0 = CellIndex(box.y0, n, Canvas::kHeight), cy1 = CellIndex(box.y1, n, Canvas::kHeight);
    for (int cy = cy0; cy <= cy1; ++cy)
      for (int cx = cx0; cx <= cx1; ++cx) visit(cells_[LevelStart(level) + cy * n + cx]);
  }
}

template <typename Hidden>
void CanvasRecord::DropNear(const Canvas::Box& box, Hidden hidden) {
  EachCellNear(box, [&](std::vector<uint32_t>& cell) {
    std::erase_if(cell, [&](uint32_t id) {
      const Entry& d = store_.At(id);
      assert(!d.dead && &cells_[d.cell] == &cell && "the grid names only the entries kept, in their cells");
      if (!hidden(d)) return false;
      store_.Drop(id);
      return true;
    });
  });
}

void CanvasRecord::Place(uint32_t id) {
  Entry& e = store_.At(id);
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
  if (e.cell != kNoCell) {
    // A run that outgrew its cell: the last entry kept, so the last there.
    assert(cells_[e.cell].back() == id);
    cells_[e.cell].pop_back();
  }
  e.cell = static_cast<uint16_t>(cell);
  cells_[cell].push_back(id);
}

void CanvasRecord::Regrid() {
  for (std::vector<uint32_t>& cell : cells_) cell.clear();
  for (uint32_t id = 0; id < store_.Entries(); ++id)
    if (const Entry& e = store_.At(id); !e.dead) cells_[e.cell].push_back(id);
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
