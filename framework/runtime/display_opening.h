// Opening the display: SDL's video started on a driver that shows a window
// (x11, or wayland when WAYLAND_DISPLAY is set), and on a 30-bit X screen
// the visual the window gets. This part owns each way that fails, said in a
// line of the program's own: no display, a server that refused the
// connection (what the X libraries wrote meanwhile is kept aside for it), a
// screen whose pixels SDL cannot show, and memory that could not be had.
#pragma once

namespace lessons {

// Starts SDL's video. Throws std::runtime_error with the text of the line
// ("cannot open a window: …") when no display shows a window, and
// std::bad_alloc when memory ran out on the way.
void OpenDisplay();

}  // namespace lessons
