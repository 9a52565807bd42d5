#include "framework/figure/decimals.h"

namespace lessons {

DecimalRuns SetDecimal(Runtime& rt, const std::string& digits, int point, int a, int b) {
  if (point <= 0 || point >= static_cast<int>(digits.size())) return {{{0, digits}}};
  const std::string before = digits.substr(0, point), after = digits.substr(point);
  const Num end = rt.TextCells(0, 0, before, a, b).x1;
  const InkBox dot = rt.TextInk(0, 0, ".", a, b);
  const Num gap = 1;
  return {{{0, before}, {end + gap - dot.x0, "."}, {end + 2 * gap + (dot.x1 - dot.x0), after}}};
}

DecimalRuns SetDecimal(Runtime& rt, const std::string& text, int a, int b) {
  const size_t point = text.find('.');
  if (point == std::string::npos) return {{{0, text}}};
  return SetDecimal(rt, text.substr(0, point) + text.substr(point + 1), static_cast<int>(point), a, b);
}

InkBox DecimalRuns::Ink(Runtime& rt, Num x, Num y, int a, int b) const {
  InkBox all;
  for (const auto& [dx, text] : runs) all = all.Joined(rt.TextInk(x + dx, y, text, a, b));
  return all;
}

InkBox DecimalRuns::Cells(Runtime& rt, Num x, Num y, int a, int b) const {
  InkBox all;
  for (const auto& [dx, text] : runs)
    all = all.Joined(text == "." ? rt.TextInk(x + dx, y, text, a, b) : rt.TextCells(x + dx, y, text, a, b));
  return all;
}

void DecimalRuns::Draw(Runtime& rt, Num x, Num y, int a, int b, int colour) const {
  for (const auto& [dx, text] : runs) rt.DrawText(0, 0, x + dx, y, text, a, b, colour);
}

}  // namespace lessons
