/*
 * Before the application object exists, reads Xft.dpi and the screen size directly over XCB. It
 * then works out whether the desktop's factor leaves the least screen in logical pixels and, when
 * it does not, sets QT_SCALE_FACTOR to bring the effective factor down to a quarter step that
 * does. The reading and the arithmetic sit in separate functions that take plain values.
 */
#include "platform/desktop_scale.h"

#include <xcb/xcb.h>

#include <QByteArray>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace tessarin {

namespace {
bool holdsLeastScreen(int deviceWidth, int deviceHeight, double scale) {
  // For example, 1920 x 1080 at 1.5 gives 1280 x 720, which fails the height.
  return deviceWidth / scale >= kLeastScreenWidth && deviceHeight / scale >= kLeastScreenHeight;
}

// The root window's resources and size in device pixels; false without an X display.
bool readXDesktop(std::string& resources, int& width, int& height) {
  // xcb_connect returns a connection object even when it fails, so it must be disconnected in that
  // case too.
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    xcb_disconnect(connection);
    return false;
  }
  // Only the first screen is read.
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  width = screen->width_in_pixels;
  height = screen->height_in_pixels;
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(connection, 0, screen->root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, 16384);
  if (xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr)) {
    resources.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                     static_cast<std::size_t>(xcb_get_property_value_length(reply)));
    std::free(reply);
  }
  xcb_disconnect(connection);
  return true;
}
}  // namespace

double scaleThatFits(int deviceWidth, int deviceHeight, double desktopScale) {
  // For 1920 x 1080 at 1.5 the loop starts at ceil(6 - 1) / 4 = 1.25, the largest quarter step
  // strictly below the factor, and 1.25 gives 1536 x 864, which fits. A factor of exactly 1.25
  // starts at 1.
  if (desktopScale <= 1.0 || holdsLeastScreen(deviceWidth, deviceHeight, desktopScale)) return desktopScale;
  // Quarter steps below the desktop's factor: 1.5 tries 1.25, then 1.
  for (double scale = std::ceil(desktopScale * 4.0 - 1.0) / 4.0; scale >= 1.0; scale -= 0.25)
    if (holdsLeastScreen(deviceWidth, deviceHeight, scale)) return scale;
  return desktopScale;
}

double desktopScaleFromResources(const std::string& resources) {
  // One resource a line, "name:<blanks>value"; the name must be exactly Xft.dpi.
  static constexpr std::string_view name = "Xft.dpi:";
  std::size_t at = 0;
  while (at < resources.size()) {
    // The last line may have no newline; find then returns npos and the line ends at the text's
    // end.
    const std::size_t end = std::min(resources.find('\n', at), resources.size());
    const std::string_view line(resources.data() + at, end - at);
    // A name is matched only at the start of a line. strtod skips the blanks after the colon, and
    // a value that is not a number reads as 0, which gives 1.
    if (line.substr(0, name.size()) == name) {
      const std::string value(line.substr(name.size()));
      const double dpi = std::strtod(value.c_str(), nullptr);
      return dpi > 96.0 ? dpi / 96.0 : 1.0;
    }
    at = end + 1;
  }
  return 1.0;
}

void applyDesktopScaleFit() {
  // Unless QT_QPA_PLATFORM is exactly "xcb", including when it is unset, nothing is done.
  if (qgetenv("QT_QPA_PLATFORM") != "xcb") return;
  for (const char* own : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI"})
    if (qEnvironmentVariableIsSet(own)) return;
  std::string resources;
  int width = 0, height = 0;
  if (!readXDesktop(resources, width, height)) return;
  const double desktop = desktopScaleFromResources(resources);
  const double fits = scaleThatFits(width, height, desktop);
  // An exact comparison works because scaleThatFits returns the desktop's value itself when it
  // keeps it.
  if (fits == desktop) return;
  // The toolkit multiplies the desktop's factor by this one.
  qputenv("QT_SCALE_FACTOR", QByteArray::number(fits / desktop, 'g', 10));
}

}  // namespace tessarin
