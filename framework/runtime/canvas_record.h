// The record a canvas keeps, where its host may ask for the picture afresh at
// another scale (a window whose size settled): the drawing calls since the
// last clear that still show, to be drawn again in order.
//
// An entry is a few tens of bytes: its kind, colours, a few coordinates and
// the box that holds every pixel it may touch at any scale down to
// Canvas::kLeastRedrawScale (its reach). A text's characters and font, a
// polyline's points and the centres of circles are kept in stores the
// entries point into; circles drawn one after another with the same radius,
// pen and colours (a curve traced dot by dot) share one entry.
//
// The record holds what is visible, not all that was drawn: a drawing that a
// later filled shape covers wholly (a wipe, an erasing disc, a filled
// polygon), or that the same figure drawn again in the background colour
// erases (an animation's last frame), is dropped; so is a drawing in the
// background colour over nothing kept. The entries are found by their
// reach in a grid of cells by size (each entry in the smallest cell that
// holds its reach), so that a fill looks only at those that may lie under it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "framework/runtime/canvas.h"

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
  size_t Drawings() const { return drawings_; }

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
  void Replay(Canvas& canvas) const;

 private:
  enum class Kind : uint8_t { kLine, kRectangle, kPolyline, kCircle, kText };
  // What a drawing covers for certain at every scale: nothing, a box, a
  // disc or a polygon (its points in the store).
  enum class Cover : uint8_t { kNone, kBox, kDisc, kPolygon };
  struct Entry {
    float x0, y0, x1, y1;  // the reach
    // Line, rectangle: x1, y1, x2, y2, pen; polyline: pen; circle: radius,
    // aspect, start, end, pen; text: x, y, halo, a, b.
    float v[5];
    uint32_t at, count;  // its points, centres or characters in their store
    uint16_t cell;       // its cell in the grid
    uint16_t font;       // a text's font in fonts_
    Kind kind;
    bool filled : 1, dead : 1;
    uint8_t colour, fillColour;  // palette indices
  };
  static_assert(sizeof(Entry) <= 52, "an entry stays a few tens of bytes");
  struct Shape {
    Cover cover = Cover::kNone;
    Canvas::Box box;               // the box, or the box around the disc or polygon
    double x = 0, y = 0, r = 0;    // the disc
  };

  // Keeps the entry: first drops what it covers or erases, and is left out
  // itself when it changes nothing.
  void Add(Entry e, const Shape& cover);
  bool AllWhite(const Entry& e) const;
  // True when `d` lies wholly under the drawing `f` covers for certain.
  bool Covers(const Entry& f, const Shape& cover, const Entry& d) const;
  // True when `f` is `d` drawn again in the background colour with a pen
  // as wide or wider, filled if `d` is: it erases `d`.
  bool Erases(const Entry& f, const Entry& d) const;
  bool SameFigure(const Entry& f, const Entry& d) const;
  // Calls `visit` with each live entry whose cell meets the box.
  template <typename Visit>
  void EachNear(double x0, double y0, double x1, double y1, Visit visit);
  void Index(uint32_t id);
  void Drop(Entry& e);
  // What the entry, and all entries, hold in the stores.
  size_t StoredBytes(const Entry& e) const;
  size_t StoredBytes() const;
  // Leaves out the dropped entries and what only they used in the stores.
  void Compact();
  void GiveUp();

  // The entries grow by blocks (no copy, no room left over as a vector's).
  std::deque<Entry> entries_;
  std::string chars_;
  std::vector<FontSpec> fonts_;
  std::vector<Canvas::Point> points_;
  // The centres of circles: a curve traced dot by dot keeps thousands, at
  // about two bytes each (see CentreCode).
  struct CentreCode {
    int64_t last[2] = {}, step[2] = {};
    bool started = false;
    void Put(std::vector<uint8_t>& out, float x, float y);
    void Get(const uint8_t*& in, float& x, float& y);
  };
  std::vector<uint8_t> centres_;
  CentreCode run_;  // where the last circle entry's centres stand
  // The first centre of a circle entry, and where its centres end.
  Canvas::Point FirstCentre(const Entry& e) const;
  size_t CentresEnd(const Entry& e) const;
  std::vector<std::vector<uint32_t>> cells_;  // entry ids by cell (some dropped or moved)
  size_t drawings_ = 0, live_ = 0, dead_ = 0;
  size_t deadBytes_ = 0;  // what the dropped entries hold in the stores
  int base_ = 15;
  bool givenUp_ = false;
};

}  // namespace lessons
