#pragma once
// What the X server shows as the mouse pointer now (XFixes), for tests that check the pointer's
// picture on the screen. Kept apart from Qt's headers, which Xlib's macros would clash with.

#include <optional>

namespace tessarin::testing {

struct PointerPicture {
  int width = 0;
  int height = 0;
  int hotX = 0;
  int hotY = 0;
};

// The current pointer picture of the display in DISPLAY; none when it cannot be read.
std::optional<PointerPicture> currentPointer();

}  // namespace tessarin::testing
