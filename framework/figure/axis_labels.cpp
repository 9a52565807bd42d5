// Value labels along the axes of the plane just drawn: the value k x step at
// every BB1-th x index and every BB2-th y index, with a "0" before the point
// of values below 1 and the point drawn as a small text of its own.
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "framework/figure/decimals.h"
#include "framework/runtime/drawing.h"
#include "framework/runtime/fill_box.h"
#include "framework/lesson.h"

namespace lessons {

void Lesson::DrawDecimalAxisLabels() {
  rt.SetFontSize(0, NAGASA);
  YMOTO = 0;

  // A label set as one number (decimals.h) at `size`, in cells `wide`
  // sixteenths of the usual width and as high as usual, its minus closed up
  // to its digits when asked: its cells, and how to draw it moved by (dx, dy).
  auto label = [&](Num x, Num y, const std::string& text, Num point, int wide, Num size, bool closed = false) {
    const auto [a, b, set] = CellsOfWidth(wide, size);
    const Num bold = rt.FontBold() ? -1 : 0;
    rt.SetFontSize(0, set);
    DecimalRuns number = SetDecimal(rt, text, CInt(point), a, b);
    if (closed) number = number.MinusClosedUp(rt, a, b);
    AxisLabel d{number.Cells(rt, x, y, a, b), number.Ink(rt, x, y, a, b),
                [=, this, colour = CInt(YMOTO)](Num dx, Num dy) {
                  rt.SetFontSize(0, set);
                  rt.SetFontBold(0, static_cast<int>(bold));
                  number.Draw(rt, x + dx, y + dy, a, b, colour);
                  rt.SetFontSize(0, NAGASA);
                  rt.SetFontBold(0, 0);
                },
                number.Minus()};
    std::tie(d.minusInk, d.digitsInk) = number.MinusAndRestInk(rt, x, y, a, b);
    rt.SetFontSize(0, NAGASA);
    return d;
  };
  // DSM1, DSM2 are left where the last label's point went (its usual width).
  auto place = [&](Num x, Num y) {
    DSM1 = x + (H != 0 ? NAGASA * H - 6 : 0);
    DSM2 = y + (H != 0 ? 4 : 0);
  };

  struct Label {
    Num k;
    std::string text;
    Num point;
  };
  // An axis's labelled indices from `from` to `to`, every `every`-th, a
  // value `step` an index (of the values its first layout showed).
  auto labelled = [&](bool yAxis, Num from, Num to, Num step, Num& every) {
    std::vector<Label> out;
    every = LabelStep(every);
    CountedLoop(XI0, from, to, 1, [&](Num k) {
      HHP = k * step;
      FormatDecimalLabel();
      if (LabelledIndex(k, every) && figure_.FirstShows(yAxis, HHP)) out.push_back({k, P1_s, H});
    });
    return out;
  };
  const std::vector<Label> xs = labelled(false, XI2, B3, XSTEP, BB1), ys = labelled(true, B4, X, GGX, BB2);
  const Num lastPoint = H;  // (left as the last y index's)
  // x axis: centred under the grid line, the top 4 units below the axis.
  // y axis: ending at the axis, centred on the grid line.
  auto xAt = [&](const Label& l, int wide, Num size, bool closed = false) {
    const InkBox cells = label(0, 0, l.text, l.point, wide, size, closed).cells;
    return X8 + NO * l.k - (cells.x0 + cells.x1) / 2;
  };
  auto yLabel = [&](const Label& l, int wide, Num size, bool closed) {
    return label(X8 - label(0, 0, l.text, l.point, wide, size, closed).cells.x1, R - NO * l.k - size / 2, l.text,
                 l.point, wide, size, closed);
  };
  // The "0" with them where the plane placed none.
  const bool zero = std::none_of(figure_.Plane().labels.begin(), figure_.Plane().labels.end(),
                                 [](const LabelRecord& r) { return r.kind == LabelKind::kOrigin; });
  // Where two x labels would come nearer to each other than 0.6 of their
  // height, or the "0" at neither lower corner of the origin would stand a
  // character's width from them, they are narrowed by sixteenths (to half
  // at most) until none do, the "0" with them. (0.6 of their height between
  // the inks, and as far apart as placing a label asks of its neighbours in
  // a row: that much less 6 between cells.)
  auto xWide = [&](Num size) {
    auto fits = [&](int wide) {
      std::vector<AxisLabel> all;
      for (const Label& l : xs) all.push_back(label(xAt(l, wide, size), R + 4, l.text, l.point, wide, size));
      for (size_t i = 1; i < all.size(); ++i)
        if (all[i].ink.x0 - all[i - 1].ink.x1 < 0.6f * size || all[i].cells.x0 - all[i - 1].cells.x1 < 0.6f * size - 6)
          return false;
      if (!zero || all.empty()) return true;
      const Num width = label(0, 0, "0", 0, wide, size).cells.x1;
      auto roomFor = [&](Num x0) {
        return std::none_of(all.begin(), all.end(), [&](const AxisLabel& l) {
          return std::max(l.cells.x0 - (x0 + width), x0 - l.cells.x1) < width;
        });
      };
      return roomFor(X8 - kAxisClearance - width) || roomFor(X8 + kAxisClearance);
    };
    int wide = 16;
    while (wide > 8 && !fits(wide)) --wide;
    return wide;
  };
  // At the plane's size, the x labels as narrow as xWide gives them there
  // (one with no lawful place alone smaller, as narrow).
  PlaneNumbers n;
  n.size = NAGASA;
  const int wide = xWide(NAGASA);
  for (const Label& l : xs)
    n.x.push_back([=, this](Num size, bool closed) {
      return label(xAt(l, wide, size, closed), R + 4, l.text, l.point, wide, size, closed);
    });
  for (const Label& l : ys) n.y.push_back([=, this](Num size, bool closed) { return yLabel(l, 16, size, closed); });
  if (zero)
    n.zero = [=, this](Num size, bool) {
      rt.SetFontBold(0, -1);
      AxisLabel z = label(X8 - size * wide / 16, R, "0", 0, wide, size);
      rt.SetFontBold(0, 0);
      return z;
    };
  DrawPlaneNumbers(n);
  if (!xs.empty()) {
    H = xs.back().point;
    place(xAt(xs.back(), 16, NAGASA), R + 4);
  }
  for (const Label& l : ys) {
    H = l.point;
    place(X8 - label(0, 0, l.text, l.point, 16, NAGASA).cells.x1, R - NO * l.k - NAGASA / 2);
  }
  H = lastPoint;

  rt.SetFontSize(0, 16);
  BB1 = 5;
  BB2 = 5;
}

void Lesson::FormatDecimalLabel() {
  StrippedNumberText(HHP);
  P1_s = A_s;
  int point = InStr(A_s, ".");
  H = static_cast<Num>(point);
  if (point == 0) return;  // a whole value keeps its text

  // Digits before the point (after a minus sign) and after it. A value below
  // 1 has none before the point: a "0" takes their place.
  bool negative = HHP < 0;
  int minus = negative ? InStr(A_s, "-") : 0;
  std::string whole = Mid(A_s, minus + 1, point - minus - 1);
  std::string fraction = Mid(A_s, point + 1);
  std::string before = (negative ? "-" : "") + (whole.empty() ? std::string("0") : whole);
  P1_s = before + fraction;
  H = static_cast<Num>(Len(before));
}

}  // namespace lessons
