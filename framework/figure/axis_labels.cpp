// Value labels along the axes of the plane just drawn: the value k x step at
// every BB1-th x index and every BB2-th y index, with a "0" before the point
// of values below 1 and the point drawn as a small text of its own.
#include <algorithm>
#include <string>
#include <vector>

#include "framework/figure/decimals.h"
#include "framework/runtime/drawing.h"
#include "framework/runtime/fill_box.h"
#include "framework/lesson.h"

namespace lessons {

void Lesson::DrawDecimalAxisLabels() {
  rt.SetFontSize(0, NAGASA);
  YMOTO = 0;

  // A label set as one number (decimals.h), in cells `wide` sixteenths of
  // the usual width and as high as usual: its ink, its cells, and how to draw
  // it moved by (dx, dy).
  struct Drawn {
    InkBox ink, cells;
    AxisLabel label;
  };
  auto label = [&](Num x, Num y, const std::string& text, Num point, int wide) {
    const int a = wide == 16 ? 2 : wide, b = wide == 16 ? 1 : 8;
    const Num size = wide == 16 ? NAGASA : NAGASA / 8, bold = rt.FontBold() ? -1 : 0;
    rt.SetFontSize(0, size);
    const DecimalRuns number = SetDecimal(rt, text, CInt(point), a, b);
    Drawn d{number.Ink(rt, x, y, a, b), number.Cells(rt, x, y, a, b), {}};
    d.label = {d.cells, d.ink, [=, this, colour = CInt(YMOTO)](Num dx, Num dy) {
                 rt.SetFontSize(0, size);
                 rt.SetFontBold(0, static_cast<int>(bold));
                 number.Draw(rt, x + dx, y + dy, a, b, colour);
                 rt.SetFontSize(0, NAGASA);
                 rt.SetFontBold(0, 0);
               }};
    rt.SetFontSize(0, NAGASA);
    return d;
  };
  // DSM1, DSM2 are left where the last label's point went (its usual width).
  auto place = [&](Num x, Num y) {
    DSM1 = x + (H != 0 ? NAGASA * H - 6 : 0);
    DSM2 = y + (H != 0 ? 4 : 0);
  };

  // x axis: centred under the grid line, the top 4 units below the axis.
  // When two of them, or one and the origin's "0", would come nearer to each
  // other than 0.6 of their height, they are narrowed by sixteenths (to half
  // at most) until none do, and the "0" with them, at the axis.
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
  auto top = [&](const Label& l) { return R - NO * l.k - NAGASA / 2; };  // a y label's
  const Num lastPoint = H;  // (left as the last y index's)
  // Centred on its grid line.
  auto at = [&](const Label& l, int wide) {
    const InkBox cells = label(0, 0, l.text, l.point, wide).cells;
    return X8 + NO * l.k - (cells.x0 + cells.x1) / 2;
  };
  // The "0" (its place kept by the plane) is narrowed with them when the
  // plane put it below the x axis, among them, and placed again: where it
  // would go at each width.
  const int zeroIndex = figure_.Plane().originGround;
  const InkBox zeroAt = zeroIndex >= 0 ? figure_.Plane().grounds[static_cast<size_t>(zeroIndex)] : InkBox{};
  const bool zeroBeside = zeroIndex >= 0 && zeroAt.y0 > R;
  if (zeroBeside) {
    figure_.DropGround(static_cast<size_t>(zeroIndex));
  }
  auto zero = [&](int wide) {
    rt.SetFontBold(0, -1);
    const Drawn z = label(X8 - NAGASA * wide / 16, R, "0", 0, wide);
    rt.SetFontBold(0, 0);
    return std::pair(z, PlaceLabel(figure_, {LabelKind::kOrigin, z.cells, kLoosePart, {}, {}, z.ink}));
  };
  // (0.6 of their height between the inks, and as far apart as placing a
  // label asks of its neighbours in a row: that much less 6 between cells.)
  auto fits = [&](int wide) {
    std::vector<std::pair<InkBox, InkBox>> all;  // cells, ink
    if (zeroBeside) {
      const auto [z, p] = zero(wide);
      if (p.Clear())
        all.push_back({Moved(z.cells, p.offset.x, p.offset.y), Moved(z.ink, p.offset.x, p.offset.y)});
    }
    for (const Label& l : xs) {
      const Drawn d = label(at(l, wide), R + 4, l.text, l.point, wide);
      all.push_back({d.cells, d.ink});
    }
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first.x0 < b.first.x0; });
    for (size_t i = 1; i < all.size(); ++i)
      if (all[i].second.x0 - all[i - 1].second.x1 < 0.6f * NAGASA ||
          all[i].first.x0 - all[i - 1].first.x1 < 0.6f * NAGASA - 6)
        return false;
    return true;
  };
  int wide = 16;
  while (wide > 8 && !fits(wide)) --wide;
  // The "0" keeps short of the y axis's nearest number (placed again where
  // the plane's place reaches it).
  std::vector<InkBox> yRows;
  for (const Label& l : ys) yRows.push_back({X8, top(l), X8, top(l) + NAGASA});
  const Num yNumbersFrom = NearestFromAxis(yRows, R);
  bool zeroInColumn = false;  // it went further up or down than its corner, into their column
  for (const LabelRecord& r : figure_.Plane().labels)
    if (r.kind == LabelKind::kOrigin && zeroIndex >= 0 && yNumbersFrom > 0) {
      const Num reach = std::max(r.cells.y1 - R, R - r.cells.y0), corner = kAxisClearance + r.cells.y1 - r.cells.y0;
      zeroInColumn = reach > corner + 1 && reach > yNumbersFrom - kLabelMargin;
    }
  if (zeroIndex >= 0 && !zeroPending_ && !(zeroBeside && wide < 16) && !zeroInColumn) {
    if (zeroBeside) {  // the plane's, drawn already
      figure_.SetOriginGround(static_cast<int>(figure_.AddGround(zeroAt)));
    }
  } else if (zeroIndex >= 0) {
    // Drawn once, at the plane's place or (narrowed) placed again; the
    // plane's wiped first where it drew one.
    if (!zeroPending_) WipeExactly(rt, zeroAt.x0, zeroAt.y0, zeroAt.x1, zeroAt.y1);
    const Drawn z = zero(zeroBeside ? wide : 16).first;
    LabelPlace p;
    if ((zeroBeside && wide < 16) || zeroInColumn) {
      if (zeroInColumn && !zeroBeside) figure_.DropGround(static_cast<size_t>(zeroIndex));
      p = PlaceOrigin(z.cells, z.ink, 0, yNumbersFrom);
    } else {
      for (const LabelRecord& r : figure_.Plane().labels)
        if (r.kind == LabelKind::kOrigin) p.offset = {r.cells.x0 - z.cells.x0, r.cells.y0 - z.cells.y0};
      if (!zeroBeside) figure_.DropGround(static_cast<size_t>(zeroIndex));
    }
    OriginAt(p, z.cells, z.ink, z.label.draw);
  }
  zeroPending_ = false;
  std::vector<AxisLabel> xLabels;
  for (const Label& l : xs) xLabels.push_back(label(at(l, wide), R + 4, l.text, l.point, wide).label);
  PlaceAxisLabels(xLabels, true);
  if (!xs.empty()) {
    H = xs.back().point;
    place(at(xs.back(), 16), R + 4);
  }

  // y axis: ending at the axis, centred on the grid line. Where one of them
  // has no clear place on its tick at their usual width, they are narrowed
  // together (by sixteenths, to half at most) to the widest width at which
  // the fewest have none beside the axis.
  auto yLabel = [&](const Label& l, int wide) {
    return label(X8 - label(0, 0, l.text, l.point, wide).cells.x1, top(l), l.text, l.point, wide);
  };
  // How many have none, counted up to `enough` (a width with as many as the
  // fewest so far cannot be taken); those that had none at the last width
  // asked first.
  std::vector<size_t> order(ys.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  auto unclear = [&](int wide, int enough) {
    int n = 0;
    std::vector<size_t> none, clear;
    for (size_t i : order) {
      if (n >= enough) {
        clear.push_back(i);
        continue;
      }
      const Drawn d = yLabel(ys[i], wide);
      LabelQuery q{LabelKind::kYNumber, d.cells, kLoosePart, {}, {}, d.ink};
      q.besideOnly = true;
      const bool has = PlaceLabel(figure_, q).Clear();
      n += !has;
      (has ? clear : none).push_back(i);
    }
    order = none;
    order.insert(order.end(), clear.begin(), clear.end());
    return n;
  };
  int yWide = 16;
  if (int fewest = unclear(16, static_cast<int>(ys.size()) + 1); fewest > 0)
    for (int wide = 15; wide >= 8 && fewest > 0; --wide)
      if (const int n = unclear(wide, fewest); n < fewest) fewest = n, yWide = wide;
  std::vector<AxisLabel> yLabels;
  for (const Label& l : ys) {
    yLabels.push_back(yLabel(l, yWide).label);
    H = l.point;
    place(X8 - label(0, 0, l.text, l.point, 16).cells.x1, top(l));
  }
  H = lastPoint;
  PlaceAxisLabels(yLabels, false);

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
