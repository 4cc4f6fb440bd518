/*
 * Paints a full-screen four-corner gradient and keeps the focus away from the background window.
 * The constructor fills the image once, while persistent drawing is on, and shows it. Whenever the
 * window is activated, handFocusOn raises the start window and its first visible screen above the
 * background and activates that screen.
 */
#include "start/background_window.h"

#include <QEvent>
#include <algorithm>
#include <cmath>

#include "design/colours.h"
#include "platform/screen_info.h"
#include "start/start_window.h"

namespace tessarin {

namespace {
struct Channels {
  double r, g, b;
};
Channels channels(QColor c) { return {double(c.red()), double(c.green()), double(c.blue())}; }
// A blended channel is rounded and then clamped to 0..255, so that any floating-point drift past
// the ends cannot wrap.
int channel(double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }
}  // namespace

void fillGradient(QImage& image, QColor topLeft, QColor topRight, QColor bottomRight, QColor bottomLeft) {
  const int w = image.width();
  const int h = image.height();
  if (w <= 0 || h <= 0) return;
  const Channels c0 = channels(topLeft), c1 = channels(topRight), c2 = channels(bottomRight), c3 = channels(bottomLeft);
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    // Dividing by h rather than h−1 keeps v below 1 on the last row; u is treated the same way.
    const double v = double(y) / h;  // 0 at the top edge, 1 at the bottom edge (y = H)
    for (int x = 0; x < w; ++x) {
      const double u = double(x) / w;
      // Upper triangle (0, 1, 2) above the diagonal, lower triangle (0, 2, 3) below it.
      double a, b, c;
      Channels p, q, r;
      // Example: in a 100×100 image, pixel (75, 25) has u 0.75 and v 0.25, so it lies in the upper
      // triangle. Its weights are 0.25 top-left, 0.5 top-right and 0.25 bottom-right. In both
      // branches the three weights always sum to 1.
      if (v <= u) {
        a = 1.0 - u;  // top-left
        b = u - v;    // top-right
        c = v;        // bottom-right
        p = c0, q = c1, r = c2;
      } else {
        a = 1.0 - v;  // top-left
        b = u;        // bottom-right
        c = v - u;    // bottom-left
        p = c0, q = c2, r = c3;
      }
      line[x] = qRgb(channel(a * p.r + b * q.r + c * r.r), channel(a * p.g + b * q.g + c * r.g),
                     channel(a * p.b + b * q.b + c * r.b));
    }
  }
}

BackgroundWindow::BackgroundWindow(StartWindow& start)
    : PictureArea(nullptr, Qt::Tool | Qt::FramelessWindowHint), start_(start) {
  setWindowTitle(QStringLiteral("Fon"));
  setBackgroundColor(QColor(colours::backgroundFill));
  // Closing the window does not delete it.
  setAttribute(Qt::WA_DeleteOnClose, false);

  // The window covers the whole screen from its top-left corner, so the gradient spans the full
  // screen size.
  setGeometry(QRect(QPoint(0, 0), ScreenInfo::screenSize()));
  setPersistentDrawing(true);
  fillGradient(drawingTarget(), QColor(colours::backgroundTopLeft), QColor(colours::backgroundTopRight),
               QColor(colours::backgroundBottomRight), QColor(colours::backgroundBottomLeft));
  refresh();
  setPersistentDrawing(false);
}

void BackgroundWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) handFocusOn();
  PictureArea::changeEvent(event);
}

void BackgroundWindow::handFocusOn() {
  // While the start window is minimised, activating the background changes nothing.
  if (start_.isMinimized()) return;
  // The first visible screen in screensOver wins. Raising the start window before that screen
  // leaves the screen on top. With no screen visible, the start window itself is raised and
  // activated.
  for (QWidget* w : start_.screensOver()) {
    if (!w->isVisible()) continue;
    start_.raise();
    w->raise();
    w->activateWindow();
    return;
  }
  start_.raise();
  start_.activateWindow();
}

}  // namespace tessarin
