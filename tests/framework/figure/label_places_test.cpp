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
  if (grid)
    for (auto [a, b] : {std::pair<ScreenPoint, ScreenPoint>{{300, 100}, {700, 100}},
                        {{300, 500}, {700, 500}}, {{300, 100}, {300, 500}}, {{700, 100}, {700, 500}}})
      f.Carry({a, b}, 1.5f, kEdgesPart, true);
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
  EXPECT_EQ(RulesAt(f, q, {0, -37}).Names(), Rules{Rule::kBesidePoint}.Names());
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

// An axis number stays on its tick: on its own side, on the other, then out
// along its tick line; where none is clear, on a halo at its own place, or
// at the first place on its tick where the halo comes near no mark (else at
// its own place, breaking kHaloOverMark).
TEST(LabelPlaces, AxisNumbersMoveOnlyAlongTheirTickLines) {
  enum Stands { kClear, kHalo, kHaloOverMark };
  const std::vector<std::pair<ScreenPoint, ScreenPoint>> alongTick{{{580, 200}, {580, 400}}};
  struct NumberRow {
    const char* what;
    LabelKind kind;
    InkBox cells;  // its own place
    std::vector<std::pair<ScreenPoint, ScreenPoint>> later;  // lines (a dot where both ends meet)
    Num dx, dy;  // the offset expected (NAN: any, but on the tick line)
    Stands stands = kClear;
    Num further = 0;  // how much further out it may start (a value a lesson marks)
  } rows[] = {
      {"x number clear below", LabelKind::kXNumber, {572, 304, 588, 330}, {}, 0, 3},
      {"x number crossed below: above", LabelKind::kXNumber, {572, 304, 588, 330},
       {{{560, 320}, {600, 320}}}, 0, -37},
      {"x number crossed on both sides: further out", LabelKind::kXNumber, {572, 304, 588, 330},
       {{{560, 309}, {600, 309}}, {{560, 290}, {600, 290}}}, 0, NAN},
      {"x number crossed along its whole tick line: its own place, on a halo", LabelKind::kXNumber,
       {572, 304, 588, 330}, alongTick, 0, 3, kHalo},
      {"x number on a halo keeps clear of a dot below: above", LabelKind::kXNumber, {572, 304, 588, 330},
       {alongTick[0], {{580, 318}, {580, 318}}}, 0, NAN, kHalo},
      {"x number over a guide along its tick ending under it: its own place, on a halo",
       LabelKind::kXNumber, {572, 304, 588, 330}, {{{580, 200}, {580, 330}}}, 0, 3, kHalo},
      {"x number on a halo keeps clear of a line's end below: above", LabelKind::kXNumber, {572, 304, 588, 330},
       {alongTick[0], {{560, 340}, {578, 318}}}, 0, NAN, kHalo},
      {"x number on a halo keeps clear of two lines crossing below: above", LabelKind::kXNumber,
       {572, 304, 588, 330}, {alongTick[0], {{560, 305}, {600, 330}}, {{560, 330}, {600, 305}}}, 0, NAN, kHalo},
      {"x number with dots on both sides of its tick: its own place, breaking kHaloOverMark",
       LabelKind::kXNumber, {572, 304, 588, 330},
       {alongTick[0], {{580, 318}, {580, 318}}, {{580, 282}, {580, 282}}}, 0, 3, kHaloOverMark},
      {"a value that may go further: the first start with a clear place", LabelKind::kXNumber,
       {572, 304, 588, 330}, {{{580, 200}, {580, 330}}}, 0, 30, kClear, 2 * kNumberReach},
      {"y number crossed left: right", LabelKind::kYNumber, {474, 247, 490, 273},
       {{{480, 240}, {480, 280}}}, 36, 0},
  };
  for (const NumberRow& r : rows) {
    Figure f = PlaneFigure();
    for (auto [a, b] : r.later)
      if (a.x == b.x && a.y == b.y) f.Carry({a}, 5, f.NewPart(PartKind::kPoint), false);
      else Line(f, a, b, false);
    LabelQuery q{r.kind, r.cells};
    q.further = r.further;
    const LabelPlace p = PlaceLabel(f, q);
    EXPECT_EQ(p.onHalo, r.stands != kClear) << r.what;
    EXPECT_EQ(p.broken.Has(Rule::kHaloOverMark), r.stands == kHaloOverMark) << r.what << ": " << p.broken.Names();
    EXPECT_EQ(p.Clear(), r.stands != kHaloOverMark) << r.what << ": " << p.broken.Names();
    const Num along = r.kind == LabelKind::kXNumber ? p.offset.x : p.offset.y;
    const Num across = r.kind == LabelKind::kXNumber ? p.offset.y : p.offset.x;
    EXPECT_EQ(along, 0) << r.what;
    if (!std::isnan(r.dx + r.dy)) EXPECT_EQ(across, r.kind == LabelKind::kXNumber ? r.dy : r.dx) << r.what;
    else EXPECT_TRUE(across > 3 || across <= -37) << r.what << ": " << across;
  }
}

// A y number whose every halo on its tick would come near a dot goes out
// along its tick line, past the dot, to a clear place within three units.
TEST(LabelPlaces, AYNumberBesideDotsOnBothSidesGoesOutAlongItsTickLine) {
  Figure f = PlaneFigure();
  for (ScreenPoint dot : {ScreenPoint{482, 260}, ScreenPoint{518, 260}})
    f.Carry({dot}, 5, f.NewPart(PartKind::kPoint), false);
  const LabelPlace p = PlaceLabel(f, {LabelKind::kYNumber, {474, 247, 490, 273}});
  EXPECT_TRUE(p.Clear()) << p.broken.Names();
  EXPECT_FALSE(p.onHalo);
  EXPECT_EQ(p.offset.y, 0);
  EXPECT_LE(490 + p.offset.x, 477);  // its cells left of the dot
  EXPECT_GE(p.offset.x, -3 * 40);
}

// The "0" in the first clear one of the four cells around the origin; a
// letter at the first clear one of its places.
TEST(LabelPlaces, OriginAndLettersTakeTheirFirstClearPlace) {
  Figure f = PlaneFigure();
  const InkBox zero{474, 300, 500, 326};  // below left of the origin
  EXPECT_EQ(PlaceLabel(f, {LabelKind::kOrigin, zero}).offset.x, -7);  // its margin clear of the y axis
  Line(f, {460, 310}, {495, 340}, false);  // a curve through its cell
  const LabelPlace p = PlaceLabel(f, {LabelKind::kOrigin, zero});
  EXPECT_TRUE(p.Clear()) << p.broken.Names();
  EXPECT_TRUE(p.offset.y < 0 || p.offset.x > 0) << p.offset.x << ", " << p.offset.y;
  EXPECT_LE(std::fabs(p.offset.x), 2 * f.Plane().unit);
  EXPECT_LE(std::fabs(p.offset.y), 2 * f.Plane().unit);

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
