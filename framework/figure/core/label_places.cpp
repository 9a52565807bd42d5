// Where a label of a figure stands: the places its kind allows, the rules
// that rule places out, and the costs among the rest (label_places.h).
#include "framework/figure/core/label_places.h"

#include <algorithm>
#include <cmath>

namespace lessons {

namespace {

// A place and what it costs before the figure is looked at: how far it moves
// and how far down its list it stands.
struct Candidate {
  ScreenPoint offset;
  Num cost = 0;
  bool across = false;  // an axis number on the other side of its axis
};

// How far the cells must move so that their ground's margin clears the axis
// (the x axis, or else the y axis) on their own side: the axes are 4 wide.
Num AwayFromAxis(const Figure& f, const InkBox& c, bool xAxis) {
  const Num clear = kAxisClearance;
  if (xAxis) {
    const Num r = f.Plane().originY;
    return c.y0 + c.y1 > 2 * r ? std::max(Num(0), r + clear - c.y0) : std::min(Num(0), r - clear - c.y1);
  }
  const Num x8 = f.Plane().originX;
  return c.x0 + c.x1 < 2 * x8 ? std::min(Num(0), x8 - clear - c.x1) : std::max(Num(0), x8 + clear - c.x0);
}

// An axis number's places: clear of its axis on its own side, on the other
// side, then further out on either, along its tick line.
void NumberPlaces(const Figure& f, const LabelQuery& q, const PlaceWeights& w,
                  std::vector<Candidate>& out) {
  const bool xAxis = q.kind == LabelKind::kXNumber;
  const Num d = AwayFromAxis(f, q.cells, xAxis);
  const InkBox c = xAxis ? Moved(q.cells, 0, d) : Moved(q.cells, d, 0);
  const Num mirror = xAxis ? 2 * f.Plane().originY - c.y0 - c.y1 : 2 * f.Plane().originX - c.x0 - c.x1;
  const Num outward = mirror < 0 ? 1 : -1;  // away from the axis on its own side
  auto add = [&](Num along, Num cost, bool across) {
    out.push_back({xAxis ? ScreenPoint{0, along} : ScreenPoint{along, 0}, cost, across});
  };
  for (Num out = 0; out <= kNumberReach; out += 4) {
    const Num beyond = out == 0 ? 0 : w.numberOtherSide + w.perUnitOut * out;
    add(d + outward * out, beyond, false);
    add(d + mirror - outward * out, w.numberOtherSide + beyond, true);
  }
}

// The origin's "0": clear of both axes in its own quadrant, mirrored in the
// x axis, in the y axis and in both; each then out from the origin, while
// its nearer corner stays within its own height of it (and a grid unit).
void OriginPlaces(const Figure& f, const LabelQuery& q, const PlaceWeights& w,
                  std::vector<Candidate>& out) {
  const ScreenPoint d{AwayFromAxis(f, q.cells, false), AwayFromAxis(f, q.cells, true)};
  const InkBox c = Moved(q.cells, d.x, d.y);
  const Num mx = 2 * f.Plane().originX - c.x0 - c.x1, my = 2 * f.Plane().originY - c.y0 - c.y1;
  const Num sx = mx < 0 ? 1 : -1, sy = my < 0 ? 1 : -1;  // outwards in its own quadrant
  // Its nearer corner within its own height of the origin: never a row or
  // a column away, where it would read as a number of an axis.
  const Num height = q.cells.y1 - q.cells.y0;
  const Num furthest = std::max(Num(0), std::min(f.Plane().unit, height) - kAxisClearance);
  // (Up or down no nearer to the y axis's first number than a margin.)
  const Num furthestY =
      q.yNumbersFrom > 0 ? std::min(furthest, q.yNumbersFrom - kLabelMargin - height - kAxisClearance) : furthest;
  // Along the x axis no nearer to its first number than three labels' height.
  const Num furthestX =
      std::clamp(q.xNumbersFrom - 3 * (q.cells.y1 - q.cells.y0), Num(0), furthest);
  const ScreenPoint quadrants[] = {{0, 0}, {0, my}, {mx, 0}, {mx, my}};
  // (From 4 units nearer the x axis, its ground short of it, for a row
  // below or above the axis too low for the "0" and its margin.)
  for (size_t k = 0; k < 4; ++k)
    for (Num ox = 0; ox <= furthestX; ox += 4)
      for (Num oy = -4; oy <= std::max(Num(0), furthestY); oy += 4) {
        if (std::hypot(kAxisClearance + ox, kAxisClearance + oy) > std::min(f.Plane().unit, height)) continue;
        const Num fx = quadrants[k].x == 0 ? sx : -sx, fy = quadrants[k].y == 0 ? sy : -sy;
        out.push_back({{d.x + quadrants[k].x + fx * ox, d.y + quadrants[k].y + fy * oy},
                       w.perPlaceLater * static_cast<Num>(k) + w.perUnitAway * (std::fabs(ox) + std::fabs(oy))});
      }
}

// A figure label's: its own place, then rings around it out to its reach.
void FigurePlaces(const PlaceWeights& w, std::vector<Candidate>& out) {
  out.push_back({{0, 0}, 0});
  for (Num r : {3.0f, 6.0f, 9.0f, 12.0f, 16.0f, 20.0f, 25.0f, 30.0f, 36.0f, 42.0f, 48.0f, 54.0f,
                kFigureLabelReach})
    for (int k = 0; k < 16; ++k) {
      const Num a = static_cast<Num>(k) * 3.14159265f / 8;
      out.push_back({{r * std::cos(a), r * std::sin(a)}, w.perUnitAway * r});
    }
}

// The gap between two boxes (0 when they meet).
Num BoxGap(const InkBox& a, const InkBox& b) {
  const Num dx = std::max({a.x0 - b.x1, Num(0), b.x0 - a.x1});
  const Num dy = std::max({a.y0 - b.y1, Num(0), b.y0 - a.y1});
  return std::sqrt(dx * dx + dy * dy);
}

// Whether the ground's pixels cover more of the stroke than the edge of its
// ink (half a unit), or its middle.
bool Covers(const FigureStroke& s, const InkBox& painted) {
  const Num d = StrokeBoxDistance(s, painted, 0);
  return d < -0.5f || d <= -s.half;
}

// Whether a mark a halo must leave whole lies in `box`: a curve's vertex,
// an end of a curve or line, a dot, an arrowhead or a crossing of two
// curves or lines. A line along the label's own tick line (a guide, a grid
// line's segment) is its own, ends and all.
bool MarkIn(const Figure& f, const LabelQuery& q, const InkBox& box) {
  const bool xAxis = q.kind == LabelKind::kXNumber;
  const Num tick = xAxis ? (q.cells.x0 + q.cells.x1) / 2 : (q.cells.y0 + q.cells.y1) / 2;
  auto in = [&](ScreenPoint p, Num r) {
    return p.x > box.x0 - r && p.x < box.x1 + r && p.y > box.y0 - r && p.y < box.y1 + r;
  };
  auto kind = [&](int part) { return part >= 0 ? f.Plane().parts[static_cast<size_t>(part)] : PartKind::kCurve; };
  std::vector<const FigureStroke*> near;
  for (const FigureStroke& s : f.Plane().strokes) {
    if (s.part == kAxesPart || s.part == kEdgesPart || !Overlap(s.reach, box)) continue;
    const bool along = s.points.size() == 2 && std::all_of(s.points.begin(), s.points.end(), [&](ScreenPoint p) {
                         return std::fabs((xAxis ? p.x : p.y) - tick) < 2;
                       });
    if (!along) near.push_back(&s);
  }
  for (const FigureStroke* s : near) {
    if (s->points.size() == 1) {
      if (in(s->points[0], s->half)) return true;
      continue;
    }
    // An end no other piece of its part continues from (an arrow's every end).
    for (ScreenPoint e : {s->points.front(), s->points.back()}) {
      if (!in(e, 0)) continue;
      if (kind(s->part) == PartKind::kArrow) return true;
      auto continues = [&](const FigureStroke* t) {
        auto at = [&](ScreenPoint p) { return p.x == e.x && p.y == e.y; };
        return t != s && t->part == s->part && t->points.size() > 1 && (at(t->points.front()) || at(t->points.back()));
      };
      if (std::none_of(near.begin(), near.end(), continues)) return true;
    }
  }
  // A parabola's vertex, at the origin.
  if (in({f.Plane().originX, f.Plane().originY}, 0))
    for (size_t c = 0; c < f.Plane().parts.size(); ++c) {
      const GraphSetup* g = f.Curve(static_cast<int>(c));
      if (g && g->form == GraphForm::kSquare && g->xFrom.value_or(f.Plane().xFrom) <= 0 &&
          g->xTo.value_or(f.Plane().xTo) >= 0)
        return true;
    }
  // Two curves or lines crossing.
  using Segment = std::pair<ScreenPoint, ScreenPoint>;
  std::vector<std::pair<int, Segment>> segments;
  for (const FigureStroke* s : near)
    if (s->points.size() > 1 && kind(s->part) == PartKind::kCurve)
      for (size_t i = 1; i < s->points.size(); ++i)
        if (SegmentMeetsBox(s->points[i - 1], s->points[i], box))
          segments.push_back({s->part, {s->points[i - 1], s->points[i]}});
  for (size_t i = 0; i < segments.size(); ++i)
    for (size_t j = i + 1; j < segments.size(); ++j) {
      if (segments[i].first == segments[j].first && segments[i].first != kLoosePart) continue;
      const auto [p, p2] = segments[i].second;
      const auto [r, r2] = segments[j].second;
      const Num dx = p2.x - p.x, dy = p2.y - p.y, ex = r2.x - r.x, ey = r2.y - r.y;
      const Num den = dx * ey - dy * ex;
      if (den == 0) continue;
      const Num t = ((r.x - p.x) * ey - (r.y - p.y) * ex) / den, u = ((r.x - p.x) * dy - (r.y - p.y) * dx) / den;
      if (t >= 0 && t <= 1 && u >= 0 && u <= 1 && in({p.x + t * dx, p.y + t * dy}, 0)) return true;
    }
  return false;
}

bool Inside(const InkBox& b, const InkBox& area) {
  return b.x0 >= area.x0 && b.y0 >= area.y0 && b.x1 <= area.x1 && b.y1 <= area.y1;
}

}  // namespace

InkBox GroundAt(const Figure& f, const InkBox& cells, const InkBox& inkOrEmpty) {
  InkBox g = Grown(cells, kLabelMargin);
  if (!f.Plane().drawn) return g;
  const InkBox& ink = inkOrEmpty.Empty() ? cells : inkOrEmpty;
  const Num x8 = f.Plane().originX, r = f.Plane().originY;
  const bool left = ink.x0 + ink.x1 < 2 * x8, above = ink.y0 + ink.y1 < 2 * r;
  auto clear = [](Num& lo, Num& hi, Num middle, Num width, bool before) {
    const Num end = GroundEndBefore(middle, width), start = GroundStartAfter(middle, width);
    if (lo >= start || hi <= end) return;
    if (before) hi = std::min(hi, end);
    else lo = std::max(lo, start);
  };
  if (g.y1 > f.Plane().top && g.y0 < f.Plane().bottom) clear(g.x0, g.x1, x8, kAxisWidth, left);
  if (g.x1 > f.Plane().left && g.x0 < f.Plane().right) clear(g.y0, g.y1, r, kAxisWidth, above);
  // So does one that would reach over an edge of the plane, up to its line
  // (a unit wide, just before the edge): from inside, or from outside where
  // its ink stands clear of the ends of the grid lines there.
  if (f.Plane().grid) {
    constexpr Num kClearOfEnds = 5;  // (a heavy grid line ends 1.5 beyond the edge)
    auto clip = [&](Num& lo, Num& hi, Num inkLo, Num inkHi, Num edge, bool insideHigh) {
      const Num end = GroundEndBefore(edge - 0.5f, 1), start = GroundStartAfter(edge - 0.5f, 1);
      if (lo >= start || hi <= end) return;
      if (inkHi <= edge - 1 - (insideHigh ? kClearOfEnds : 0)) hi = std::min(hi, end);
      else if (inkLo >= edge + (insideHigh ? 0 : kClearOfEnds)) lo = std::max(lo, start);
    };
    if (g.x1 > f.Plane().left && g.x0 < f.Plane().right) {
      clip(g.y0, g.y1, ink.y0, ink.y1, f.Plane().top, true);
      clip(g.y0, g.y1, ink.y0, ink.y1, f.Plane().bottom, false);
    }
    if (g.y1 > f.Plane().top && g.y0 < f.Plane().bottom) {
      clip(g.x0, g.x1, ink.x0, ink.x1, f.Plane().left, true);
      clip(g.x0, g.x1, ink.x0, ink.x1, f.Plane().right, false);
    }
  }
  return g;
}

const char* RuleName(Rule r) {
  switch (r) {
    case Rule::kCrossed: return "kCrossed";
    case Rule::kOverDrawn: return "kOverDrawn";
    case Rule::kOverLabel: return "kOverLabel";
    case Rule::kCrowded: return "kCrowded";
    case Rule::kOverText: return "kOverText";
    case Rule::kOutsideArea: return "kOutsideArea";
    case Rule::kInPromptBand: return "kInPromptBand";
    case Rule::kBesidePoint: return "kBesidePoint";
    case Rule::kNearerOther: return "kNearerOther";
    case Rule::kHaloOverMark: return "kHaloOverMark";
  }
  return "?";
}

std::string Rules::Names() const {
  std::string out;
  for (int r = 0; r < kRuleCount; ++r)
    if (Has(static_cast<Rule>(r))) out += (out.empty() ? "" : ", ") + std::string(RuleName(static_cast<Rule>(r)));
  return out.empty() ? "none" : out;
}

namespace {

// One label's query against one figure: what is looked at once for all its
// places, and each place judged by the rules and priced by the costs.
class Judge {
 public:
  Judge(const Figure& f, const LabelQuery& q, const PlaceWeights& w, const std::vector<Candidate>& places)
      : f_(f), q_(q), w_(w) {
    number_ = q.kind == LabelKind::kXNumber || q.kind == LabelKind::kYNumber || q.kind == LabelKind::kOrigin;
    height_ = q.cells.y1 - q.cells.y0;
    // Nearer to another label along its row than this reads as a space (0.6
    // of its height between the inks, which stand about 3 units inside their
    // cells).
    apart_ = std::max(Num(0), 0.6f * height_ - 2 * kLabelMargin - 6);
    ownSide_ = Side(q.cells);
    owned_ = q.own >= 0 && q.own < static_cast<int>(f.Plane().parts.size());
    // What of the figure comes near any of the places, and the parts of the
    // same kind as its own, looked at once rather than at every place.
    const Num around = std::max(2 * kLabelMargin, height_);  // (a point beside a number across its axis)
    InkBox region = Grown(q.cells, around);
    for (const Candidate& p : places)
      region = region.Joined(Grown(Moved(q.cells, p.offset.x, p.offset.y), around));
    for (const FigureStroke& s : f.Plane().strokes) {
      if (Overlap(s.reach, region)) nearby_.push_back(&s);
      if (owned_ && s.part >= 0 &&
          f.Plane().parts[static_cast<size_t>(s.part)] == f.Plane().parts[static_cast<size_t>(q.own)])
        kin_.push_back(&s);
    }
  }

