// A window whose size settles gets its picture drawn afresh at the scale that
// fits it: every screen of the tours, drawn again from the canvas's record,
// is pixel for pixel the picture a canvas made at that scale draws.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "framework/runtime/canvas.h"
#include "framework/runtime/headless_host.h"
#include "tools/probe_host.h"
#include "tools/program_table.h"

namespace lessons {
namespace {

std::vector<unsigned char> PixelsOf(Canvas& c) {
  const unsigned char* p = c.Pixels();
  std::vector<unsigned char> rows;
  for (int y = 0; y < c.PixelHeight(); ++y) rows.insert(rows.end(), p + y * c.Stride(), p + y * c.Stride() + c.PixelWidth() * 4);
  return rows;
}

int PixelsApart(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
  if (a.size() != b.size()) return -1;
  int n = 0;
  for (size_t i = 0; i < a.size(); i += 4) n += std::memcmp(&a[i], &b[i], 3) != 0;
  return n;
}

// Runs `program` on the headless host at `scale` with the tour's first
// `keys` keys (all when negative); `atWait` is called at each wait.
void RunTour(const std::string& program, double scale, int keys, const std::function<void(Runtime&)>& atWait,
             const std::function<void(Runtime&)>& atEnd = {}) {
  std::vector<int> tour;
  ASSERT_TRUE(ReadKeyFile(std::string(LESSONS_TOURS_DIR) + "/" + program + ".keys", tour));
  if (keys >= 0) tour.resize(static_cast<size_t>(keys));
  HeadlessOptions options;
  options.scale = scale;
  options.redraws = true;
  HeadlessHost headless{options};
  ProbeHost host(headless);
  host.ScriptKeys(tour);
  Runtime rt(host);
  host.onWait = [&] { atWait(rt); };
  auto lesson = FindProgram(program)(rt);
  RunProgram(*lesson);
  if (atEnd) atEnd(rt);
}

TEST(Redraw, EveryTourScreenDrawnAgainFromItsRecordIsTheSame) {
  for (std::string program : {"palisteo", "quendral", "orvenna"}) {
    SCOPED_TRACE(program);
    int waits = 0, apart = 0;
    size_t most = 0;
    RunTour(program, 1, -1, [&](Runtime& rt) {
      Canvas& canvas = rt.canvas();
      most = std::max(most, canvas.Recorded());
      if (waits++ % 16 != 0) return;
      const std::vector<unsigned char> drawn = PixelsOf(canvas);
      canvas.Redraw(Canvas::kLeastRedrawScale, {});
      canvas.Redraw(1, {});
      if (const int n = PixelsApart(PixelsOf(canvas), drawn); n != 0 && apart++ < 3)
        ADD_FAILURE() << "at wait " << waits << ", drawn again " << n << " pixels differ";
    });
    EXPECT_EQ(apart, 0);
    EXPECT_LT(most, Canvas::kMostRecorded / 2) << "the record grows past what one screen draws";
  }
}

// Drawn afresh at the scale of a maximised window under a title bar, the
// picture is the one drawn at that scale from the start.
TEST(Redraw, DrawnAgainAtAnotherScaleIsThePictureDrawnThere) {
  const double scale = 1061 / 900.0;
  for (auto [program, keys] : {std::pair<std::string, int>{"palisteo", 250}, {"quendral", 130}, {"orvenna", 180}}) {
    SCOPED_TRACE(program);
    std::vector<unsigned char> fresh, again;
    RunTour(program, scale, keys, [](Runtime&) {}, [&](Runtime& rt) { fresh = PixelsOf(rt.canvas()); });
    RunTour(program, 1, keys, [](Runtime&) {}, [&](Runtime& rt) {
      rt.canvas().Redraw(scale, {});
      again = PixelsOf(rt.canvas());
    });
    EXPECT_EQ(PixelsApart(again, fresh), 0);
  }
}

// The record holds what shows, not all that was drawn: a screen stepped on
// and on, and an animation that draws and erases a disc, keep it as large as
// it was early on; and it was kept whole (not given up), so that a window
// resized after them shows the picture drawn at its new scale.
TEST(Redraw, TheRecordStaysAsLargeAsWhatShows) {
  const double scale = 1061 / 900.0;
  for (const bool animation : {false, true}) {
    SCOPED_TRACE(animation ? "a disc drawn and erased" : "Orvenna unit 1 (6) stepped");
    const int steps = animation ? 100000 : 5000;
    size_t early = 0, most = 0;
    std::vector<unsigned char> fresh, again;
    for (const double at : {scale, 1.0}) {
      HeadlessOptions options;
      options.scale = at;
      options.redraws = true;
      HeadlessHost headless{options};
      ProbeHost host(headless);
      Runtime rt(host);
      auto watch = [&](int n) {
        if (at != 1.0) return;
        if (n == steps / 10) early = rt.canvas().Recorded();
        if (n > steps / 10) most = std::max(most, rt.canvas().Recorded());
      };
      if (animation) {
        // A disc rolls along a line, back and forth, each frame erased by the
        // same disc in the background colour.
        rt.DrawLine(0, 0, 100, 300, 0, 700, 300, 0, 0, 0, 0, 0, 0);
        rt.DrawText(0, 0, 100, 100, "Ｐ", 1, 1, 0);
        for (int n = 1; n <= steps; ++n) {
          const Num x = 120 + static_cast<Num>(std::abs(n % 400 - 200)) * 2.5f;
          rt.DrawCircle(0, 0, x, 300, 12, 4, 0, 0, 0, 1, 0, 4, 1);
          rt.DrawCircle(0, 0, x, 300, 12, 15, 0, 0, 0, 1, 0, 15, 1);
          watch(n);
        }
      } else {
        std::vector<int> keys = HeadlessHost::ParseKeyScript("1\\n6\\n");
        keys.insert(keys.end(), static_cast<size_t>(steps), 'x');
        host.ScriptKeys(keys);
        int waits = 0;
        host.onWait = [&] { watch(++waits - 3); };
        auto lesson = FindProgram("orvenna")(rt);
        RunProgram(*lesson);
      }
      if (at != 1.0) {
        fresh = PixelsOf(rt.canvas());
        continue;
      }
      rt.canvas().Redraw(scale, {});
      again = PixelsOf(rt.canvas());
    }
    EXPECT_GT(early, 0u);
    EXPECT_LE(most, early + 50) << "the record grows";
    // Sharp: a picture resampled to the new scale is tens of thousands of
    // pixels off. Where the disc turns back, its eraser's rim whitens the
    // line a little more with each lap (a few pixels).
    const int apart = PixelsApart(again, fresh);
    EXPECT_TRUE(apart >= 0 && apart < 10) << apart << " pixels differ";
  }
}

}  // namespace
}  // namespace lessons
