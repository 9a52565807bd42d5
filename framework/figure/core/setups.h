// Typed set-ups for the four figures every program draws: a coordinate
// plane, a labelled point, a function graph and a text box. Each struct names
// the program variables its routine reads; the matching Lesson call (Plane,
// Point, Graph, TextBox) sets them and runs the routine, which leaves its
// results in the program variables as before.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/basic.h"

namespace lessons {

// A straight line or arrow the figure will carry, in the plane's values.
struct LineOnPlane {
  Num x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Num width = 5;
  bool operator==(const LineOnPlane&) const = default;
};

// Where an arrow has its heads.
enum class ArrowHeads { kAtEnd, kAtStart, kAtBoth };

// An arrow the figure will carry, in the plane's values: its shaft from the
// first point to the second, its heads (16 long) as ArrowBetween draws them.
struct ArrowOnPlane {
  Num x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  ArrowHeads heads = ArrowHeads::kAtEnd;
  Num width = 5;
  bool operator==(const ArrowOnPlane&) const = default;
};

// The parabola y = a·x² as a row of dots of radius 1 in colour 0 over the
// plane's x values, `step` apart in x (`steepStep` where y is above
// `steepFrom`), those within the plane's height only.
struct DottedCurve {
  Num a = 1;
  Num step = 0.2f, steepStep = 0.1f, steepFrom = 1.2f;
  bool operator==(const DottedCurve&) const = default;
};

// PlotLabelledPoint: a dot at the value (x, y) of the plane in force.
struct PointSetup {
  Num x = 0, y = 0;  // KAKUDAI, SENTAKU
  Num radius = 6;  // DOTRADIUS
  int colour = 0;  // TKAI2: the dot and its label
  std::string label{};  // ZY0$: empty for none
  Num dx = 0, dy = 0;  // JYOU, LABELDY: the label's offsets
  // XSTEP, GGX: unset takes the plane's steps.
  std::optional<Num> xStep{}, yStep{};
};

// DrawFunctionGraph's forms (MUKI).
enum class GraphForm : int {
  kReciprocal = 1,  // y = a / x
  kSquare = 2,      // y = a x²
  kLine = 3,        // y = a x + b
  kEquation = 4,    // a x + b y = c
};

// DrawFunctionGraph on the plane in force.
struct GraphSetup {
  GraphForm form = GraphForm::kSquare;  // MUKI
  Num a = 1;  // AA
  Num b = 0;  // ZX1: set for kLine and kEquation only
  Num c = 0;  // R1B: set for kEquation only
  int colour = 0;  // TKAI2: the curve and its label
  std::string label{};  // ZY0$: empty for none, at the last dot drawn
  Num dx = 0, dy = 0;  // JYOU, LABELDY: the label's offsets
  // XI2, B3: the x values traced; unset, the plane's x values.
  std::optional<Num> xFrom{}, xTo{};
  // B4, X: the y values of a vertical line (kEquation with b = 0); unset,
  // the plane's.
  std::optional<Num> yFrom{}, yTo{};
  // XSTEP, GGX: unset takes the plane's steps. The graph leaves both 1.
  std::optional<Num> xStep{}, yStep{};
};

// The x and y values a plane shows, in values (a grid step's count times its
// step).
struct ValuesShown {
  Num xFrom = 0, xTo = 0, yFrom = 0, yTo = 0;
  bool operator==(const ValuesShown&) const = default;
};

// Which grid indices an axis numbers (index k stands at the value k times
// its step): the plane's own numbers stand on its heavy lines (every fifth
// index), value labels on every `every`-th (5 unless a whole step of 1 or
// more is given); neither at the origin.
inline bool HeavyIndex(Num k) { return CInt(k) % 5 == 0; }
inline Num LabelStep(Num every) { return CInt(every) < 1 ? 5 : every; }
inline bool LabelledIndex(Num k, Num every) { return k != 0 && CInt(k) % CInt(every) == 0; }

// DrawCoordinatePlane, then DrawDecimalAxisLabels when value labels are asked for.
struct PlaneSetup {
  Num left = 0, top = 0;  // A41, I: the top left corner; both 0 gives (640, 180)
  Num xFrom = 0, xTo = 0;  // XI2, B3: the x values shown
  Num yFrom = 0, yTo = 0;  // B4, X: the y values shown
  Num xStep = 1, yStep = 1;  // XSTEP, GGX: value per grid step
  Num unit = 30;  // NO: screen units per grid step, on both axes
  bool grid = true;  // SIZE: grid lines (1), or the axes and their letters only (0)
  bool numbers = true;  // N: index numbers on the heavy lines (0), or none (-1)
  // BB1, BB2: DrawDecimalAxisLabels writes a value on every labelEveryX-th x
  // and every labelEveryY-th y grid line; 0 (both) draws no value labels.
  Num labelEveryX = 0, labelEveryY = 0;
  // What the figure will carry at its later steps: its labels keep clear of
  // these from the first step. Each is drawn later by the call that takes
  // the same value (Graph, Point, Arrow, Line, Dotted), once.
  std::vector<GraphSetup> curves{};
  std::vector<DottedCurve> dotted{};
  std::vector<LineOnPlane> lines{};
  std::vector<PointSetup> points{};
  std::vector<ArrowOnPlane> arrows{};
  // A plane laid out otherwise than its screen first drew it, to give its
  // labels room: the values that first plane showed. Each curve it carries
  // still shows over at least the x values it showed there (the figure
  // tells one cut short).
  std::optional<ValuesShown> firstShown{};
};

// DrawTextBox and DrawTextBoxAround. The defaults are a table cell's.
struct BoxSetup {
  Num x = 0, y = 0;  // DSM1, DSM2: the box's top left (TextBoxAround: the text line's top)
  Num width = 0;  // TANI
  Num height = 50;  // GX0
  int border = 0;  // SIZE
  int fill = 15;  // TKAI2
  int textColour = 0;  // YMOTO
  std::string text{};  // A$
  Num dx = 0, dy = 0;  // CCC2, CCC3: the text's extra offsets (TextBox only)
};

}  // namespace lessons
