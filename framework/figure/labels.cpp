// What a figure carries and where its labels stand: each label on a white
// ground of its cells and a margin, at the place label_places.h chooses. The
// figure knows what its screen will draw at later steps (a plane's set-up
// names its curves, lines, points and arrows), so a label stands where it
// does from its first step; each of them, when drawn, is the one declared.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "framework/figure/decimals.h"
#include "framework/runtime/drawing.h"
#include "framework/runtime/fill_box.h"
#include "framework/figure/core/label_places.h"
#include "framework/lesson.h"

namespace lessons {

InkBox Lesson::LabelGroundBox(InkBox cells, InkBox ink, bool minus) const {
  return GroundAt(figure_, cells, ink, minus);
}

void Lesson::LabelGround(InkBox cells, InkBox ink, bool minus) {
  if (cells.Empty()) return;
  const InkBox g = LabelGroundBox(cells, ink, minus);
  if (g.Empty()) return;
  WipeExactly(rt, g.x0, g.y0, g.x1, g.y1);
  figure_.AddGround(g);
}

void Lesson::GroundedText(Num x, Num y, const std::string& text, int a, int b, int colour) {
  if (text.empty()) return;
  LabelGround(rt.TextCells(x, y, text, a, b), rt.TextInk(x, y, text, a, b));
  rt.DrawText(0, 0, x, y, text, a, b, colour);
}

namespace {
// The font's size and weight, put back as they were found.
class FontKept {
 public:
  explicit FontKept(Runtime& rt) : rt_(rt), size_(rt.FontSize()), bold_(rt.FontBold()) {}
  ~FontKept() { rt_.SetFontSize(0, size_), rt_.SetFontBold(0, bold_ ? -1 : 0); }
  FontKept(const FontKept&) = delete;
  FontKept& operator=(const FontKept&) = delete;

