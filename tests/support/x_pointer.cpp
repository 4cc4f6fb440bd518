#include "support/x_pointer.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

namespace tessarin::testing {

std::optional<PointerPicture> currentPointer() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return std::nullopt;
  std::optional<PointerPicture> picture;
  int eventBase = 0, errorBase = 0, major = 4, minor = 0;
  const bool fixes =
      XFixesQueryExtension(display, &eventBase, &errorBase) != 0 && XFixesQueryVersion(display, &major, &minor) != 0;
  if (XFixesCursorImage* image = fixes ? XFixesGetCursorImage(display) : nullptr) {
    picture = PointerPicture{image->width, image->height, image->xhot, image->yhot};
    XFree(image);
  }
  XCloseDisplay(display);
  return picture;
}

}  // namespace tessarin::testing
