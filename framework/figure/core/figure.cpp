// What a figure carries.
#include "framework/figure/core/figure.h"

#include <algorithm>
#include <cmath>

namespace lessons {

namespace {
// A long polyline is kept in pieces of this many points, so that a box far
// from most of a curve passes over most of it at once.
constexpr size_t kPiecePoints = 24;
// How far the ink of a dotted curve's dots reaches from their path.
constexpr Num kDotReach = 1.5f;
}  // namespace

// Keeps a record of what has been drawn on the current plane: entries that hold each part's value,
// and strokes (screen polylines with a half width and reach) that show where that part's ink lies.
// Begin and Clear reset the entries and give the plane a new number. Declare lists the parts that
// are expected to be drawn. Take matches a drawn value to a declared or already drawn entry, or
// adds a new one, and Drawn then marks that entry and its strokes. CarryValue turns each value
// into strokes through CurveRuns, CurveDots or ArrowSegments, and Carry splits long polylines into
// pieces that overlap. Wiping drops texts, halos and grounds that lie inside a box and keeps the
// origin's ground index in step.
void Figure::Begin(const FigurePlane& plane) {
  Ends();
  plane_ = plane;
  plane_.drawn = true;
  // planes_ only grows, so each call to Begin or Clear gives the plane a number unused by the
  // planes before it.
  plane_.number = ++planes_;
  entries_.clear();
  declares_ = false;
  declared_ = {};
}

// Unlike Begin, this leaves the plane undrawn (default values) and also empties screen_, including
// its texts.
void Figure::Clear() {
  Ends();
  plane_ = {};
  plane_.number = ++planes_;
  screen_ = {};
  entries_.clear();
  declares_ = false;
  declared_ = {};
}

// Only items lying wholly inside the box are removed; items the box covers in part are kept.
void Figure::Wiped(const InkBox& box) {
  auto inside = [&](const InkBox& b) {
    return b.x0 >= box.x0 && b.x1 <= box.x1 && b.y0 >= box.y0 && b.y1 <= box.y1;
  };
  std::erase_if(screen_.texts, inside);
  std::erase_if(plane_.halos, [&](const auto& h) { return inside(h.first); });
  // (The "0"'s index follows its ground.)
  size_t kept = 0;
  int origin = -1;
  // Compacts the grounds in place and recomputes the origin's index. With grounds 0 to 3, origin 2
  // and ground 1 wiped, the kept grounds 0, 2 and 3 become 0, 1 and 2, so originGround becomes 1.
  // If the origin's own ground is wiped, it becomes -1.
  for (size_t i = 0; i < plane_.grounds.size(); ++i) {
    if (inside(plane_.grounds[i])) continue;
    if (static_cast<int>(i) == plane_.originGround) origin = static_cast<int>(kept);
    plane_.grounds[kept++] = plane_.grounds[i];
  }
  plane_.grounds.resize(kept);
  plane_.originGround = origin;
}

void Figure::WipedScreen(const InkBox& box) {
  // A box clear of the drawn plane's rectangle removes only what lies inside it. An undrawn plane
  // or an overlapping box clears the whole figure and records the box as the screen area.
  if (plane_.drawn && !Overlap(box, {plane_.left, plane_.top, plane_.right, plane_.bottom})) {
    Wiped(box);
    return;
  }
  Clear();
  screen_.area = box;
}

namespace {
// The value as its drawing resolves it: unset steps and ranges are the plane's.
PartValue Resolved(const Figure& figure, PartValue v) {
  // Fills unset steps and ranges from the plane, so a value with its defaults left unset compares
  // equal to one with them written out. A point takes only the steps.
  const FigurePlane& f = figure.Plane();
  if (auto* p = std::get_if<PointSetup>(&v)) {
    p->xStep = p->xStep.value_or(f.xStep), p->yStep = p->yStep.value_or(f.yStep);
  } else if (auto* c = std::get_if<GraphSetup>(&v)) {
    c->xStep = c->xStep.value_or(f.xStep), c->yStep = c->yStep.value_or(f.yStep);
    c->xFrom = c->xFrom.value_or(f.xFrom), c->xTo = c->xTo.value_or(f.xTo);
    c->yFrom = c->yFrom.value_or(f.yFrom), c->yTo = c->yTo.value_or(f.yTo);
  }
  return v;
}

// Whether two resolved values draw the same ink: a curve or a point by what
// places its dots, not by its colour or label.
// A dot's ink: its disc and the outline's pen, half of which lies outside
// it (the pen as wide as a curve's, less the curve's margin).
Num DotReach(Num radius, Num curveHalf) { return radius + std::max<Num>(curveHalf - 1, 0); }

// Values of different alternatives never match. Graphs compare form, coefficients, ranges and
// steps, and points compare position, radius and steps, so colour and label are ignored. The other
// kinds use their own ==.
bool SameInk(const PartValue& a, const PartValue& b) {
  if (a.index() != b.index()) return false;
  if (auto* c = std::get_if<GraphSetup>(&a)) {
    const GraphSetup& d = std::get<GraphSetup>(b);
    return c->form == d.form && c->a == d.a && c->b == d.b && c->c == d.c && c->xFrom == d.xFrom &&
           c->xTo == d.xTo && c->yFrom == d.yFrom && c->yTo == d.yTo && c->xStep == d.xStep &&
           c->yStep == d.yStep;
  }
  if (auto* p = std::get_if<PointSetup>(&a)) {
    const PointSetup& q = std::get<PointSetup>(b);
    return p->x == q.x && p->y == q.y && p->radius == q.radius && p->xStep == q.xStep &&
           p->yStep == q.yStep;
  }
  if (auto* l = std::get_if<LineOnPlane>(&a)) return *l == std::get<LineOnPlane>(b);
  if (auto* d = std::get_if<DottedCurve>(&a)) return *d == std::get<DottedCurve>(b);
  if (auto* p = std::get_if<PathOnScreen>(&a)) return *p == std::get<PathOnScreen>(b);
  return std::get<ArrowOnPlane>(a) == std::get<ArrowOnPlane>(b);
}

}  // namespace

// Samples kCurvePathSteps + 1 evenly spaced x values from xFrom to xTo. A point above top or below
// bottom closes the current run, so a curve that leaves the plane and comes back gives separate
// runs. Empty runs are removed at the end.
std::vector<std::vector<ScreenPoint>> CurveRuns(const FigurePlane& f, const GraphSetup& s) {
  std::vector<std::vector<ScreenPoint>> runs(1);
  auto add = [&](Num x, Num y) {
    if (y < f.top || y > f.bottom) {
      if (!runs.back().empty()) runs.emplace_back();
      return;
    }
    runs.back().push_back({x, y});
  };
  const Num xs = s.xStep.value_or(f.xStep), ys = s.yStep.value_or(f.yStep);
  auto X = [&](Num u) { return f.originX + f.unit * u / xs; };
  auto Y = [&](Num v) { return f.originY - f.unit * v / ys; };
  // With b = 0 the equation is the vertical line x = c / a, drawn across the y range. With a = 0
  // as well there is no line, so there are no runs.
  if (s.form == GraphForm::kEquation && s.b == 0) {
    if (s.a == 0) return {};
    const Num x = X(s.c / s.a);
    return {{{x, Y(s.yFrom.value_or(f.yFrom))}, {x, Y(s.yTo.value_or(f.yTo))}}};
  }
  Num a = s.a, b = s.b;
  GraphForm form = s.form;
  // Solves a x + b y = c for y. For example, 2x + 4y = 8 gives y = -0.5x + 2, which is then
  // sampled as a line.
  if (form == GraphForm::kEquation) a = -s.a / s.b, b = s.c / s.b, form = GraphForm::kLine;
  const Num x0 = s.xFrom.value_or(f.xFrom), x1 = s.xTo.value_or(f.xTo);
  for (int i = 0; i <= kCurvePathSteps; ++i) {
    Num x = x0 + (x1 - x0) * static_cast<Num>(i) / kCurvePathSteps;
    // Non-line forms move x = 0 to 0.002, so the reciprocal never divides by zero.
    if (form != GraphForm::kLine && x == 0) x = 0.002f;
    const Num y = form == GraphForm::kReciprocal ? a / x : form == GraphForm::kSquare ? a * x * x
                                                                                       : a * x + b;
    add(X(x), Y(y));
  }
  std::erase_if(runs, [](const auto& r) { return r.empty(); });
  return runs;
}

// Dots of y = a x² at the plane's own steps. Once y exceeds steepFrom, x advances by steepStep
// instead of step. A dot off the plane vertically is skipped, but x still advances.
std::vector<ScreenPoint> CurveDots(const FigurePlane& f, const DottedCurve& d) {
  std::vector<ScreenPoint> dots;
  for (Num x = f.xFrom; x <= f.xTo;) {
    const Num y = d.a * x * x, py = f.originY - f.unit * y / f.yStep;
    if (f.top <= py && py <= f.bottom) dots.push_back({f.originX + f.unit * x / f.xStep, py});
    x = x + (y > d.steepFrom ? d.steepStep : d.step);
  }
  return dots;
}

std::vector<std::vector<ScreenPoint>> CurveRuns(const Figure& figure, const GraphSetup& s) {
  return CurveRuns(figure.Plane(), s);
}

std::vector<ScreenPoint> CurveDots(const Figure& f, const DottedCurve& d) { return CurveDots(f.Plane(), d); }

// With no record of the first values shown, every value shows. Otherwise the range is widened by a
// hundredth of the axis step: with step 0.5 and xTo 3, values up to 3.005 count, which lets
// rounding at the ends through.
bool ShowsAtFirst(const FigurePlane& plane, bool yAxis, Num v) {
  if (!plane.firstShown) return true;
  const ValuesShown& first = *plane.firstShown;
  const Num step = yAxis ? plane.yStep : plane.xStep;
  return v >= (yAxis ? first.yFrom : first.xFrom) - step / 100 && v <= (yAxis ? first.yTo : first.xTo) + step / 100;
}

bool Figure::FirstShows(bool yAxis, Num v) const { return ShowsAtFirst(plane_, yAxis, v); }

// Entries are added in the order curves, dotted curves, lines, points, arrows, each marked
// declared and not drawn. declares_ is set only if there is at least one value.
void Figure::Declare(const PlaneSetup& setup, Num curveHalf) {
  plane_.firstShown = setup.firstShown;
  declared_ = setup;
  std::vector<PartValue> values;
  for (const GraphSetup& c : setup.curves) values.emplace_back(c);
  for (const DottedCurve& d : setup.dotted) values.emplace_back(d);
  for (const LineOnPlane& l : setup.lines) values.emplace_back(l);
  for (const PointSetup& p : setup.points) values.emplace_back(p);
  for (const ArrowOnPlane& a : setup.arrows) values.emplace_back(a);
  declares_ = !values.empty();
  for (const PartValue& v : values) {
    entries_.push_back({Resolved(*this, v), kLoosePart, true, false});
    CarryValue(entries_.size() - 1, curveHalf);
  }
}

// First choice is the earliest declared entry not yet drawn with the same ink, so repeated
// declarations are matched one at a time in order.
size_t Figure::Take(const PartValue& value, Num curveHalf) {
  const PartValue v = Resolved(*this, value);
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].declared && !entries_[i].drawn && SameInk(entries_[i].value, v)) return i;
  // Drawn again over itself, or a point marked by a dot over it: the same
  // part, reaching as far as the larger dot.
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (!entries_[i].drawn || !entries_[i].what.empty()) continue;  // (not a line drawn in screen units)
    if (SameInk(entries_[i].value, v)) return i;
    const auto *was = std::get_if<PointSetup>(&entries_[i].value), *now = std::get_if<PointSetup>(&v);
    if (was && now && was->x == now->x && was->y == now->y && was->xStep == now->xStep &&
        was->yStep == now->yStep) {
      // A larger dot over the point widens the reach of that entry's strokes to the new dot's
      // reach. A smaller dot leaves the entry as it was.
      if (now->radius > was->radius) {
        const Num reach = DotReach(now->radius, curveHalf);
        for (FigureStroke& s : plane_.strokes)
          if (s.entry == static_cast<int>(i)) s.reach = Grown(s.reach, reach - s.half), s.half = reach;
        entries_[i].value = v;
      }
      return i;
    }
  }
  // No match was found, so the value becomes a new entry that was not declared.
  entries_.push_back({v, kLoosePart, false, false, declares_});
  CarryValue(entries_.size() - 1, curveHalf);
  return entries_.size() - 1;
}

