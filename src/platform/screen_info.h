#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

namespace tessarin {

// The facts about the desktop the screens are laid out by.
struct ScreenInfo {
  // The primary screen's size in pixels.
  static QSize screenSize();
  // The part of the desktop that panels and task bars leave free.
  static QRect workArea();
  // Lets a test stand in a work area the virtual display cannot show (a task bar, say).
  static void overrideWorkArea(std::optional<QRect> area);
};

}  // namespace tessarin
