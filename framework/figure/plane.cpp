// The coordinate plane: grid lines, heavy lines with their index numbers,
// the axes and the letters "x", "y" and "0". It leaves the plane's origin,
// edges and label size for the axis labels, points, graphs and lessons.
// Every label stands on a white ground, so that no line runs through it.
#include <algorithm>
#include <cmath>

#include "framework/figure/decimals.h"
#include "framework/runtime/drawing.h"
#include "framework/runtime/fill_box.h"
#include "framework/lesson.h"

namespace lessons {

namespace {

// Measures what a text routine puts down for KKAI$ at (DSM1, DSM2), drawing
// nothing, and leaves the typesetter's state as it was found (also when the
// routine fails).
Measured MeasuredText(Lesson& L, const std::function<void()>& set) {
  const Num x = L.DSM1, y = L.DSM2, x1 = L.X1, raised = L.TBSIYAKX, radical = L.SIZE1;
  const Num over = L.AY, part = L.RTASKAI1, width = L.NASI;
  const std::string text = L.KKAI_s, a = L.A_s;
  auto restore = [&] {
    L.DSM1 = x, L.DSM2 = y, L.X1 = x1, L.TBSIYAKX = raised, L.SIZE1 = radical, L.AY = over;
    L.RTASKAI1 = part, L.NASI = width, L.KKAI_s = text, L.A_s = a;
  };
  Measured m;
  try {
    m = L.rt.Measure(set);
  } catch (...) {
    restore();
    throw;
  }
  restore();
  return m;
}

}  // namespace

InkBox Lesson::InkOf(const std::function<void()>& set) { return MeasuredText(*this, set).ink; }

InkBox Lesson::CellsOf(const std::function<void()>& set) { return MeasuredText(*this, set).cells; }

Measured Lesson::MeasureOf(const std::function<void()>& set) { return MeasuredText(*this, set); }

void Lesson::OnGround(const std::function<void()>& set, bool minus) {
  const Measured m = MeasuredText(*this, set);
  LabelGround(m.cells, m.ink, minus);
  set();
}

// (Without a plane, a step of 0 is taken as 1, as the routines take it.)
Num Lesson::PlaneX(Num u) const { return figure_.Plane().drawn ? figure_.X(u) : X8 + NO * u / (XSTEP == 0 ? 1 : XSTEP); }
Num Lesson::PlaneY(Num v) const { return figure_.Plane().drawn ? figure_.Y(v) : R - NO * v / (GGX == 0 ? 1 : GGX); }

std::string Lesson::StrippedNumberText(Num v) {
  A_s = Str(v);
  StripSpaces();
  return A_s;
}

void Lesson::DrawCoordinatePlane(bool valueLabels) {
  YI3 = static_cast<Num>(rt.GetDrawWidth(0));
  const int callerBold = rt.FontBold() ? -1 : 0;  // the numbers keep the caller's weight

  if (XSTEP == 0) XSTEP = 1;
  else if (XSTEP < 0) XSTEP = std::fabs(XSTEP);
  if (GGX == 0) GGX = 1;
  else if (GGX < 0) GGX = std::fabs(GGX);

  // From here on the ranges are grid indices.
  XI2 = XI2 / XSTEP;
  B3 = B3 / XSTEP;
  B4 = B4 / GGX;
  X = X / GGX;

  if (A41 == 0 && I == 0) {
    A41 = 640;
    I = 180;
  }

  X8 = A41 + NO * std::fabs(XI2);
  R = I + NO * X;
  GY0 = A41;
  ZX = I;
  GY1 = X8 + NO * B3;
  ZY = R + NO * std::fabs(B4);

  NAGASA = NO < 40 ? 26 : 30;
  rt.SetFontSize(0, NAGASA);

  BeginFigure();

  // The index number of a heavy line: none at the origin or when N = -1,
  // nor at a value the plane's first layout did not show.
  auto indexText = [&](Num k, bool yAxis) {
    std::string text = StrippedNumberText(k);
    if (k == 0 || N == -1 || !figure_.FirstShows(yAxis, k * (yAxis ? GGX : XSTEP))) text.clear();
    return text;
  };
  // The numbers in the axes' colour (each keeps the colour it is made in).
  YMOTO = 0;
  std::vector<std::pair<Num, std::string>> xIndices, yIndices;  // the heavy lines' numbers
  if (SIZE != 0) {
    // Thin lines half a unit before every index.
    CountedLoop(XI0, XI2, B3, 1, [&](Num k) {
      rt.SetDrawWidth(0, 1);
      Num x = X8 + NO * k - 0.5f;
      PlainLine(rt, x, ZX, x, ZY, 0);
    });
    CountedLoop(XI0, B4, X, 1, [&](Num k) {
      Num y = R - NO * k - 0.5f;
      PlainLine(rt, GY0, y, GY1, y, 0);
    });

    CountedLoop(XI0, XI2, B3, 1, [&](Num k) {
      if (!HeavyIndex(k)) return;
      rt.SetDrawWidth(0, 3);
      Num x = X8 + NO * k;
      PlainLine(rt, x, ZX, x, ZY, 1);
      figure_.Carry({{x, ZX}, {x, ZY}}, 1.5f, kGridPart, true);
      std::string text = indexText(k, false);
      if (!text.empty()) xIndices.push_back({x, text});
    });
    CountedLoop(XI0, B4, X, 1, [&](Num k) {
      if (!HeavyIndex(k)) return;
      rt.SetDrawWidth(0, 3);
      Num y = R - NO * k;
      PlainLine(rt, GY0, y, GY1, y, 1);
      figure_.Carry({{GY0, y}, {GY1, y}}, 1.5f, kGridPart, true);
      std::string text = indexText(k, true);
      if (!text.empty()) yIndices.push_back({y, text});
    });
  }

  // The axes.
  rt.SetDrawWidth(0, kAxisWidth);
  PlainLine(rt, X8, ZX, X8, ZY, 0);
  rt.SetDrawWidth(0, kAxisWidth);
  PlainLine(rt, GY0, R, GY1, R, 0);

  // The heavy lines' numbers, each on its tick, and the "0" at a corner of
  // the origin (unless value labels follow, with which it is placed), at
  // the plane's size (one with no lawful place there alone smaller).
  PlaneNumbers n;
  n.size = NAGASA;
  // (Each made at a size in the weight given, its top-left corner where
  // `at` puts it for its cells' width; the font left at the plane's.)
  using Corner = std::function<ScreenPoint(Num width, Num size)>;
  auto number = [this, callerBold](int bold, const std::string& text, const Corner& at) {
    return [=, this](Num size, bool closed) {
      rt.SetFontSize(0, size), rt.SetFontBold(0, bold);
      const ScreenPoint p = at(AxisText(0, 0, text, 2, 1, closed).cells.x1, size);
      AxisLabel l = AxisText(p.x, p.y, text, 2, 1, closed);
      rt.SetFontSize(0, NAGASA), rt.SetFontBold(0, callerBold);
      return l;
    };
  };
  for (const auto& [x, text] : xIndices)  // centred under its tick
    n.x.push_back(number(callerBold, text, [=, this](Num width, Num) { return ScreenPoint{x - width / 2, R}; }));
  for (const auto& [y, text] : yIndices)  // ending at the y axis, centred on its tick
    n.y.push_back(number(callerBold, text, [=, this](Num width, Num size) {
      return ScreenPoint{X8 - width, y - size / 2};
    }));
  if (!valueLabels) n.zero = number(-1, "0", [this](Num width, Num) { return ScreenPoint{X8 - width, R}; });
  DrawPlaneNumbers(n);
  rt.SetFontBold(0, -1);

  // How far the letter "x" moves so that its ground stands a unit clear of
  // the plane's right edge and of the x axis.
  auto clearOf = [&](Num x, Num y, const std::string& text, int a, int b) {
    const InkBox ink = rt.TextInk(x, y, text, a, b).Joined(rt.TextCells(x, y, text, a, b));
    const Num room = kAxisClearance;
    ScreenPoint d;
    d.x = std::min(Num(0), GY1 - room - ink.x1);
    d.y = std::min(Num(0), R - room - ink.y1);
    return d;
  };

  // "x" above the right end of the x axis, in italic; when something of the
  // figure runs there, beyond the axis's end, level with it, or below the end;
  // else further beyond it, a space from a number there.
  rt.SetFontName(0, "Times New Roman");
  rt.SetFontSize(0, 0.8f * NAGASA);
  rt.SetFontItalic(0, -1);
  DSM1 = GY1 - 0.8f * NAGASA;
  DSM2 = R - 1.5f * NAGASA;
  KKAI_s = "x";
  {
    const ScreenPoint d = clearOf(DSM1, DSM2, KKAI_s, 3, 2);
    const InkBox c = Moved(rt.TextCells(DSM1, DSM2, KKAI_s, 3, 2), d.x, d.y);
    const ScreenPoint beyond{GY1 + kAxisClearance - c.x0 + d.x, d.y + R - (c.y0 + c.y1) / 2};
    std::vector<ScreenPoint> places{d, beyond, {d.x, d.y + 2 * R - c.y0 - c.y1}};
    for (Num out = 4; out <= 16; out += 4) places.push_back({beyond.x + out, beyond.y});  // (a space from a number)
    PlacedText(DSM1, DSM2, KKAI_s, 3, 2, LabelKind::kLetter, places);
  }

  // "y" at the top of the y axis, half a label cell right of it (clear of a
  // label that ends at the axis beside it); where that crosses the plane's
  // edge, as far right above the axis's end, just under the edge, or as far
  // left of it; else further down the axis, under a heavy line there.
  rt.SetFontName(0, "ゴシック");
  rt.SetFontSize(0, NAGASA);
  rt.SetFontItalic(0, 0);
  DSM1 = X8;
  DSM2 = ZX - NAGASA / 2;
  KKAI_s = "y";
  {
    const InkBox c = rt.TextCells(DSM1 + NAGASA / 2, DSM2, KKAI_s, 2, 1);
    const Num clear = kAxisClearance, left = 2 * X8 - c.x0 - c.x1;
    const ScreenPoint above{0, ZX - clear - c.y1}, under{0, ZX + clear - c.y0};
    std::vector<ScreenPoint> places{{0, 0}, above, under, {left, 0}, {left, under.y}};
    for (Num down = 4; down <= 2 * NAGASA; down += 4) places.push_back({0, under.y + down});
    PlacedText(DSM1 + NAGASA / 2, DSM2, KKAI_s, 2, 1, LabelKind::kLetter, places);
  }

  rt.SetFontBold(0, 0);
  rt.SetFontSize(0, 16);
  rt.SetDrawWidth(0, CInt(YI3));
  N = 0;
}

}  // namespace lessons