size_t Figure::TakeArrowOnScreen(ScreenPoint tail, ScreenPoint head, ArrowHeads heads, Num width) {
  // Ends count as the same when their x and y differences sum to less than 1. Either order
  // matches, so a reversed arrow is the same part.
  auto near = [](ScreenPoint a, ScreenPoint b) { return std::fabs(a.x - b.x) + std::fabs(a.y - b.y) < 1; };
  auto shaft = [&](const Entry& e) {
    const auto* a = std::get_if<ArrowOnPlane>(&e.value);
    if (!a) return false;
    const ScreenPoint p{X(a->x1), Y(a->y1)}, q{X(a->x2), Y(a->y2)};
    return (near(p, tail) && near(q, head)) || (near(p, head) && near(q, tail));
  };
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].drawn && shaft(entries_[i])) return i;
  // A new arrow: its value in the plane's values.
  const FigurePlane& p = plane_;
  // Inverts the plane mapping X(u) = originX + unit * u / xStep (and likewise for y) to store the
  // arrow in plane values.
  const ArrowOnPlane a{(tail.x - p.originX) * p.xStep / p.unit, (p.originY - tail.y) * p.yStep / p.unit,
                       (head.x - p.originX) * p.xStep / p.unit, (p.originY - head.y) * p.yStep / p.unit,
                       heads, width};
  entries_.push_back({a, NewPart(PartKind::kArrow), false, false, declares_});
  const int n = static_cast<int>(entries_.size()) - 1;
  auto strokes = [&](ScreenPoint from, ScreenPoint to) {
    for (auto [s, e] : ArrowSegments(from, to, kHeadLength)) Carry({s, e}, width / 2, entries_.back().part, false, n);
  };
  strokes(tail, head);
  if (heads == ArrowHeads::kAtBoth) strokes(head, tail);
  return entries_.size() - 1;
}

