// The placing unit on figures built by hand: one row per rule and per cost.
#include "framework/figure/core/label_places.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace lessons {
namespace {

// A plane with its origin at (500, 300), 40 a unit, x and y from -5 to 5,
// its axes and (with a grid) its edges; the screen's area 1320 by 1300 (or `area`).
Figure PlaneFigure(bool grid = false, InkBox area = {0, 0, 1320, 1300}) {
  Figure f;
  f.WipedScreen(area);
  FigurePlane plane;
  plane.originX = 500, plane.originY = 300, plane.unit = 40, plane.grid = grid;
  plane.left = 300, plane.top = 100, plane.right = 700, plane.bottom = 500;
  f.Begin(plane);
  f.Carry({{500, 100}, {500, 500}}, 2, kAxesPart, true);
  f.Carry({{300, 300}, {700, 300}}, 2, kAxesPart, true);
  if (grid)  // (the outermost grid lines, a unit wide, half a unit before the edges)
    for (auto [a, b] : {std::pair<ScreenPoint, ScreenPoint>{{299.5f, 99.5f}, {699.5f, 99.5f}},
                        {{299.5f, 499.5f}, {699.5f, 499.5f}}, {{299.5f, 99.5f}, {299.5f, 499.5f}},
                        {{699.5f, 99.5f}, {699.5f, 499.5f}}})
      f.Carry({a, b}, 0.5f, kEdgesPart, true);
  return f;
}

void Line(Figure& f, ScreenPoint a, ScreenPoint b, bool drawn = true, int part = kLoosePart) {
  f.Carry({a, b}, 2.5f, part, drawn);
}

// A label 30 by 26 whose own place is at (x, y).
InkBox Cells(Num x, Num y) { return {x, y, x + 30, y + 26}; }

bool Stays(const LabelPlace& p) { return p.Clear() && p.offset.x == 0 && p.offset.y == 0; }
bool Moves(const LabelPlace& p) {
  return p.Clear() && std::hypot(p.offset.x, p.offset.y) > 0 &&
         std::hypot(p.offset.x, p.offset.y) <= kFigureLabelReach;
}

// One row per rule: the label's own place breaks that rule and no other,
// and the label moves to a clear place (where the row says).
struct RuleRow {
  Rule rule;
  std::function<void(Figure&, LabelQuery&)> scene;
  std::function<bool(const LabelPlace&)> expect = Moves;
};

const RuleRow kRuleRows[] = {
    {Rule::kCrossed, [](Figure& f, LabelQuery&) { Line(f, {560, 150}, {640, 150}, false); }},
    {Rule::kOverDrawn, [](Figure& f, LabelQuery&) { Line(f, {560, 145}, {640, 145}); }},
    // Its ground's box clear of the line's ink, but the pixels it paints
    // reach over its edge.
    {Rule::kOverDrawn, [](Figure& f, LabelQuery&) { Line(f, {560, 143.6f}, {640, 143.6f}); }},
    {Rule::kOverLabel, [](Figure& f, LabelQuery&) { f.AddGround({590, 150, 640, 180}); }},
    {Rule::kCrowded, [](Figure& f, LabelQuery&) { f.AddGround({635, 146, 680, 180}); },
     [](const LabelPlace& p) { return Moves(p) && p.offset.x < 0; }},
    {Rule::kOverText, [](Figure& f, LabelQuery&) { f.AddText({560, 100, 700, 150}); }},
    {Rule::kOutsideArea, [](Figure& f, LabelQuery&) { f = PlaneFigure(false, {0, 0, 620, 1300}); },
     [](const LabelPlace& p) { return Moves(p) && p.offset.x <= -10; }},
    {Rule::kInPromptBand,
     [](Figure& f, LabelQuery& q) {
       f.SetPrompts({{0, 657, 992, 720}});
       q.cells = Cells(600, 650);
     },
     [](const LabelPlace& p) { return Moves(p) && p.offset.y <= -19; }},
    {Rule::kNearerOther,  // of curves
     [](Figure& f, LabelQuery& q) {
       q.own = f.NewPart(PartKind::kCurve);
       Line(f, {560, 230}, {700, 230}, true, q.own);
       Line(f, {560, 140}, {700, 140}, true, f.NewPart(PartKind::kCurve));
     },
     [](const LabelPlace& p) { return Moves(p) && p.offset.y > 0; }},
    {Rule::kNearerOther,  // of arrows
     [](Figure& f, LabelQuery& q) {
       q.own = f.NewPart(PartKind::kArrow);
       Line(f, {560, 260}, {700, 260}, true, q.own);
       Line(f, {640, 130}, {640, 280}, true, f.NewPart(PartKind::kArrow));
     },
     [](const LabelPlace& p) { return Moves(p) && p.offset.y > 0; }},
    {Rule::kAwayFromOwn,  // a rise's value 27 from its rise: moved beside it
     [](Figure& f, LabelQuery& q) {
       q.own = f.NewPart(PartKind::kArrow), q.marked = true;
       Line(f, {660, 130}, {660, 200}, true, q.own);
     },
     [](const LabelPlace& p) { return Moves(p) && p.offset.x >= 16; }},
};

TEST(LabelPlaces, EachRuleRulesOutTheOwnPlaceByName) {
  for (const RuleRow& row : kRuleRows) {
    Figure f = PlaneFigure();
    LabelQuery q{LabelKind::kFigure, Cells(600, 150)};
    row.scene(f, q);
    EXPECT_EQ(RulesAt(f, q, {0, 0}).Names(), Rules{row.rule}.Names()) << RuleName(row.rule);
    const LabelPlace p = PlaceLabel(f, q);
    EXPECT_TRUE(row.expect(p)) << RuleName(row.rule) << ": offset (" << p.offset.x << ", " << p.offset.y
                               << "), broken " << p.broken.Names();
  }
  // An axis number across its axis beside a point would read as the point's:
  // crossed on its own side, it does not go there.
  Figure f = PlaneFigure();
  Line(f, {560, 320}, {600, 320}, false);
  f.Carry({{580, 255}}, 4, f.NewPart(PartKind::kPoint), true);
  const LabelQuery q{LabelKind::kXNumber, {572, 304, 588, 330}};
  EXPECT_EQ(RulesAt(f, q, {0, -37}).Names(), Rules{Rule::kAcrossNotEmpty}.Names());
  const LabelPlace p = PlaceLabel(f, q);
  EXPECT_FALSE(p.Clear() && p.offset.y == -37);
}

struct Row {
  const char* rule;
  std::function<void(Figure&, LabelQuery&)> scene;
  std::function<bool(const LabelPlace&)> expect;
};

const Row kRows[] = {
    {"a clear place is kept", [](Figure&, LabelQuery&) {}, Stays},
    {"no clear place within reach: the one that breaks least",
     [](Figure& f, LabelQuery&) { f.AddText({400, 40, 800, 280}); },
     [](const LabelPlace& p) { return p.broken == Rules{Rule::kOverText}; }},
    // Costs: what is still clear is chosen by them.
    {"its margin under a line drawn later: a little away",
     [](Figure& f, LabelQuery&) { Line(f, {560, 178}, {700, 178}, false); },
     [](const LabelPlace& p) { return Moves(p) && p.offset.y <= -3 && p.offset.y >= -12; }},
    {"nearer a number of its own band along its row than a space: a little away",
     [](Figure& f, LabelQuery& q) {
       q.band = {f.AddGround({635, 146, 680, 180})};
     },
     [](const LabelPlace& p) { return Moves(p) && p.offset.x < 0 && p.offset.x > -12; }},
    {"just inside the plane's edge: away, for the widest margin",
     [](Figure& f, LabelQuery& q) {
       f = PlaneFigure(true);
       q.cells = Cells(600, 104);
     },
     [](const LabelPlace& p) { return Moves(p) && p.offset.y > 0; }},
    {"a line drawn close beside it: away, for the widest margin",
     [](Figure& f, LabelQuery&) { Line(f, {560, 184}, {700, 184}); },
     [](const LabelPlace& p) { return Moves(p) && p.offset.y < 0; }},
    {"across an axis from its own place costs more than moving further on its side",
     [](Figure& f, LabelQuery& q) {
       q.cells = Cells(505, 150);
       f.AddText({503, 100, 700, 190});
     },
     [](const LabelPlace& p) { return Moves(p) && p.offset.y >= 44 && p.offset.x > -5; }},
    // A rise's value beside its rise: 10 from it (a small one), 14 from it
    // (48 high: a third of its height).
    {"a value 10 from its own part stays",
     [](Figure& f, LabelQuery& q) {
       q.own = f.NewPart(PartKind::kArrow), q.marked = true;
       Line(f, {642, 130}, {642, 200}, true, q.own);
     },
     Stays},
    {"a value 48 high 14 from its own part stays",
     [](Figure& f, LabelQuery& q) {
       q.own = f.NewPart(PartKind::kArrow), q.marked = true, q.cells = {600, 150, 630, 198};
       Line(f, {646, 130}, {646, 220}, true, q.own);
     },
     Stays},
};

TEST(LabelPlaces, EachCostChoosesAmongTheClearPlaces) {
  for (const Row& row : kRows) {
    Figure f = PlaneFigure();
    LabelQuery q{LabelKind::kFigure, Cells(600, 150)};
    row.scene(f, q);
    const LabelPlace p = PlaceLabel(f, q);
    EXPECT_TRUE(row.expect(p)) << row.rule << ": offset (" << p.offset.x << ", " << p.offset.y
                               << "), broken " << p.broken.Names();
  }
}

// The rules of an axis number's places and of the "0", each asserted by name
// at one place: the figure's scene, the label, where it is moved to.
TEST(LabelPlaces, EachNumberRuleRulesOutAPlaceByName) {
  const InkBox xOne{572, 304, 588, 330};  // an x number below its tick at 580
  const InkBox yOne{474, 247, 490, 273};  // a y number left of its tick at 260
  const InkBox yMinus{440, 247, 490, 273}, yMinusInk{442, 249, 482, 271};  // "-1" there
  struct NumberRuleRow {
    const char* what;
    Rules broken;
    LabelKind kind;
    InkBox cells;
    ScreenPoint offset;
    std::function<void(Figure&)> scene;
    bool halo = false, minus = false;  // judged on a halo; its text starts with a minus
    InkBox ink{}, minusInk{}, digitsInk{};  // (empty: its cells, not known)
  } rows[] = {
      {"across its axis beside a point", {Rule::kAcrossNotEmpty}, LabelKind::kXNumber, xOne, {0, -37},
       [](Figure& f) { f.Carry({{580, 255}}, 4, f.NewPart(PartKind::kPoint), true); }},
      {"across its axis between a curve's branches", {Rule::kAcrossNotEmpty}, LabelKind::kXNumber, xOne, {0, -37},
       [](Figure& f) { Line(f, {596, 300}, {600, 260}, false, f.NewPart(PartKind::kCurve)); }},
      {"out along its tick line past a dot", {Rule::kPastMark}, LabelKind::kXNumber, xOne, {0, 40},
       [](Figure& f) { f.Carry({{580, 337}}, 2, kLoosePart, true); }},
      {"out along its tick line past a point off it", {Rule::kPastMark}, LabelKind::kYNumber, {474, 247, 490, 273},
       {-40, 0}, [](Figure& f) { f.Carry({{460, 245}}, 5, f.NewPart(PartKind::kPoint), false); }},
      {"out along its tick line past a point at its value and a curve through the point", {}, LabelKind::kYNumber,
       {474, 247, 490, 273}, {-40, 0},
       [](Figure& f) {
         f.Carry({{460, 260}}, 5, f.NewPart(PartKind::kPoint), false);
         Line(f, {455, 280}, {465, 240}, false, f.NewPart(PartKind::kCurve));
       }},
      {"out along its tick line past a letter", {Rule::kPastMark}, LabelKind::kYNumber, {474, 247, 490, 273}, {-40, 0},
       [](Figure& f) { f.AddLabel({LabelKind::kLetter, {445, 250, 460, 270}, {}, {}, Standing::kClear}); }},
      {"its ink within 2 of the plane's edge line", {Rule::kNearEdge}, LabelKind::kYNumber, {474, 87, 490, 113},
       {-3, 0}, [](Figure& f) { f = PlaneFigure(true); }},
      {"the \"0\" in line with a number nearer than a character's width", {Rule::kCrowded}, LabelKind::kOrigin,
       {477, 307, 493, 333}, {0, 0},
       [](Figure& f) { f.AddLabel({LabelKind::kXNumber, {452, 307, 470, 333}, {}, {}, Standing::kClear}); }},
      // In one row as the tour check counts it (InOneRow): side by side over
      // half the lower one's height, not less.
      {"the \"0\" beside a number over half its height", {Rule::kCrowded}, LabelKind::kOrigin, {477, 307, 493, 333},
       {0, 0}, [](Figure& f) { f.AddLabel({LabelKind::kXNumber, {452, 320, 470, 346}, {}, {}, Standing::kClear}); }},
      {"the \"0\" beside a number over less than half its height", {}, LabelKind::kOrigin, {477, 307, 493, 333},
       {0, 0}, [](Figure& f) { f.AddLabel({LabelKind::kXNumber, {452, 321, 470, 347}, {}, {}, Standing::kClear}); }},
      {"the \"0\" corner to corner with a number nearer than a margin", {Rule::kCrowded}, LabelKind::kOrigin,
       {477, 307, 493, 333}, {0, 0},
       [](Figure& f) { f.AddLabel({LabelKind::kXNumber, {452, 335, 474, 361}, {}, {}, Standing::kClear}); }},
      // White around every mark, drawn before it or after.
      {"its ink within 3 of a dot drawn later", {Rule::kNearMark}, LabelKind::kXNumber, xOne, {0, 3},
       [](Figure& f) { f.Carry({{592, 320}}, 2, kLoosePart, false); }},
      {"its ink within 3 of a line's end", {Rule::kNearMark}, LabelKind::kXNumber, xOne, {0, 3},
       [](Figure& f) { Line(f, {620, 320}, {592, 320}, false); }},
      // A line passing its ink on its ground keeps a unit of white.
      {"a line drawn later passing half a unit from its ink", {Rule::kCrossed}, LabelKind::kYNumber, yOne, {0, 0},
       [](Figure& f) { Line(f, {493, 200}, {493, 320}, false); }},
      {"a line drawn later passing a unit from it", {}, LabelKind::kYNumber, yOne, {0, 0},
       [](Figure& f) { Line(f, {493.5f, 200}, {493.5f, 320}, false); }},
      {"its ink 4 from a dot", {}, LabelKind::kXNumber, xOne, {0, 3},
       [](Figure& f) { f.Carry({{594, 320}}, 2, kLoosePart, false); }},
      // A minus a line runs into.
      {"a line drawn later ending 8 before its minus", {Rule::kLineIntoMinus}, LabelKind::kYNumber, yOne, {0, 0},
       [](Figure& f) { Line(f, {400, 260}, {466, 260}, false); }, false, true},
      {"its grid row through it on a halo", {Rule::kAlongText, Rule::kLineIntoMinus}, LabelKind::kYNumber, yOne, {0, 0},
       [](Figure& f) { f = PlaneFigure(true); }, true, true},
      {"its grid row wiped by its ground to half its height before it", {}, LabelKind::kYNumber, yOne, {0, 0},
       [](Figure& f) { f = PlaneFigure(true); }, false, true},
      // A halo's own rules: an arrow under it, at 45 degrees, so that no
      // line runs along or up through its text; a line through its middle
      // at 20 degrees and at 40; an upright one (its grid column) through
      // it, or beside it within the white it keeps.
      {"on a halo over an arrow's shaft", {Rule::kHaloOverMark}, LabelKind::kXNumber, xOne, {0, 3},
       [](Figure& f) {
         const int arrow = f.NewPart(PartKind::kArrow);
         for (const auto& [a, b] : ArrowSegments({520, 260}, {660, 400}, kHeadLength)) Line(f, a, b, false, arrow);
       },
       true},
      {"on a halo at the origin's tick, a line across it at 45 degrees", {}, LabelKind::kXNumber,
       {492, 302, 508, 328}, {0, 3}, [](Figure& f) { Line(f, {470, 290}, {530, 350}, false); }, true},
      {"the same over the vertex of a parabola the figure carries", {Rule::kHaloOverMark}, LabelKind::kXNumber,
       {492, 302, 508, 328}, {0, 3},
       [](Figure& f) {
         f.Declare(PlaneSetup{.curves = {GraphSetup{.a = 4}}}, 2);
         Line(f, {470, 290}, {530, 350}, false);
       },
       true},
      {"on a halo, its grid column through it", {Rule::kAlongText}, LabelKind::kXNumber, {572, 304, 588, 330},
       {0, 3}, [](Figure& f) { f = PlaneFigure(true); }, true},
      {"on a halo, an upright line's ink 1.5 beside its ink", {Rule::kAlongText}, LabelKind::kXNumber, xOne,
       {0, 3}, [](Figure& f) { Line(f, {592, 250}, {592, 350}, false); }, true},
      {"on a halo, the line 4 beside it", {}, LabelKind::kXNumber, xOne, {0, 3},
       [](Figure& f) { Line(f, {594.5f, 250}, {594.5f, 350}, false); }, true},
      {"on a halo, a line through its middle at 20 degrees", {Rule::kAlongText}, LabelKind::kYNumber, yOne, {0, 0},
       [](Figure& f) { Line(f, {425.6f, 280.5f}, {538.4f, 239.5f}, false); }, true},
      {"on a halo, a line through its middle at 40 degrees", {}, LabelKind::kYNumber, yOne, {0, 0},
       [](Figure& f) { Line(f, {436, 298.6f}, {528, 221.4f}, false); }, true},
      // Its minus and its digits measured apart: the blank over the minus is
      // no ink; a minus below its digits' middle third is still its minus.
      {"a dot 2 over the blank above its minus", {}, LabelKind::kYNumber, yMinus, {0, 0},
       [](Figure& f) { f.Carry({{456, 245}}, 2, kLoosePart, false); }, false, true, yMinusInk, {442, 259, 462, 261},
       {470, 249, 482, 271}},
      {"on a halo, a steep line through its minus", {Rule::kAlongText}, LabelKind::kYNumber, yMinus, {0, 0},
       [](Figure& f) { Line(f, {452, 220}, {452, 300}, false); }, true, true, yMinusInk, {442, 259, 462, 261},
       {470, 249, 482, 271}},
      {"on a halo, a line at 45 degrees through its digits", {}, LabelKind::kYNumber, yMinus, {0, 0},
       [](Figure& f) { Line(f, {456, 240}, {496, 280}, false); }, true, true, yMinusInk, {442, 259, 462, 261},
       {470, 249, 482, 271}},
      {"on a halo, an upright line through its digits", {Rule::kAlongText}, LabelKind::kYNumber, yMinus, {0, 0},
       [](Figure& f) { Line(f, {476, 220}, {476, 300}, false); }, true, true, yMinusInk, {442, 259, 462, 261},
       {470, 249, 482, 271}},
      {"the same dot, its ink measured whole", {Rule::kNearMark}, LabelKind::kYNumber, yMinus, {0, 0},
       [](Figure& f) { f.Carry({{456, 245}}, 2, kLoosePart, false); }, false, true, yMinusInk},
      {"a line ending 8 before a minus below its digits' middle third", {Rule::kLineIntoMinus}, LabelKind::kYNumber,
       yMinus, {0, 0}, [](Figure& f) { Line(f, {400, 267}, {434, 267}, false); }, false, true, yMinusInk,
       {442, 266, 462, 268}, {470, 249, 482, 271}},
      // Beside another number of its row, ink to ink, as the tour check counts a space.
      {"12 from the ink of a number in its row", {Rule::kCrowded}, LabelKind::kXNumber, xOne, {0, 0},
       [](Figure& f) {
         f.AddLabel({LabelKind::kXNumber, {540, 304, 566, 330}, {}, {}, Standing::kClear, {545, 306, 562, 328}});
       },
       false, false, {574, 306, 586, 328}},
      {"a label's ground 1 from the white it keeps before its minus", {}, LabelKind::kXNumber, xOne, {0, 0},
       [](Figure& f) { f.AddGround({530, 304, 560, 330}); }, false, true, {574, 306, 586, 328}},
      {"16 from it", {}, LabelKind::kXNumber, xOne, {0, 0},
       [](Figure& f) {
         f.AddLabel({LabelKind::kXNumber, {536, 304, 562, 330}, {}, {}, Standing::kClear, {541, 306, 558, 328}});
       },
       false, false, {574, 306, 586, 328}},
  };
  for (const NumberRuleRow& r : rows) {
    Figure f = PlaneFigure();
    r.scene(f);
    LabelQuery q{r.kind, r.cells};
    q.minus = r.minus, q.ink = r.ink, q.minusInk = r.minusInk, q.digitsInk = r.digitsInk;
    EXPECT_EQ(RulesAt(f, q, r.offset, r.halo).Names(), r.broken.Names()) << r.what;
  }
}

// An axis number stays on its tick: on its own side, on the other, then out
// along its tick line into empty grid; at the plane's edge moved inward;
// where none of those is clear, on a halo over what crosses it steeply
// (across its axis only where a curve passing across it is all there is),
// never over a mark or with a line along its text; where a line runs along
// its tick line through it, just beside that line; then off its tick along
// its axis by a third of a grid step at most, on its ground or on a halo;
// else on a halo where it breaks fewest rules, on its tick where off it
// breaks as many, breaking the rules it names (the figure's check fails on
// it).
TEST(LabelPlaces, AxisNumbersStandOnTheirTicksAndOnNarrowHalos) {
  enum Stands { kClear, kHalo, kBreaking };
  const InkBox xOne{572, 304, 588, 330};
  const std::pair<ScreenPoint, ScreenPoint> alongTick{{580, 200}, {580, 400}};
  auto headsBeside = [](Figure& f) {  // arrowheads at its tick line, below and above the x axis
    const int arrow = f.NewPart(PartKind::kArrow);
    for (const auto& [a, b] : ArrowSegments({540, 318}, {578, 318}, kHeadLength)) Line(f, a, b, false, arrow);
    for (const auto& [a, b] : ArrowSegments({540, 282}, {578, 282}, kHeadLength)) Line(f, a, b, false, arrow);
  };
  struct NumberRow {
    const char* what;
    LabelKind kind;
    InkBox cells;  // its own place
    std::function<void(Figure&)> scene;
    Stands stands;
    std::function<bool(ScreenPoint)> at;  // where it stands
    Rules broken{};                       // kBreaking: what it breaks there, on a halo
    InkBox ink{};                         // (empty: its cells)
    bool byItsTick = false;
  } rows[] = {
      {"clear below", LabelKind::kXNumber, xOne, [](Figure&) {}, kClear,
       [](ScreenPoint p) { return p.x == 0 && p.y == 3; }},
      {"crossed below: above", LabelKind::kXNumber, xOne, [](Figure& f) { Line(f, {560, 320}, {600, 320}, false); },
       kClear, [](ScreenPoint p) { return p.x == 0 && p.y == -37; }},
      {"a guide along its whole tick line (on a halo, a stroke of it): beside the guide", LabelKind::kXNumber, xOne,
       [&](Figure& f) { Line(f, alongTick.first, alongTick.second, false); }, kClear,
       [](ScreenPoint p) { return p.x == -12 && p.y == 3; }},
      {"the guide and a dot below: beside the guide above", LabelKind::kXNumber, xOne,
       [&](Figure& f) {
         Line(f, alongTick.first, alongTick.second, false);
         f.Carry({{580, 318}}, 5, f.NewPart(PartKind::kPoint), false);
       },
       kClear, [](ScreenPoint p) { return p.x == -12 && p.y < 0; }},
      {"an arrowhead under either halo: beside the guide, right of it", LabelKind::kXNumber, xOne,
       [&](Figure& f) {
         Line(f, alongTick.first, alongTick.second, false);
         headsBeside(f);
       },
       kClear, [](ScreenPoint p) { return p.x == 12; }},
      {"crossed steeply off its tick line, an arrowhead under either halo: off its tick along its axis",
       LabelKind::kXNumber, xOne,
       [&](Figure& f) {
         Line(f, {576, 200}, {584, 400}, false);
         headsBeside(f);
       },
       kClear, [](ScreenPoint p) { return std::fabs(p.x) >= 2 && std::fabs(p.x) <= 40.0f / 3; }},
      {"a narrow one, the guide, and points either side: on a halo off its tick, breaking fewer rules than on it",
       LabelKind::kXNumber, {574, 304, 586, 330},
       [&](Figure& f) {
         Line(f, alongTick.first, alongTick.second, false);
         headsBeside(f);
         for (Num x : {564.0f, 596.0f})
           for (Num y : {282.0f, 318.0f}) f.Carry({{x, y}}, 4, f.NewPart(PartKind::kPoint), false);
       },
       kBreaking, [](ScreenPoint p) { return p.x != 0 && std::fabs(p.x) <= 40.0f / 3; },
       {Rule::kHaloOverMark, Rule::kNearMark}},
      {"an arrow along its tick line through it: just above it", LabelKind::kYNumber, {474, 247, 490, 273},
       [](Figure& f) {
         const int arrow = f.NewPart(PartKind::kArrow);
         for (const auto& [a, b] : ArrowSegments({300, 260}, {700, 260}, kHeadLength)) Line(f, a, b, false, arrow);
       },
       kClear, [](ScreenPoint p) { return p.y == -17 && p.x <= 3; }},
      {"a line along its text's middle off its tick line: on a halo off its tick, the line out of its middle",
       LabelKind::kYNumber, {474, 247, 490, 273}, [](Figure& f) { Line(f, {300, 263}, {700, 263}, false); }, kHalo,
       [](ScreenPoint p) { return p.y != 0 && std::fabs(p.y) <= 40.0f / 3; }},
      {"a dot below, a curve passing across its place above: on a halo above", LabelKind::kXNumber, xOne,
       [](Figure& f) {
         f.Carry({{580, 318}}, 5, f.NewPart(PartKind::kPoint), false);
         Line(f, {565, 300}, {595, 260}, false, f.NewPart(PartKind::kCurve));
       },
       kHalo, [](ScreenPoint p) { return p.y == -37; }},
      {"a dot below, above between the branches of a curve crossing it: breaking", LabelKind::kXNumber, xOne,
       [](Figure& f) {
         f.Carry({{580, 318}}, 5, f.NewPart(PartKind::kPoint), false);
         const int curve = f.NewPart(PartKind::kCurve);
         Line(f, {556, 265}, {578, 300}, false, curve);
         Line(f, {578, 300}, {600, 265}, false, curve);
       },
       kBreaking, [](ScreenPoint) { return true; }, {Rule::kAcrossNotEmpty}},
      {"a y number beside points at its value on both sides: out along its tick line past the one on its side",
       LabelKind::kYNumber, {474, 247, 490, 273},
       [](Figure& f) {
         for (ScreenPoint dot : {ScreenPoint{482, 260}, ScreenPoint{518, 260}})
           f.Carry({dot}, 5, f.NewPart(PartKind::kPoint), false);
       },
       kClear, [](ScreenPoint p) { return p.y == 0 && p.x <= -16; }},
      {"the same kept by its tick: not out along it, breaking", LabelKind::kYNumber, {474, 247, 490, 273},
       [](Figure& f) {
         for (ScreenPoint dot : {ScreenPoint{482, 260}, ScreenPoint{518, 260}})
           f.Carry({dot}, 5, f.NewPart(PartKind::kPoint), false);
       },
       kBreaking, [](ScreenPoint p) { return p.x > -16; }, {Rule::kHaloOverMark, Rule::kNearMark}, {}, true},
      {"at the top row: inside the plane, moved down less than its height", LabelKind::kYNumber,
       {474, 87, 490, 113}, [](Figure& f) { f = PlaneFigure(true); }, kClear,
       [](ScreenPoint p) { return p.y > 0 && p.y <= 26; }},
      // Its cells 10 wider than its ink towards the axis (a fixed-pitch
      // digit's blank), a dot just before it and the other side taken: on
      // its tick nearer the axis, its ink 3 from where its ground ends.
      {"a dot before it, its cells wider than its ink: nearer its axis", LabelKind::kYNumber, {450, 247, 500, 273},
       [](Figure& f) {
         f.Carry({{447, 260}}, 2, kLoosePart, false);
         f.AddText({503, 200, 700, 320});
       },
       kClear, [](ScreenPoint p) { return p.y == 0 && p.x > 2 && p.x < 3; }, {}, {452, 249, 490, 271}},
  };
  for (const NumberRow& r : rows) {
    Figure f = PlaneFigure();
    r.scene(f);
    LabelQuery q{r.kind, r.cells};
    q.ink = r.ink;
    q.byItsTick = r.byItsTick;
    const LabelPlace p = PlaceLabel(f, q);
    EXPECT_EQ(p.onHalo, r.stands != kClear) << r.what << ": " << p.broken.Names();
    EXPECT_EQ(p.broken.Names(), r.broken.Names()) << r.what;
    EXPECT_TRUE(r.at(p.offset)) << r.what << ": (" << p.offset.x << ", " << p.offset.y << ")";
    if (r.kind == LabelKind::kXNumber && r.stands == kHalo) {
      EXPECT_EQ(p.offset.x, 0) << r.what;
    }
  }
}

// The "0" stands in the first corner of the origin, in the table's order,
// that keeps the rules: lower left, lower right, upper left, upper right.
TEST(LabelPlaces, TheOriginsZeroTakesItsCornersInOrder) {
  const InkBox zero{474, 300, 500, 326};
  const InkBox lowerLeft{440, 305, 495, 340}, lowerRight{505, 305, 560, 340}, upperLeft{440, 260, 495, 295};
  const std::vector<InkBox> texts[] = {{}, {lowerLeft}, {lowerLeft, lowerRight}, {lowerLeft, lowerRight, upperLeft}};
  ASSERT_EQ(std::size(kOriginCorners), 4u);
  for (size_t k = 0; k < 4; ++k) {
    Figure f = PlaneFigure();
    for (const InkBox& t : texts[k]) f.AddText(t);
    const LabelPlace p = PlaceLabel(f, {LabelKind::kOrigin, zero});
    const InkBox at = Moved(zero, p.offset.x, p.offset.y);
    const bool left = at.x1 <= 500, below = at.y0 >= 300;
    const OriginCorner corner = below ? (left ? OriginCorner::kLowerLeft : OriginCorner::kLowerRight)
                                      : (left ? OriginCorner::kUpperLeft : OriginCorner::kUpperRight);
    EXPECT_TRUE(p.Clear()) << k << ": " << p.broken.Names();
    EXPECT_EQ(corner, kOriginCorners[k]) << k;
    // Within its own height of the origin.
    EXPECT_LE(std::hypot(std::min(std::fabs(at.x0 - 500), std::fabs(at.x1 - 500)),
                         std::min(std::fabs(at.y0 - 300), std::fabs(at.y1 - 300))),
              26)
        << k;
  }
}

// A letter at the first clear one of its places.
TEST(LabelPlaces, LettersTakeTheirFirstClearPlace) {
  Figure f = PlaneFigure();
  LabelQuery letter{LabelKind::kLetter, Cells(660, 250), kLoosePart, {{0, 0}, {50, 30}, {0, 60}}};
  Line(f, {650, 260}, {700, 260}, false);
  EXPECT_EQ(PlaceLabel(f, letter).offset.x, 50);
  // A heavy grid line through a letter's second place: its ground would cut
  // it. An axis number stands on the grid.
  f.Carry({{720, 100}, {720, 500}}, 1.5f, kGridPart, true);
  EXPECT_EQ(RulesAt(f, letter, {50, 30}).Names(), Rules{Rule::kCrossed}.Names());
  EXPECT_EQ(PlaceLabel(f, letter).offset.y, 60);
  EXPECT_FALSE(RulesAt(f, {LabelKind::kXNumber, {712, 304, 728, 330}}, {0, 3}).Any());
}

}  // namespace

}  // namespace lessons
