// A decimal number set as one number: the digits before its point, the point
// on their baseline, the digits after it. The faces are of fixed pitch and
// would give the point a whole digit's cell ("0. 5"); here it takes its own
// ink and a unit on either side.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/basic.h"
#include "framework/runtime/runtime.h"

namespace lessons {

// The runs of a number's text, each with how far right of the number's left
// it is drawn, in the font in force at the pair (a, b). A text without a
// point is one run; `point` counts the characters before the point.
struct DecimalRuns {
  std::vector<std::pair<Num, std::string>> runs;
  InkBox Ink(Runtime& rt, Num x, Num y, int a, int b) const;
  InkBox Cells(Runtime& rt, Num x, Num y, int a, int b) const;
  void Draw(Runtime& rt, Num x, Num y, int a, int b, int colour) const;
  // Whether it starts with a minus ("-" or "\u2212"); the ink of that minus
  // alone and of the rest (both empty without one).
  bool Minus() const;
  std::pair<InkBox, InkBox> MinusAndRestInk(Runtime& rt, Num x, Num y, int a, int b) const;
  // The same number with its minus closed up to its digits: the blank
  // between their inks (the fixed-pitch cells leave 4 to 6 units of it at
  // 22) narrowed to a tenth of the size. Unchanged without a minus
  // or where that blank is no wider.
  static constexpr Num kClosedMinusBlank = 0.1f;
  DecimalRuns MinusClosedUp(Runtime& rt, int a, int b) const;
};
// How an axis number is set in cells `wide` sixteenths of the usual width
// and as high as usual at `size`: at the usual width the pair (2, 1) at that
// size, narrower the font an eighth as large stretched by (wide, 8).
struct NarrowCells {
  int a, b;
  Num font;
};
inline NarrowCells CellsOfWidth(int wide, Num size) {
  return wide == 16 ? NarrowCells{2, 1, size} : NarrowCells{wide, 8, size / 8};
}

// The digits without their point and where it stood.
DecimalRuns SetDecimal(Runtime& rt, const std::string& digits, int point, int a, int b);
// A number's text as written, its point among its digits.
DecimalRuns SetDecimal(Runtime& rt, const std::string& text, int a, int b);

}  // namespace lessons
