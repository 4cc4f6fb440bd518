/*
 * Answers questions about the primary screen through QGuiApplication. workArea returns a
 * file-local override in preference to the screen's available geometry, and overrideWorkArea sets
 * or clears it.
 */
#include "platform/screen_info.h"

#include <QGuiApplication>
#include <QScreen>

namespace tessarin {

namespace {
std::optional<QRect> workAreaOverride;
}

QSize ScreenInfo::screenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // With no primary screen, both functions give an empty size or rectangle.
  return screen ? screen->geometry().size() : QSize();
}

QRect ScreenInfo::workArea() {
  if (workAreaOverride) return *workAreaOverride;
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

void ScreenInfo::overrideWorkArea(std::optional<QRect> area) { workAreaOverride = area; }

}  // namespace tessarin
