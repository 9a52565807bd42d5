// Where a label of a figure stands: the places its kind allows, the rules
// that rule places out, and the costs among the rest (label_places.h).
#include "framework/figure/core/label_places.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace lessons {

namespace {

// A place and what it costs before the figure is looked at: how far it moves
// and how far down its list it stands.
struct Candidate {
  ScreenPoint offset;
  Num cost = 0;
  bool across = false;  // an axis number on the other side of its axis
  // An axis number out along its tick line: from where, on its side, it
  // went out (it may go past no dot, point or letter).
  std::optional<ScreenPoint> outFrom{};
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

// How far an axis number moves across its tick line, into the plane, for
// its ink to stand clear of an edge line that runs across its tick (a y
// number at the top or bottom row, an x number at the left or right
// column): none where that takes more than half its height.
// Whether the stroke is a line of the plane's edge: its outermost grid line,
// or a heavy grid line along it.
bool EdgeLine(const Figure& f, const FigureStroke& s) {
  if (s.part == kEdgesPart) return true;
  if (s.part != kGridPart || s.points.size() != 2) return false;
  const FigurePlane& p = f.Plane();
  auto near = [](Num a, Num b) { return std::fabs(a - b) <= 1.5f; };
  const ScreenPoint a = s.points[0], b = s.points[1];
  return (a.x == b.x && (near(a.x, p.left) || near(a.x, p.right))) ||
         (a.y == b.y && (near(a.y, p.top) || near(a.y, p.bottom)));
}

Num InwardFromEdges(const Figure& f, const LabelQuery& q, bool xAxis) {
  if (!f.Plane().grid) return 0;
  const InkBox& ink = q.ink.Empty() ? q.cells : q.ink;
  // (Only a number beside its axis inside the plane: one outside it, below a
  // plane whose foot is the x axis, stays on its tick.)
  const FigurePlane& p = f.Plane();
  const Num across = xAxis ? (ink.y0 + ink.y1) / 2 : (ink.x0 + ink.x1) / 2;
  if (across < (xAxis ? p.top : p.left) || across > (xAxis ? p.bottom : p.right)) return 0;
  // (Half its height, and as much again as the edge line and the white
  // kept from it: what a number centred on the edge line's tick needs.)
  const Num most = (q.cells.y1 - q.cells.y0) / 2 + 1 + kEdgeClear;
  // How far inside each edge the ink of its lines reaches (an edge line is
  // a unit wide, just before the edge; a heavy line along it 3 wide on it).
  Num lo = xAxis ? p.left : p.top, hi = (xAxis ? p.right : p.bottom) - 1;
  for (const FigureStroke& s : p.strokes) {
    if (!EdgeLine(f, s) || s.points.size() != 2 || (s.points[0].x == s.points[1].x) != xAxis) continue;
    const Num at = xAxis ? s.points[0].x : s.points[0].y;
    if (std::fabs(at - (xAxis ? p.left : p.top)) <= 1.5f) lo = std::max(lo, at + s.half);
    else if (std::fabs(at - (xAxis ? p.right : p.bottom)) <= 1.5f) hi = std::min(hi, at - s.half);
  }
  const Num inkLo = xAxis ? ink.x0 : ink.y0, inkHi = xAxis ? ink.x1 : ink.y1;
  Num move = 0;
  if (inkLo < lo + kEdgeClear && inkHi > lo - 3) move = lo + kEdgeClear - inkLo;
  else if (inkHi > hi - kEdgeClear && inkLo < hi + 3) move = hi - kEdgeClear - inkHi;
  return std::fabs(move) <= most + 1.5f ? (move > 0 ? std::ceil(move) : std::floor(move)) : 0;
}

// An axis number's places on its tick line, `from` to `to` out from where
// it clears its axis, every `step`: on its own side and on the other; at the
// plane's edge, moved inward. Each out from the first place on its side
// records where it went out from (kPastMark), or, `fromOwn`, from the first
// on its own side.
void NumberPlaces(const Figure& f, const LabelQuery& q, const PlaceWeights& w, std::vector<Candidate>& out,
                  Num from = 0, Num to = kNumberReach, Num step = 4, bool fromOwn = false) {
  const bool xAxis = q.kind == LabelKind::kXNumber;
  const Num d = AwayFromAxis(f, q.cells, xAxis);
  const InkBox c = xAxis ? Moved(q.cells, 0, d) : Moved(q.cells, d, 0);
  const Num mirror = xAxis ? 2 * f.Plane().originY - c.y0 - c.y1 : 2 * f.Plane().originX - c.x0 - c.x1;
  const Num outward = mirror < 0 ? 1 : -1;  // away from the axis on its own side
  // At a row or column of the plane's edge, inside the plane with its ink
  // clear of the edge line, moved inward by at most half its height.
  const Num inward = InwardFromEdges(f, q, xAxis);
  auto at = [&](Num along) {
    return xAxis ? ScreenPoint{inward, along} : ScreenPoint{along, inward};
  };
  auto add = [&](Num along, Num cost, bool across, Num base) {
    Candidate c{at(along), cost + w.perUnitAway * std::fabs(inward), across};
    if (along != base) c.outFrom = at(base);
    out.push_back(c);
  };
  for (Num o = from; o <= to; o += step) {
    const Num beyond = o == 0 ? 0 : w.numberOtherSide + w.perUnitOut * o;
    add(d + outward * o, beyond, false, d);
    add(d + mirror - outward * o, w.numberOtherSide + beyond, true, fromOwn ? d : d + mirror);
  }
  // Nearer its axis on its own side, where its cells stand wider than its
  // ink there (a fixed-pitch digit's blank): up to where its ink keeps
  // kMarkWhite from its ground's end at the axis (where a grid line it
  // stands on is cut), and a hair more.
  if (from > 0 || q.ink.Empty()) return;
  const InkBox ink = xAxis ? Moved(q.ink, 0, d) : Moved(q.ink, d, 0);
  const Num axis = xAxis ? f.Plane().originY : f.Plane().originX;
  const Num lo = xAxis ? ink.y0 : ink.x0, hi = xAxis ? ink.y1 : ink.x1;
  const Num room = (outward > 0 ? lo - GroundStartAfter(axis, kAxisWidth) : GroundEndBefore(axis, kAxisWidth) - hi) -
                   kMarkWhite - 0.1f;
  for (Num in = 2; in < room + 2; in += 2) {
    const Num by = std::min(in, room);
    out.push_back({at(d - outward * by), w.numberNearer + w.perUnitAway * (by + std::fabs(inward)), false});
  }
}

// The origin's "0": in each corner of the origin in the order of
// kOriginCorners, clear of both axes; in each, out from the origin while its
// nearer corner stays within its own height of it (and a grid unit): never
// a row or a column away, where it would read as a number of an axis.
void OriginPlaces(const Figure& f, const LabelQuery& q, const PlaceWeights& w,
                  std::vector<Candidate>& out) {
  const InkBox& c = q.cells;
  const Num height = c.y1 - c.y0, width = c.x1 - c.x0;
  const Num within = std::min(f.Plane().unit, height);
  const Num furthest = std::max(Num(0), within - kAxisClearance);
  const Num ox0 = f.Plane().originX, oy0 = f.Plane().originY;
  Num k = 0;
  for (OriginCorner corner : kOriginCorners) {
    const bool left = corner == OriginCorner::kLowerLeft || corner == OriginCorner::kUpperLeft;
    const bool below = corner == OriginCorner::kLowerLeft || corner == OriginCorner::kLowerRight;
    // Its cells' corner nearest the origin, clear of both axes.
    const Num x = left ? ox0 - kAxisClearance - width : ox0 + kAxisClearance;
    const Num y = below ? oy0 + kAxisClearance : oy0 - kAxisClearance - height;
    const Num sx = left ? -1 : 1, sy = below ? 1 : -1;
    // (From 4 units nearer the x axis, its ground short of it, for a row
    // below or above the axis too low for the "0" and its margin.)
    for (Num ox = 0; ox <= furthest; ox += 4)
      for (Num oy = -4; oy <= furthest; oy += 4) {
        if (std::hypot(kAxisClearance + ox, kAxisClearance + std::max(Num(0), oy)) > within) continue;
        out.push_back({{x + sx * ox - c.x0, y + sy * oy - c.y0},
                       w.perPlaceLater * k + w.perUnitAway * (ox + std::fabs(oy))});
      }
    ++k;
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

// Whether the ground's pixels cover more of the stroke than the edge of its
// ink (half a unit), or its middle.
bool Covers(const FigureStroke& s, const InkBox& painted) {
  const Num d = StrokeBoxDistance(s, painted, 0);
  return d < -0.5f || d <= -s.half;
}

// What a part of the figure is; a loose line or dot counts as a curve.
PartKind KindOf(const Figure& f, int part) {
  return part >= 0 ? f.Plane().parts[static_cast<size_t>(part)] : PartKind::kCurve;
}

// Whether the stroke is a line on a number's tick line (an x number's
// upright one at `tick`, a y number's level one).
bool OnTickLine(const FigureStroke& s, bool xAxis, Num tick) {
  return s.points.size() == 2 && std::all_of(s.points.begin(), s.points.end(), [&](ScreenPoint p) {
           return std::fabs((xAxis ? p.x : p.y) - tick) < 2;
         });
}

// Whether a mark a halo must leave whole lies in `box`: a curve's vertex,
// an end of a curve or line, a dot or point, an arrow (its shaft or head),
// a crossing of two curves or lines, an edge or corner of the plane. A line
// along the label's own tick line (a guide, a grid line's segment) is its
// own, ends and all.
bool MarkIn(const Figure& f, const LabelQuery& q, const InkBox& box) {
  const bool xAxis = q.kind == LabelKind::kXNumber;
  const Num tick = xAxis ? (q.cells.x0 + q.cells.x1) / 2 : (q.cells.y0 + q.cells.y1) / 2;
  auto in = [&](ScreenPoint p, Num r) {
    return p.x > box.x0 - r && p.x < box.x1 + r && p.y > box.y0 - r && p.y < box.y1 + r;
  };
  auto kind = [&](int part) { return KindOf(f, part); };
  std::vector<const FigureStroke*> near;
  for (const FigureStroke& s : f.Plane().strokes) {
    if (s.part == kAxesPart || !Overlap(s.reach, box)) continue;
    if ((s.part == kEdgesPart || (s.part >= 0 && kind(s.part) == PartKind::kArrow)) && StrokeBoxDistance(s, box, 0) < 0)
      return true;
    if (s.part == kEdgesPart) continue;
    if (!OnTickLine(s, xAxis, tick)) near.push_back(&s);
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
  // A parabola's vertex, at the origin (a margin off: the halo's number
  // stands clear of the axes that meet there).
  if (in({f.Plane().originX, f.Plane().originY}, kLabelMargin))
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
      ScreenPoint at;
      if (SegmentsCross(p, p2, r, r2, at) && in(at, 0)) return true;
    }
  return false;
}

// The rows (or `columns`) of the plane's thin grid lines (a unit wide, half
// a unit before each row or column of the grid) that pass through the band
// from `from` to `to` down (or across) the screen.
std::vector<Num> GridLines(const FigurePlane& p, Num from, Num to, bool columns = false) {
  std::vector<Num> lines;
  if (!p.grid || p.unit <= 0) return lines;
  // (A row at originY - unit k, a column at originX + unit k.)
  const Num origin = columns ? p.originX : p.originY, sign = columns ? 1.0f : -1.0f;
  const Num first = columns ? p.left : p.top, last = columns ? p.right : p.bottom;
  const Num a = sign * (from - origin) / p.unit, b = sign * (to - origin) / p.unit;
  for (Num k = std::floor(std::min(a, b)) - 1; k <= std::max(a, b) + 1; ++k) {
    const Num at = origin + sign * p.unit * k - 0.5f;
    if (at + 0.5f > from && at - 0.5f < to && at >= first - 1 && at <= last) lines.push_back(at);
  }
  return lines;
}

// Whether a line or curve, or a row of the grid, runs along the ink (within
// 30 degrees of level) through the middle third of its height: under a halo
// it reads as a minus.
constexpr Num kAlongSlope = 0.58f;
bool AlongText(const Figure& f, const InkBox& ink) {
  const Num third = (ink.y1 - ink.y0) / 3;
  const InkBox middle{ink.x0, ink.y0 + third, ink.x1, ink.y1 - third};
  if (ink.x1 > f.Plane().left && ink.x0 < f.Plane().right && !GridLines(f.Plane(), middle.y0, middle.y1).empty())
    return true;
  for (const FigureStroke& s : f.Plane().strokes) {
    if (s.part == kAxesPart || s.points.size() < 2 || !Overlap(s.reach, middle)) continue;
    for (size_t i = 1; i < s.points.size(); ++i) {
      const ScreenPoint a = s.points[i - 1], b = s.points[i];
      if (Level(a, b, kAlongSlope) &&
          StrokeBoxDistance(FigureStroke{{a, b}, s.half, s.part, s.drawn, ReachOf({a, b}, s.half)}, middle, 0) < 0)
        return true;
    }
  }
  return false;
}

// Whether a column of the grid, or a straight line of the figure within 30
// degrees of upright, runs through the ink or within kMarkWhite of its
// sides: under a halo it reads as a stroke of it ("-|2", a 1 drawn on its
// grid line or along a line on its tick line).
bool UprightThrough(const Figure& f, const InkBox& ink) {
  const InkBox wide{ink.x0 - kMarkWhite, ink.y0, ink.x1 + kMarkWhite, ink.y1};
  if (ink.y1 > f.Plane().top && ink.y0 < f.Plane().bottom && !GridLines(f.Plane(), wide.x0, wide.x1, true).empty())
    return true;
  for (const FigureStroke& s : f.Plane().strokes) {
    if (s.part == kAxesPart || s.points.size() != 2 || !Overlap(s.reach, wide)) continue;
    const ScreenPoint a = s.points[0], b = s.points[1];
    if (Level({a.y, a.x}, {b.y, b.x}, kAlongSlope) && StrokeBoxDistance(s, wide, 0) < 0) return true;
  }
  return false;
}

// Whether a dot, a point, a letter, a curve or a line of the figure lies
// between two places of a label (its cells at both, and all between): a
// number gone out past it would read as its.
bool MarkBetween(const Figure& f, const InkBox& from, const InkBox& to) {
  const InkBox swept = from.Joined(to);
  // (A dot on the number's own axis is its tick's own point: it goes out
  // from it, not past it. A point on its tick line stands at its value: the
  // number goes past it, and what runs through the point, and still reads
  // as that row's or column's.)
  const bool level = std::fabs(from.y0 - to.y0) < 0.01f;
  const Num axis = level ? f.Plane().originX : f.Plane().originY;
  const Num tick = level ? (from.y0 + from.y1) / 2 : (from.x0 + from.x1) / 2;
  const Num half = level ? (from.y1 - from.y0) / 2 : (from.x1 - from.x0) / 2;
  auto onAxis = [&](const FigureStroke& s) {
    return s.points.size() == 1 && std::fabs((level ? s.points[0].x : s.points[0].y) - axis) <= kAxisWidth / 2;
  };
  auto onTick = [&](const FigureStroke& s) {
    return s.points.size() == 1 && s.part != kLoosePart && s.half >= 4 &&
           std::fabs((level ? s.points[0].y : s.points[0].x) - tick) <= 1;
  };
  // The swept box less a slab across it at each point on its tick line, as
  // wide as the point's ink and the number's half height either side.
  std::vector<std::pair<Num, Num>> slabs;
  for (const FigureStroke& s : f.Plane().strokes)
    if (onTick(s) && !onAxis(s) && Overlap(s.reach, swept)) {
      const Num at = level ? s.points[0].x : s.points[0].y, out = s.half + half;
      slabs.push_back({at - out, at + out});
    }
  std::sort(slabs.begin(), slabs.end());
  std::vector<InkBox> pieces;
  Num lo = level ? swept.x0 : swept.y0;
  const Num hi = level ? swept.x1 : swept.y1;
  auto piece = [&](Num a, Num b) {
    if (b <= a) return;
    InkBox p = swept;
    (level ? p.x0 : p.y0) = a, (level ? p.x1 : p.y1) = b;
    pieces.push_back(p);
  };
  for (const auto& [a, b] : slabs) piece(lo, a), lo = std::max(lo, b);
  piece(lo, hi);
  for (const InkBox& p : pieces) {
    for (const FigureStroke& s : f.Plane().strokes)
      if (s.part != kAxesPart && s.part != kEdgesPart && s.part != kGridPart && Overlap(s.reach, p) &&
          !onAxis(s) && StrokeBoxDistance(s, p, 0) < 0)
        return true;
    for (const LabelRecord& r : f.Plane().labels)
      if (r.kind == LabelKind::kLetter && Overlap(r.cells, p)) return true;
  }
  return false;
}

// Whether a line of the figure (not a grid line, an axis or an edge) runs
// along the number's tick line through its cells.
bool LineAlongTick(const Figure& f, const LabelQuery& q) {
  const bool xAxis = q.kind == LabelKind::kXNumber;
  const Num tick = xAxis ? (q.cells.x0 + q.cells.x1) / 2 : (q.cells.y0 + q.cells.y1) / 2;
  const Num lo = xAxis ? q.cells.y0 : q.cells.x0, hi = xAxis ? q.cells.y1 : q.cells.x1;
  return std::any_of(f.Plane().strokes.begin(), f.Plane().strokes.end(), [&](const FigureStroke& s) {
    if (s.part == kAxesPart || s.part == kEdgesPart || s.part == kGridPart || !OnTickLine(s, xAxis, tick)) return false;
    const Num a = xAxis ? s.points[0].y : s.points[0].x, b = xAxis ? s.points[1].y : s.points[1].x;  // along it
    return std::min(a, b) < hi && std::max(a, b) > lo;
  });
}

// Whether what makes the other side of an axis not empty for a number on a
// halo there is only a curve passing across it: no dot or point near it, no
// curve beside it that does not cross it, and it stands between no curve's
// branches (a curve's part meets its middle row on both sides of it).
bool AcrossOnlyCrossed(const Figure& f, const InkBox& ink) {
  const Num height = ink.y1 - ink.y0;
  const Num mx = (ink.x0 + ink.x1) / 2, my = (ink.y0 + ink.y1) / 2;
  auto kind = [&](int part) { return KindOf(f, part); };
  std::vector<int> crossing, beside;  // the curves' parts that cross it, that come near it
  for (const FigureStroke& s : f.Plane().strokes) {
    if (s.part < 0 && s.part != kLoosePart) continue;  // (the axes, grid and edges)
    if (s.points.size() == 1 || kind(s.part) == PartKind::kPoint) {
      const ScreenPoint c = s.points[0];
      if ((c.y < f.Plane().originY) == (my < f.Plane().originY) && Overlap(s.reach, Grown(ink, height))) return false;
      continue;
    }
    if (kind(s.part) != PartKind::kCurve || !Overlap(s.reach, Grown(ink, height / 2))) continue;
    const Num d = StrokeBoxDistance(s, ink, height / 2);
    if (d < height / 2) (d < 0 ? crossing : beside).push_back(s.part);
  }
  // (A curve drawn in pieces: one crossing it is the curve crossing it.)
  for (int part : beside)
    if (std::find(crossing.begin(), crossing.end(), part) == crossing.end()) return false;
  for (int part : crossing) {
    bool before = false, after = false;
    for (const FigureStroke& s : f.Plane().strokes) {
      if (s.part != part) continue;
      for (size_t i = 1; i < s.points.size(); ++i) {
        const ScreenPoint a = s.points[i - 1], b = s.points[i];
        if ((a.y - my) * (b.y - my) > 0 || a.y == b.y) continue;
        const Num x = a.x + (b.x - a.x) * (my - a.y) / (b.y - a.y);
        (x < mx ? before : after) = true;
      }
    }
    if (before && after) return false;
  }
  return !crossing.empty();
}

}  // namespace

InkBox GroundAt(const Figure& f, const InkBox& cells, const InkBox& inkOrEmpty, bool minus) {
  InkBox g = Grown(cells, kLabelMargin);
  const InkBox& ink = inkOrEmpty.Empty() ? cells : inkOrEmpty;
  // (Before a minus: what was drawn in line with it ends half the number's
  // height before it, kLineIntoMinus.)
  if (minus) g.x0 = std::min(g.x0, std::floor(ink.x0 - (cells.y1 - cells.y0) / 2));
  if (!f.Plane().drawn) return g;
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
    case Rule::kAcrossNotEmpty: return "kAcrossNotEmpty";
    case Rule::kPastMark: return "kPastMark";
    case Rule::kNearEdge: return "kNearEdge";
    case Rule::kNearerOther: return "kNearerOther";
    case Rule::kHaloOverMark: return "kHaloOverMark";
    case Rule::kAlongText: return "kAlongText";
    case Rule::kNearMark: return "kNearMark";
    case Rule::kLineIntoMinus: return "kLineIntoMinus";
    case Rule::kAwayFromOwn: return "kAwayFromOwn";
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
    axisNumber_ = q.kind == LabelKind::kXNumber || q.kind == LabelKind::kYNumber;
    value_ = number_ || (q.kind == LabelKind::kFigure && q.marked);
    height_ = q.cells.y1 - q.cells.y0;
    // Nearer to another label along its row than this reads as a space (0.6
    // of its height between the inks, which stand about 3 units inside their
    // cells).
    apart_ = std::max(Num(0), 0.6f * height_ - 2 * kLabelMargin - 6);
    beside_ = std::max(height_ / 3, kBesideOwn);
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
    if (value_) FindMarks();
  }

  struct Verdict {
    Rules broken;
    Num cost = 0;
    InkBox ground;
    bool judged = false;  // false: given up once it could not win
  };

  // The place judged, on its ground or (`halo`) on a halo; given up (judged
  // false) as soon as it breaks more rules than `fewest`, or as many at no
  // less cost than `least`.
  Verdict At(const Candidate& p, bool halo, int fewest = kRuleCount, Num least = 1e30f) const {
    Verdict v;
    Rules& broken = v.broken;
    Num& cost = v.cost;
    cost = p.cost;
    const InkBox at = Moved(q_.cells, p.offset.x, p.offset.y);
    const InkBox atInk = q_.ink.Empty() ? at : Moved(q_.ink, p.offset.x, p.offset.y);
    const InkBox g = v.ground = GroundAt(f_, at, atInk, q_.minus);
    if (!f_.Screen().area.Empty() && !Inside(at, f_.Screen().area)) broken.Add(Rule::kOutsideArea);
    if (std::any_of(f_.Prompts().begin(), f_.Prompts().end(), [&](const InkBox& band) { return Overlap(band, at); }))
      broken.Add(Rule::kInPromptBand);
    if (q_.kind == LabelKind::kFigure && f_.Plane().drawn && Side(at) != ownSide_) cost += w_.acrossAxis;
    // An axis number across its axis where the figure does not leave that
    // side empty: beside a point or dot it would read as the point's label,
    // beside a curve stand between its branches. (On a halo, a curve passing
    // across it is what the halo is for.)
    if (p.across && AcrossNotEmpty(at, atInk) && !(halo && AcrossOnlyCrossed(f_, atInk)))
      broken.Add(Rule::kAcrossNotEmpty);
    // Out along its tick line past a dot, a point, a letter, a curve or a line.
    if (p.outFrom && MarkBetween(f_, Moved(q_.cells, p.outFrom->x, p.outFrom->y), at)) broken.Add(Rule::kPastMark);
    // Beside another label in one row (most of the lower one's height side
    // by side) and nearer than a space.
    // (Its ground without the white it keeps before a minus: a space is
    // counted from its text.)
    const InkBox own = q_.minus ? GroundAt(f_, at, atInk) : g;
    auto crowds = [&](const InkBox& o) {
      const InkBox c = Grown(o, -kLabelMargin);
      return Overlap(o, {own.x0 - apart_, own.y0, own.x1 + apart_, own.y1}) &&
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
        broken.Add(Rule::kCrowded);
      }
    }
    for (const InkBox& t : f_.Screen().texts)
      if (Overlap(t, g)) broken.Add(Rule::kOverText);
    // An axis's number beside another in one row nearer, ink to ink, than
    // 0.6 of the smaller height reads as one number with it ("-2-1").
    if (q_.kind == LabelKind::kXNumber || q_.kind == LabelKind::kYNumber)
      for (const LabelRecord& r : f_.Plane().labels) {
        if ((r.kind != LabelKind::kXNumber && r.kind != LabelKind::kYNumber) || r.ink.Empty() ||
            !InOneRow(r.cells, at))
          continue;
        const Num gap = std::max(r.ink.x0 - atInk.x1, atInk.x0 - r.ink.x1);
        if (gap < 0.6f * std::min(r.cells.y1 - r.cells.y0, height_)) broken.Add(Rule::kCrowded);
      }
    // The "0" in one row with an axis's number nearer than its own width
    // reads as one number with it ("-1 0"); in the y axis's column nearer
    // than its height, as one of its numbers; corner to corner with one
    // nearer than a margin, as one text with it.
    if (q_.kind == LabelKind::kOrigin)
      for (const LabelRecord& r : f_.Plane().labels) {
        if (r.kind != LabelKind::kXNumber && r.kind != LabelKind::kYNumber) continue;
        const Num gap = std::max(r.cells.x0 - at.x1, at.x0 - r.cells.x1);
        const Num column = std::min(r.cells.x1, at.x1) - std::max(r.cells.x0, at.x0);
        const Num below = std::max(r.cells.y0 - at.y1, at.y0 - r.cells.y1);
        if ((InOneRow(r.cells, at) && gap < at.x1 - at.x0) ||
            (r.kind == LabelKind::kYNumber && column > (at.x1 - at.x0) / 3 && below < height_) ||
            BoxGap(r.cells, at) < kLabelMargin)
          broken.Add(Rule::kCrowded);
      }
    // (Rules are only added and costs only grow: a place that can no longer
    // win is given up at once.)
    auto lost = [&] { return broken.Count() > fewest || (broken.Count() == fewest && cost >= least); };
    if (lost()) return v;
    // A number's ink white of every mark; its minus clear of lines in line
    // with it.
    // (Where it can't, it costs by how far its ink comes into that white:
    // of the places that break as many rules, the one that covers least of
    // the marks.)
    if (const Num into = value_ ? IntoMarkWhite(p.offset, atInk) : 0; into > 0)
      broken.Add(Rule::kNearMark), cost += w_.perUnitIntoMark * into;
    if (q_.minus && LineIntoMinus(p.offset, atInk, halo ? InkBox{} : GroundPainted(g))) broken.Add(Rule::kLineIntoMinus);
    // On a halo: no mark under it, no line along its text.
    if (halo && MarkIn(f_, q_, Grown(at, kLabelMargin))) broken.Add(Rule::kHaloOverMark);
    if (halo && (AlongText(f_, atInk) || ThroughMinus(p.offset) ||
                 (axisNumber_ && UprightThrough(f_, atInk))))
      broken.Add(Rule::kAlongText);
    if (lost()) return v;
    // What is drawn, or will be: through its text, under its ground (more
    // than the edge of its ink), beside it. (A halo is for what crosses it.)
    Num nearest = 2 * kLabelMargin;
    const InkBox beside = Grown(at, 2 * kLabelMargin), painted = GroundPainted(g);
    for (const FigureStroke* k : nearby_) {
      const FigureStroke& s = *k;
      if (!Overlap(s.reach, beside)) continue;
      const bool axis = s.part == kAxesPart, grid = s.part == kGridPart;
      // A number's ink clear of the plane's edge lines by kEdgeClear.
      if (number_ && EdgeLine(f_, s) && StrokeBoxDistance(s, atInk, kEdgeClear) < kEdgeClear) {
        broken.Add(Rule::kNearEdge);
        if (lost()) return v;
        continue;
      }
      // (A label stands on the grid, its numbers over the heavy lines of
      // their ticks; but an axis letter, which has places to choose from at
      // the axis's end, stands clear of the heavy lines. None keeps a margin
      // from the grid.)
      if (grid && q_.kind != LabelKind::kLetter) continue;
      // (A point keeps a little more clear of its ink: its glyphs' cells.)
      const bool point = s.part >= 0 && f_.Plane().parts[static_cast<size_t>(s.part)] == PartKind::kPoint;
      const Num d = StrokeBoxDistance(s, point ? Grown(atInk, 1.5f) : atInk, 2 * kLabelMargin);
      if (d < (axisNumber_ && !axis ? kCurveWhite : 0)) {
        if (!halo) broken.Add(Rule::kCrossed);
      } else if (s.drawn && !axis && !halo && Overlap(s.reach, painted) && Covers(s, painted)) {
        broken.Add(Rule::kOverDrawn);
      } else if (!s.drawn && d < kLabelMargin) {
        cost += w_.underLater;
      }
      if (lost()) return v;
      if (!(number_ && axis) && !grid) nearest = std::min(nearest, d);
    }
    cost += w_.perUnitNarrow * (2 * kLabelMargin - std::max(Num(0), nearest));
    if (owned_ && broken.Count() <= fewest) {
      const int own = q_.own;
      // A value beside the part it measures.
      if (q_.kind == LabelKind::kFigure && q_.marked && Distance(atInk, own, beside_ + 1) > beside_)
        broken.Add(Rule::kAwayFromOwn);
      // Nearer to its own part than to any other of its kind.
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
    // (The piece whose box stands nearest first: a long curve's others
    // then mostly stand further off than it, and are passed over.)
    const FigureStroke* first = nullptr;
    for (Num gap = within; const FigureStroke* s : kin_)
      if (s->part == part && BoxGap(s->reach, box) < gap) gap = BoxGap(s->reach, box), first = s;
    Num d = within;
    if (first) d = std::min(d, StrokeBoxDistance(*first, box, d));
    for (const FigureStroke* s : kin_)
      if (s != first && s->part == part && BoxGap(s->reach, box) < d) d = std::min(d, StrokeBoxDistance(*s, box, d));
    return d;
  }
  bool AcrossNotEmpty(const InkBox& at, const InkBox& atInk) const {
    for (const FigureStroke* s : nearby_) {
      // (On the side of the axis where the place is.)
      const ScreenPoint m = s->points[s->points.size() / 2];
      if (Side({m.x, m.y, m.x, m.y}) != Side(at)) continue;
      const bool dot = s->points.size() == 1 || (s->part >= 0 && KindOf(f_, s->part) == PartKind::kPoint);
      const bool curve = s->part >= 0 && KindOf(f_, s->part) == PartKind::kCurve;
      if ((dot && Overlap(s->reach, Grown(atInk, height_))) ||
          (curve && Overlap(s->reach, Grown(atInk, height_ / 2)) &&
           StrokeBoxDistance(*s, atInk, height_ / 2) < height_ / 2))
        return true;
    }
    return false;
  }
  // The marks a number keeps white from, near any of its places: dots,
  // rings and points; the sides of arrowheads; each end of a line or curve
  // that no other piece of its part continues from (a dot at the end, as
  // wide as its pen).
  void FindMarks() {
    for (const FigureStroke* s : nearby_) {
      if (s->part == kAxesPart || s->part == kEdgesPart || s->part == kGridPart) continue;
      if (s->points.size() == 1) {
        marks_.push_back(*s);
        continue;
      }
      const bool arrow = s->part >= 0 && KindOf(f_, s->part) == PartKind::kArrow;
      const ScreenPoint a = s->points.front(), b = s->points.back();
      if (arrow && s->points.size() == 2 && std::hypot(b.x - a.x, b.y - a.y) <= 1.2f * kHeadLength) {
        marks_.push_back(*s);
        continue;
      }
      for (ScreenPoint e : {a, b}) {
        auto continues = [&](const FigureStroke* t) {
          auto same = [&](ScreenPoint p) { return p.x == e.x && p.y == e.y; };
          return t != s && t->part == s->part && t->points.size() > 1 &&
                 (same(t->points.front()) || same(t->points.back()));
        };
        if (std::none_of(nearby_.begin(), nearby_.end(), continues))
          marks_.push_back({{e}, s->half, s->part, s->drawn, ReachOf({e}, s->half)});
      }
    }
  }
  // Whether a line or curve of the figure crosses its minus, at any slope:
  // cut, a minus is lost.
  bool ThroughMinus(ScreenPoint offset) const {
    if (!q_.minus || q_.minusInk.Empty()) return false;
    const InkBox minus = Moved(q_.minusInk, offset.x, offset.y);
    return std::any_of(nearby_.begin(), nearby_.end(), [&](const FigureStroke* s) {
      return s->part != kAxesPart && s->part != kGridPart && s->part != kEdgesPart && s->points.size() > 1 &&
             Overlap(s->reach, minus) && StrokeBoxDistance(*s, minus, 0) < 0;
    });
  }
  // How far its ink comes into the white it keeps around the marks (0:
  // none), its minus and the rest of its text apart, where it knows them.
  Num IntoMarkWhite(ScreenPoint offset, const InkBox& ink) const {
    auto into = [&](const InkBox& b) {
      const InkBox around = Grown(b, kMarkWhite);
      Num most = 0;
      for (const FigureStroke& m : marks_)
        if (Overlap(m.reach, around)) most = std::max(most, kMarkWhite - StrokeBoxDistance(m, b, kMarkWhite));
      return most;
    };
    if (q_.minusInk.Empty()) return into(ink);
    return std::max(into(Moved(q_.minusInk, offset.x, offset.y)),
                    q_.digitsInk.Empty() ? Num(0) : into(Moved(q_.digitsInk, offset.x, offset.y)));
  }
  // Whether a line runs in line with the minus (the middle third of the
  // ink's height) to within half the cells' height before it: of what was
  // drawn before, only what shows before the painted ground (none: on a
  // halo, all of it); of what is drawn later, all of it; and the thin grid
  // lines, each a unit wide half a unit before its row.
  // (Where it knows its minus's ink, the rows of that ink besides: a minus
  // may stand off the middle of the digits.)
  bool LineIntoMinus(ScreenPoint offset, const InkBox& ink, const InkBox& painted) const {
    const Num third = (ink.y1 - ink.y0) / 3;
    InkBox zone{ink.x0 - height_ / 2, ink.y0 + third, ink.x0, ink.y1 - third};
    if (!q_.minusInk.Empty())
      zone.y0 = std::min(zone.y0, q_.minusInk.y0 + offset.y), zone.y1 = std::max(zone.y1, q_.minusInk.y1 + offset.y);
    InkBox shown = zone;  // the zone where what was drawn before still shows
    if (!painted.Empty() && painted.y0 <= zone.y0 && painted.y1 >= zone.y1)
      shown.x1 = std::min(zone.x1, painted.x0);
    auto into = [&](ScreenPoint a, ScreenPoint b, Num half, bool drawn) {
      const InkBox& z = drawn ? shown : zone;
      return !z.Empty() && Level(a, b, kAlongSlope) && SegmentMeetsBox(a, b, Grown(z, half));
    };
    for (const FigureStroke* s : nearby_) {
      if (s->part == kAxesPart || s->points.size() < 2 || !Overlap(s->reach, zone)) continue;
      for (size_t i = 1; i < s->points.size(); ++i)
        if (into(s->points[i - 1], s->points[i], s->half, s->drawn)) return true;
    }
    const FigurePlane& p = f_.Plane();
    for (Num y : GridLines(p, zone.y0 - 0.5f, zone.y1 + 0.5f))
      if (into({p.left, y}, {p.right, y}, 0.5f, true)) return true;
    return false;
  }

  const Figure& f_;
  const LabelQuery& q_;
  const PlaceWeights& w_;
  bool number_ = false, axisNumber_ = false, value_ = false, owned_ = false;
  Num height_ = 0, apart_ = 0, beside_ = 0;
  std::pair<bool, bool> ownSide_;
  std::vector<const FigureStroke*> nearby_, kin_;
  std::vector<FigureStroke> marks_;
};

std::vector<Candidate> Sorted(std::vector<Candidate> places) {
  std::stable_sort(places.begin(), places.end(),
                   [](const Candidate& a, const Candidate& b) { return a.cost < b.cost; });
  return places;
}

// The candidates of a query moved by `shift` from the label's own place, as
// offsets from it.
std::vector<Candidate> ShiftedPlaces(const Figure& f, const LabelQuery& q, const PlaceWeights& w, ScreenPoint shift,
                                     Num cost) {
  LabelQuery there = q;
  there.cells = Moved(q.cells, shift.x, shift.y);
  if (!q.ink.Empty()) there.ink = Moved(q.ink, shift.x, shift.y);
  std::vector<Candidate> places;
  NumberPlaces(f, there, w, places);
  for (Candidate& c : places) {
    c.offset = {c.offset.x + shift.x, c.offset.y + shift.y}, c.cost += cost;
    if (c.outFrom) c.outFrom = ScreenPoint{c.outFrom->x + shift.x, c.outFrom->y + shift.y};
  }
  return places;
}

// A label's places, stage by stage (label_places.h): a figure label's, a
// letter's and the "0"'s in one; an axis number's in six, of which the
// halo's (the third and the sixth) are those of the first and the fifth,
// judged on a halo. Each stage is made only when the ones before it have no
// clear place.
struct Stage {
  std::vector<Candidate> places;
  bool halo = false;
};
int StageCount(const LabelQuery& q) {
  return q.kind == LabelKind::kXNumber || q.kind == LabelKind::kYNumber ? 6 : 1;
}
// (One kept by its tick is never out along its tick line.)
bool Asked(const LabelQuery& q, int stage) { return !q.byItsTick || stage != 1; }
Stage StageOf(const Figure& f, const LabelQuery& q, const PlaceWeights& w, int k, const Stage& first,
              const Stage& last) {
  Stage stage;
  std::vector<Candidate>& places = stage.places;
  const bool xAxis = q.kind == LabelKind::kXNumber;
  auto along = [&](Num d) { return xAxis ? ScreenPoint{d, 0} : ScreenPoint{0, d}; };  // (along its axis)
  switch (k) {
    case 0:  // On its tick, or its kind's own places.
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
      break;
    case 1: {  // Out along its tick line, from its first place on its own side.
      const Num reach = kNumberReach + (q.marked ? kMarkedReach : xAxis ? 0 : 3 * f.Plane().unit);
      NumberPlaces(f, q, w, places, kNumberReach + 2, reach, 2, true);
      break;
    }
    case 2:  // On a halo on its tick.
      return {first.places, true};
    case 3:  // Beside a line along its tick line, above it or left of it first.
      if (LineAlongTick(f, q)) {
        const Num lift = (xAxis ? q.cells.x1 - q.cells.x0 : q.cells.y1 - q.cells.y0) / 2 + kLabelMargin;
        for (Num side : {-1.0f, 1.0f})  // (the second side only where the first has none)
          for (Candidate& c : ShiftedPlaces(f, q, w, along(side * lift), side > 0 ? 1000 : 0)) places.push_back(c);
      }
      break;
    case 4:  // Off its tick along its axis, by a third of a grid step at most.
      for (Num d = 2; d <= f.Plane().unit / 3; d += 2)
        for (Num side : {-1.0f, 1.0f})
          for (Candidate& c : ShiftedPlaces(f, q, w, along(side * d), w.perUnitAway * d)) places.push_back(c);
      break;
    default:  // Off its tick, on a halo.
      return {last.places, true};
  }
  places = Sorted(std::move(places));
  return stage;
}

// Of the places, judged on their grounds or on halos, the one of least cost
// among those that break fewest rules. (None: no place, on no halo,
// breaking kCrossed.)
LabelPlace Best(const Figure& f, const LabelQuery& q, const PlaceWeights& w, const Stage& stage) {
  LabelPlace best;
  best.broken.Add(Rule::kCrossed);  // (no place at all)
  if (stage.places.empty()) return best;
  const Judge judge(f, q, w, stage.places);
  int fewest = kRuleCount + 1;
  Num least = 1e30f;
  for (const Candidate& p : stage.places) {
    // Places come cheapest first: once a clear place is found, none that
    // costs more before the figure is looked at can win.
    if (fewest == 0 && p.cost >= least) break;
    const Judge::Verdict v = judge.At(p, stage.halo, fewest, least);
    if (!v.judged) continue;
    const int n = v.broken.Count();
    if (n < fewest || (n == fewest && v.cost < least)) {
      best = {p.offset, v.ground, v.broken, stage.halo};
      fewest = n, least = v.cost;
    }
  }
  return best;
}

}  // namespace

LabelPlace PlaceLabel(const Figure& f, const LabelQuery& q, const PlaceWeights& w) {
  // (Where none is clear: the first stage's best, or for an axis number,
  // which is then drawn on a halo, the best on its tick on a halo (the
  // third stage's, k = 2); or off its tick on a halo (the sixth's) where
  // that breaks fewer rules.)
  std::optional<LabelPlace> fewest;
  Stage first, last;
  for (int k = 0; k < StageCount(q); ++k) {
    if (!Asked(q, k)) continue;
    Stage stage = StageOf(f, q, w, k, first, last);
    const LabelPlace p = Best(f, q, w, stage);
    if (p.Clear()) return p;
    if (!fewest || (stage.halo && (k == 2 || (p.onHalo && p.broken.Count() < fewest->broken.Count())))) fewest = p;
    if (k == 0) first = stage;
    last = std::move(stage);
  }
  return *fewest;
}

Rules RulesAt(const Figure& f, const LabelQuery& q, ScreenPoint offset, bool halo) {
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
    // (Further out on its own side than its first place there: out along
    // its tick line from that place.)
    const Num d = AwayFromAxis(f, q.cells, x), along = x ? offset.y : offset.x;
    const Num outward = own > 2 * axis ? 1 : -1;
    if (!c.across && (along - d) * outward > 0.01f) c.outFrom = x ? ScreenPoint{offset.x, d} : ScreenPoint{d, offset.y};
  }
  return Judge(f, q, w, {c}).At(c, halo).broken;
}

}  // namespace lessons
