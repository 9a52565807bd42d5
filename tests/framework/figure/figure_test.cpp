// What a figure keeps through a new plane and the wipes: the plane's
// carriage starts anew with each plane, the screen's texts and area stay
// until the screen is wiped, the prompts' band always.
#include "framework/figure/core/figure.h"
#include "framework/figure/core/figure_audit.h"

#include <gtest/gtest.h>

namespace lessons {
namespace {

TEST(Figure, ANewPlaneAndEachWipeKeepWhatTheyShould) {
  FigurePlane at;  // a plane from (300, 100) to (700, 500)
  at.originX = 500, at.originY = 300, at.left = 300, at.top = 100, at.right = 700, at.bottom = 500;
  const InkBox text{10, 10, 90, 40}, ground{520, 280, 550, 300}, band{0, 657, 992, 720};
  auto filled = [&] {
    Figure f;
    f.SetPrompts({band});
    f.WipedScreen({0, 0, 1320, 1300});
    f.Begin(at);
    f.AddText(text), f.AddGround(ground);
    f.AddLabel({LabelKind::kOrigin, ground, ground, {}, Standing::kClear});
    f.Carry({{520, 280}}, 4, f.NewPart(PartKind::kPoint), true);
    return f;
  };
  struct Case {
    const char* what;
    void (*act)(Figure&);
    bool plane, text, drawn;  // the plane's carriage, the screen's text kept; a plane on screen
  } cases[] = {
      {"a new plane", [](Figure& f) { f.Begin({}); }, false, true, true},
      {"a wipe around the plane", [](Figure& f) { f.Wiped({0, 0, 200, 200}); }, true, false, true},
      {"the screen wiped short of the plane", [](Figure& f) { f.WipedScreen({0, 0, 200, 200}); }, true, false,
       true},
      {"the screen wiped over the plane", [](Figure& f) { f.WipedScreen({0, 0, 800, 600}); }, false, false,
       false},
  };
  for (const Case& c : cases) {
    Figure f = filled();
    c.act(f);
    EXPECT_EQ(f.Plane().grounds.size(), c.plane ? 1u : 0u) << c.what;
    EXPECT_EQ(f.Plane().labels.size(), c.plane ? 1u : 0u) << c.what;
    EXPECT_EQ(f.Plane().strokes.size(), c.plane ? 1u : 0u) << c.what;
    EXPECT_EQ(f.Plane().parts.size(), c.plane ? 1u : 0u) << c.what;
    EXPECT_EQ(f.Screen().texts.size(), c.text ? 1u : 0u) << c.what;
    EXPECT_EQ(f.Plane().drawn, c.drawn) << c.what;
    ASSERT_EQ(f.Prompts().size(), 1u) << c.what;
  }
}

// What the figure tells of its parts, one row per fault: a part the plane in
// force declared and never drew (told before any new plane), a curve that a
// plane laid out otherwise shows short of its first layout at either end.
TEST(Figure, TellsWhatDidNotMatch) {
  FigurePlane at;  // x from -5 to 5, y from -5 to 3, 40 a unit, origin (500, 300)
  at.originX = 500, at.originY = 300, at.unit = 40, at.left = 300, at.top = 100, at.right = 700, at.bottom = 500;
  at.xFrom = -5, at.xTo = 5, at.yFrom = -5, at.yTo = 3;
  at.top = 300 - 3 * 40;
  // The line y = x, shown on this plane over x from -5 to 3 (its top at 3).
  const GraphSetup line{.form = GraphForm::kLine, .a = 1};
  // y = x - 2, over x from -3 to 5.
  const GraphSetup lower{.form = GraphForm::kLine, .a = 1, .b = -2};
  struct Row {
    const char* what;
    PlaneSetup setup;
    bool draw;
    const char* told;  // the start of a line told ("": none)
  } rows[] = {
      {"a curve declared and drawn", {.curves = {line}}, true, ""},
      {"a curve of the plane in force never drawn", {.curves = {line}}, false, "declared, never drawn: curve"},
      {"a curve cut short at its right end", {.curves = {line}, .firstShown = {{-5, 5, -5, 5}}}, true,
       "cut short: curve"},
      {"a curve cut short at its left end", {.curves = {lower}, .firstShown = {{-5, 5, -7, 3}}}, true,
       "cut short: curve"},
      {"a curve shown whole on a plane laid out taller", {.curves = {line}, .firstShown = {{-5, 5, -5, 2}}}, true,
       ""},
  };
  for (Row& r : rows) {
    r.setup.xFrom = -5, r.setup.xTo = 5, r.setup.yFrom = -5, r.setup.yTo = 3, r.setup.numbers = false;
    Figure f;
    f.Begin(at);
    f.Declare(r.setup, 2);
    if (r.draw) f.Drawn(f.Take(r.setup.curves[0], 2));
    const std::vector<std::string> told = Unmatched(f);
    if (*r.told == 0) {
      EXPECT_TRUE(told.empty()) << r.what << ": " << (told.empty() ? "" : told[0]);
    } else {
      ASSERT_EQ(told.size(), 1u) << r.what;
      EXPECT_EQ(told[0].rfind(r.told, 0), 0u) << r.what << ": " << told[0];
    }
  }
}

}  // namespace
}  // namespace lessons
