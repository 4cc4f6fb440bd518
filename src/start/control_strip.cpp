#include "start/control_strip.h"

#include <QMouseEvent>

#include "design/template_regions.h"
#include "skin/template_picture.h"

namespace tessarin {

namespace {
// Template column of each area's glyph; area 3 only ever shows its resting (greyed) glyph.
int glyphColumn(std::uint8_t area) {
  switch (area) {
    case ControlStrip::Background:
      return regions::glyphBackgroundColumn;
    case ControlStrip::Minimise:
      return regions::glyphMinimiseColumn;
    case ControlStrip::Maximise:
      return regions::glyphMaximiseColumn;
    case ControlStrip::Close:
      return regions::glyphCloseColumn;
    default:
      return -1;
  }
}
}  // namespace

ControlStrip::ControlStrip(QWidget* parent) : PictureArea(parent) {
  setBackgroundColor(Qt::white);
  setMouseTracking(true);
  setCursor(Qt::ArrowCursor);
  setFocusPolicy(Qt::NoFocus);
  resize(kWidth, kHeight);
  // For screen readers: the three working buttons, pressed as by a click on them.
  setAccessibleName(tr("Window controls"));
  setAccessibleRole(QAccessible::ToolBar);
  const auto part = [this](const QString& name, Area area, std::function<void()> ControlStrip::*action) {
    return AccessiblePart{name, QRect(regions::glyphWidth * (area - 1), 0, regions::glyphWidth, kHeight),
                          [this, action] {
                            if (this->*action) (this->*action)();
                          }};
  };
  setAccessibleParts({part(tr("Background"), Background, &ControlStrip::onToggleBackground),
                      part(tr("Minimise"), Minimise, &ControlStrip::onMinimise),
                      part(tr("Close"), Close, &ControlStrip::onClose)});
}

std::uint8_t ControlStrip::areaAt(int x) {
  if (x <= 0 || x > 68) return None;
  if (x <= 17) return Background;
  if (x <= 34) return Minimise;
  if (x <= 51) return None;  // the maximise button is inert and never lit
  return Close;
}

void ControlStrip::paintArea(std::uint8_t area, Row row) {
  const int column = glyphColumn(area);
  if (column < 0) return;
  copyFrom(templatePicture(devicePixelRatioF()), QRect(column, row, regions::glyphWidth, regions::glyphHeight),
           QPoint(regions::glyphWidth * (area - 1), 0));
}

void ControlStrip::paintResting() {
  setPersistentDrawing(true);
  for (std::uint8_t area : {Background, Minimise, Maximise, Close}) paintArea(area, Resting);
  refresh();
  setPersistentDrawing(false);
}

bool ControlStrip::holdsCapture() const { return QWidget::mouseGrabber() == this; }

void ControlStrip::releaseCapture() {
  if (holdsCapture()) releaseMouse();
}

void ControlStrip::mouseMoveEvent(QMouseEvent* event) { trackPointer(qRound(event->position().x()), event->buttons()); }

void ControlStrip::trackPointer(int x, Qt::MouseButtons buttons) {
  const std::uint8_t a = areaAt(x);
  if ((a != None && a != hoverArea_) || (a == None && holdsCapture())) paintArea(hoverArea_, Resting);
  if (a == None) {
    if (holdsCapture()) {
      releaseCapture();
      hoverArea_ = None;
    }
    return;
  }
  if (a == hoverArea_) return;
  paintArea(a, buttons == Qt::LeftButton ? Pressed : Hover);
  grabMouse();
  hoverArea_ = a;
}

void ControlStrip::mousePressEvent(QMouseEvent* event) {
  // Any button shows the pressed look; only the left button makes a click.
  leftClick_.press(*event);
  // A click where the pointer already was lights its area first: after a click the pointer
  // reports no move until it moves, and the next click there must count as well.
  if (hoverArea_ == None) trackPointer(qRound(event->position().x()), event->buttons());
  if (hoverArea_ != None) paintArea(hoverArea_, Pressed);
}

void ControlStrip::mouseReleaseEvent(QMouseEvent* event) {
  if (leftClick_.release(*event, *this)) click();
}

void ControlStrip::click() {
  releaseCapture();
  const std::uint8_t area = hoverArea_;
  switch (area) {
    case Background:
    case Minimise:
      if (area == Background && onToggleBackground) onToggleBackground();
      if (area == Minimise && onMinimise) onMinimise();
      setPersistentDrawing(true);
      paintArea(area, Resting);
      refresh();
      setPersistentDrawing(false);
      hoverArea_ = None;
      break;
    case Close:
      if (onClose) onClose();
      break;
    default:
      break;
  }
}

}  // namespace tessarin
