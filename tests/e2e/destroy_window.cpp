// destroy-window created|mapped [MICROSECONDS]: another client that destroys
// the first window made (CreateNotify) or mapped (MapNotify) on the display,
// at once or the given microseconds later, then ends. It says "ready" on
// the standard output once it watches the root window.
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const bool atCreation = std::strcmp(argv[1], "created") == 0;
  const int delay = argc > 2 ? std::atoi(argv[2]) : 0;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 2;
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });  // a window gone before we came
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
  std::puts("ready");
  std::fflush(stdout);
  for (;;) {
    XEvent e;
    XNextEvent(display, &e);
    const Window window = atCreation ? (e.type == CreateNotify ? e.xcreatewindow.window : 0)
                                     : (e.type == MapNotify ? e.xmap.window : 0);
    if (!window) continue;
    if (delay > 0) usleep(static_cast<useconds_t>(delay));
    XDestroyWindow(display, window);
    XSync(display, False);
    return 0;
  }
}
