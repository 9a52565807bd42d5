// The geometry the placing asks of a figure's ink: points, boxes and strokes
// (a polyline at a pen's half width, or a dot), and how far apart they stand.
// It knows nothing of the figure: the figure carries strokes, and the placing
// measures them here.
#pragma once

#include <utility>
#include <vector>

#include "framework/basic.h"

namespace lessons {

struct ScreenPoint {
  Num x = 0, y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

// A piece of ink a label must keep clear of: a polyline (a run of a curve, a
// line, an arrow's shaft or a side of its head) at its pen's half width, or
// a dot. A long run is kept in pieces, each with its own reach. `part` tells
// the figure's part it belongs to (figure.h: -1 a loose line or dot).
struct FigureStroke {
  std::vector<ScreenPoint> points;
  Num half = 1;             // how far the ink reaches from the polyline
  int part = -1;            // the part it belongs to
  bool drawn = true;        // on the screen already (else to be drawn at a later step)
  InkBox reach;             // the box its ink lies in
  int entry = -1;           // the value it draws (of the figure's own), or -1
};

// The box a stroke through these points reaches, its ink `half` either side.
InkBox ReachOf(const std::vector<ScreenPoint>& points, Num half);
// The box grown by d on every side.
inline InkBox Grown(const InkBox& b, Num d) { return {b.x0 - d, b.y0 - d, b.x1 + d, b.y1 + d}; }
inline InkBox Moved(const InkBox& b, Num dx, Num dy) {
  return {b.x0 + dx, b.y0 + dy, b.x1 + dx, b.y1 + dy};
}
inline bool Overlap(const InkBox& a, const InkBox& b) {
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}
inline bool Inside(const InkBox& b, const InkBox& area) {
  return b.x0 >= area.x0 && b.y0 >= area.y0 && b.x1 <= area.x1 && b.y1 <= area.y1;
}
// The gap between two boxes (0 when they meet).
Num BoxGap(const InkBox& a, const InkBox& b);
// Whether two labels' cells stand in one row, where they would read as one
// text: side by side over at least half the lower one's height. (Of any
// boxes with x0, y0, x1, y1: the tour check counts rows with it too.)
template <class Box>
bool InOneRow(const Box& a, const Box& b) {
  const auto shared = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
  return shared >= std::min(a.y1 - a.y0, b.y1 - b.y0) / 2;
}
// How far the point stands from the box (0 inside it).
Num PointBoxDistance(ScreenPoint p, const InkBox& b);
// Whether the segment from p to q comes into the box.
bool SegmentMeetsBox(ScreenPoint p, ScreenPoint q, const InkBox& b);
// How far the segment stands from the box (0 where it meets it).
Num SegmentBoxDistance(ScreenPoint p, ScreenPoint q, const InkBox& b);
// How far the stroke's ink stands from the box (0 or less: it meets it), or
// `limit` when it stands no nearer than that.
Num StrokeBoxDistance(const FigureStroke& s, const InkBox& b, Num limit = 1e9f);
// Where the segments p–p2 and r–r2 cross (none where they do not, or run
// side by side).
bool SegmentsCross(ScreenPoint p, ScreenPoint p2, ScreenPoint r, ScreenPoint r2, ScreenPoint& at);
// Whether the segment runs within `slope` of level (|dy| < slope |dx|).
inline bool Level(ScreenPoint a, ScreenPoint b, Num slope) {
  return (b.y > a.y ? b.y - a.y : a.y - b.y) < slope * (b.x > a.x ? b.x - a.x : a.x - b.x);
}
// The segments of an arrow from tail to head: its shaft, and the two sides
// of its open head (none when the ends are one point).
std::vector<std::pair<ScreenPoint, ScreenPoint>> ArrowSegments(ScreenPoint tail, ScreenPoint head,
                                                               Num headLength);

}  // namespace lessons
