/*
 * Keeps one flag between a widget's left presses and releases. A release always clears it, so one
 * press never makes two clicks.
 */
#include "platform/left_click.h"

#include <QMouseEvent>
#include <QWidget>

namespace tessarin {

void LeftClick::press(const QMouseEvent& event) {
  if (event.button() == Qt::LeftButton) pressed_ = true;
}

bool LeftClick::release(const QMouseEvent& event, const QWidget& widget) {
  if (event.button() != Qt::LeftButton) return false;
  const bool pressedHere = pressed_;
  pressed_ = false;
  return pressedHere && widget.rect().contains(event.position().toPoint());
}

}  // namespace tessarin
