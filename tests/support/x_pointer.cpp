#include "support/x_pointer.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <memory>

namespace tessarin::testing {

namespace {
// A connection of its own to the display in DISPLAY, closed when it goes.
using DisplayHandle = std::unique_ptr<Display, int (*)(Display*)>;
DisplayHandle openDisplay() { return {XOpenDisplay(nullptr), XCloseDisplay}; }
}  // namespace

std::optional<PointerPicture> currentPointer() {
  const DisplayHandle display = openDisplay();
  if (!display) return std::nullopt;
  std::optional<PointerPicture> picture;
  int eventBase = 0, errorBase = 0, major = 4, minor = 0;
  const bool fixes = XFixesQueryExtension(display.get(), &eventBase, &errorBase) != 0 &&
                     XFixesQueryVersion(display.get(), &major, &minor) != 0;
  if (XFixesCursorImage* image = fixes ? XFixesGetCursorImage(display.get()) : nullptr) {
    picture = PointerPicture{image->width, image->height, image->xhot, image->yhot};
    XFree(image);
  }
  return picture;
}

std::optional<WindowPoint> pointerIn(unsigned long window) {
  const DisplayHandle display = openDisplay();
  if (!display) return std::nullopt;
  Window root = 0, child = 0;
  int rootX = 0, rootY = 0, x = 0, y = 0;
  unsigned int mask = 0;
  // Down from the root through the windows under the pointer: the window must be among them,
  // not only have the pointer within its bounds under another window.
  bool over = false;
  for (Window w = DefaultRootWindow(display.get()); w != None && !over; w = child) {
    if (XQueryPointer(display.get(), w, &root, &child, &rootX, &rootY, &x, &y, &mask) == 0) return std::nullopt;
    over = w == window;
  }
  if (!over) return std::nullopt;
  return WindowPoint{x, y};
}

std::optional<WindowPoint> pointerOnScreen() {
  const DisplayHandle display = openDisplay();
  if (!display) return std::nullopt;
  Window root = 0, child = 0;
  int rootX = 0, rootY = 0, x = 0, y = 0;
  unsigned int mask = 0;
  XQueryPointer(display.get(), DefaultRootWindow(display.get()), &root, &child, &rootX, &rootY, &x, &y, &mask);
  return WindowPoint{rootX, rootY};
}

bool warpPointer(unsigned long window, WindowPoint to) {
  const DisplayHandle display = openDisplay();
  if (!display) return false;
  XWarpPointer(display.get(), None, window, 0, 0, 0, 0, to.x, to.y);
  XSync(display.get(), False);
  return true;
}

}  // namespace tessarin::testing
