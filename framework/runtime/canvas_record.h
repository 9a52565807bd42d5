// The record a canvas keeps, where its host may ask for the picture afresh at
// another scale (a window whose size settled): the drawing calls since the
// last clear that still show, to be drawn again in order. Its entries and
// their stores, and the drawing again, are canvas_record_store.h's; this part
// chooses what is kept.
//
// The record holds what is visible, not all that was drawn: a drawing that a
// later filled shape covers wholly (a wipe, an erasing disc, a filled
// polygon), or that the same figure drawn again in the background colour
// erases (an animation's last frame), is dropped; so is a drawing in the
// background colour over nothing kept. The entries kept are found by their
// reach in a grid of cells by size (each entry in the smallest cell that
// holds its reach), so that a fill looks only at those that may lie under it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/runtime/canvas.h"
#include "framework/runtime/canvas_record_store.h"

namespace lessons {

class CanvasRecord {
 public:
  // Nothing kept; the picture starts in the palette colour `base`.
  explicit CanvasRecord(int base) { Clear(base); }
  void Clear(int base);
  int Base() const { return base_; }
  // The record was given up (it held more than Canvas::kMostRecorded
  // drawings) until the next clear.
  bool GivenUp() const { return givenUp_; }
  // How many drawing calls it holds (each circle of a run counts).
  size_t Drawings() const { return store_.Drawings(); }

  void Line(double x1, double y1, double x2, double y2, int colour, double width);
  void Rectangle(double x1, double y1, double x2, double y2, int lineColour, bool filled,
                 int fillColour, double width);
  void Polyline(const std::vector<Canvas::Point>& points, int colour, double width, bool filled,
                int fillColour);
  void Circle(double x, double y, double radius, double aspect, double start, double end, int colour,
              double width, bool filled, int fillColour);
  // A text whose glyphs put ink within `ink` (a box in logical units).
  void Text(double x, double y, std::string_view text, int a, int b, int colour, const FontSpec& font,
            double halo, Canvas::Box ink);

  // Draws every call kept again on `canvas`, in the order they were made.
  void Replay(Canvas& canvas) const { store_.Replay(canvas); }

 private:
  using Entry = CanvasRecordStore::Entry;
  using Kind = CanvasRecordStore::Kind;
  // What a drawing covers for certain at every scale: nothing, a box, a
  // disc or a polygon (its points in the store).
  enum class Cover : uint8_t { kNone, kBox, kDisc, kPolygon };
  struct Shape {
    Cover cover = Cover::kNone;
    Canvas::Box box;               // the box, or the box around the disc or polygon
    double x = 0, y = 0, r = 0;    // the disc
  };

  // Takes the new drawing `e`, whose figure stands at the end of the
  // stores: drops what it covers or erases, then keeps it unless it changes
  // nothing.
  void Add(const Entry& e, const Shape& cover);
  // Drops what the new drawing covers for certain, or erases.
  void DropHidden(const Entry& e, const Shape& cover);
  // False for the background colour over nothing kept.
  bool Shows(const Entry& e);
  // True when `d` lies wholly under the drawing `f` covers for certain.
  bool Covers(const Entry& f, const Shape& cover, const Entry& d) const;
  // True when `f` is `d` drawn again in the background colour with a pen
  // as wide or wider, filled if `d` is: it erases `d`.
  bool Erases(const Entry& f, const Entry& d) const;
  void GiveUp();

  // The grid: cells_ names each entry kept, once, in the cell its `cell`
  // says, and no other.
  // Calls `visit` with each cell that meets the box.
  template <typename Visit>
  void EachCellNear(const Canvas::Box& box, Visit visit);
  // Drops each entry in a cell that meets the box for which `hidden` is true.
  template <typename Hidden>
  void DropNear(const Canvas::Box& box, Hidden hidden);
  // Puts the entry in its cell (again, for a run that grew).
  void Place(uint32_t id);
  // Every entry kept put in its cell again (their ids changed).
  void Regrid();

  CanvasRecordStore store_;
  std::vector<std::vector<uint32_t>> cells_;  // entry ids by cell
  int base_ = 15;
  bool givenUp_ = false;
};

}  // namespace lessons