  struct Verdict {
    Rules broken;
    Num cost = 0;
    InkBox ground;
    bool judged = false;  // false: given up once it could not win
  };

  // The place judged; given up (judged false) as soon as it breaks more
  // rules than `fewest`, or as many at no less cost than `least`.
  Verdict At(const Candidate& p, int fewest = kRuleCount, Num least = 1e30f) const {
    Verdict v;
    Rules& broken = v.broken;
    Num& cost = v.cost;
    cost = p.cost;
    const InkBox at = Moved(q_.cells, p.offset.x, p.offset.y);
    const InkBox atInk = q_.ink.Empty() ? at : Moved(q_.ink, p.offset.x, p.offset.y);
    const InkBox g = v.ground = GroundAt(f_, at, atInk);
    if (!f_.Screen().area.Empty() && !Inside(at, f_.Screen().area)) broken.Add(Rule::kOutsideArea);
    if (std::any_of(f_.Prompts().begin(), f_.Prompts().end(), [&](const InkBox& band) { return Overlap(band, at); }))
      broken.Add(Rule::kInPromptBand);
    if (q_.kind == LabelKind::kFigure && f_.Plane().drawn && Side(at) != ownSide_) cost += w_.acrossAxis;
    // An axis number across its axis beside a point of the figure would read
    // as the point's label.
    if (p.across)
      for (const FigureStroke* s : nearby_)
        if (s->part >= 0 && f_.Plane().parts[static_cast<size_t>(s->part)] == PartKind::kPoint &&
            Overlap(s->reach, Grown(atInk, height_))) {
          broken.Add(Rule::kBesidePoint);
          break;
        }
    // Beside another label in one row (most of the lower one's height side
    // by side) and nearer than a space.
    auto crowds = [&](const InkBox& o) {
      const InkBox c = Grown(o, -kLabelMargin);
      return Overlap(o, {g.x0 - apart_, g.y0, g.x1 + apart_, g.y1}) &&
             std::min(c.y1, at.y1) - std::max(c.y0, at.y0) >= std::min(c.y1 - c.y0, height_) / 2;
    };
    for (size_t k = 0; k < f_.Plane().grounds.size(); ++k) {
      const InkBox& o = f_.Plane().grounds[k];
      const bool mate = std::find(q_.band.begin(), q_.band.end(), k) != q_.band.end();
      const InkBox other = mate ? Grown(o, -kLabelMargin) : o, mine = mate ? at : g;
      // Nearer to another label along its row than a space reads as one
      // text with it; to a number of its own row, narrowed to keep apart,
      // it only costs.
      if (Overlap(other, mine)) {
        broken.Add(Rule::kOverLabel);
      } else if (crowds(o)) {
        if (mate) cost += w_.crowded;
        else broken.Add(Rule::kCrowded);
      }
    }
    for (const InkBox& t : f_.Screen().texts)
      if (Overlap(t, g)) broken.Add(Rule::kOverText);
    // (Rules are only added and costs only grow: a place that can no longer
    // win is given up at once.)
    auto lost = [&] { return broken.Count() > fewest || (broken.Count() == fewest && cost >= least); };
    if (lost()) return v;
    // What is drawn, or will be: through its text, under its ground (more
    // than the edge of its ink), beside it.
    Num nearest = 2 * kLabelMargin;
    const InkBox beside = Grown(at, 2 * kLabelMargin), painted = GroundPainted(g);
    for (const FigureStroke* k : nearby_) {
      const FigureStroke& s = *k;
      if (!Overlap(s.reach, beside)) continue;
      const bool axis = s.part == kAxesPart, grid = s.part == kGridPart;
      // (A label stands on the grid, its numbers over the heavy lines of
      // their ticks; but an axis letter, which has places to choose from at
      // the axis's end, stands clear of the heavy lines. None keeps a margin
      // from the grid.)
      if (grid && q_.kind != LabelKind::kLetter) continue;
      const Num d = StrokeBoxDistance(s, atInk, 2 * kLabelMargin);
      if (d < 0) {
        broken.Add(Rule::kCrossed);
      } else if (s.drawn && !axis && Overlap(s.reach, painted) && Covers(s, painted)) {
        broken.Add(Rule::kOverDrawn);
      } else if (!s.drawn && d < kLabelMargin) {
        cost += w_.underLater;
      }
      if (lost()) return v;
      if (!(number_ && axis) && !grid) nearest = std::min(nearest, d);
    }
    cost += w_.perUnitNarrow * (2 * kLabelMargin - std::max(Num(0), nearest));
    if (owned_ && broken.Count() <= fewest) {
      // Nearer to its own part than to any other of its kind.
      const int own = q_.own;
      const Num mine = Distance(at, own, 1e9f);
      for (int c = 0; c < static_cast<int>(f_.Plane().parts.size()); ++c)
        if (c != own && f_.Plane().parts[c] == f_.Plane().parts[own] && Distance(at, c, mine) < mine) {
          broken.Add(Rule::kNearerOther);
          break;
        }
    }
    v.judged = true;
    return v;
  }

