// Where a label of a figure stands. A label stands with what it labels, and
// nothing crosses it: of the places its kind allows, those that break none
// of the rules below are kept, and of them the one of least cost is taken.
//
// The rules are named in label_rules.h.
//
// The places: a figure label's within its reach of its own place; an axis
// letter's as its caller lists them; the origin's "0" in one of the four
// corners of the origin (kOriginCorners). An axis number's are looked at in
// stages, each only where none before it has a place that keeps every rule:
// 1. on its tick: along its own tick line, on either side of the axis and
//    a little outwards from it (never along the axis), moved inward at the
//    plane's edge;
// 2. out along its tick line into empty grid, past no mark (a y number to
//    three grid units, a value the lesson marks on an axis a little further;
//    an x number otherwise not: further down it reads as a y number);
// 3. on a halo at one of its places on its tick, where what crosses it does
//    so aslant and no mark is within its reach;
// 4. where a line of the figure runs along its tick line through it (an
//    arrow or a guide drawn on it): just beside that line, across it by half
//    its size and a margin, where it reads as that line's value;
// 5. off its tick along its axis by at most a third of a grid step (so
//    nearer its own tick than any other);
// 6. at those places on a halo, as in the third stage.
// Where no stage has such a place, it stands on a halo where it breaks
// fewest rules: on its tick, or off it as in the sixth stage where that
// breaks fewer; of those, where its ink comes least into the white around
// the marks. It is recorded as breaking them (the figure's check fails).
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
  Num numberNearer = 30;    // an axis number nearer its axis than its cells allow: after its other places
  Num perUnitIntoMark = 10; // a number with no clear place: each unit its ink comes into a mark's white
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
// How much further out along its tick line than kNumberReach a value a
// lesson marks on an axis may stand (stage 2).
inline constexpr Num kMarkedReach = 2 * kNumberReach;
// The white a number keeps from every mark of its figure (kNearMark).
inline constexpr Num kMarkWhite = 3;
// The white an axis's number keeps between its ink and a line or curve
// passing it on its ground (drawn later, over the ground): touching, a 1
// reads as a stroke of the curve.
inline constexpr Num kCurveWhite = 1;
// How far at most a value a figure's label gives its own part stands from
// that part (kAwayFromOwn): a third of its height, and for a small one this
// much, room for its ground's margins between its ink and the part.
inline constexpr Num kBesideOwn = 3 * kLabelMargin;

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
  // A value the lesson marks: on an axis (at a guide's foot) it may go
  // further out along its tick line (kMarkedReach); as a figure's label (a
  // rise's or run's length) it keeps the white around marks an axis number
  // keeps (kNearMark, kLineIntoMinus).
  bool marked = false;
  // Its text starts with a minus, at the left of its ink (kLineIntoMinus):
  // its ground reaches half its height before it.
  bool minus = false;
  // The ink of its minus alone and of the rest of its text (empty: not
  // known): the white around marks is measured from each (kNearMark), not
  // from the box of both, whose corners over and under the minus are blank.
  InkBox minusInk{}, digitsInk{};
  // An axis number kept by its tick: never out along its tick line (the
  // second stage), where past a mark it would read as something else's.
  bool byItsTick = false;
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
// the cells and a margin (before a minus, half the cells' height from its
// ink), reaching no further than the plane's axes and edge lines on the side
// of its ink.
InkBox GroundAt(const Figure& f, const InkBox& cells, const InkBox& ink = {}, bool minus = false);

// The place for the label: the clear place of least cost, of the first stage
// that has one (an axis number's stages above); where none has, for an axis
// number the place on its tick that breaks fewest rules on a halo, for any
// other label the one that breaks fewest, then of least cost (not clear: its
// caller records it breaking them).
LabelPlace PlaceLabel(const Figure& f, const LabelQuery& q, const PlaceWeights& w = {});
// The label moved by `offset` from its own place (on a halo, or on its
// ground): the rules it breaks there.
Rules RulesAt(const Figure& f, const LabelQuery& q, ScreenPoint offset, bool halo = false);

}  // namespace lessons
