#pragma once
// Puts the real mouse pointer somewhere for a GUI test and waits until the X server reports it
// there: a test that needs the pointer over a widget never waits for a fixed time.

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include "support/x_pointer.h"

namespace tessarin::testing {

// How long a GUI test waits at most for a window to be shown, activated or reached by the pointer:
// a wait for a condition, so a bound far above a quiet machine's fraction of a second costs
// nothing when things go well and lets a busy machine catch up.
inline constexpr int kWindowWaitMs = 20000;

// Moves the pointer over `widget` at `pos` (widget pixels) and waits, at most `timeoutMs`, until
// the X server has it there over the widget's window as the server places that window (a window
// just moved or raised by its client may not be there yet). Qt then gets the move from the server like
// any other; read what depends on it with QTRY_*. A move to where the pointer already is reports
// nothing, so the pointer first goes one pixel aside. False when it never got there.
inline bool pointAt(QWidget* widget, QPoint pos, int timeoutMs = kWindowWaitMs) {
  QWidget* top = widget->window();
  const qreal ratio = top->devicePixelRatioF();
  const QPoint logical = widget->mapTo(top, pos);
  const WindowPoint target{qRound(logical.x() * ratio), qRound(logical.y() * ratio)};
  const unsigned long window = top->winId();
  const auto reach = [&](WindowPoint to) {
    return QTest::qWaitFor(
        [&] {
          // Qt's own requests (a move, a map) reach the server before the pointer is judged.
          QCoreApplication::processEvents();
          if (pointerIn(window) == to) return true;
          return warpPointer(window, to) && pointerIn(window) == to;
        },
        timeoutMs);
  };
  if (pointerIn(window) == target && !reach({target.x + 1, target.y})) return false;
  if (!reach(target)) return false;
  QCoreApplication::processEvents();
  return true;
}

}  // namespace tessarin::testing