 private:
  std::pair<bool, bool> Side(const InkBox& b) const {
    return std::pair(b.x0 + b.x1 < 2 * f_.Plane().originX, b.y0 + b.y1 < 2 * f_.Plane().originY);
  }
  Num Distance(const InkBox& box, int part, Num within) const {
    Num d = within;
    for (const FigureStroke* s : kin_)
      if (s->part == part && BoxGap(s->reach, box) < d) d = std::min(d, StrokeBoxDistance(*s, box, d));
    return d;
  }

  const Figure& f_;
  const LabelQuery& q_;
  const PlaceWeights& w_;
  bool number_ = false, owned_ = false;
  Num height_ = 0, apart_ = 0;
  std::pair<bool, bool> ownSide_;
  std::vector<const FigureStroke*> nearby_, kin_;
};

std::vector<Candidate> Places(const Figure& f, const LabelQuery& q, const PlaceWeights& w) {
  std::vector<Candidate> places;
  switch (q.kind) {
    case LabelKind::kXNumber:
    case LabelKind::kYNumber: NumberPlaces(f, q, w, places); break;
    case LabelKind::kOrigin: OriginPlaces(f, q, w, places); break;
    case LabelKind::kLetter:
      for (size_t i = 0; i < q.places.size(); ++i)
        places.push_back({q.places[i], w.perPlaceLater * static_cast<Num>(i)});
      break;
    case LabelKind::kFigure: FigurePlaces(w, places); break;
  }
  std::stable_sort(places.begin(), places.end(),
                   [](const Candidate& a, const Candidate& b) { return a.cost < b.cost; });
  return places;
}

}  // namespace

namespace {

// Where a label's places, moved by how far its query was (`shift`), were
// found to break a rule: a place so known is not judged again.
struct KnownBroken {
  std::vector<ScreenPoint> places;
  bool Has(ScreenPoint p) const {
    return std::any_of(places.begin(), places.end(),
                       [&](ScreenPoint k) { return std::fabs(k.x - p.x) < 0.01f && std::fabs(k.y - p.y) < 0.01f; });
  }
};

// The place of least cost among those that break fewest rules. Given
// `known`, only a clear place is looked for: places known to break a rule
// are passed over, and those found to are added.
LabelPlace PlaceFrom(const Figure& f, const LabelQuery& q, const PlaceWeights& w, KnownBroken* known = nullptr,
                     ScreenPoint shift = {}) {
  const std::vector<Candidate> places = Places(f, q, w);
  const Judge judge(f, q, w, places);
  LabelPlace best;
  int fewest = kRuleCount + 1;
  Num least = 1e30f;
  std::vector<Judge::Verdict> judged(places.size());
  for (size_t i = 0; i < places.size(); ++i) {
    const Candidate& p = places[i];
    // Places come cheapest first: once a clear place is found, none that
    // costs more before the figure is looked at can win.
    if (fewest == 0 && p.cost >= least) break;
    const ScreenPoint at{shift.x + p.offset.x, shift.y + p.offset.y};
    if (known && known->Has(at)) continue;
    const Judge::Verdict v = judge.At(p, fewest, least);
    if (known && v.broken.Any()) known->places.push_back(at);
    if (!v.judged) continue;
    judged[i] = v;
    const int n = v.broken.Count();
    if (n < fewest || (n == fewest && v.cost < least)) {
      best = {p.offset, v.ground, v.broken};
      fewest = n, least = v.cost;
    }
  }
  if (known && fewest > kRuleCount) best.broken.Add(Rule::kCrossed);  // (every place known: none clear)
  if (best.Clear() || q.besideOnly || known || (q.kind != LabelKind::kXNumber && q.kind != LabelKind::kYNumber))
    return best;
  // No clear place: on its tick over what crosses it, on a halo no nearer
  // than its margin to a mark; at its own place (the first of its places),
  // or where that breaks a rule a halo keeps, the first of the others that
  // breaks none; where every place breaks one, the one that breaks fewest,
  // a mark under its halo counting twice (the halo would hide it).
  LabelPlace fewestHalo;
  int leastWeight = 2 * kRuleCount + 2;
  for (size_t i = 0; i < places.size(); ++i) {
    const Candidate& p = places[i];
    // (A place judged whole above is not judged again.)
    const Judge::Verdict v = judged[i].judged ? judged[i] : judge.At(p);
    LabelPlace halo{p.offset, v.ground, {}, true};
    for (int r = 0; r < kRuleCount; ++r)
      if (const Rule rule = static_cast<Rule>(r);
          v.broken.Has(rule) && rule != Rule::kCrossed && rule != Rule::kOverDrawn)
        halo.broken.Add(rule);
    if (MarkIn(f, q, Grown(Moved(q.cells, p.offset.x, p.offset.y), kLabelMargin)))
      halo.broken.Add(Rule::kHaloOverMark);
    if (halo.Clear()) return halo;
    const int weight = halo.broken.Count() + halo.broken.Has(Rule::kHaloOverMark);
    if (weight < leastWeight) fewestHalo = halo, leastWeight = weight;
  }
  return fewestHalo;
}

}  // namespace

LabelPlace PlaceLabel(const Figure& f, const LabelQuery& q, const PlaceWeights& w) {
  LabelPlace p = PlaceFrom(f, q, w);
  // (A place on a halo only where no start further out has a clear one: out
  // to `further` for a value the lesson marks; for a y number whose halo
  // breaks a rule, out along its tick line to three grid units, where it
  // still reads as its row's. An x number further down or up would read as
  // a y number.)
  if ((p.Clear() && !p.onHalo) || q.besideOnly || (q.kind != LabelKind::kXNumber && q.kind != LabelKind::kYNumber))
    return p;
  const Num reach = q.further > 0                             ? q.further
                    : p.Clear() || q.kind == LabelKind::kXNumber ? 0
                                                                 : 3 * f.Plane().unit;
  const bool xAxis = q.kind == LabelKind::kXNumber;
  const Num middle = xAxis ? q.cells.y0 + q.cells.y1 : q.cells.x0 + q.cells.x1;
  const Num outward = middle > 2 * (xAxis ? f.Plane().originY : f.Plane().originX) ? 1 : -1;
  KnownBroken known;  // (only a clear place is taken there)
  for (Num out = 2; out <= reach; out += 2) {
    LabelQuery there = q;
    const ScreenPoint shift = xAxis ? ScreenPoint{0, outward * out} : ScreenPoint{outward * out, 0};
    there.cells = Moved(q.cells, shift.x, shift.y);
    if (!q.ink.Empty()) there.ink = Moved(q.ink, shift.x, shift.y);
    LabelPlace further = PlaceFrom(f, there, w, &known, shift);
    if (xAxis) further.offset.y += outward * out;
    else further.offset.x += outward * out;
    if (further.Clear() && !further.onHalo) return further;
  }
  return p;
}

Rules RulesAt(const Figure& f, const LabelQuery& q, ScreenPoint offset) {
  const PlaceWeights w;
  Candidate c{offset, 0, false};
  // (An axis number stands across its axis where its middle is on the
  // other side of it than its own place's.)
  if (q.kind == LabelKind::kXNumber || q.kind == LabelKind::kYNumber) {
    const bool x = q.kind == LabelKind::kXNumber;
    const Num axis = x ? f.Plane().originY : f.Plane().originX;
    const Num own = x ? q.cells.y0 + q.cells.y1 : q.cells.x0 + q.cells.x1;
    const Num there = own + 2 * (x ? offset.y : offset.x);
    c.across = (own < 2 * axis) != (there < 2 * axis);
  }
  return Judge(f, q, w, {c}).At(c).broken;
}

Num NearestFromAxis(const std::vector<InkBox>& cells, Num axisY) {
  Num nearest = 0;
  for (const InkBox& c : cells) {
    const Num from = c.y0 >= axisY ? c.y0 - axisY : axisY - c.y1;
    if (from > 0 && (nearest == 0 || from < nearest)) nearest = from;
  }
  return nearest;
}

}  // namespace lessons
