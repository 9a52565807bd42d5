// What a figure keeps through a new plane and the wipes: the plane's
// carriage starts anew with each plane, the screen's texts and area stay
// until the screen is wiped, the prompts' band always.
#include "framework/figure/core/figure.h"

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

}  // namespace
}  // namespace lessons
