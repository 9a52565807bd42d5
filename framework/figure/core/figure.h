// A figure: the plane that DrawCoordinatePlane drew, its mapping of values to
// the screen, and what it carries (curves, lines, arrows, dots and the
// grounds of its labels), those its screen will draw at later steps
// included. Lines are drawn whole; a label is placed where nothing of its
// figure crosses it (label_places.h).
#pragma once

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "framework/basic.h"
#include "framework/figure/core/geometry.h"
#include "framework/figure/core/label_rules.h"
#include "framework/figure/core/setups.h"

namespace lessons {

// The numbers of a figure's parts. Its curves, arrows and points are
// numbered from 0 in the order the figure first carries them; these name
// the rest.
inline constexpr int kLoosePart = -1;  // a line or dot that no label belongs to
inline constexpr int kAxesPart = -2;   // the plane's axes
inline constexpr int kEdgesPart = -3;  // the plane's outermost grid lines
inline constexpr int kGridPart = -4;   // the plane's heavy grid lines (every fifth)

enum class PartKind { kCurve, kArrow, kPoint };

// The margin of white a label's ground leaves around its text's cells.
inline constexpr Num kLabelMargin = 4;
// The width of the axes.
inline constexpr Num kAxisWidth = 4;
// How far a label's cells stand from the middle of an axis so that its
// margin clears the axis's ink and the unit the canvas widens it by.
inline constexpr Num kAxisClearance = kAxisWidth / 2 + 1 + kLabelMargin;
// How near a ground comes to a line `width` wide along `middle`, as the
// canvas lays both on pixels at scale 1: an odd width has its middle pixel
// at `middle`, an even one its middle between pixels. A ground is wiped
// with a pen a unit wide that the canvas widens by a unit over antialiased
// fringes, so it paints from the pixel before its first unit to the pixel
// after its last. The last unit a ground may reach before the line, and
// the first after it:
inline Num GroundEndBefore(Num middle, Num width) {
  const Num first = static_cast<int>(width) % 2 ? std::floor(middle) - (width - 1) / 2
                                                : std::round(middle) - width / 2;
  return first - 2;
}
inline Num GroundStartAfter(Num middle, Num width) {
  const Num last = static_cast<int>(width) % 2 ? std::floor(middle) + (width - 1) / 2
                                               : std::round(middle) + width / 2 - 1;
  return last + 2;
}
// The pixels a ground wiped over the box `g` paints, so: from the pixel
// before its first unit to the pixel after its last.
inline InkBox GroundPainted(const InkBox& g) {
  return {std::floor(g.x0) - 1, std::floor(g.y0) - 1, std::floor(g.x1) + 2, std::floor(g.y1) + 2};
}

// The figure carries its ink as strokes (geometry.h: FigureStroke), each
// with its part (one of the numbers above) and whether it is drawn yet.

// A part of a figure drawn without a plane, in screen units: a side of a
// shape, a row of dots; its ink reaches `half` from the path. A part of its
// own (`own`) is one a label may belong to.
struct PathOnScreen {
  std::vector<ScreenPoint> points;
  Num half = 1;
  bool own = false;
  bool operator==(const PathOnScreen&) const = default;
};

// A part of a figure as its screen writes it: declared by a plane's set-up
// (or on the screen, DeclareOnScreen), drawn by the call that takes the same
// value.
using PartValue = std::variant<GraphSetup, LineOnPlane, PointSetup, ArrowOnPlane, DottedCurve, PathOnScreen>;

// The length of an arrow's head.
inline constexpr Num kHeadLength = 16;

// A value the plane carries: declared by its set-up, or drawn without (on a
// plane that declared others, `unasked`; `what` the drawing when it drew it
// in screen units), and whether it is drawn yet.
struct CarriedValue {
  PartValue value;
  int part = kLoosePart;
  bool declared = false, drawn = false, unasked = false;
  std::string what{};
};

// What the screen keeps from one plane to the next until it is wiped: the
// area its wipe cleared (labels stay inside it) and the texts and table
// cells written on it (labels keep clear of them).
struct FigureScreen {
  InkBox area;
  std::vector<InkBox> texts;
};

// What one plane is and carries; a new plane starts it anew.
struct FigurePlane {
  bool drawn = false;  // a plane is on the screen
  int number = 0;      // which of the figure's planes (and wiped screens) it is, from 1
  // The mapping (X8, R, NO, XSTEP, GGX) and the edges (GY0, ZX, GY1, ZY).
  Num originX = 0, originY = 0, unit = 30, xStep = 1, yStep = 1;
  Num left = 0, top = 0, right = 0, bottom = 0;
  bool grid = false;  // it has grid lines (and so edges)
  // The values shown.
  Num xFrom = 0, xTo = 0, yFrom = 0, yTo = 0;
  // Laid out otherwise than first drawn: the values the first showed.
  std::optional<ValuesShown> firstShown;
  std::vector<FigureStroke> strokes;
  std::vector<InkBox> grounds;     // its labels' grounds
  int originGround = -1;           // the index in grounds of the origin's "0"'s (-1: none)
  // Its labels on halos (no ground wiped): their cells, and a number for
  // whoever drew them, to draw them again over what later passes under.
  std::vector<std::pair<InkBox, int>> halos;
  std::vector<LabelRecord> labels; // how each of its labels stands, in the order placed
  std::vector<PartKind> parts;     // by part number
};

// A figure: one plane at a time on a screen. Its state is read through
// the views below and written only through its operations.
class Figure {
 public:
  // The plane: its mapping, edges and values shown, and what it carries.
  const FigurePlane& Plane() const { return plane_; }
  // The screen: the area its wipe cleared and the texts written on it.
  const FigureScreen& Screen() const { return screen_; }
  // Of every screen: the band where the prompts are written and wiped.
  const std::vector<InkBox>& Prompts() const { return prompts_; }

