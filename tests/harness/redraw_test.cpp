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

}  // namespace
}  // namespace lessons
