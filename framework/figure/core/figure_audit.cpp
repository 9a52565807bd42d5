// What a figure's parts did not match, judged from values: a part's value
// in words, what a plane laid out otherwise cuts short of its first layout.
#include "framework/figure/core/figure_audit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace lessons {

namespace {

std::string Number(Num v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
  return text;
}
// The plane as it stands showing other values: the same mapping, its top
// and bottom where those values fall.
FigurePlane Showing(const FigurePlane& p, const ValuesShown& v) {
  // Only the mapping, the values shown and the top and bottom are set; everything else keeps its
  // default. Top is where yTo falls: with originY 300, unit 30, yStep 1 and yTo 5, top = 300 - 150
  // = 150. CurveRuns splits a curve at these two rows.
  FigurePlane other;
  other.originX = p.originX, other.originY = p.originY, other.unit = p.unit;
  other.xStep = p.xStep, other.yStep = p.yStep;
  other.xFrom = v.xFrom, other.xTo = v.xTo, other.yFrom = v.yFrom, other.yTo = v.yTo;
  other.top = p.originY - p.unit * v.yTo / p.yStep;
  other.bottom = p.originY - p.unit * v.yFrom / p.yStep;
  return other;
}

// The stretches of screen x over which a curve shows on a plane (a dotted
// curve's dots joined where they stand no further apart than its step),
// left to right, and how far apart its traced points stand there.
struct Shown {
  std::vector<std::pair<Num, Num>> pieces;
  Num step = 0;
};
// A curve gives one piece per run, from its leftmost to its rightmost dot. Its step is the traced
// x span on the screen over kCurvePathSteps: with unit 30, x from -5 to 5 and xStep 1, that is 30
// * 10 / 600 = 0.5. Each dot of a dotted curve is a piece of zero width, and its step is its own
// step on the screen.
Shown ShownOn(const FigurePlane& f, const PartValue& v) {
  Shown shown;
  std::vector<std::pair<Num, Num>> pieces;
  if (auto* c = std::get_if<GraphSetup>(&v)) {
    for (const auto& run : CurveRuns(f, *c)) {
      const auto [lo, hi] = std::minmax_element(run.begin(), run.end(), [](auto p, auto q) { return p.x < q.x; });
      pieces.push_back({lo->x, hi->x});
    }
    // A curve without its own x range is traced over the plane's.
    shown.step = f.unit * (c->xTo.value_or(f.xTo) - c->xFrom.value_or(f.xFrom)) /
                 c->xStep.value_or(f.xStep) / kCurvePathSteps;
  } else if (auto* d = std::get_if<DottedCurve>(&v)) {
    for (const ScreenPoint& p : CurveDots(f, *d)) pieces.push_back({p.x, p.x});
    shown.step = f.unit * d->step / f.xStep;
  }
  // After sorting by left end, a piece joins the last stretch when it starts within a step and a
  // unit of that stretch's end. With step 0.5, (10, 40) and (41, 60) join, since 41 <= 41.5.
  std::sort(pieces.begin(), pieces.end());
  for (const auto& p : pieces)
    if (!shown.pieces.empty() && p.first <= shown.pieces.back().second + shown.step + 1)
      shown.pieces.back().second = std::max(shown.pieces.back().second, p.second);
    else
      shown.pieces.push_back(p);
  return shown;
}

}  // namespace

// The five checks cover all of PartValue's six alternatives but ArrowOnPlane, so the final
// std::get finds an arrow. A curve's form is written as its enum's integer.
std::string Described(const PartValue& value) {
  auto pair = [](Num x, Num y) { return "(" + Number(x) + ", " + Number(y) + ")"; };
  if (auto* c = std::get_if<GraphSetup>(&value))
    return "curve form " + std::to_string(static_cast<int>(c->form)) + " a " + Number(c->a) + " b " +
           Number(c->b) + " c " + Number(c->c) + " over x " + Number(c->xFrom.value_or(0)) + ".." +
           Number(c->xTo.value_or(0));
  if (auto* p = std::get_if<PointSetup>(&value))
    return "point " + pair(p->x, p->y) + " radius " + Number(p->radius);
  if (auto* l = std::get_if<LineOnPlane>(&value))
    return "line " + pair(l->x1, l->y1) + " to " + pair(l->x2, l->y2) + " width " + Number(l->width);
  if (auto* d = std::get_if<DottedCurve>(&value)) return "dotted curve y = " + Number(d->a) + " x^2";
  if (auto* p = std::get_if<PathOnScreen>(&value))
    return "path on the screen of " + std::to_string(p->points.size()) + " points from " +
           (p->points.empty() ? "nowhere" : pair(p->points[0].x, p->points[0].y));
  const ArrowOnPlane& a = std::get<ArrowOnPlane>(value);
  return "arrow " + pair(a.x1, a.y1) + " to " + pair(a.x2, a.y2) + " width " + Number(a.width);
}

