// The record of what was drawn since the last clear, and drawing it again at
// another scale: a window whose size changed gets its picture drawn straight
// at the scale that fits it, as a canvas made at that scale would have drawn
// it, rather than resampled.
#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/runtime/canvas.h"
#include "framework/runtime/palette.h"

namespace lessons {

namespace {

// How far past its figure a drawing call may touch pixels at the least
// scale, in logical units: its antialiased fringe, an erasing stroke's extra
// pixel on each side, a width rounded to whole pixels and a line snapped to
// the pixel grid, 4 device pixels in all.
constexpr double kFringe = 4 / Canvas::kLeastRedrawScale;

}  // namespace

// The box that holds every pixel a call may touch at any scale down to the
// least.
Canvas::Box Canvas::Reach(const Drawn& d) {
  auto around = [](double x0, double y0, double x1, double y1, double margin) {
    return Box{std::min(x0, x1) - margin, std::min(y0, y1) - margin, std::max(x0, x1) + margin,
               std::max(y0, y1) + margin};
  };
  const double pen = std::max(d.v[4], 1.0) + kFringe;
  switch (d.kind) {
    case Drawn::Kind::kLine:
    case Drawn::Kind::kRectangle:
      return around(d.v[0], d.v[1], d.v[2], d.v[3], pen);
    case Drawn::Kind::kPolyline: {
      Box b = around(d.points[0].x, d.points[0].y, d.points[0].x, d.points[0].y, 0);
      for (const Point& p : d.points)
        b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
      return around(b.x0, b.y0, b.x1, b.y1, std::max(d.v[0], 1.0) + kFringe);
    }
    case Drawn::Kind::kCircle: {
      const double r = std::fabs(d.v[2]);
      return around(d.v[0] - r, d.v[1] - r, d.v[0] + r, d.v[1] + r, std::max(d.v[6], 1.0) + kFringe);
    }
    case Drawn::Kind::kText: {
      const double height = d.b * d.font.size;  // v[2]: where the pen ended; v[3]: its halo
      return around(d.v[0], d.v[1], d.v[2], d.v[1] + height, 0.5 * height + 2 + d.v[3] + kFringe);
    }
  }
  return {};
}

void Canvas::Record(Drawn drawn) {
  if (redrawing_ || recordGivenUp_) return;
  drawn.reach = Reach(drawn);
  if (record_.size() >= kMostRecorded) {
    // Past this, a redraw resamples the picture (until the next clear).
    recordGivenUp_ = true;
    record_.clear();
    record_.shrink_to_fit();
    return;
  }
  // A filled rectangle writes every pixel well inside it at every scale,
  // and up to the canvas's edge where its side lies on or past it (its
  // border, whole pixels on the pixel grid, covers the last ones): what
  // lies wholly there is gone for good (a wipe).
  if (drawn.kind == Drawn::Kind::kRectangle && drawn.filled) {
    auto inner = [](double a, double b, double edge, double& lo, double& hi) {
      lo = std::min(a, b) <= 0 ? -kFar : std::min(a, b) + kFringe;
      hi = std::max(a, b) >= edge ? kFar : std::max(a, b) - kFringe;
    };
    double x0, x1, y0, y1;
    inner(drawn.v[0], drawn.v[2], kWidth, x0, x1);
    inner(drawn.v[1], drawn.v[3], kHeight, y0, y1);
    std::erase_if(record_, [&](const Drawn& d) {
      return d.reach.x0 >= x0 && d.reach.x1 <= x1 && d.reach.y0 >= y0 && d.reach.y1 <= y1;
    });
  }
  record_.push_back(std::move(drawn));
}

void Canvas::Replay(const Drawn& d) {
  switch (d.kind) {
    case Drawn::Kind::kLine:
      Line(d.v[0], d.v[1], d.v[2], d.v[3], d.colour, d.v[4]);
      break;
    case Drawn::Kind::kRectangle:
      Rectangle(d.v[0], d.v[1], d.v[2], d.v[3], d.colour, d.filled, d.fillColour, d.v[4]);
      break;
    case Drawn::Kind::kPolyline:
      Polyline(d.points, d.colour, d.v[0], d.filled, d.fillColour);
      break;
    case Drawn::Kind::kCircle:
      Circle(d.v[0], d.v[1], d.v[2], d.v[3], d.v[4], d.v[5], d.colour, d.v[6], d.filled, d.fillColour);
      break;
    case Drawn::Kind::kText:
      Text(d.v[0], d.v[1], d.text, d.a, d.b, d.colour, d.font, d.v[3]);
      break;
  }
}

void Canvas::Redraw(double pixelScale, PixelMemory memory) {
  if (recordGivenUp_ || !(pixelScale >= kLeastRedrawScale)) {
    Rebind(pixelScale, memory);
    return;
  }
  Rebind(pixelScale, memory, false);
  redrawing_ = true;
  if (PaletteIndex(recordBase_) != kColourWhite) Clear(recordBase_);
  for (const Drawn& d : record_) Replay(d);
  redrawing_ = false;
}

}  // namespace lessons
