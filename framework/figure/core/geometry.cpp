// How far apart points, segments, strokes and boxes stand (geometry.h).
#include "framework/figure/core/geometry.h"

#include <algorithm>
#include <cmath>

namespace lessons {

namespace {
// t is where the point projects onto pq, clamped to the segment; a zero-length segment measures
// from p. For p (0,0), q (10,0) and point (15,3), t = 1.5 clamps to 1, and the distance to (10,0)
// is about 5.83.
Num PointSegmentDistance(Num x, Num y, ScreenPoint p, ScreenPoint q) {
  const Num dx = q.x - p.x, dy = q.y - p.y, l2 = dx * dx + dy * dy;
  Num t = l2 == 0 ? 0 : ((x - p.x) * dx + (y - p.y) * dy) / l2;
  t = std::clamp(t, Num(0), Num(1));
  const Num ex = p.x + t * dx - x, ey = p.y + t * dy - y;
  return std::sqrt(ex * ex + ey * ey);
}
}  // namespace

// Reads points[0], so `points` must not be empty.
InkBox ReachOf(const std::vector<ScreenPoint>& points, Num half) {
  InkBox b{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const ScreenPoint& p : points)
    b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
  return Grown(b, half);
}

// dx and dy are the gaps along each axis, zero where the boxes overlap on it. For (0,0,10,10) and
// (13,14,20,20) the gaps are 3 and 4, so the gap is 5.
Num BoxGap(const InkBox& a, const InkBox& b) {
  const Num dx = std::max({a.x0 - b.x1, Num(0), b.x0 - a.x1});
  const Num dy = std::max({a.y0 - b.y1, Num(0), b.y0 - a.y1});
  return std::sqrt(dx * dx + dy * dy);
}

Num PointBoxDistance(ScreenPoint p, const InkBox& b) {
  const Num dx = std::max({b.x0 - p.x, Num(0), p.x - b.x1}), dy = std::max({b.y0 - p.y, Num(0), p.y - b.y1});
  return std::sqrt(dx * dx + dy * dy);
}

// Clips the segment's parameter range [t0, t1] against each side in turn. A segment parallel to a
// side misses when it lies outside that side. Otherwise an entering side raises t0 and a leaving
// side lowers t1, and an empty range means a miss. Touching an edge counts as meeting.
bool SegmentMeetsBox(ScreenPoint p, ScreenPoint q, const InkBox& b) {
  Num t0 = 0, t1 = 1;
  const Num dx = q.x - p.x, dy = q.y - p.y;
  const Num ps[4] = {-dx, dx, -dy, dy}, qs[4] = {p.x - b.x0, b.x1 - p.x, p.y - b.y0, b.y1 - p.y};
  for (int i = 0; i < 4; ++i) {
    if (ps[i] == 0) {
      if (qs[i] < 0) return false;
      continue;
    }
    const Num t = qs[i] / ps[i];
    if (ps[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

// Where they do not meet, the nearest pair is an end of the segment and the box, or a corner of
// the box and the segment.
Num SegmentBoxDistance(ScreenPoint p, ScreenPoint q, const InkBox& b) {
  if (SegmentMeetsBox(p, q, b)) return 0;
  return std::min({PointBoxDistance(p, b), PointBoxDistance(q, b),
                   PointSegmentDistance(b.x0, b.y0, p, q), PointSegmentDistance(b.x1, b.y0, p, q),
                   PointSegmentDistance(b.x0, b.y1, p, q), PointSegmentDistance(b.x1, b.y1, p, q)});
}

// A dot measures from its one point. For a polyline, d starts at limit plus half, so the result
// never exceeds limit. The loop stops once d reaches 0, and a segment is skipped when its own
// bounding box's gap on either axis already reaches d.
Num StrokeBoxDistance(const FigureStroke& s, const InkBox& b, Num limit) {
  if (s.points.size() == 1) return std::min(limit, SegmentBoxDistance(s.points[0], s.points[0], b) - s.half);
  // A segment whose own box stands further off than the nearest so far is
  // passed over.
  Num d = limit + s.half;
  for (size_t i = 1; i < s.points.size() && d > 0; ++i) {
    const ScreenPoint p = s.points[i - 1], q = s.points[i];
    const Num gx = std::max({b.x0 - std::max(p.x, q.x), Num(0), std::min(p.x, q.x) - b.x1});
    const Num gy = std::max({b.y0 - std::max(p.y, q.y), Num(0), std::min(p.y, q.y) - b.y1});
    if (gx >= d || gy >= d) continue;
    d = std::min(d, SegmentBoxDistance(p, q, b));
  }
  return d - s.half;
}

// den is the cross product of the two directions, zero when they are parallel or collinear. t and
// u are the positions along each segment, and the segments cross only where both lie in [0, 1].
bool SegmentsCross(ScreenPoint p, ScreenPoint p2, ScreenPoint r, ScreenPoint r2, ScreenPoint& at) {
  const Num dx = p2.x - p.x, dy = p2.y - p.y, ex = r2.x - r.x, ey = r2.y - r.y;
  const Num den = dx * ey - dy * ex;
  if (den == 0) return false;
  const Num t = ((r.x - p.x) * ey - (r.y - p.y) * ex) / den, u = ((r.x - p.x) * dy - (r.y - p.y) * dx) / den;
  if (t < 0 || t > 1 || u < 0 || u > 1) return false;
  at = {p.x + t * dx, p.y + t * dy};
  return true;
}

// Each side of the head runs to the head from a point headLength back along the shaft and half of
// headLength off it. Tail (0,0), head (100,0) and length 16 give sides from (84,8) and (84,-8).
std::vector<std::pair<ScreenPoint, ScreenPoint>> ArrowSegments(ScreenPoint tail, ScreenPoint head,
                                                               Num headLength) {
  std::vector<std::pair<ScreenPoint, ScreenPoint>> out{{tail, head}};
  const Num length = std::hypot(head.x - tail.x, head.y - tail.y);
  if (length == 0) return out;  // no direction: the shaft alone
  const Num dx = (head.x - tail.x) / length, dy = (head.y - tail.y) / length;
  const Num bx = head.x - headLength * dx, by = head.y - headLength * dy, half = headLength / 2;
  out.push_back({{bx + half * -dy, by + half * dx}, head});
  out.push_back({{bx - half * -dy, by - half * dx}, head});
  return out;
}

}  // namespace lessons
