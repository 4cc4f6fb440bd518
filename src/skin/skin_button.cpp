#include "skin/skin_button.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "design/colours.h"
#include "design/template_regions.h"
#include "platform/fonts.h"
#include "skin/hand_pointer.h"
#include "skin/skin_button_accessible.h"
#include "skin/template_picture.h"

namespace tessarin {

namespace {

// The template row of a look's bar and the colour of its caption.
struct LookPieces {
  int row;
  QColor captionColour;
};

LookPieces piecesOf(ButtonLook look) {
  switch (look) {
    case ButtonLook::Hover:
      return {regions::buttonHoverRow, QColor(colours::captionLit)};
    case ButtonLook::Pressed:
      return {regions::buttonPressedRow, QColor(colours::captionLit)};
    case ButtonLook::Normal:
      break;
  }
  return {regions::buttonNormalRow, QColor(colours::captionNormal)};
}

}  // namespace

void paintButton(SkinButton& button, ButtonLook look, const QString& caption) {
  using namespace regions;
  const LookPieces pieces = piecesOf(look);
  const QImage& source = templatePicture(button.devicePixelRatioF());
  const int w = button.width();
  const int h = button.height();

  // The tiles first, the last one cut off at the edge, then the caps over both ends.
  for (int i = 0; i < w / double(buttonTileWidth); ++i)
    button.copyFrom(source, QRect(buttonTileLeft, pieces.row, buttonTileWidth, buttonHeight),
                    QPoint(i * buttonTileWidth, 0));
  button.copyFrom(source, QRect(buttonLeft, pieces.row, buttonCapWidth, buttonHeight), QPoint(0, 0));
  button.copyFrom(source, QRect(buttonLeft + buttonWidth - buttonCapWidth, pieces.row, buttonCapWidth, buttonHeight),
                  QPoint(w - buttonCapWidth, 0));

  // A caption too wide for the space between the caps makes the font smaller for good; the
  // font never goes below 1 point.
  while (w - 20 < button.textWidth(caption) && button.fontPoints() - 1 >= 1)
    button.setFontPoints(button.fontPoints() - 1);

  button.setTextColor(pieces.captionColour);
  button.drawTextLine(QRect(0, 0, w, h), caption, Qt::AlignHCenter | Qt::AlignVCenter);
}

SkinButton::SkinButton(const QString& caption, QWidget* parent) : PictureArea(parent), caption_(caption) {
  setBackgroundColor(Qt::white);
  setFontPoints(kInitialFontPoints);
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::ArrowCursor);
  SkinButtonAccessible::install();
}

void SkinButton::setFontPoints(double points) {
  fontPoints_ = points;
  setFont(makeFont(Face::Tahoma, points, true));
}

void SkinButton::clearHoverFlag() {
  hoverFlag_ = 0;
  showPointer();
}

void SkinButton::paintNormalLook() {
  setPersistentDrawing(true);
  clear();
  paintButton(*this, ButtonLook::Normal, caption_);
  refresh();
  setPersistentDrawing(false);
}

bool SkinButton::holdsCapture() const { return QWidget::mouseGrabber() == this; }

void SkinButton::showPointer() {
  // Changed only when it differs: every move over the button comes through here.
  const Qt::CursorShape shown = cursor().shape();
  if (hoverFlag_ == 1 && shown != Qt::BitmapCursor)
    setCursor(handPointer());
  else if (hoverFlag_ == 0 && shown != Qt::ArrowCursor)
    setCursor(Qt::ArrowCursor);
}

void SkinButton::resizeEvent(QResizeEvent* event) {
  PictureArea::resizeEvent(event);
  paintNormalLook();
}

void SkinButton::mousePressEvent(QMouseEvent* event) {
  leftClick_.press(*event);
  if (hoverFlag_ == 1) paintButton(*this, ButtonLook::Pressed, caption_);
}

void SkinButton::mouseMoveEvent(QMouseEvent* event) {
  // The left column and the top row count as outside, the column x = W and the row y = H as
  // inside; while the button holds the capture, points beyond its edges arrive too.
  const QPointF p = event->position();
  const bool inside = p.x() > 0 && p.x() <= width() && p.y() > 0 && p.y() <= height();

  if (hoverFlag_ == 1 && !inside && holdsCapture()) paintButton(*this, ButtonLook::Normal, caption_);
  if (inside) {
    if (hoverFlag_ == 0) {
      paintButton(*this, event->buttons() == Qt::LeftButton ? ButtonLook::Pressed : ButtonLook::Hover, caption_);
      grabMouse();
    }
    hoverFlag_ = 1;
  } else if (holdsCapture()) {
    releaseMouse();
    hoverFlag_ = 0;
  }
  showPointer();
}

void SkinButton::mouseReleaseEvent(QMouseEvent* event) {
  if (leftClick_.release(*event, *this)) click();
}

void SkinButton::click() {
  if (hoverFlag_ == 0) return;
  // Whoever holds the capture loses it, as the pointer is about to be handed back.
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  press();
}

void SkinButton::press() {
  paintNormalLook();
  hoverFlag_ = 0;
  showPointer();
  emit clicked();  // last: the action may close the screen that owns the button
}

void SkinButton::focusInEvent(QFocusEvent* event) {
  PictureArea::focusInEvent(event);
  if (keyboardReachable_) update();
  emit gotFocus();
}

void SkinButton::focusOutEvent(QFocusEvent* event) {
  PictureArea::focusOutEvent(event);
  if (keyboardReachable_) update();
}

void SkinButton::setKeyboardReachable(bool reachable) {
  keyboardReachable_ = reachable;
  setFocusPolicy(reachable ? Qt::TabFocus : Qt::NoFocus);
}

void SkinButton::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (keyboardReachable_ && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
    press();
    return;
  }
  PictureArea::keyPressEvent(event);
}

void SkinButton::paintEvent(QPaintEvent* event) {
  PictureArea::paintEvent(event);
  if (!keyboardReachable_ || !hasFocus()) return;
  QPainter p(this);
  p.setPen(QPen(QColor(colours::captionNormal), 1, Qt::DotLine));
  p.drawRect(rect().adjusted(8, 6, -9, -7));
}

}  // namespace tessarin
