#include "start/background_window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QMouseEvent>
#include <QShowEvent>
#include <algorithm>
#include <cmath>

#include "design/colours.h"
#include "platform/owned_window.h"
#include "platform/screen_info.h"
#include "start/start_window.h"

namespace tessarin {

namespace {
struct Channels {
  double r, g, b;
};
Channels channels(QColor c) { return {double(c.red()), double(c.green()), double(c.blue())}; }
int channel(double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }
}  // namespace

void fillGradient(QImage& image, QColor topLeft, QColor topRight, QColor bottomRight, QColor bottomLeft) {
  const int w = image.width();
  const int h = image.height();
  if (w <= 0 || h <= 0) return;
  const Channels c0 = channels(topLeft), c1 = channels(topRight), c2 = channels(bottomRight), c3 = channels(bottomLeft);
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    const double v = double(y) / h;  // 0 at the top edge, 1 at the bottom edge (y = H)
    for (int x = 0; x < w; ++x) {
      const double u = double(x) / w;
      // Upper triangle (0, 1, 2) above the diagonal, lower triangle (0, 2, 3) below it.
      double a, b, c;
      Channels p, q, r;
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
    : PictureArea(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus), start_(start) {
  setWindowTitle(QStringLiteral("Fon"));
  setBackgroundColor(QColor(colours::backgroundFill));
  setAttribute(Qt::WA_DeleteOnClose, false);

  setGeometry(QRect(QPoint(0, 0), ScreenInfo::screenSize()));
  setPersistentDrawing(true);
  fillGradient(drawingTarget(), QColor(colours::backgroundTopLeft), QColor(colours::backgroundTopRight),
               QColor(colours::backgroundBottomRight), QColor(colours::backgroundBottomLeft));
  refresh();
  setPersistentDrawing(false);
}

void BackgroundWindow::showEvent(QShowEvent* event) {
  // No entry in task bars and pagers, whenever it comes back (a hidden window loses its states).
  if (!event->spontaneous()) markSkipTaskbar(*this);
  PictureArea::showEvent(event);
}

bool BackgroundWindow::eventFilter(QObject* watched, QEvent* event) {
  // Mapped (or uncovered): the window manager may have put it in front; the program goes back
  // over it. Only now, once the window manager knows the window, does restacking it count.
  if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) handFocusOn();
  return PictureArea::eventFilter(watched, event);
}

void BackgroundWindow::mousePressEvent(QMouseEvent* event) {
  // The window system may have raised the background on the click: the program goes back over it.
  handFocusOn();
  PictureArea::mousePressEvent(event);
}

void BackgroundWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) handFocusOn();
  PictureArea::changeEvent(event);
}

void BackgroundWindow::closeEvent(QCloseEvent* event) {
  if (event->spontaneous()) start_.unloadAllForms();
  PictureArea::closeEvent(event);
}

void BackgroundWindow::handFocusOn() {
  if (start_.isMinimized()) return;
  // The start window goes over the background first, then the screen over it, so that the
  // program stands over the background as a group; the background right under the start window.
  start_.raise();
  if (isVisible()) stackDirectlyBelow(*this, start_);
  for (QWidget* w : start_.screensOver()) {
    if (!w->isVisible()) continue;
    w->raise();
    w->activateWindow();
    return;
  }
  start_.activateWindow();
}

}  // namespace tessarin
