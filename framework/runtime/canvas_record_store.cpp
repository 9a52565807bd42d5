// The entries of the canvas's record and their stores
// (canvas_record_store.h), and the picture drawn again from them.
#include "framework/runtime/canvas_record_store.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <utility>

namespace lessons {

namespace {

// The dropped entries are left out of the record (and what they hold out of
// the stores) once they are more than those kept, or hold more than the
// kept ones and this many bytes.
constexpr size_t kCompactBytes = 16384;

}  // namespace

// Empties every store and the entry list and closes any open run, so the next circle starts a new
// entry. The fonts go too, so font indices held by earlier entries no longer mean anything.
void CanvasRecordStore::Clear() {
  entries_.clear();
  chars_.clear();
  fonts_.clear();
  points_.clear();
  centres_.clear();
  run_.reset();
  drawings_ = live_ = dead_ = deadBytes_ = 0;
}

void CanvasRecordStore::Release() {
  Clear();
  entries_.shrink_to_fit();
  chars_.shrink_to_fit();
  points_.shrink_to_fit();
  centres_.shrink_to_fit();
}

// Answers the offset where the text starts in chars_. The caller keeps the text's length as the
// entry's count.
uint32_t CanvasRecordStore::PutChars(std::string_view text) {
  const auto at = static_cast<uint32_t>(chars_.size());
  chars_.append(text);
  return at;
}

// Searches from the newest font backwards and answers its index counted from the front. For
// example, with three fonts and a match on the last one, known is rbegin and the index is 3 - 0 -
// 1 = 2. An unknown font is appended.
uint16_t CanvasRecordStore::FontOf(const FontSpec& font) {
  auto same = [&](const FontSpec& f) {
    return f.face == font.face && f.size == font.size && f.bold == font.bold && f.italic == font.italic;
  };
  const auto known = std::find_if(fonts_.rbegin(), fonts_.rend(), same);
  if (known != fonts_.rend()) return static_cast<uint16_t>(fonts_.rend() - known - 1);
  fonts_.push_back(font);
  return static_cast<uint16_t>(fonts_.size() - 1);
}

uint32_t CanvasRecordStore::PutPoints(const std::vector<Canvas::Point>& points) {
  const auto at = static_cast<uint32_t>(points_.size());
  points_.insert(points_.end(), points.begin(), points.end());
  return at;
}

// Codes the centre with a fresh coder, so the bytes at the answered offset decode on their own, as
// FirstCentre and CentresEnd do.
uint32_t CanvasRecordStore::PutCentre(float x, float y) {
  const auto at = static_cast<uint32_t>(centres_.size());
  CentreCode code;
  code.Put(centres_, x, y);
  return at;
}

// Cuts the entry's store back to its offset. This undoes the figure's Put only while that figure
// is still the last thing in its store.
void CanvasRecordStore::GiveBack(const Entry& e) {
  if (e.kind == Kind::kText) chars_.resize(e.at);
  if (e.kind == Kind::kPolyline) points_.resize(e.at);
  if (e.kind == Kind::kCircle) centres_.resize(e.at);
}

// A circle joins the open run only when all five of radius, aspect, start, end and pen match, and
// its pen and fill colours and fill flag do too.
bool CanvasRecordStore::Joins(const Entry& e) const {
  if (e.kind != Kind::kCircle || !run_) return false;
  const Entry& last = entries_[run_->entry];
  assert(run_->entry + 1 == entries_.size() && !last.dead && "the open run is the last entry kept");
  return std::equal(e.v, e.v + 5, last.v) && e.colour == last.colour && e.filled == last.filled &&
         e.fillColour == last.fillColour;
}

uint32_t CanvasRecordStore::Keep(const Entry& e) {
  ++drawings_;
  if (Joins(e)) {
    // Its centre is told from the run's last ones.
    const Canvas::Point c = FirstCentre(e);
    centres_.resize(e.at);
    run_->code.Put(centres_, static_cast<float>(c.x), static_cast<float>(c.y));
    Entry& run = entries_[run_->entry];
    run.x0 = std::min(run.x0, e.x0), run.y0 = std::min(run.y0, e.y0);
    run.x1 = std::max(run.x1, e.x1), run.y1 = std::max(run.y1, e.y1);
    ++run.count;
    return run_->entry;
  }
  // Any other entry, even a circle unlike the run, closes the run, because a run is open only
  // while its entry is the last one kept.
  const auto id = static_cast<uint32_t>(entries_.size());
  entries_.push_back(e);
  ++live_;
  run_.reset();
  if (e.kind == Kind::kCircle) {
    // A run of circles starts here.
    run_ = OpenRun{id, {}};
    // Decodes the first centre with the run's coder only to load last and started, so that the
    // next joining circle's Put continues from it.
    const uint8_t* in = &centres_[e.at];
    float x, y;
    run_->code.Get(in, x, y);
  }
  return id;
}

void CanvasRecordStore::Drop(uint32_t id) {
  Entry& e = entries_[id];
  assert(!e.dead);
  e.dead = true;
  // A circle entry's count is the number of circles in its run. For the other kinds the count
  // holds characters or points, and such an entry is one drawing.
  drawings_ -= e.kind == Kind::kCircle ? e.count : 1;
  --live_;
  ++dead_;
  deadBytes_ += StoredBytes(e);
  // A dropped run is closed, so that no later circle is added to an entry that is no longer drawn.
  if (run_ && run_->entry == id) run_.reset();
}

bool CanvasRecordStore::Compact() {
  // Compacts when there are more than 1024 dropped entries and they outnumber the live ones, or
  // when the dropped bytes exceed 16384 and are more than half of all stored bytes. For example,
  // 20000 dead bytes out of 30000 qualifies.
  if (!((dead_ > 1024 && dead_ > live_) || (deadBytes_ > kCompactBytes && 2 * deadBytes_ > StoredBytes())))
    return false;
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
      // A run's centres are told from its own first one: they move as they are.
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
  // The open run's entry was live (Drop closes a dropped one) and last, so after compaction it is
  // the new last index.
  if (run_) run_->entry = static_cast<uint32_t>(entries_.size() - 1);  // kept, and still the last
  return true;
}

bool CanvasRecordStore::SameFigure(const Entry& f, const Entry& d) const {
  if (f.kind != d.kind || f.count != d.count) return false;
  switch (f.kind) {
    case Kind::kLine:
    case Kind::kRectangle:
      return std::equal(f.v, f.v + 4, d.v);
    // Only single circles compare, never runs. The pen in v[4] is left out, as it is for lines and
    // rectangles.
    case Kind::kCircle:
      return f.count == 1 && std::equal(f.v, f.v + 4, d.v) && FirstCentre(f).x == FirstCentre(d).x &&
             FirstCentre(f).y == FirstCentre(d).y;
    case Kind::kPolyline:
      // The point counts were already checked equal, so both ranges have the same length. The
      // polyline's pen in v[0] is not compared.
      return std::equal(points_.begin() + f.at, points_.begin() + f.at + f.count, points_.begin() + d.at,
                        [](const Canvas::Point& p, const Canvas::Point& q) { return p.x == q.x && p.y == q.y; });
    case Kind::kText:
      return false;  // a text drawn again in white leaves its antialiased rim
  }
  return false;
}

// Each coordinate as the bits of its float, told as the change from what
// the two before foretell (the curves the lessons trace dot by dot step
// evenly: most centres take a byte or two), in zigzag base-128 digits.
void CanvasRecordStore::CentreCode::Put(std::vector<uint8_t>& out, float x, float y) {
  // First centre: last and step are 0, so the change is the raw bits. Second: the change is the
  // difference from the first. After that, the change is the difference from the previous step.
  // For bits 100, 103, 106 the changes are 100, 3, 0. Zigzag maps 3 to 6 and -2 to 3. Then 7-bit
  // digits follow, low first, with the high bit meaning more; for example, 300 is coded as 0xAC
  // 0x02.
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

// Mirrors Put step for step. The pointer is advanced past the digits it reads, so repeated calls
// walk a whole run.
void CanvasRecordStore::CentreCode::Get(const uint8_t*& in, float& x, float& y) {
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

Canvas::Point CanvasRecordStore::FirstCentre(const Entry& e) const {
  const uint8_t* in = centres_.data() + e.at;
  CentreCode code;
  float x, y;
  code.Get(in, x, y);
  return {x, y};
}

// The coding has no length field, so the end is found by decoding all count centres.
size_t CanvasRecordStore::CentresEnd(const Entry& e) const {
  const uint8_t* in = centres_.data() + e.at;
  CentreCode code;
  float x, y;
  for (uint32_t i = 0; i < e.count; ++i) code.Get(in, x, y);
  return static_cast<size_t>(in - centres_.data());
}

// Lines and rectangles keep nothing in the stores.
size_t CanvasRecordStore::StoredBytes(const Entry& e) const {
  switch (e.kind) {
    case Kind::kText: return e.count;
    case Kind::kPolyline: return e.count * sizeof(Canvas::Point);
    case Kind::kCircle: return CentresEnd(e) - e.at;
    default: return 0;
  }
}

size_t CanvasRecordStore::StoredBytes() const {
  return chars_.size() + points_.size() * sizeof(Canvas::Point) + centres_.size();
}

void CanvasRecordStore::Replay(Canvas& canvas) const {
  // Reused across polylines, so that each one does not allocate anew.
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
      case Kind::kCircle: {
        const uint8_t* in = centres_.data() + e.at;
        // Each circle entry starts a fresh decoder, matching how its first centre was coded.
        CentreCode code;
        for (uint32_t i = 0; i < e.count; ++i) {
          float x, y;
          code.Get(in, x, y);
          canvas.Circle(x, y, e.v[0], e.v[1], e.v[2], e.v[3], e.colour, e.v[4], e.filled, e.fillColour);
        }
        break;
      }
      case Kind::kText:
        // For text, v[3] and v[4] carry a and b, and v[2] carries the halo.
        canvas.Text(e.v[0], e.v[1], std::string_view(chars_).substr(e.at, e.count), static_cast<int>(e.v[3]),
                    static_cast<int>(e.v[4]), e.colour, fonts_[e.font], e.v[2]);
        break;
    }
  }
}

}  // namespace lessons
