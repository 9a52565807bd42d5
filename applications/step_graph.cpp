// Step graphs: each step a level segment between the circles that mark
// whether its ends belong to it.
#include <utility>
#include <vector>

#include "applications/orvenna.h"
#include "framework/runtime/drawing.h"
#include "framework/runtime/fill_box.h"

namespace lessons {

namespace {
constexpr Num kEndRadius = 8;
// The pen of the segments and of the ends' circles: an end's ink reaches
// half of it beyond its radius, and the figure carries it so.
constexpr Num kStepWidth = 5;
constexpr Num kEndReach = kEndRadius + kStepWidth / 2;
}  // namespace

namespace {
// A step's marked ends and its segment in the values of a plane of these
// steps and unit: the segment stops at an empty ring.
struct StepParts {
  std::vector<PointSetup> ends;
  LineOnPlane segment;
};
StepParts PartsOf(const Orvenna::StepPiece& s, Num xStep, Num yStep, Num unit) {
  const Num ring = kEndRadius / unit;  // the ring's radius in grid steps
  StepParts parts;
  for (auto [x, kind] : {std::pair{s.x1, s.left}, std::pair{s.x2, s.right}})
    if (kind != Orvenna::StepEnd::kNone)
      parts.ends.push_back({.x = x * xStep, .y = s.level * yStep, .radius = kEndReach});
  const Num x1 = s.x1 + (s.left == Orvenna::StepEnd::kOutline ? ring : 0);
  const Num x2 = s.x2 - (s.right == Orvenna::StepEnd::kOutline ? ring : 0);
  parts.segment = {x1 * xStep, s.level * yStep, x2 * xStep, s.level * yStep, kStepWidth};
  return parts;
}
}  // namespace

void Orvenna::CarrySteps(PlaneSetup& setup, const std::vector<StepPiece>& steps) {
  for (const StepPiece& s : steps) {
    const StepParts parts = PartsOf(s, setup.xStep, setup.yStep, setup.unit);
    setup.points.insert(setup.points.end(), parts.ends.begin(), parts.ends.end());
    setup.lines.push_back(parts.segment);
  }
}

// An end that belongs to the step is a filled dot; one that does not is an
// empty circle, white inside (the grid and axes do not run through it), and
// the segment stops at its ring, so it reads as "○", not "⊖".
void Orvenna::DrawStepPiece(const StepPiece& step, bool keyEach) {
  const int colour = CInt(TKAI2);
  // The plane's steps, as PlaneX and PlaneY take them.
  const Num xs = figure().Plane().drawn ? figure().Plane().xStep : (XSTEP == 0 ? 1 : XSTEP);
  const Num ys = figure().Plane().drawn ? figure().Plane().yStep : (GGX == 0 ? 1 : GGX);
  const StepParts parts = PartsOf(step, xs, ys, NO);
  auto ends = parts.ends.begin();
  auto end = [&](Num x, StepEnd kind, int k) {
    GX3(k) = X8 + NO * x;
    GY3(k) = R - NO * step.level;
    if (kind == StepEnd::kNone) return;
    const PointSetup& p = *ends++;
    HOUKOU = PlaneX(p.x), N2 = PlaneY(p.y);
    if (keyEach) WaitAnyKey();
    ScopedPenWidth pen(rt, CInt(kStepWidth));
    if (kind == StepEnd::kFilled) {
      FilledDot(rt, HOUKOU, N2, kEndRadius, colour);
    } else {
      rt.DrawCircle(0, 0, HOUKOU, N2, kEndRadius, colour, 1.0f, 0, 0, 1, -1, kBackground, 0);
    }
    Drew(p);
  };
  end(step.x1, step.left, 1);
  end(step.x2, step.right, 2);
  if (keyEach) WaitAnyKey();
  // The step runs left to right.
  Line(parts.segment, colour);
}

}  // namespace lessons
