// stop-at-call.so, preloaded into a lesson program (LD_PRELOAD): the first
// call of the function that E2E_STOP_AT names stops the process (SIGSTOP)
// before the call is made, so that a window test can do something at that
// very point of the program's start (kill the X server) and then let it go
// on (SIGCONT). The functions: SDL_CreateWindow (the window about to be
// made) and XInitExtension (SDL starting: the display is open, and it asks
// for the X extensions it uses).
#include <SDL.h>
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

namespace {

void StopIfNamed(const char* function) {
  static bool stopped = false;
  const char* named = std::getenv("E2E_STOP_AT");
  if (stopped || !named || std::strcmp(named, function) != 0) return;
  stopped = true;
  std::raise(SIGSTOP);
}

// The function this one stands in front of.
template <typename F>
F Next(F, const char* function) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, function));
}

}  // namespace

extern "C" SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags) {
  StopIfNamed("SDL_CreateWindow");
  return Next(&SDL_CreateWindow, "SDL_CreateWindow")(title, x, y, w, h, flags);
}

extern "C" XExtCodes* XInitExtension(Display* display, const char* name) {
  StopIfNamed("XInitExtension");
  return Next(&XInitExtension, "XInitExtension")(display, name);
}
