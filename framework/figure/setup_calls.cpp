// The typed set-ups of core/setups.h: each sets the program variables its
// routine reads, then runs it.
#include "framework/figure/core/setups.h"

#include <algorithm>
#include <utility>

#include "framework/lesson.h"

namespace lessons {

namespace {
// Overwrites only when the set-up gives a value; an empty optional keeps what an earlier step set,
// such as the plane's step in Point.
void SetIfGiven(Num& variable, const std::optional<Num>& value) {
  if (value) variable = *value;
}
}  // namespace

const Figure& Lesson::Plane(const PlaneSetup& s) {
  A41 = s.left, I = s.top;
  XI2 = s.xFrom, B3 = s.xTo, B4 = s.yFrom, X = s.yTo;
  XSTEP = s.xStep, GGX = s.yStep;
  NO = s.unit;
  SIZE = s.grid ? 1 : 0;
  // N = -1 leaves the plane's heavy lines without index numbers.
  N = s.numbers ? 0 : -1;
  // Stored before drawing, as the plane takes what it declares when it is drawn.
  planeDeclares_ = s;
  // A positive labelEvery means DrawDecimalAxisLabels labels the axes next, so the origin's "0" is
  // placed with those labels.
  DrawCoordinatePlane(s.labelEveryX > 0 || s.labelEveryY > 0);
  if (s.labelEveryX > 0 || s.labelEveryY > 0) {
    BB1 = s.labelEveryX, BB2 = s.labelEveryY;
    DrawDecimalAxisLabels();
  }
  return figure_;
}

int Lesson::Point(const PointSetup& s) {
  KAKUDAI = s.x, SENTAKU = s.y;
  DOTRADIUS = s.radius;
  TKAI2 = static_cast<Num>(s.colour);
  ZY0_s = s.label;
  JYOU = s.dx, LABELDY = s.dy;
  // The drawn plane's steps come first; a step given in the set-up then overrides them.
  if (figure_.Plane().drawn) XSTEP = figure_.Plane().xStep, GGX = figure_.Plane().yStep;
  SetIfGiven(XSTEP, s.xStep);
  SetIfGiven(GGX, s.yStep);
  PlotLabelledPoint();
  return drawing_.point;
}

int Lesson::Graph(const GraphSetup& s) {
  MUKI = static_cast<Num>(s.form);
  AA = s.a;
  // Other forms leave ZX1 and R1B as they were.
  if (s.form == GraphForm::kLine || s.form == GraphForm::kEquation) ZX1 = s.b;
  if (s.form == GraphForm::kEquation) R1B = s.c;
  TKAI2 = static_cast<Num>(s.colour);
  ZY0_s = s.label;
  JYOU = s.dx, LABELDY = s.dy;
  if (figure_.Plane().drawn) {
    XI2 = figure_.Plane().xFrom, B3 = figure_.Plane().xTo, B4 = figure_.Plane().yFrom, X = figure_.Plane().yTo;
    XSTEP = figure_.Plane().xStep, GGX = figure_.Plane().yStep;
    // The figure takes the curve before it is drawn, so DrawFunctionGraph draws it as that part.
    const size_t taken = figure_.Take(s, CurveHalf());
    figure_.Drawn(taken);
    drawing_.curve = figure_.Part(taken);
  }
  SetIfGiven(XI2, s.xFrom);
  SetIfGiven(B3, s.xTo);
  SetIfGiven(B4, s.yFrom);
  SetIfGiven(X, s.yTo);
  SetIfGiven(XSTEP, s.xStep);
  SetIfGiven(GGX, s.yStep);
  DrawFunctionGraph();
  // Answers the curve's part and resets it to kLoosePart, so a later graph without a plane does
  // not answer this one's part.
  return std::exchange(drawing_.curve, kLoosePart);
}

namespace {
void SetBox(Lesson& L, const BoxSetup& s) {
  L.DSM1 = s.x, L.DSM2 = s.y;
  L.TANI = s.width, L.GX0 = s.height;
  L.SIZE = static_cast<Num>(s.border);
  L.TKAI2 = static_cast<Num>(s.fill);
  L.YMOTO = static_cast<Num>(s.textColour);
  L.A_s = s.text;
}
}  // namespace

void Lesson::TextBox(const BoxSetup& s) {
  SetBox(*this, s);
  CCC2 = s.dx, CCC3 = s.dy;
  DrawTextBox();
}

void Lesson::TextBoxAround(const BoxSetup& s) {
  SetBox(*this, s);
  DrawTextBoxAround();
}

}  // namespace lessons