 private:
  Runtime& rt_;
  Num size_;
  bool bold_;
};

// A number stands on a halo where it may, and where no place keeps the
// rules (where it breaks fewest: the figure's record tells it).
bool OnHaloOrBreaking(const LabelPlace& p) { return p.onHalo || !p.Clear(); }

// The "0" is left out only where what its best place breaks is a curve
// through it: a curve then passes through all four corners of the origin.
bool LeftOut(const LabelPlace& p) {
  return !p.Clear() && p.broken.Count() == p.broken.Has(Rule::kCrossed) + p.broken.Has(Rule::kOverDrawn);
}
}  // namespace

LabelPlace Lesson::PlaceAndRecord(Figure& f, const LabelQuery& q, const std::optional<LabelPlace>& placed) {
  const LabelPlace p = placed ? *placed : PlaceLabel(f, q);
  const Standing standing = p.Whole()                                  ? Standing::kClear
                            : p.Clear()                                ? Standing::kOnHalo
                            : q.kind == LabelKind::kOrigin && LeftOut(p) ? Standing::kLeftOut
                                                                       : Standing::kBreaking;
  f.AddLabel({q.kind, Moved(q.cells, p.offset.x, p.offset.y), p.ground, p.broken, standing,
              q.ink.Empty() ? InkBox{} : Moved(q.ink, p.offset.x, p.offset.y)});
  return p;
}

ScreenPoint Lesson::PlacedText(Num x, Num y, const std::string& text, int a, int b, LabelKind kind,
                               const std::vector<ScreenPoint>& places) {
  const LabelPlace p = PlaceAndRecord(
      figure_, {kind, rt.TextCells(x, y, text, a, b), kLoosePart, places, {}, rt.TextInk(x, y, text, a, b)});
  GroundedText(x + p.offset.x, y + p.offset.y, text, a, b, CInt(YMOTO));
  return p.offset;
}

void Lesson::PlaceFigureLabel(int ownPart) {
  if (KKAI_s.empty()) return;
  const Measured m = MeasureOf([&] { PrintMathText(); });
  const ScreenPoint d =
      PlaceAndRecord(figure_, {LabelKind::kFigure, m.cells, ownPart, {}, {}, m.ink}).offset;
  DSM1 += d.x, DSM2 += d.y;
}

namespace {
// A text of digits, a point and a minus only: a value.
bool ValueText(const std::string& text) { return text.find_first_not_of("0123456789.-") == std::string::npos; }
}  // namespace

Lesson::SmallerText::SmallerText(Lesson& lesson, const std::function<bool(const Measured&)>& clear)
    : lesson_(lesson) {
  lesson_.textScale = 1;
  const std::string& text = lesson_.KKAI_s;
  if (text.empty() || !ValueText(text)) return;
  const InkBox usual = lesson_.CellsOf([&] { lesson_.PrintMathText(); });
  const Num size = usual.y1 - usual.y0;
  found_ = SmallerUntil(size, [&](Num s) {
             lesson_.textScale = s / size;
             return clear(lesson_.MeasureOf([&] { lesson_.PrintMathText(); }));
           }).has_value();
  if (!found_) lesson_.textScale = 1;
}

void Lesson::FigureLabel(int ownPart) {
  if (KKAI_s.empty()) {
    PrintMathText();
    return;
  }
  const Measured usual = MeasureOf([&] { PrintMathText(); });
  // (A value it marks, a rise's or run's length: a number.)
  const bool value = ValueText(KKAI_s);
  auto query = [&](const Measured& m, ScreenPoint d) {
    return LabelQuery{LabelKind::kFigure, Moved(m.cells, d.x, d.y), ownPart, {}, {}, Moved(m.ink, d.x, d.y),
                      value, value && KKAI_s[0] == '-'};
  };
  ScreenPoint d{};  // where a smaller one is moved to stand centred where it was
  LabelQuery q = query(usual, d);
  LabelPlace p = PlaceLabel(figure_, q);
  // (A part's value keeps its siblings' size, the size of every value the
  // figure gives its parts, wherever a place beside its part keeps the
  // rules; only where none does is it set smaller, alone.)
  std::optional<SmallerText> smaller;
  if (!p.Clear()) {
    const LabelQuery own = q;
    const LabelPlace there = p;
    smaller.emplace(*this, [&](const Measured& m) {
      d = {(usual.cells.x0 + usual.cells.x1 - m.cells.x0 - m.cells.x1) / 2,
           (usual.cells.y0 + usual.cells.y1 - m.cells.y0 - m.cells.y1) / 2};
      q = query(m, d);
      p = PlaceLabel(figure_, q);
      return p.Clear();
    });
    if (!smaller->Found()) d = {}, q = own, p = there;
  }
  PlaceAndRecord(figure_, q, p);
  DSM1 += d.x + p.offset.x, DSM2 += d.y + p.offset.y;
  OnGround([&] { PrintMathText(); }, q.minus);
}

Num Lesson::CurveHalf() const { return 1 + static_cast<Num>(std::max(rt.GetDrawWidth(0), 5)) / 2; }

void Lesson::BeginFigure() {
  FigurePlane plane;
  plane.originX = X8, plane.originY = R, plane.unit = NO;
  plane.xStep = XSTEP, plane.yStep = GGX;
  plane.left = GY0, plane.top = ZX, plane.right = GY1, plane.bottom = ZY;
  plane.grid = SIZE != 0;
  plane.xFrom = XI2 * XSTEP, plane.xTo = B3 * XSTEP, plane.yFrom = B4 * GGX, plane.yTo = X * GGX;
  figure_.Begin(plane);
  haloDraws_.clear();
  // Its axes, and its edges when it has a grid.
  auto own = [&](Num x1, Num y1, Num x2, Num y2, Num half, int part) {
    figure_.Carry({{x1, y1}, {x2, y2}}, half, part, true);
  };
  own(X8, ZX, X8, ZY, 2, kAxesPart), own(GY0, R, GY1, R, 2, kAxesPart);
  if (figure_.Plane().grid) {  // the outermost grid lines, a unit wide, half a unit before the edges
    const Num top = ZX - 0.5f, bottom = ZY - 0.5f, left = GY0 - 0.5f, right = GY1 - 0.5f;
    own(left, top, right, top, 0.5f, kEdgesPart), own(left, bottom, right, bottom, 0.5f, kEdgesPart);
    own(left, top, left, bottom, 0.5f, kEdgesPart), own(right, top, right, bottom, 0.5f, kEdgesPart);
  }
  // What the figure will carry at later steps.
  figure_.Declare(std::exchange(planeDeclares_, {}), CurveHalf());
}

Lesson::AxisLabel Lesson::AxisText(Num x, Num y, const std::string& text, int a, int b, bool closed) {
  DecimalRuns number = SetDecimal(rt, text, a, b);
  if (closed) number = number.MinusClosedUp(rt, a, b);
  AxisLabel l{number.Cells(rt, x, y, a, b), number.Ink(rt, x, y, a, b),
              [this, x, y, number, a, b, colour = CInt(YMOTO), size = rt.FontSize(), bold = rt.FontBold()](Num dx, Num dy) {
                const FontKept kept(rt);
                rt.SetFontSize(0, size), rt.SetFontBold(0, bold ? -1 : 0);
                number.Draw(rt, x + dx, y + dy, a, b, colour);
              },
              number.Minus()};
  std::tie(l.minusInk, l.digitsInk) = number.MinusAndRestInk(rt, x, y, a, b);
  return l;
}

std::optional<Num> Lesson::SmallerUntil(Num size, const std::function<bool(Num)>& clear) {
  for (Num s = size - 2; s >= kSmallestNumber; s -= 2)
    if (clear(s)) return s;
  return std::nullopt;
}

Lesson::NumbersPlaced Lesson::PlaceNumbers(Figure& f, const PlaneNumbers& n) {
  NumbersPlaced out;
  std::vector<size_t> all;  // the grounds of all of them: the "0"'s band
  // At the plane's size, or alone smaller where that has no lawful place;
  // where no size has one, a number with a minus is tried again at each
  // size with its minus closed up to its digits (its glyphs as they are),
  // kept by its tick: closed up, it stands where it is read at once.
  auto set = [&](const NumberMaker& make, LabelKind kind, const std::vector<size_t>& band) {
    AxisLabel l = make(n.size, false);
    auto query = [&](const AxisLabel& a) {
      return LabelQuery{kind, a.cells, kLoosePart, {}, band, a.ink, false, a.minus, a.minusInk, a.digitsInk};
    };
    LabelPlace p = PlaceLabel(f, query(l));
    using Tried = std::pair<AxisLabel, LabelPlace>;
    auto tried = [&](Num s, bool closed) {
      AxisLabel other = make(s, closed);
      LabelQuery asked = query(other);
      asked.byItsTick = closed;
      const LabelPlace there = PlaceLabel(f, asked);
      return Tried{std::move(other), there};
    };
    // The largest size from `from` down with a lawful place, if any. The
    // smallest is asked first: where it has none, no larger size has one
    // (its cells stand within theirs).
    std::optional<Tried> smallest;  // (set alone, not closed up)
    auto largest = [&](Num from, bool closed) {
      Tried least = tried(kSmallestNumber, closed);
      const bool any = least.second.Clear();
      if (!closed) smallest = least;
      for (Num s = from; any && s > kSmallestNumber; s -= 2)
        if (Tried t = tried(s, closed); t.second.Clear()) return l = std::move(t.first), p = t.second, true;
      if (any) l = std::move(least.first), p = least.second;
      return any;
    };
    // Where none has a lawful place, it stands at the smallest where that
    // breaks fewer rules than its plane's size, or as many with some mark
    // too near (what it covers of the mark is then the least its size can
    // make it; it still breaks them); else at its plane's size.
    auto smaller = [&] {
      const Rules& least = smallest->second.broken;
      return least.Count() < p.broken.Count() || (least.Count() == p.broken.Count() && least.Has(Rule::kNearMark));
    };
    if (!p.Clear() && n.size > kSmallestNumber && !largest(n.size - 2, false) && !(l.minus && largest(n.size, true)) &&
        smaller())
      l = std::move(smallest->first), p = smallest->second;
    PlaceAndRecord(f, query(l), p);
    return std::pair(std::move(l), p);
  };
  auto axis = [&](const std::vector<NumberMaker>& makers, bool xAxis, std::vector<AxisLabel>& labels,
                  std::vector<LabelPlace>& places) {
    std::vector<size_t> band;  // the grounds of this axis's numbers
    for (const NumberMaker& make : makers) {
      auto [l, p] = set(make, xAxis ? LabelKind::kXNumber : LabelKind::kYNumber, band);
      // (On a halo its cells are kept as a ground that no other label meets
      // and no band covers.)
      const InkBox g = OnHaloOrBreaking(p) ? Moved(l.cells, p.offset.x, p.offset.y) : p.ground;
      labels.push_back(std::move(l)), places.push_back(p);
      if (g.Empty()) continue;
      band.push_back(f.AddGround(g));
      all.push_back(band.back());
    }
  };
  axis(n.x, true, out.x, out.xAt);
  axis(n.y, false, out.y, out.yAt);
  if (n.zero) {
    auto [z, p] = set(n.zero, LabelKind::kOrigin, all);
    out.zero = std::move(z), out.zeroAt = p;
    if (!LeftOut(p)) f.SetOriginGround(static_cast<int>(f.AddGround(p.ground)));
  }
  return out;
}

void Lesson::DrawPlaneNumbers(const PlaneNumbers& n) {
  const NumbersPlaced p = PlaceNumbers(figure_, n);
  // The "0"'s ground first and its text last: the numbers' grounds may meet
  // its ground, not its cells.
  const bool zero = p.zeroAt && !LeftOut(*p.zeroAt);
  if (zero) WipeExactly(rt, p.zeroAt->ground.x0, p.zeroAt->ground.y0, p.zeroAt->ground.x1, p.zeroAt->ground.y1);
  DrawAxisNumbers(p.x, p.xAt, true);
  DrawAxisNumbers(p.y, p.yAt, false);
  if (zero) p.zero->draw(p.zeroAt->offset.x, p.zeroAt->offset.y);
}

void Lesson::PlaceAxisLabels(std::vector<AxisLabel>& labels, bool xAxis) {
  // (Set as the lesson gives them: never smaller, never closed up.)
  PlaneNumbers n;
  for (const AxisLabel& l : labels) (xAxis ? n.x : n.y).push_back([l](Num, bool) { return l; });
  n.size = kSmallestNumber;
  const NumbersPlaced p = PlaceNumbers(figure_, n);
  DrawAxisNumbers(xAxis ? p.x : p.y, xAxis ? p.xAt : p.yAt, xAxis);
}

void Lesson::DrawAxisNumbers(const std::vector<AxisLabel>& labels, const std::vector<LabelPlace>& placed,
                             bool xAxis) {
  // Each on its ground, or on a halo; the grounds on one side of the axis
  // joined into bands, the x axis's with the "0"'s.
  const int zero = xAxis ? figure_.Plane().originGround : -1;
  const InkBox beside = zero >= 0 ? figure_.Plane().grounds[static_cast<size_t>(zero)] : InkBox{};
  std::vector<InkBox> sides[2];  // its grounds on either side of the axis
  std::vector<InkBox> halos;     // the cells of its numbers on halos, which no band covers
  auto before = [&](const InkBox& g) {
    return xAxis ? g.y0 + g.y1 < 2 * figure_.Plane().originY : g.x0 + g.x1 < 2 * figure_.Plane().originX;
  };
  // Under a number on a halo (not one breaking rules, which stays as its
  // place was judged) with nothing drawn under its ground yet but the grid,
  // the grid yields as under any number's ground (a grid line through
  // it reads as a stroke of it, "-|2"); what is drawn over it later shows
  // through its halo.
  // Whether anything lies under the box but the grid (and the axes, where
  // `axes` is false) and the grounds `ours` owns.
  auto underIt = [&](const InkBox& b, const std::function<bool(const InkBox&)>& ours, bool axes) {
    for (const InkBox& g : figure_.Plane().grounds)
      if (Overlap(g, b) && !ours(g)) return true;
    for (const InkBox& t : figure_.Screen().texts)
      if (Overlap(t, b)) return true;
    for (const FigureStroke& s : figure_.Plane().strokes)
      if (s.drawn && s.part != kGridPart && (axes || s.part != kAxesPart) && Overlap(s.reach, b) &&
          StrokeBoxDistance(s, b, 0) < 0)
        return true;
    return false;
  };
  auto gridOnly = [&](const InkBox& g, const InkBox& cells) {
    return !underIt(g, [&](const InkBox& o) { return o == cells; }, true);
  };
  for (size_t i = 0; i < labels.size(); ++i) {
    const LabelPlace& p = placed[i];
    const InkBox cells = Moved(labels[i].cells, p.offset.x, p.offset.y);
    if (OnHaloOrBreaking(p) && !(p.Clear() && figure_.Plane().grid && !p.ground.Empty() && gridOnly(p.ground, cells))) {
      halos.push_back(cells);
      continue;
    }
    if (p.ground.Empty()) continue;
    WipeExactly(rt, p.ground.x0, p.ground.y0, p.ground.x1, p.ground.y1);
    sides[before(p.ground)].push_back(p.ground);
  }
  // What a band may not cover: another label's ground (a text already on the
  // figure, the letter y, the other axis's numbers), or what is drawn of the
  // figure (but the axes).
  std::vector<InkBox> joined;  // the pieces of band wiped between them
  auto mine = [&](const InkBox& g) {
    for (const auto& side : sides)
      if (std::find(side.begin(), side.end(), g) != side.end()) return true;
    return g == beside || std::find(joined.begin(), joined.end(), g) != joined.end();
  };
  auto wipe = [&](const InkBox& g) {
    if (g.Empty() || underIt(g, mine, false)) return false;
    WipeExactly(rt, g.x0, g.y0, g.x1, g.y1);
    figure_.AddGround(g);
    joined.push_back(g);
    return true;
  };
  // A piece of grid line between a ground and the plane's edge shorter
  // than half the label would read as a minus: the ground reaches the
  // edge, leaving the edge's line (a unit wide, before the edge; see
  // GroundAt). Out from the axis, and along the row at its ends, where a
  // number at the edge stands inward of its tick: there a piece shorter
  // than the whole label would read as a minus after it.
  auto toEdge = [&](const InkBox& g, bool alongRow, bool low) {
    const bool level = xAxis != alongRow;  // the stub runs across the x axis's direction
    const Num across = alongRow ? (xAxis ? g.x1 - g.x0 : g.y1 - g.y0)
                                : (xAxis ? g.y1 - g.y0 : g.x1 - g.x0) / 2;
    const Num lo = level ? figure_.Plane().top : figure_.Plane().left, hi = level ? figure_.Plane().bottom : figure_.Plane().right;
    const Num out = low ? (level ? g.y0 : g.x0) : (level ? g.y1 : g.x1);
    const Num edge = low ? GroundStartAfter(lo - 0.5f, 1) : GroundEndBefore(hi - 0.5f, 1);
    if (std::fabs(edge - out) >= across || (low ? out <= edge : out >= edge)) return;
    InkBox stub = g;
    (level ? (low ? stub.y1 : stub.y0) : (low ? stub.x1 : stub.x0)) = out;
    (level ? (low ? stub.y0 : stub.y1) : (low ? stub.x0 : stub.x1)) = edge;
    wipe(stub);
  };
  // The grounds on one side of the axis join into a band where they stand
  // in one row (the x axis's on each side of the y axis, the y axis's where
  // they stand nearer to each other than a margin), so that no piece
  // of a line stands between two numbers; the origin's "0" joins it.
  for (auto& side : sides) {
    if (side.empty()) continue;
    if (figure_.Plane().grid)
      for (const InkBox& g : side) toEdge(g, false, before(g));
    if (zero >= 0 && before(beside) == before(side[0])) side.push_back(beside);
    std::sort(side.begin(), side.end(),
              [&](const InkBox& a, const InkBox& b) { return xAxis ? a.x0 < b.x0 : a.y0 < b.y0; });
    if (xAxis) {
      // Up to the y axis on either side of it.
      const Num left = GroundEndBefore(figure_.Plane().originX, kAxisWidth),
                right = GroundStartAfter(figure_.Plane().originX, kAxisWidth);
      // (From the last ground that starts before the axis: the "0"'s, when
      // it stands there, ends at it.)
      auto last = std::find_if(side.rbegin(), side.rend(), [&](const InkBox& g) { return g.x0 < left; });
      auto first = std::find_if(side.begin(), side.end(), [&](const InkBox& g) { return g.x1 > right; });
      if (last != side.rend() && last->x1 < left)
        wipe({last->x1, last->y0, left, last->y1});
      if (first != side.end() && first->x0 > right)
        wipe({right, first->y0, first->x0, first->y1});
    }
    if (figure_.Plane().grid) {
      toEdge(side.front(), true, true);
      toEdge(side.back(), true, false);
    }
    for (size_t i = 1; i < side.size(); ++i) {
      const InkBox &p = side[i - 1], &g = side[i];
      // (In one row: most of the lower one's height side by side.)
      const bool row = xAxis ? std::min(p.y1, g.y1) - std::max(p.y0, g.y0) >
                                   std::min(p.y1 - p.y0, g.y1 - g.y0) / 2
                             : std::fabs(p.x1 - g.x1) < 1;
      // (Along the x axis as high as both, so that it takes no room from
      // what stands above or below the lower one; along the y axis as wide
      // as both, and only a sliver: the grid runs on between numbers further
      // apart.)
      const InkBox gap = xAxis ? InkBox{p.x1, std::max(p.y0, g.y0), g.x0, std::min(p.y1, g.y1)}
                               : InkBox{std::max(p.x0, g.x0), p.y1, std::min(p.x1, g.x1), g.y0};
      if (!row || gap.Empty() || (!xAxis && gap.y1 - gap.y0 >= kLabelMargin) || !wipe(gap)) continue;
      if (xAxis && gap.x0 < figure_.Plane().originX && gap.x1 > figure_.Plane().originX) {
        // A band across the y axis: the axis is drawn again over it, inside the
        // plane, and over its edges (the wipe takes a pixel row past each, where
        // the round ends of the axis's piece alone would leave it grey).
        const Num y0 = std::max(gap.y0 - kAxisWidth / 2, figure_.Plane().top),
                  y1 = std::min(gap.y1 + kAxisWidth / 2, figure_.Plane().bottom);
        if (y0 >= y1) continue;
        const ScopedPenWidth pen(rt, kAxisWidth);
        PlainLine(rt, figure_.Plane().originX, y0, figure_.Plane().originX, y1, 0);
      }
    }
  }
  for (size_t i = 0; i < labels.size(); ++i) {
    const AxisLabel& l = labels[i];
    const LabelPlace& p = placed[i];
    if (OnHaloOrBreaking(p))
      DrawOnHalo(Moved(l.cells, p.offset.x, p.offset.y), [draw = l.draw, d = p.offset] { draw(d.x, d.y); });
    else
      l.draw(p.offset.x, p.offset.y);
  }
}

void Lesson::DrawOnHalo(const InkBox& cells, std::function<void()> draw) {
  figure_.AddHalo(cells, static_cast<int>(haloDraws_.size()));
  // Drawn again later in the font it has now, whatever font is in force then.
  haloDraws_.push_back([this, draw = std::move(draw), face = rt.FontName(), size = rt.FontSize(),
                       bold = rt.FontBold(), italic = rt.FontItalic()] {
    const std::string outerFace = rt.FontName();
    const Num outerSize = rt.FontSize();
    const bool outerBold = rt.FontBold(), outerItalic = rt.FontItalic();
    auto set = [&](const std::string& f, Num s, bool b, bool i) {
      rt.SetFontName(0, f), rt.SetFontSize(0, s), rt.SetFontBold(0, b ? -1 : 0), rt.SetFontItalic(0, i ? -1 : 0);
    };
    set(face, size, bold, italic);
    draw();
    set(outerFace, outerSize, outerBold, outerItalic);
  });
  OnHalo(haloDraws_.back());
}

void Lesson::HalosOver(const std::vector<ScreenPoint>& points, Num half) {
  if (figure_.Plane().halos.empty()) return;
  const FigureStroke s{points, half, kLoosePart, true, ReachOf(points, half)};
  HalosOver({&s});
}

void Lesson::HalosOver(const std::vector<const FigureStroke*>& drawn) {
  if (figure_.Plane().halos.empty()) return;
  for (const auto& [cells, id] : figure_.Plane().halos)
    if (std::any_of(drawn.begin(), drawn.end(), [&](const FigureStroke* s) {
          return Overlap(s->reach, cells) && StrokeBoxDistance(*s, cells, 0) < 0;
        }))
      OnHalo(haloDraws_[static_cast<size_t>(id)]);
}

void Lesson::ScreenLine(Num x1, Num y1, Num x2, Num y2, Num width) {
  if (drawing_.arrowTaken) return;  // a stroke of the arrow taken, carried with it
  auto text = [](ScreenPoint a) { return "(" + std::to_string(a.x) + ", " + std::to_string(a.y) + ")"; };
  figure_.CarryDrawn({{x1, y1}, {x2, y2}}, width / 2, kLoosePart,
                    "line on the screen " + text({x1, y1}) + " to " + text({x2, y2}));
}

}  // namespace lessons