void Figure::Drawn(size_t taken) {
  entries_[taken].drawn = true;
  for (FigureStroke& s : plane_.strokes)
    if (s.entry == static_cast<int>(taken)) s.drawn = true;
}

// Lines and dotted curves stay loose parts. A point gets a part of its own only when its radius is
// at least 4.
void Figure::CarryValue(size_t entry, Num curveHalf) {
  Entry& e = entries_[entry];
  const int n = static_cast<int>(entry);
  if (auto* c = std::get_if<GraphSetup>(&e.value)) {
    e.part = NewPart(PartKind::kCurve);
    for (auto& run : CurveRuns(*this, *c)) Carry(std::move(run), curveHalf, e.part, false, n);
  } else if (auto* l = std::get_if<LineOnPlane>(&e.value)) {
    Carry({{X(l->x1), Y(l->y1)}, {X(l->x2), Y(l->y2)}}, l->width / 2, kLoosePart, false, n);
  } else if (auto* d = std::get_if<DottedCurve>(&e.value)) {
    Carry(CurveDots(*this, *d), kDotReach, kLoosePart, false, n);
  } else if (auto* path = std::get_if<PathOnScreen>(&e.value)) {
    if (path->own) e.part = NewPart(PartKind::kCurve);
    Carry(path->points, path->half, e.part, false, n);
  } else if (auto* p = std::get_if<PointSetup>(&e.value)) {
    if (p->radius >= 4) e.part = NewPart(PartKind::kPoint);
    // The steps are dereferenced here; Resolved has filled them for every entry added through
    // Declare or Take.
    const Num x = plane_.originX + plane_.unit * p->x / *p->xStep,
              y = plane_.originY - plane_.unit * p->y / *p->yStep;
    Carry({{x, y}}, DotReach(p->radius, curveHalf), e.part, false, n);
  } else {
    const ArrowOnPlane& a = std::get<ArrowOnPlane>(e.value);
    e.part = NewPart(PartKind::kArrow);
    ScreenPoint first{X(a.x1), Y(a.y1)}, second{X(a.x2), Y(a.y2)};
    auto heads = [&](ScreenPoint tail, ScreenPoint head) {
      for (auto [from, to] : ArrowSegments(tail, head, kHeadLength))
        Carry({from, to}, a.width / 2, e.part, false, n);
    };
    // With the head at the start, the ends are swapped so the head strokes are drawn at the first
    // point.
    if (a.heads == ArrowHeads::kAtStart) std::swap(first, second);
    heads(first, second);
    if (a.heads == ArrowHeads::kAtBoth) heads(second, first);
  }
}

