// A planted screen that draws a part its plane did not declare, declares
// one it never draws, or lays a plane out so that a curve is cut short or a
// number shows beyond its first layout, is told (the tours are checked in tour_test.cpp); a wipe that leaves the
// plane keeps its record.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/figure/core/figure_audit.h"
#include "tests/support/bench.h"

namespace lessons {
namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

TEST(FigureParts, APlantedScreenThatBreaksItIsTold) {
  const PointSetup p{.x = 1, .y = 1};
  const LineOnPlane declared{0, 0, 2, 2}, other{0, 0, 2, 3};
  const PlaneSetup plane{.xFrom = -3, .xTo = 3, .yFrom = -3, .yTo = 3, .lines = {declared}, .points = {p}};
  struct Case {
    const char* name;
    std::function<void(Lesson&)> screen;
    const char* told;  // empty: nothing
  } cases[] = {
      {"draws all it declares", [&](Lesson& L) { L.Line(declared, 0), L.Point(p); }, ""},
      {"draws a line it never declared",
       [&](Lesson& L) { L.Line(declared, 0), L.Point(p), L.Line(other, 0); }, "drawn, not declared: line"},
      {"draws a dotted curve it never declared", [&](Lesson& L) { L.Line(declared, 0), L.Point(p), L.Dotted({}); },
       "drawn, not declared: dotted curve"},
      {"draws a line on the screen", [&](Lesson& L) { L.Line(declared, 0), L.Point(p), L.FigureLine(1, 2, 3, 4, 0); },
       "drawn, not declared: line on the screen"},
      {"declares a point it never draws, then wipes", [&](Lesson& L) { L.Line(declared, 0), L.WipeScreen(1440, 900); },
       "declared, never drawn: point (1, 1)"},
      {"declares a point it never draws, then a new plane",
       [&](Lesson& L) { L.Line(declared, 0), L.Plane({.xFrom = -1, .xTo = 1}); }, "declared, never drawn: point"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FigureAudit audit;
  testing::Bench b;
  b.L.WatchFigure(audit.Watch());
    b.L.WipeScreen(1440, 900);
    b.L.Plane(plane);
    c.screen(b.L);
    const std::vector<std::string> told = audit.Told(b.L.figure());
    if (*c.told == 0) {
      EXPECT_TRUE(told.empty()) << Joined(told);
    } else {
      ASSERT_EQ(told.size(), 1u) << Joined(told);
      EXPECT_EQ(told[0].rfind(c.told, 0), 0u) << told[0];
    }
  }
}

TEST(FigureParts, AWipeThatDoesNotReachThePlaneKeepsItsRecord) {
  FigureAudit audit;
  testing::Bench b;
  b.L.WatchFigure(audit.Watch());
  b.L.WipeScreen(1440, 900);
  const PointSetup p{.x = 1, .y = 1};
  b.L.Plane({.left = 820, .top = 100, .xFrom = -3, .xTo = 3, .yFrom = -3, .yTo = 3, .points = {p}});
  b.L.WipeScreen(800, 900);  // the text column
  EXPECT_TRUE(b.L.figure().Plane().drawn);
  b.L.Point(p);
  EXPECT_TRUE(audit.Told(b.L.figure()).empty()) << Joined(audit.Told(b.L.figure()));
  b.L.WipeScreen(900, 900);  // into the plane
  EXPECT_FALSE(b.L.figure().Plane().drawn);
}

TEST(FigureParts, RunRiseArrowsAndPathsOnTheScreenAreTakenByTheirValues) {
  const ArrowOnPlane run{0, 0, 2, 0}, rise{2, 0, 2, 2};
  const PlaneSetup plane{.xFrom = -3, .xTo = 3, .yFrom = -3, .yTo = 3, .arrows = {run, rise}};
  auto told = [&](const std::function<void(Lesson&)>& screen) {
    FigureAudit audit;
  testing::Bench b;
  b.L.WatchFigure(audit.Watch());
    b.L.WipeScreen(1440, 900);
    b.L.DX_s = "nn";
    screen(b.L);
    return Joined(audit.Told(b.L.figure()));
  };
  auto onPlane = [&](Lesson& L) { L.Plane(plane); };
  EXPECT_EQ(told([&](Lesson& L) { onPlane(L), L.RunRiseArrows(run, rise); }), "");
  // From the screen, they are others than the declared ones.
  EXPECT_NE(told([&](Lesson& L) {
              onPlane(L);
              L.LT2 = L.PlaneX(0), L.GX4 = L.PlaneY(0), L.RP1 = L.PlaneX(2), L.GX5 = L.PlaneY(2);
              L.DrawRunRiseArrows();
            }).find("drawn, not declared: arrow"),
            std::string::npos);
  // Without a plane: an arc declared and never drawn is told when the screen is wiped.
  const PathOnScreen arc{{{100, 100}, {120, 90}, {140, 100}}, 3, true};
  EXPECT_EQ(told([&](Lesson& L) { L.Declare(arc), L.Drew(arc), L.WipeScreen(1440, 900); }), "");
  EXPECT_EQ(told([&](Lesson& L) { L.Declare(arc), L.WipeScreen(1440, 900); }).rfind("declared, never drawn: path", 0), 0u);
}

// A plane laid out otherwise than first (other values shown) tells a curve
// it shows over less of x than the first layout did, declared or not.
TEST(FigureParts, APlaneLaidOutOtherwiseTellsWhatItCutsShort) {
  const GraphSetup line{.form = GraphForm::kLine, .a = 2, .b = 1}, square{.a = 1};
  const ValuesShown first{-4, 4, -1, 12};
  struct Case {
    const char* name;
    ValuesShown now;
    std::optional<GraphSetup> curve;  // none: a dotted parabola, undeclared
    bool declared, cut;
  } cases[] = {
      {"a line's piece under the x axis", {-4, 4, 0, 12}, line, true, true},
      {"the same plane as first", first, line, true, false},
      {"a larger plane", {-5, 5, -2, 20}, square, true, false},
      {"a parabola's ends under a lower top", {-4, 4, -1, 10}, square, true, true},
      {"a parabola drawn undeclared", {-4, 4, -1, 10}, square, false, true},
      {"a dotted parabola on a narrower plane", {-3, 3, -1, 12}, std::nullopt, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FigureAudit audit;
  testing::Bench b;
  b.L.WatchFigure(audit.Watch());
    b.L.WipeScreen(1440, 900);
    PlaneSetup plane{.xFrom = c.now.xFrom, .xTo = c.now.xTo, .yFrom = c.now.yFrom, .yTo = c.now.yTo, .firstShown = first};
    if (c.declared) plane.curves = {*c.curve};
    b.L.Plane(plane);
    if (c.curve) b.L.Graph(*c.curve);
    else b.L.Dotted({});
    const std::vector<std::string> told = audit.Told(b.L.figure());
    if (!c.cut) EXPECT_TRUE(told.empty()) << Joined(told);
    else EXPECT_TRUE(told.size() == 1 && told[0].rfind("cut short: ", 0) == 0) << Joined(told);
  }
  // ... and a number of an axis its first layout showed: a heavy line's, a
  // value label's.
  auto lost = [&](PlaneSetup plane) {
    FigureAudit audit;
  testing::Bench b;
  b.L.WatchFigure(audit.Watch());
    b.L.WipeScreen(1440, 900);
    plane.firstShown = first;
    b.L.Plane(plane);
    return Joined(audit.Told(b.L.figure()));
  };
  EXPECT_EQ(lost({.xFrom = -4, .xTo = 4, .yFrom = -1, .yTo = 9}), "cut short: the y axis's number 10, shown on its first layout\n");
  EXPECT_EQ(lost({.xFrom = -4, .xTo = 4, .yFrom = -1, .yTo = 10}), "");
  EXPECT_EQ(lost({.xFrom = -4, .xTo = 4, .yFrom = 0, .yTo = 12, .numbers = false, .labelEveryY = 1}),
            "cut short: the y axis's number -1, shown on its first layout\n");
  EXPECT_EQ(lost({.xFrom = -4, .xTo = 4, .yFrom = -1, .yTo = 12, .xStep = 0.5f, .yStep = 0.5f, .numbers = false,
                  .labelEveryX = 2, .labelEveryY = 2}), "");
  // Laid out wider, it numbers only what its first layout showed (its heavy
  // lines' numbers, its value labels); a number it shows beyond is told.
  EXPECT_EQ(lost({.xFrom = -6, .xTo = 6, .yFrom = -6, .yTo = 16}), "");
  EXPECT_EQ(lost({.xFrom = -4, .xTo = 4, .yFrom = -3, .yTo = 12, .numbers = false, .labelEveryY = 1}), "");
  FigureAudit audit;
  testing::Bench b;
  b.L.WatchFigure(audit.Watch());
  b.L.WipeScreen(1440, 900);
  b.L.Plane({.xFrom = -4, .xTo = 4, .yFrom = -3, .yTo = 12, .numbers = false, .firstShown = first});
  const FigurePlane& at = b.L.figure().Plane();
  b.L.FigureByHand().AddLabel({LabelKind::kYNumber, {at.originX - 30, at.originY + 47, at.originX - 4, at.originY + 73}, {}, {}});
  EXPECT_EQ(Joined(audit.Told(b.L.figure())), "shown beyond its first layout: the y axis's number -2\n");
}

}  // namespace
}  // namespace lessons