// The same curve is measured on the plane now and on a plane of the same mapping showing the first
// values. Each first piece must lie within a single piece now, give or take a unit and the larger
// step. The first piece that does not is reported, and its screen x is turned back into a value:
// with originX 200, unit 30 and xStep 1, screen 260 reads 2.
std::optional<std::string> CutShort(const FigurePlane& plane, const PartValue& value) {
  if (!plane.firstShown) return std::nullopt;
  const Shown now = ShownOn(plane, value), first = ShownOn(Showing(plane, *plane.firstShown), value);
  const Num slack = 1 + std::max(now.step, first.step);
  for (const auto& [from, to] : first.pieces) {
    const bool whole = std::any_of(now.pieces.begin(), now.pieces.end(), [&](const auto& p) {
      return p.first <= from + slack && p.second >= to - slack;
    });
    if (whole) continue;
    auto x = [&](Num screen) { return Number((screen - plane.originX) * plane.xStep / plane.unit); };
    std::string shows;
    for (const auto& p : now.pieces) shows += (shows.empty() ? " " : ", ") + x(p.first) + ".." + x(p.second);
    return "cut short: " + Described(value) + " shows over x" + (shows.empty() ? " nothing" : shows) +
                         ", its first layout over " + x(from) + ".." + x(to);
  }
  return std::nullopt;
}

// The tick indices k0..k1 span the first values. The 0.001 lets a bound that is an exact multiple
// of the step count despite float error. A tick counts when a value label falls on it, or a heavy
// grid line other than the origin's. It is lost when it lies outside the values now by more than a
// hundredth of a step. With step 1, first x -5..5 and now -3..5, labelled ticks -5 and -4 are
// reported.
std::vector<std::string> NumbersLost(const PlaneSetup& s) {
  std::vector<std::string> lost;
  if (!s.firstShown) return lost;
  const bool labels = s.labelEveryX > 0 || s.labelEveryY > 0, heavy = s.grid && s.numbers;
  const ValuesShown& first = *s.firstShown;
  for (bool y : {false, true}) {
    const Num step = y ? s.yStep : s.xStep, from = y ? s.yFrom : s.xFrom, to = y ? s.yTo : s.xTo;
    const Num every = LabelStep(y ? s.labelEveryY : s.labelEveryX);
    // A zero or negative step would make the divisions below meaningless, so that axis is passed
    // over.
    if (step <= 0) continue;
    const int k0 = CInt(std::ceil((y ? first.yFrom : first.xFrom) / step - 0.001f)),
              k1 = CInt(std::floor((y ? first.yTo : first.xTo) / step + 0.001f));
    for (int k = k0; k <= k1; ++k) {
      const Num index = static_cast<Num>(k), v = index * step;
      if (!(labels && LabelledIndex(index, every)) && !(heavy && k != 0 && HeavyIndex(index))) continue;
      if (v >= from - step / 100 && v <= to + step / 100) continue;
      lost.push_back(std::string("cut short: the ") + (y ? "y" : "x") + " axis's number " + Number(v) +
                           ", shown on its first layout");
    }
  }
  return lost;
}

// A number stands centred on its tick, or moved inward at the plane's edge by
// less than half a grid step: its tick is the grid line nearest its middle.
std::vector<std::string> NumbersBeyond(const FigurePlane& plane) {
  // Each axis number's value comes from the middle of its cells, rounded to the nearest grid unit.
  // A y number centred at 240 with originY 300 and unit 30 stands 60 up, so it reads 2 * yStep.
  std::vector<std::string> told;
  if (!plane.firstShown) return told;
  for (const LabelRecord& r : plane.labels) {
    const bool y = r.kind == LabelKind::kYNumber;
    if ((!y && r.kind != LabelKind::kXNumber) || r.standing == Standing::kLeftOut) continue;
    const Num along = y ? plane.originY - (r.cells.y0 + r.cells.y1) / 2 : (r.cells.x0 + r.cells.x1) / 2 - plane.originX;
    const Num v = std::round(along / plane.unit) * (y ? plane.yStep : plane.xStep);
    if (ShowsAtFirst(plane, y, v)) continue;
    told.push_back(std::string("shown beyond its first layout: the ") + (y ? "y" : "x") + " axis's number " +
                   Number(v));
  }
  return told;
}

// The lines come in a fixed order: numbers lost, then each value drawn unasked and each curve cut
// short, then every declared value not drawn, then numbers shown beyond. An unasked value is named
// by its kept `what` where one was given.
std::vector<std::string> Unmatched(const Figure& figure) {
  std::vector<std::string> told = NumbersLost(figure.Declared());
  for (const CarriedValue& v : figure.Values()) {
    if (v.unasked) told.push_back("drawn, not declared: " + (v.what.empty() ? Described(v.value) : v.what));
    if (std::holds_alternative<GraphSetup>(v.value) || std::holds_alternative<DottedCurve>(v.value))
      if (std::optional<std::string> cut = CutShort(figure.Plane(), v.value)) told.push_back(std::move(*cut));
  }
  for (const CarriedValue& v : figure.Values())
    if (v.declared && !v.drawn) told.push_back("declared, never drawn: " + Described(v.value));
  for (std::string& beyond : NumbersBeyond(figure.Plane())) told.push_back(std::move(beyond));
  return told;
}

// The lambda keeps `this`, so the audit must outlive the figure it watches. Each ended plane's
// lines are appended to told_.
std::function<void(const Figure&)> FigureAudit::Watch() {
  return [this](const Figure& f) {
    for (std::string& line : Unmatched(f)) told_.push_back(std::move(line));
  };
}

// The standing plane's lines are added to a copy, so calling Told again adds nothing twice.
std::vector<std::string> FigureAudit::Told(const Figure& now) const {
  std::vector<std::string> all = told_;
  for (std::string& line : Unmatched(now)) all.push_back(std::move(line));
  return all;
}

}  // namespace lessons