void Figure::CarryDrawn(std::vector<ScreenPoint> points, Num half, int part, const std::string& what) {
  // A path entry is recorded only while declaring on a drawn plane. The strokes are carried as
  // already drawn and are not tied to any entry.
  if (declares_ && plane_.drawn) entries_.push_back({PathOnScreen{points, half}, part, false, true, true, what});
  Carry(std::move(points), half, part, true);
}

int Figure::DeclareOnScreen(const PathOnScreen& path) {
  declares_ = true;
  entries_.push_back({path, kLoosePart, true, false});
  CarryValue(entries_.size() - 1, 0);
  return entries_.back().part;
}

int Figure::NewPart(PartKind kind) {
  plane_.parts.push_back(kind);
  return static_cast<int>(plane_.parts.size()) - 1;
}

// Splits the points into pieces of at most kPiecePoints that share their ends. With 50 points the
// pieces are 0–23, 23–46 and 46–49. Each piece's reach comes from its own points.
void Figure::Carry(std::vector<ScreenPoint> points, Num half, int part, bool isDrawn, int entry) {
  if (points.empty()) return;
  for (size_t from = 0;;) {
    const size_t to = std::min(points.size(), from + kPiecePoints);
    FigureStroke s{{points.begin() + static_cast<long>(from), points.begin() + static_cast<long>(to)},
                   half, part, isDrawn, {}, entry};
    s.reach = ReachOf(s.points, half);
    plane_.strokes.push_back(std::move(s));
    if (to == points.size()) return;
    from = to - 1;  // the pieces share their ends
  }
}

// Returns the first entry of that part that holds a GraphSetup. The loose part never matches.
const GraphSetup* Figure::Curve(int part) const {
  for (const Entry& e : entries_)
    if (e.part == part && part != kLoosePart)
      if (const auto* g = std::get_if<GraphSetup>(&e.value)) return g;
  return nullptr;
}

}  // namespace lessons
