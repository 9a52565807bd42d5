/*
 * Lays out a decimal number as runs of text, each at its own x offset, so its point can sit closer
 * than a font cell allows. SetDecimal builds the runs, Ink and Cells measure them at a place,
 * MinusAndRestInk splits off a leading minus, MinusClosedUp narrows the gap after it, and Draw
 * writes each run.
 */
#include "framework/figure/decimals.h"

namespace lessons {

DecimalRuns SetDecimal(Runtime& rt, const std::string& digits, int point, int a, int b) {
  // With the point at either end or beyond, the digits stay one run at offset 0, with no point.
  if (point <= 0 || point >= static_cast<int>(digits.size())) return {{{0, digits}}};
  const std::string before = digits.substr(0, point), after = digits.substr(point);
  const Num end = rt.TextCells(0, 0, before, a, b).x1;
  const InkBox dot = rt.TextInk(0, 0, ".", a, b);
  const Num gap = 1;
  // The point's ink starts `gap` past the cells of the digits before it, and the digits after
  // start `gap` past its ink, so one unit of white stands on each side of it.
  return {{{0, before}, {end + gap - dot.x0, "."}, {end + 2 * gap + (dot.x1 - dot.x0), after}}};
}

DecimalRuns SetDecimal(Runtime& rt, const std::string& text, int a, int b) {
  const size_t point = text.find('.');
  if (point == std::string::npos) return {{{0, text}}};
  // For "3.25" the point is 1, so the digits "325" split into "3" and "25".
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

bool DecimalRuns::Minus() const {
  return !runs.empty() && (runs[0].second.starts_with('-') || runs[0].second.starts_with("\u2212"));
}

std::pair<InkBox, InkBox> DecimalRuns::MinusAndRestInk(Runtime& rt, Num x, Num y, int a, int b) const {
  if (!Minus()) return {};
  const auto& [dx, first] = runs.front();
  // U+2212 takes three bytes in UTF-8, and '-' takes one.
  const std::string sign = first.substr(0, first.starts_with('-') ? 1 : 3);
  // (Its minus's cell first in the first run, the rest after it.)
  const Num after = rt.TextCells(x + dx, y, sign, a, b).x1;
  InkBox rest = first.size() > sign.size() ? rt.TextInk(after, y, first.substr(sign.size()), a, b) : InkBox{};
  for (size_t i = 1; i < runs.size(); ++i) rest = rest.Joined(rt.TextInk(x + runs[i].first, y, runs[i].second, a, b));
  return {rt.TextInk(x + dx, y, sign, a, b), rest};
}

DecimalRuns DecimalRuns::MinusClosedUp(Runtime& rt, int a, int b) const {
  const auto [minus, rest] = MinusAndRestInk(rt, 0, 0, a, b);
  const Num blank = kClosedMinusBlank * rt.FontSize();
  // For a gap of 7 and a blank of 3, everything after the minus moves left by 4, leaving exactly
  // the blank.
  if (minus.Empty() || rest.Empty() || rest.x0 - minus.x1 <= blank) return *this;
  const Num by = rest.x0 - minus.x1 - blank;
  const auto& [dx, first] = runs.front();
  const std::string sign = first.substr(0, first.starts_with('-') ? 1 : 3);
  DecimalRuns closed{{{dx, sign}}};
  if (first.size() > sign.size())
    closed.runs.push_back({rt.TextCells(dx, 0, sign, a, b).x1 - by, first.substr(sign.size())});
  for (size_t i = 1; i < runs.size(); ++i) closed.runs.push_back({runs[i].first - by, runs[i].second});
  return closed;
}

void DecimalRuns::Draw(Runtime& rt, Num x, Num y, int a, int b, int colour) const {
  for (const auto& [dx, text] : runs) rt.DrawText(0, 0, x + dx, y, text, a, b, colour);
}

}  // namespace lessons
