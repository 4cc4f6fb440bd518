#pragma once
// Puts the real mouse pointer somewhere for a GUI test and waits until the X server reports it
// there: a test that needs the pointer over a widget never waits for a fixed time.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "support/x_pointer.h"

namespace tessarin::testing {

// How long a GUI test waits at most for a window to be shown, activated or reached by the pointer:
// a wait for a condition, so a bound far above a quiet machine's fraction of a second costs
// nothing when things go well and lets a busy machine catch up.
inline constexpr int kWindowWaitMs = 20000;

namespace detail {
// Watches the application for a mouse move that Qt delivers to one of its windows at one point
// of the screen (logical pixels), to whichever window holds the pointer then (one that grabbed
// it, say).
class MoveWatch : public QObject {
 public:
  QPointF at;
  bool seen = false;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseMove && watched->isWindowType() &&
        static_cast<QMouseEvent*>(event)->globalPosition() == at)
      seen = true;
    return QObject::eventFilter(watched, event);
  }
};
}  // namespace detail

// Moves the pointer over `widget` at `pos` (widget pixels) and waits, at most `timeoutMs`, until
// the X server has it there over the widget's window as the server places that window (a window
// just moved or raised by its client may not be there yet) and Qt has delivered the move there. A move to where the
// pointer already is reports nothing, so the pointer first goes one pixel aside; a move that went to another window
// (one stacked above for a moment) is made again. Read what depends on the move with QTRY_*. False when it never got
// there.
inline bool pointAt(QWidget* widget, QPoint pos, int timeoutMs = kWindowWaitMs) {
  QWidget* top = widget->window();
  const qreal ratio = top->devicePixelRatioF();
  const QPoint logical = widget->mapTo(top, pos);
  const WindowPoint target{qRound(logical.x() * ratio), qRound(logical.y() * ratio)};
  const WindowPoint aside{target.x + 1, target.y};
  const unsigned long window = top->winId();
  detail::MoveWatch watch;
  qApp->installEventFilter(&watch);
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
  QDeadlineTimer deadline(timeoutMs);
  bool delivered = false;
  while (!delivered && !deadline.hasExpired()) {
    if (pointerIn(window) == target && !reach(aside)) break;
    if (!reach(target)) break;
    // Where the server has it on the screen, in the logical pixels Qt reports.
    const std::optional<WindowPoint> onScreen = pointerOnScreen();
    if (!onScreen) break;
    watch.at = QPointF(onScreen->x / ratio, onScreen->y / ratio);
    watch.seen = false;
    delivered = QTest::qWaitFor([&] { return watch.seen; }, 1000);
  }
  qApp->removeEventFilter(&watch);
  return delivered;
}

}  // namespace tessarin::testing