  Num X(Num u) const { return plane_.originX + plane_.unit * u / plane_.xStep; }
  Num Y(Num v) const { return plane_.originY - plane_.unit * v / plane_.yStep; }
  // Whether the plane's first layout showed this value of an axis (any
  // value, on a plane laid out as first drawn): a plane laid out otherwise
  // numbers no other.
  bool FirstShows(bool yAxis, Num v) const;
  // The values the plane carries, in the order it took them, and the set-up
  // that declared them (figure_audit.h judges them).
  const std::vector<CarriedValue>& Values() const { return entries_; }
  const PlaneSetup& Declared() const { return declared_; }
  // Hands the figure to `watch` as each plane ends (a new plane, the screen
  // cleared), before it starts anew: a test audits it there.
  void WatchEnds(std::function<void(const Figure&)> watch) { watch_ = std::move(watch); }

  void SetPrompts(std::vector<InkBox> band) { prompts_ = std::move(band); }
  // A text or table cell written on the screen: labels keep clear of it.
  void AddText(const InkBox& cells) { screen_.texts.push_back(cells); }
  // A label's ground on the plane, and the record of how the label stands.
  // Its index among the grounds.
  size_t AddGround(const InkBox& ground) {
    plane_.grounds.push_back(ground);
    return plane_.grounds.size() - 1;
  }
  // The ground at `index` is the origin's "0"'s (-1: none is).
  void SetOriginGround(int index) { plane_.originGround = index; }
  // A label on a halo: its cells, and the number its drawer knows it by.
  void AddHalo(const InkBox& cells, int id) { plane_.halos.push_back({cells, id}); }
  void AddLabel(const LabelRecord& label) { plane_.labels.push_back(label); }

  // A new plane on the same screen, with this mapping and these edges.
  void Begin(const FigurePlane& plane);
  // The screen wiped: nothing of it is kept.
  void Clear();
  // A rectangle wiped: the texts, grounds and halos inside it go.
  void Wiped(const InkBox& box);
  // The screen wiped from (0, 0) to `box`: a plane the wipe does not reach
  // stays with all it carries, else the screen is cleared; the area is the
  // wiped one unless the plane stays.
  void WipedScreen(const InkBox& box);

  // The parts the plane declares, carried from now on, drawn later. A
  // curve's ink reaches `curveHalf` from its path.
  void Declare(const PlaneSetup& setup, Num curveHalf);
  // A drawing of `value`: the declared part of the same value not yet drawn,
  // or a new one (unasked when the plane declared others); its ink on the
  // screen once Drawn. Its number (Part).
  size_t Take(const PartValue& value, Num curveHalf = 0);
  void Drawn(size_t taken);
  // A drawing of an arrow given on the screen, from `tail` to `head`: the
  // arrow drawn with this shaft (either way round) drawn again, else a new
  // one (unasked when the plane declared parts: a declared arrow is drawn
  // from its value, Take).
  size_t TakeArrowOnScreen(ScreenPoint tail, ScreenPoint head, ArrowHeads heads, Num width);
  int Part(size_t taken) const { return entries_[taken].part; }
  // The set-up of a curve part (null for another part).
  const GraphSetup* Curve(int part) const;
  // A line or dot drawn now in screen units, not a value of the plane's (of
  // `part`, or loose): kept as `what` when the plane declared parts.
  void CarryDrawn(std::vector<ScreenPoint> points, Num half, int part, const std::string& what);
  // A part a figure without a plane will carry, drawn later (Take): its
  // number (kLoosePart unless it is a part of its own, a curve).
  int DeclareOnScreen(const PathOnScreen& path);

  // A new part of this kind: its number.
  int NewPart(PartKind kind);
  // Carries a stroke (a long polyline in pieces).
  void Carry(std::vector<ScreenPoint> points, Num half, int part, bool drawn, int entry = -1);

 private:
  using Entry = CarriedValue;
  void CarryValue(size_t entry, Num curveHalf);
  void Ends() const {
    if (watch_) watch_(*this);
  }

  FigureScreen screen_;
  FigurePlane plane_;
  std::vector<InkBox> prompts_;
  std::vector<Entry> entries_;  // of this plane
  bool declares_ = false;       // its set-up declared parts
  PlaneSetup declared_;
  std::function<void(const Figure&)> watch_;
  int planes_ = 0;  // the planes begun and screens wiped
};

// Whether the plane's first layout showed this value of an axis (any value,
// on a plane laid out as first drawn).
bool ShowsAtFirst(const FigurePlane& plane, bool yAxis, Num v);

// Dots of a traced curve kept for placing labels (the curve is drawn with more).
inline constexpr int kCurvePathSteps = 600;
// The screen runs of a curve on the figure's plane: the dots its trace would
// draw, split where it leaves the plane's top or bottom.
std::vector<std::vector<ScreenPoint>> CurveRuns(const Figure& f, const GraphSetup& s);
std::vector<std::vector<ScreenPoint>> CurveRuns(const FigurePlane& f, const GraphSetup& s);
// Where the dots of a dotted curve stand on the figure's plane.
std::vector<ScreenPoint> CurveDots(const Figure& f, const DottedCurve& d);
std::vector<ScreenPoint> CurveDots(const FigurePlane& f, const DottedCurve& d);

}  // namespace lessons
