// What the canvas's record keeps (canvas_record.h): its entries in the order
// the drawings were made, the stores they point into, and the picture drawn
// again from them. Which drawings it keeps, and which it drops as covered or
// erased, is the record's; the store only holds them.
//
// An entry is a few tens of bytes: its kind, colours, a few coordinates and
// the box that holds every pixel it may touch at any scale down to
// Canvas::kLeastRedrawScale (its reach). A text's characters and font, a
// polyline's points and the centres of circles are kept in stores the
// entries point into. Circles drawn one after another with the same radius,
// pen and colours (a curve traced dot by dot) share one entry: a run, open
// while its entry is the last one kept, whose centres stand at the end of
// their store.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/runtime/canvas.h"

namespace lessons {

class CanvasRecordStore {
 public:
  enum class Kind : uint8_t { kLine, kRectangle, kPolyline, kCircle, kText };
  struct Entry {
    float x0, y0, x1, y1;  // the reach
    // Line, rectangle: x1, y1, x2, y2, pen; polyline: pen; circle: radius,
    // aspect, start, end, pen; text: x, y, halo, a, b.
    float v[5];
    uint32_t at, count;  // its points, centres or characters in their store
    uint16_t cell;       // where the record's grid holds it (canvas_record.cpp)
    uint16_t font;       // a text's font in the store's fonts
    Kind kind;
    bool filled : 1, dead : 1;
    uint8_t colour, fillColour;  // palette indices
  };
  static_assert(sizeof(Entry) <= 52, "an entry stays a few tens of bytes");

  // Nothing kept.
  void Clear();
  // Nothing kept, and the room the stores held given back.
  void Release();

  // A new drawing's figure goes to the end of its store first, where the
  // entry made for it points (its `at`): then it is kept (Keep) or given
  // back (GiveBack).
  uint32_t PutChars(std::string_view text);
  uint16_t FontOf(const FontSpec& font);
  uint32_t PutPoints(const std::vector<Canvas::Point>& points);
  uint32_t PutCentre(float x, float y);
  void GiveBack(const Entry& e);
  // Keeps the new entry, and returns the id of the entry that holds it: the
  // open run's, when `e` is a circle like that run's, or a new one's.
  uint32_t Keep(const Entry& e);
  // The entry is dropped: it is no longer drawn, and its room in the stores
  // is taken back at the next compaction.
  void Drop(uint32_t id);
  // Leaves out the dropped entries, and what only they held in the stores,
  // once that is worth it. True when it did: the entries' ids changed.
  bool Compact();

  Entry& At(uint32_t id) { return entries_[id]; }
  const Entry& At(uint32_t id) const { return entries_[id]; }
  // How many entries there are, the dropped ones left in included.
  uint32_t Entries() const { return static_cast<uint32_t>(entries_.size()); }
  // How many drawing calls the kept entries hold (each circle of a run counts).
  size_t Drawings() const { return drawings_; }

  // The same figure (not its colours or pen): the same kind and
  // coordinates, or points, or one circle about the same centre.
  bool SameFigure(const Entry& f, const Entry& d) const;
  const Canvas::Point* Points(const Entry& e) const { return &points_[e.at]; }
  // The first centre of a circle entry.
  Canvas::Point FirstCentre(const Entry& e) const;

  // Draws every entry kept on `canvas`, in the order they were made.
  void Replay(Canvas& canvas) const;

 private:
  // The centres of circles: a curve traced dot by dot keeps thousands, at
  // about two bytes each.
  struct CentreCode {
    int64_t last[2] = {}, step[2] = {};
    bool started = false;
    void Put(std::vector<uint8_t>& out, float x, float y);
    void Get(const uint8_t*& in, float& x, float& y);
  };
  // The run that a like circle joins: its entry (always the last one kept)
  // and where the coding of its centres stands.
  struct OpenRun {
    uint32_t entry;
    CentreCode code;
  };
  bool Joins(const Entry& e) const;
  // Where the centres of a circle entry end in their store.
  size_t CentresEnd(const Entry& e) const;
  // What the entry, and all entries, hold in the stores.
  size_t StoredBytes(const Entry& e) const;
  size_t StoredBytes() const;

  // The entries grow by blocks (no copy, no room left over as a vector's).
  std::deque<Entry> entries_;
  std::string chars_;
  std::vector<FontSpec> fonts_;
  std::vector<Canvas::Point> points_;
  std::vector<uint8_t> centres_;
  std::optional<OpenRun> run_;
  size_t drawings_ = 0, live_ = 0, dead_ = 0;
  size_t deadBytes_ = 0;  // what the dropped entries hold in the stores
};

}  // namespace lessons
