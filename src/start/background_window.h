#pragma once

#include <QColor>
#include <QImage>

#include "platform/picture_area.h"

namespace tessarin {

class StartWindow;

// Fills the image with a four-corner gradient split along the diagonal from the top-left to
// the bottom-right corner: inside each of the two triangles a pixel blends the triangle's
// corner colours by its barycentric weights.
void fillGradient(QImage& image, QColor topLeft, QColor topRight, QColor bottomRight, QColor bottomLeft);

// frmZFon: the full-screen dark gradient that can hide the desktop behind the program. It never
// keeps the focus: it does not take the keyboard from the window system, and whenever it is
// activated or clicked it brings the program's windows back over itself and hands the focus to
// the program's current screen. It has no entry in task bars, pagers or window switchers.
class BackgroundWindow : public PictureArea {
  Q_OBJECT
 public:
  explicit BackgroundWindow(StartWindow& start);

  // Gives the focus to the program's current screen (an open stage or results screen, else the
  // start window) and brings it in front of the background.
  void handFocusOn();

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The window manager's close ends the program, as the strip's close area does.
  void closeEvent(QCloseEvent* event) override;

 private:
  StartWindow& start_;
};

}  // namespace tessarin
