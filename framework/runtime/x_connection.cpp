#include "framework/runtime/x_connection.h"

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/XKBlib.h>
#include <X11/Xproto.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "framework/runtime/palette.h"
#endif

namespace lessons {

namespace {
bool gWindowGone = false;  // another client destroyed the window
}  // namespace

bool WindowGone() { return gWindowGone; }

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

Window gWindow = 0;
XErrorHandler gOtherErrors = nullptr;
// Where the line on a lost connection goes: the standard error as it was
// when the handler was installed (the X libraries' own lines may be kept
// aside from it meanwhile).
int gLossLine = -1;

// The resource was made by this connection: its id lies in the range the
// server gave the connection (Xlib keeps its base and mask as the display's
// third and fourth private fields: Xlibint.h's resource_base and
// resource_mask).
bool Owns(Display* display, XID id) {
  const auto* d = reinterpret_cast<_XPrivDisplay>(display);
  return (id & ~d->private4) == d->private3;
}

// SDL waits for the window it makes to be mapped (XIfEvent, for its
// MapNotify), which a window destroyed first never is: the event it waits
// for is sent to this connection (through a window of its own that nobody
// sees, to which an event for nobody in particular goes to its maker), so
// that the wait ends and the window's end is seen. (An event put back into
// Xlib's queue would come before the events the wait has looked at already,
// and be missed.)
void ReleaseWaitForMapping(Display* display, Window window) {
  static Window mailbox = 0;
  if (!mailbox)
    mailbox = XCreateWindow(display, DefaultRootWindow(display), -1, -1, 1, 1, 0, CopyFromParent, InputOnly,
                            CopyFromParent, 0, nullptr);
  XEvent mapped{};
  mapped.xmap.type = MapNotify;
  mapped.xmap.display = display;
  mapped.xmap.event = mapped.xmap.window = window;
  XSendEvent(display, mailbox, False, NoEventMask, &mapped);
  XFlush(display);
}

int OnXError(Display* display, XErrorEvent* e) {
  const bool aboutWindow =
      e->error_code == BadWindow || e->error_code == BadDrawable || e->error_code == BadMatch;
  // The focus asked for our window while it was not viewable (a window
  // manager replaced or ended unmapped it meanwhile): nothing failed that
  // the window's next mapping does not give again.
  if (e->request_code == X_SetInputFocus && e->error_code == BadMatch) return 0;
  // Our window is gone: another client destroyed it. While it is being made
  // (its id not known yet, another client may destroy it as soon as it
  // appears), any window of ours that is gone is it.
  const bool gone = e->error_code == BadWindow || e->error_code == BadDrawable;
  if (gone && e->resourceid != 0 && (gWindow ? e->resourceid == gWindow : Owns(display, e->resourceid))) {
    if (!gWindow) ReleaseWaitForMapping(display, e->resourceid);
    gWindowGone = true;
    return 0;
  }
  // Another client's window, gone by the time the request came (SDL asks
  // about the window manager's frame, and the window manager was replaced
  // or ended): nothing of ours failed.
  if (aboutWindow && e->resourceid != 0 && !Owns(display, e->resourceid)) return 0;
  return gOtherErrors ? gOtherErrors(display, e) : 0;
}

// The display still takes a new connection, tried for half a second (on a
// thread of its own: a server that has stopped answering keeps it waiting).
bool DisplayAnswers(const char* name) {
  struct Answer {
    std::mutex m;
    std::condition_variable done;
    bool given = false, yes = false;
  };
  auto answer = std::make_shared<Answer>();
  try {
    std::thread([answer, name = std::string(name)] {
      Display* d = XOpenDisplay(name.c_str());
      if (d) XCloseDisplay(d);
      std::lock_guard<std::mutex> lock(answer->m);
      answer->given = true, answer->yes = d != nullptr;
      answer->done.notify_one();
    }).detach();
  } catch (...) {
    return false;
  }
  std::unique_lock<std::mutex> lock(answer->m);
  answer->done.wait_for(lock, std::chrono::milliseconds(500), [&] { return answer->given; });
  return answer->yes;
}

// The connection is gone: the X server went away, or it closed this
// connection at another client's request (xkill, a window manager's forced
// close) and is still there.
int OnLostDisplay(Display* display) {
  const char* name = DisplayString(display);
  const int to = gLossLine >= 0 ? gLossLine : STDERR_FILENO;
  if (DisplayAnswers(name))
    dprintf(to, "%s: the connection to the display %s was closed (the X server still runs)\n",
            program_invocation_short_name, name);
  else
    dprintf(to, "%s: lost the display %s (the X server went away)\n", program_invocation_short_name, name);
  std::_Exit(1);
}

}  // namespace

void WatchErrors() {
  static const XErrorHandler before = XSetErrorHandler(OnXError);
  gOtherErrors = before != OnXError ? before : nullptr;
}

void WatchLostConnection() {
  std::fflush(stderr);
  if (gLossLine < 0) gLossLine = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
  XSetIOErrorHandler(OnLostDisplay);
}

void WatchWindow(Window window) { gWindow = window; }

bool ShiftsToLevelThree(const XKeyEvent& press) {
  KeySym sym = XkbKeycodeToKeysym(press.display, press.keycode, XkbGroupForCoreState(press.state), 0);
  if (sym == NoSymbol) sym = XLookupKeysym(const_cast<XKeyEvent*>(&press), 0);  // the first group's; or no XKB
  return sym == XK_ISO_Level3_Shift || sym == XK_Mode_switch;
}

bool CanvasWhitePixel(Display* display, Window window, unsigned long& pixel) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(display, window, &a) || !a.visual ||
      (a.visual->c_class != TrueColor && a.visual->c_class != DirectColor))
    return false;
  const Rgb c = PaletteColour(kColourWhite);
  pixel = 0;
  const std::pair<unsigned long, int> parts[3] = {
      {a.visual->red_mask, c.r}, {a.visual->green_mask, c.g}, {a.visual->blue_mask, c.b}};
  for (const auto& [mask, value] : parts) {
    if (mask == 0) return false;
    const int shift = __builtin_ctzl(mask);
    const unsigned long top = mask >> shift;  // all ones
    pixel |= ((static_cast<unsigned long>(value) * top + 127) / 255) << shift;
  }
  return true;
}

VisualID EightBitVisual(int& depth) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 0;
  depth = DefaultDepth(display, DefaultScreen(display));
  XVisualInfo want{};
  want.screen = DefaultScreen(display);
  want.c_class = TrueColor;
  int n = 0;
  XVisualInfo* found = XGetVisualInfo(display, VisualScreenMask | VisualClassMask, &want, &n);
  VisualID id = 0;
  for (int i = 0; i < n; ++i)
    if (found[i].red_mask == 0xFF0000 && found[i].green_mask == 0xFF00 && found[i].blue_mask == 0xFF &&
        (id == 0 || found[i].depth == 24))
      id = found[i].visualid;
  if (found) XFree(found);
  XCloseDisplay(display);
  return id;
}

#endif

}  // namespace lessons
