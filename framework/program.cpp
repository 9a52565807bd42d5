/*
 * Runs a lesson program from its window to its end and turns that end into an exit status.
 * RunInWindow opens the host window, builds a Runtime on it and the program through the factory,
 * then hands the program to RunProgram. RunProgram calls InitProgram and sorts how it ended into a
 * RunResult. After an error it logs the error and shows the error screen through ErrorTrap.
 * Anything that ends that screen other than a window close, and any failure while opening or
 * starting, comes back to RunInWindow, which writes one line built by EndLine to standard error.
 */
#include "framework/program.h"

#include <cstdio>
#include <exception>
#include <new>
#include <string>

#include "framework/runtime/window_host.h"

namespace lessons {

namespace {
const char* EndReason(RunEnd end) {
  switch (end) {
    case RunEnd::kFinished: return "finished";
    case RunEnd::kClosed: return "closed";
    case RunEnd::kError: return "error";
  }
  return "?";
}
}  // namespace

RunResult RunProgram(Lesson& program) {
  RunResult result;
  // Out of memory and other library failures keep 0 as both number and line.
  int number = 0, line = 0;
  try {
    program.InitProgram();
    result.end = RunEnd::kFinished;
  } catch (const WindowClosed&) {
    result.end = RunEnd::kClosed;
  } catch (const RuntimeError& e) {
    number = e.number();
    line = e.line();
    result.end = RunEnd::kError;
  } catch (const std::bad_alloc&) {
    number = kErrOutOfMemory;
    result.end = RunEnd::kError;
  } catch (const std::exception&) {
    number = kErrRuntimeFailure;
    result.end = RunEnd::kError;
  }
  if (result.end == RunEnd::kError) {
    result.errorNumber = number;
    result.errorLine = line;
    // The log line is written before the error screen, so it stays even if ErrorTrap fails.
    program.rt.LogLine("Error\t" + std::to_string(number) + "\t" + std::to_string(line));
    try {
      program.ErrorTrap(number, line);
    } catch (const WindowClosed&) {
      // The window closing ends it.
    } catch (...) {
      // An error inside the error screen ends it too, and is kept: the run's
      // end went unshown.
      result.errorScreenFailure = std::current_exception();
    }
  }
  program.rt.LogLine(std::string("End\t") + EndReason(result.end));
  return result;
}

std::string EndLine(std::exception_ptr what, const std::string& where) {
  try {
    // Rethrowing is how the stored exception gets its type. OutOfMemory carries its own place, a
    // plain bad_alloc takes `where`, and any other type gets the fallback line.
    std::rethrow_exception(what);
  } catch (const OutOfMemory& e) {
    return std::string("out of memory (") + e.what() + ")";
  } catch (const std::bad_alloc&) {
    return "out of memory (" + where + ")";
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
  }
  return "ended by an unknown failure (" + where + ")";
}

int RunInWindow(const std::string& title, const ProgramFactory& make) {
  // `where` moves forward at each stage, so EndLine can tell how far the run came before a
  // failure.
  std::string where = "while opening the window";
  std::exception_ptr failure;
  try {
    WindowHost host(title);
    where = "while starting";
    Runtime runtime(host);
    auto program = make(runtime);
    const RunResult result = RunProgram(*program);
    failure = result.errorScreenFailure;
    where = result.errorNumber == kErrOutOfMemory
                ? "while running"
                : "showing the error screen of error " + std::to_string(result.errorNumber);
  } catch (const WindowClosed&) {
    return 0;  // the window was destroyed by another client as it appeared
  } catch (...) {
    failure = std::current_exception();
  }
  // 0 covers the end item, a window close, and an error screen ended by a close.
  if (!failure) return 0;
  std::fprintf(stderr, "%s: %s\n", title.c_str(), EndLine(failure, where).c_str());
  return 1;
}

}  // namespace lessons
