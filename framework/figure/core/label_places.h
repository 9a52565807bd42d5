// Where a label of a figure stands. A label stands with what it labels, and
// nothing crosses it: of the places its kind allows, those that break none
// of the rules below are kept, and of them the one of least cost is taken.
//
// The rules are named in label_rules.h.
//
// The places: an axis number's along its own tick line, on either side of
// the axis and outwards from it (never along the axis), moved inward at the
// plane's edge; the origin's "0" in one of the four corners of the origin
// (kOriginCorners); an axis letter's as its caller lists them; a figure
// label's within its reach of its own place. A y number, and a value a
// lesson marks on an axis (at a guide's foot), may go further out along its
// tick line into empty grid. Where no place is clear, an axis number may
// stand on a halo over what crosses it steeply, or, where a line of the
// figure runs along its tick line through it, just beside that line; where
// neither keeps the rules, nothing is taken for keeping them: it stands at
// the place that breaks fewest, recorded as breaking them (the figure's
// check fails).
//
// This is a pure function of the figure, the label and the weights.
#pragma once

#include <vector>

#include "framework/figure/core/figure.h"

namespace lessons {

// The costs that choose among the places that break no rule.
// (Each a cost of 0 or more: a place is given up as soon as it cannot win.)
struct PlaceWeights {
  Num perUnitAway = 0.25f;  // each unit from its own place
  Num underLater = 10;      // its margin under a curve or line drawn at a later step
  Num acrossAxis = 40;      // on the other side of an axis than its own place
  Num perUnitNarrow = 1;    // each unit of white less than a margin between it and the nearest ink
  Num perPlaceLater = 10;   // a letter or the "0": each place further down its list
  Num numberOtherSide = 5;  // an axis number on the other side of its axis
  Num perUnitOut = 1;       // an axis number: each unit out along its tick line (then on either side)
};

// The corners of the origin the "0" may stand in, in the order they are
// tried: below the x axis, where it reads as the origin, left of the y axis
// and then right; above it, where it reads as an intercept, last.
enum class OriginCorner { kLowerLeft, kLowerRight, kUpperLeft, kUpperRight };
inline constexpr OriginCorner kOriginCorners[] = {OriginCorner::kLowerLeft, OriginCorner::kLowerRight,
                                                  OriginCorner::kUpperLeft, OriginCorner::kUpperRight};

// How far an axis number's ink stands at least from an edge line of its plane.
inline constexpr Num kEdgeClear = 2;

// How far a figure's label may move from its own place.
inline constexpr Num kFigureLabelReach = 60;
// How far an axis number may move out along its tick line beyond the place
// where its margin clears the axis.
inline constexpr Num kNumberReach = 12;

struct LabelQuery {
  LabelKind kind = LabelKind::kFigure;
  InkBox cells;                     // its cells at its own place
  int own = kLoosePart;             // the part it labels (kFigure)
  std::vector<ScreenPoint> places{};  // kLetter: the offsets it may take, in order
  // The grounds of the labels it may stand in one band with (its axis's
  // numbers, the "0"), as indices into the figure's grounds: its ground may
  // meet theirs, its cells not.
  std::vector<size_t> band{};
  // Its ink there (empty: its cells). What crosses its cells but not its
  // ink only crosses its margin.
  InkBox ink{};
  // kXNumber, kYNumber: how much further out its cells may start where none
  // of its places is clear (0: none, but a y number goes out to three grid
  // units; a value the lesson marks on an axis). From each start, 2 units
  // further out than the last, its places are looked at as from its own;
  // the first start with a clear one gives it.
  Num further = 0;
};

struct LabelPlace {
  ScreenPoint offset;  // from its own place
  InkBox ground;       // its ground there (on a halo: none is wiped)
  Rules broken;        // the rules it breaks there (none: a clear place, or a halo's that may stand)
  bool onHalo = false; // an axis number on a halo, there being no clear place
  bool Clear() const { return !broken.Any(); }
  // Clear, and on its own ground.
  bool Whole() const { return Clear() && !onHalo; }
};

// The ground of a label with these cells and this ink (empty: its cells):
// the cells and a margin, reaching no further than the plane's axes and
// edge lines on the side of its ink.
InkBox GroundAt(const Figure& f, const InkBox& cells, const InkBox& ink = {});

// The place for the label: the clear place of least cost; where there is
// none, for an axis number the first place on its tick where a halo keeps
// the rules (all but kCrossed and kOverDrawn, and kHaloOverMark and
// kAlongText), then just beside a line along its tick line; else, and for
// any other label, the one that breaks fewest
// rules, then of least cost (not clear: its caller records it breaking them).
LabelPlace PlaceLabel(const Figure& f, const LabelQuery& q, const PlaceWeights& w = {});
// The label moved by `offset` from its own place: the rules it breaks there.
Rules RulesAt(const Figure& f, const LabelQuery& q, ScreenPoint offset);

}  // namespace lessons
