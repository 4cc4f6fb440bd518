#pragma once
// What the X server says about the mouse pointer now: its picture (XFixes) and where it is over a
// window, and a warp that puts it somewhere. Kept apart from Qt's headers, which Xlib's macros would
// clash with; support/pointer.h is the Qt side.

#include <optional>

namespace tessarin::testing {

struct PointerPicture {
  int width = 0;
  int height = 0;
  int hotX = 0;
  int hotY = 0;
};

// A place in pixels of an X window.
struct WindowPoint {
  int x = 0;
  int y = 0;
  bool operator==(const WindowPoint&) const = default;
};

// The current pointer picture of the display in DISPLAY; none when it cannot be read.
std::optional<PointerPicture> currentPointer();

// Where the X server has the pointer now, in pixels of the X window `window` (as the server has
// that window placed, whatever its client believes); none when the pointer is not over that
// window (outside it, or over another window above it) or the server cannot be asked.
std::optional<WindowPoint> pointerIn(unsigned long window);

// Where the X server has the pointer now, in pixels of the screen; none when it cannot be asked.
std::optional<WindowPoint> pointerOnScreen();

// Asks the X server to move the pointer to `to` in pixels of the X window `window`, and waits for
// the server to have done it. False when the display cannot be opened.
bool warpPointer(unsigned long window, WindowPoint to);

}  // namespace tessarin::testing
