// Small helpers over the runtime's drawing calls: a plain line, a filled
// dot, and a guard that sets the pen width for a while.
#pragma once

#include "framework/basic.h"
#include "framework/runtime/runtime.h"

namespace lessons {

// A plain line between two absolute points.
inline void PlainLine(Runtime& rt, Num x1, Num y1, Num x2, Num y2, int colour) {
  rt.DrawLine(0, 0, x1, y1, 0, x2, y2, -1, colour, 0, 0, -1, 7);
}

// A filled dot (a whole circle filled in its own colour).
inline void FilledDot(Runtime& rt, Num x, Num y, Num radius, int colour) {
  rt.DrawCircle(0, 0, x, y, radius, colour, 1.0f, 0, 0, 1, -1, colour, 0);
}

// Sets the pen width of window 0 for the life of the object and puts the
// width it found back when it goes out of scope.
class ScopedPenWidth {
 public:
  ScopedPenWidth(Runtime& runtime, int width) : rt_(runtime), saved_(runtime.GetDrawWidth(0)) {
    rt_.SetDrawWidth(0, width);
  }
  ~ScopedPenWidth() { rt_.SetDrawWidth(0, saved_); }
  ScopedPenWidth(const ScopedPenWidth&) = delete;
  ScopedPenWidth& operator=(const ScopedPenWidth&) = delete;

 private:
  Runtime& rt_;
  int saved_;
};

}  // namespace lessons
