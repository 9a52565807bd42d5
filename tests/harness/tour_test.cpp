// The benchmark tours (tools/tours/*.keys) still match the programs: each
// visits its screens without an error and ends through the main menu's end
// item with its last key. (Under the sanitizers this also runs every screen.)
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/figure/core/figure_audit.h"
#include "framework/runtime/headless_host.h"
#include "tools/probe_host.h"
#include "tools/program_table.h"

namespace lessons {
namespace {

// Runs a program's tour (its figure's planes handed to `audit` as each ends,
// where given), then hands the lesson, the run's result, the keys handed
// over and the tour's keys to `check`.
void RunTour(const std::string& program,
             const std::function<void(Lesson&, const RunResult&, int, size_t)>& check,
             FigureAudit* audit = nullptr) {
  std::vector<int> keys;
  ASSERT_TRUE(ReadKeyFile(std::string(LESSONS_TOURS_DIR) + "/" + program + ".keys", keys));
  HeadlessHost headless{HeadlessOptions{}};
  ProbeHost host(headless);
  host.ScriptKeys(keys);
  Runtime rt(host);
  auto lesson = FindProgram(program)(rt);
  if (audit) lesson->WatchFigure(audit->Watch());
  const RunResult result = RunProgram(*lesson);
  check(*lesson, result, host.KeysHanded(), keys.size());
}

TEST(Tours, EachTourEndsThroughTheEndItemWithItsLastKey) {
  for (std::string program : {"palisteo", "quendral", "orvenna"}) {
    SCOPED_TRACE(program);
    RunTour(program, [&](Lesson&, const RunResult& result, int handed, size_t keys) {
      EXPECT_EQ(result.end, RunEnd::kFinished)
          << "error " << result.errorNumber << " at line " << result.errorLine << " after "
          << handed << " keys: tools/tours/" << program
          << ".keys no longer matches the program's menus and screens";
      EXPECT_EQ(handed, static_cast<int>(keys));
    });
  }
}

// Each part a plane declares is drawn on it, each part drawn on a plane
// that declares parts is one of them, and a plane laid out otherwise than
// first cuts no curve short and shows no number beyond its first layout, on
// every plane of the tours.
TEST(Tours, EveryPlaneDrawsWhatItDeclaresAndNothingElse) {
  for (std::string program : {"palisteo", "quendral", "orvenna"}) {
    SCOPED_TRACE(program);
    FigureAudit audit;
    RunTour(program, [&](Lesson& lesson, const RunResult& result, int, size_t) {
      ASSERT_EQ(result.end, RunEnd::kFinished);
      std::string told;
      for (const std::string& line : audit.Told(lesson.figure())) told += line + "\n";
      EXPECT_EQ(told, "");
    }, &audit);
  }
}

TEST(Tours, KeyFilesDropCommentsAndLineBreaks) {
  std::string path = ::testing::TempDir() + "/tour.keys";
  {
    FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("# unit 1\n  1\\n   # enter it\n\n2 \\n\t\\b#\n  #3\n x y \r\n", f);
    std::fclose(f);
  }
  std::vector<int> keys;
  ASSERT_TRUE(ReadKeyFile(path, keys));
  EXPECT_EQ(keys, (std::vector<int>{'1', 13, '2', 13, 8, 'x', 'y'}));
  EXPECT_FALSE(ReadKeyFile(path + ".missing", keys));
  EXPECT_EQ(KeyText(13) + KeyText(8) + KeyText(12) + KeyText('\\') + KeyText('7') + KeyText(30),
            "\\n\\b\\f\\\\7<30>");
}

}  // namespace
}  // namespace lessons
