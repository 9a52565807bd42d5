// What the canvas's record keeps (what still shows, not all that was drawn)
// and that the picture drawn again from it is the one a canvas made at that
// scale draws.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "framework/runtime/canvas.h"

namespace lessons {
namespace {

// Counts the pixels whose first three bytes differ, walking each canvas by its own stride and
// skipping the fourth byte of every 4-byte pixel. For example, two 1600x900 canvases that differ
// only in one pixel's blue byte give 1.
int PixelsApart(Canvas& a, Canvas& b) {
  // Canvases of different sizes give -1, so a check against 0 fails instead of reading past the
  // smaller buffer.
  if (a.PixelWidth() != b.PixelWidth() || a.PixelHeight() != b.PixelHeight()) return -1;
  const unsigned char *p = a.Pixels(), *q = b.Pixels();
  int n = 0;
  for (int y = 0; y < a.PixelHeight(); ++y)
    for (int x = 0; x < a.PixelWidth(); ++x)
      n += std::memcmp(p + y * a.Stride() + 4 * x, q + y * b.Stride() + 4 * x, 3) != 0;
  return n;
}

// Each case is drawn three times: on a recording canvas at scale 1, on a fresh canvas at the
// target scale, and on a canvas without a record. The record must hold exactly `kept` entries, and
// redrawing it at the target scale must match the fresh canvas pixel for pixel.
TEST(CanvasRecord, KeepsWhatShowsAndDrawsItAgainAsACanvasAtThatScaleDraws) {
  const FontSpec gothic;
  // The last point repeats the first, so the outline is closed.
  const std::vector<Canvas::Point> triangle{{450, 450}, {650, 450}, {550, 650}, {450, 450}};
  struct Case {
    const char* what;
    std::function<void(Canvas&)> draw;
    // How many entries Recorded() must report once `draw` has run.
    size_t kept;
  };
  const std::vector<Case> cases = {
      {"a text under a wipe",
       [&](Canvas& c) {
         c.Text(100, 100, "あP", 1, 1, 0, gothic);
         // The filled box in colour 15 covers the whole text, so nothing of it is kept.
         c.Rectangle(80, 80, 200, 200, 15, true, 15, 3);
       },
       0},
      {"a text across a wipe's edge",
       [&](Canvas& c) {
         c.Text(100, 100, "あP", 1, 1, 0, gothic);
         // The box starts at x 110, right of the text's start at 100, so part of the text still
         // shows and the record is not empty.
         c.Rectangle(110, 80, 200, 200, 15, true, 15, 3);
       },
       2},
      {"a text on a halo wider than its line, of a size a float times 3 is not",
       [](Canvas& c) { c.Text(100, 100, "x", 2, 3, 0, FontSpec{"Times New Roman", 20.8f}, 1000); },
       1},
      {"a line ending on a wipe's side, under its border",
       [](Canvas& c) {
         c.Line(720, 340, 1280, 340, 0, 3);
         // The border of width 5 also covers the end of the line at x 1280.
         c.Rectangle(680, 80, 1280, 400, 15, true, 15, 5);
       },
       0},
      {"a box under a filled box of another colour, past the canvas's edge",
       [](Canvas& c) {
         c.Rectangle(1500, 100, 1600, 200, 0, false, 0, 1);
         // The later box fills in colour 4, not the first box's colour, so the first box is
         // covered. The count of 1 is the covering box itself.
         c.Rectangle(1450, 50, 2000, 250, 4, true, 4, 1);
       },
       1},
      {"a dot under a disc, and one at its rim",
       [](Canvas& c) {
         c.Circle(300, 300, 2, 0, 0, 0, 0, 3, true, 0);
         c.Circle(300, 328, 2, 0, 0, 0, 1, 3, true, 1);  // (not a run with the first)
         c.Circle(300, 300, 30, 0, 0, 0, 4, 1, true, 4);
       },
       2},
      {"a disc erased by the same disc in the background colour",
       [](Canvas& c) {
         c.Circle(300, 300, 12, 0, 0, 0, 4, 1, true, 4);
         c.Circle(300, 300, 12, 0, 0, 0, 15, 1, true, 15);
       },
       0},
      {"a line erased by the same line over another",
       [](Canvas& c) {
         c.Line(100, 500, 400, 500, 0, 1);
         c.Line(100, 480, 400, 520, 4, 2);
         c.Line(100, 480, 400, 520, 15, 2);
       },
       2},
      {"a line erased by the same line with a wider pen",
       [](Canvas& c) {
         c.Line(100, 500, 400, 520, 0, 1);
         c.Line(100, 500, 400, 520, 15, 3);
       },
       0},
      {"a line over-drawn by the same line with a narrower pen in the background colour",
       [](Canvas& c) {
         c.Line(100, 500, 400, 520, 0, 3);
         c.Line(100, 500, 400, 520, 15, 1);
       },
       2},
      {"lines wiped after the record left out a thousand erased discs",
       [](Canvas& c) {
         for (int i = 0; i < 10; ++i) c.Line(100, 100 + i, 300, 110 + i, 0, 1);
         // 2200 discs, each drawn and then erased at once, pass through the record without adding
         // to it. The wipe after them still takes out the ten lines.
         for (int i = 0; i < 1100; ++i) {
           c.Circle(500 + i % 400, 500, 12, 0, 0, 0, 4, 1, true, 4);
           c.Circle(500 + i % 400, 500, 12, 0, 0, 0, 15, 1, true, 15);
         }
         c.Rectangle(80, 80, 320, 140, 15, true, 15, 1);
       },
       0},
      {"a run of dots going on past a wipe that leaves out what it covered",
       [](Canvas& c) {
         for (int i = 0; i < 1100; ++i) c.Line(100, 800 + i % 40, 600, 800 + i % 40, 0, 1);
         for (int i = 0; i < 50; ++i) {
           // The wipe comes halfway through the dots. It covers y 780 to 870, away from the dots
           // at y 300, so all 50 stay kept while the lines under it go.
           if (i == 25) c.Rectangle(50, 780, 700, 870, 15, true, 15, 1);
           c.Circle(100 + 2 * i, 300, 1, 0, 0, 0, 3, 3, true, 3);
         }
       },
       50},
      {"a dot like those of a run wiped before it",
       [](Canvas& c) {
         for (int i = 0; i < 10; ++i) c.Circle(300 + 3 * i, 300, 1, 0, 0, 0, 3, 3, true, 3);
         c.Rectangle(250, 250, 400, 350, 15, true, 15, 1);
         // Only this dot is kept. The ten like it were wiped before it was drawn.
         c.Circle(500, 300, 1, 0, 0, 0, 3, 3, true, 3);
       },
       1},
      {"lines under a filled triangle and out of it",
       [&](Canvas& c) {
         c.Line(500, 480, 560, 500, 0, 1);
         c.Line(400, 500, 540, 520, 0, 1);
         c.Polyline(triangle, 0, 1, true, 13);
       },
       2},
      {"a curve traced dot by dot",
       [](Canvas& c) {
         for (int i = 0; i < 3000; ++i) {
           // x moves 0.13 units at a time, from 100 to about 490, and every one of the 3000 dots
           // is kept.
           const float x = 100 + static_cast<float>(i) * 0.13f;
           c.Circle(x, 700 - (x - 300) * (x - 300) / 100, 1, 0, 0, 0, 3, 3, true, 3);
         }
       },
       3000},
      {"the background colour over nothing", [](Canvas& c) { c.Rectangle(10, 10, 100, 100, 15, true, 15, 1); }, 0},
      {"the background colour over a clear of another",
       [](Canvas& c) {
         c.Clear(4);
         // The same box that is dropped over an empty canvas is kept here, because it shows over
         // colour 4.
         c.Rectangle(10, 10, 100, 100, 15, true, 15, 1);
       },
       1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // The redraw is checked at the least scale the canvas allows and at 1061/900, about 1.179.
    for (const double scale : {Canvas::kLeastRedrawScale, 1061 / 900.0}) {
      // Only `recorded` gets the third argument true. `none`, built without it, must report
      // nothing recorded.
      Canvas recorded(1, {}, true), fresh(scale), none(1);
      k.draw(recorded);
      k.draw(fresh);
      k.draw(none);
      EXPECT_EQ(recorded.Recorded(), k.kept);
      EXPECT_EQ(none.Recorded(), 0u);
      // The recorded canvas re-renders its record at the new scale, and the result is then
      // compared with `fresh`.
      recorded.Redraw(scale, {});
      EXPECT_EQ(PixelsApart(recorded, fresh), 0) << "at scale " << scale;
    }
  }
}

}  // namespace
}  // namespace lessons
