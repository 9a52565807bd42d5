// Runs a lesson program from start-up to its end, on any host.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "framework/lesson.h"
#include "framework/runtime/runtime.h"

namespace lessons {

enum class RunEnd {
  kFinished,  // the main menu's end item
  kClosed,    // the window was closed (or a key script ran out)
  kError,     // the error screen was shown, then the window closed
};

struct RunResult {
  RunEnd end = RunEnd::kFinished;
  int errorNumber = 0;
  int errorLine = 0;
  // What ended the error screen before the window was closed (it could not
  // be shown: out of memory again); empty otherwise.
  std::exception_ptr errorScreenFailure;
};

using ProgramFactory = std::function<std::unique_ptr<Lesson>(Runtime&)>;

// Starts the program (InitProgram) and runs it to its end. A run-time error
// anywhere is shown by the error screen, which waits until the window is
// closed. Logs "Error number line" and "End reason" lines.
RunResult RunProgram(Lesson& program);

// main() of a lesson program: the real window. Its exit status: 0 after the
// end item, a close or the error screen closed; 1, after one line
// "TITLE: …" on the standard error, where the program cannot go on (no
// window could be opened; memory that could not be had where even the
// error screen cannot be shown: "TITLE: out of memory (…)").
int RunInWindow(const std::string& title, const ProgramFactory& make);

// The line RunInWindow writes for what ended the program (`where` tells how
// far it came), without the title.
std::string EndLine(std::exception_ptr what, const std::string& where);

}  // namespace lessons
