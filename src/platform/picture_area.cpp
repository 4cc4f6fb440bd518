#include "platform/picture_area.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWindow>
#include <cstring>

#include "platform/accessible_factory.h"

namespace tessarin {

PictureArea::PictureArea(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  ensureImageSize();
  installPlatformAccessibility();
}

void PictureArea::setPersistentDrawing(bool on) { persistent_ = on; }

void PictureArea::setBackgroundColor(const QColor& colour) {
  // A new background colour clears the area, as it does on screen.
  if (colour != background_) image_.fill(colour);
  background_ = colour;
  QPalette pal = palette();
  pal.setColor(QPalette::Window, colour);
  setPalette(pal);
}

void PictureArea::ensureImageSize() {
  const QSize wanted = size().expandedTo(QSize(1, 1));
  if (image_.size() == wanted) return;
  QImage grown(wanted, QImage::Format_RGB32);
  grown.fill(background_);
  if (!image_.isNull()) {
    QPainter p(&grown);
    p.drawImage(0, 0, image_);
  }
  image_ = std::move(grown);
  passing_ = QImage();
}

void PictureArea::ensurePassingLayer() {
  if (passing_.size() != image_.size()) {
    passing_ = QImage(image_.size(), QImage::Format_ARGB32_Premultiplied);
    passing_.fill(Qt::transparent);
  }
}

QImage& PictureArea::drawingTarget() {
  ensureImageSize();  // a hidden widget gets its resize event only when it is shown
  if (persistent_) return image_;
  ensurePassingLayer();
  return passing_;
}

void PictureArea::markDrawn(const QRect& rect) {
  if (persistent_) return;  // persistent drawing shows at the next refresh
  update(rect);
}

void PictureArea::setDrawnText(const QString& text) {
  if (persistent_) drawnText_ = text;
}

void PictureArea::clear() {
  if (persistent_) drawnText_.clear();
  drawingTarget().fill(background_);
  markDrawn(rect());
}

namespace {
// A plain copy between two images of one 32-bit format at scale 1 is a copy of rows (a painter
// costs more to set up than most of the template's small pieces cost to copy). Like the painter,
// it takes the part of `sourceRect` that lies in the source and clips at the target's edges.
// False when the images do not allow it.
bool copyRows(QImage& target, const QImage& source, const QRect& sourceRect, const QPoint& dest) {
  if (source.format() != target.format() || target.depth() != 32 || source.devicePixelRatio() != 1.0 ||
      target.devicePixelRatio() != 1.0)
    return false;
  const QRect from = sourceRect & source.rect();
  const QPoint to = dest + (from.topLeft() - sourceRect.topLeft());
  const QRect into = QRect(to, from.size()) & target.rect();
  if (into.isEmpty()) return true;
  const QPoint origin = from.topLeft() + (into.topLeft() - to);
  constexpr qsizetype kPixel = 4;
  const auto bytes = static_cast<size_t>(into.width() * kPixel);
  for (int y = 0; y < into.height(); ++y) {
    const uchar* row = source.constScanLine(origin.y() + y) + origin.x() * kPixel;
    std::memcpy(target.scanLine(into.y() + y) + into.x() * kPixel, row, bytes);
  }
  return true;
}
}  // namespace

void PictureArea::copyFrom(const QImage& source, const QRect& sourceRect, const QPoint& dest) {
  QImage& target = drawingTarget();
  if (!copyRows(target, source, sourceRect, dest)) {
    QPainter p(&target);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(dest, source, sourceRect);
  }
  markDrawn(QRect(dest, sourceRect.size()));
}

void PictureArea::fillRect(const QRect& r, const QColor& colour) {
  {
    QPainter p(&drawingTarget());
    p.fillRect(r, colour);
  }
  markDrawn(r);
}

void PictureArea::drawTextLine(const QRect& r, const QString& text, Qt::Alignment alignment) {
  {
    QPainter p(&drawingTarget());
    p.setFont(font());
    p.setPen(textColour_);
    p.drawText(r, int(alignment | Qt::TextSingleLine), text);
  }
  if (persistent_) drawnText_ = text;
  markDrawn(r);
}

int PictureArea::textWidth(const QString& text) const { return fontMetrics().horizontalAdvance(text); }

int PictureArea::lineHeight() const { return fontMetrics().height(); }

void PictureArea::refresh() { refresh(rect()); }

void PictureArea::refresh(const QRect& changed) {
  if (passing_.isNull()) {
    update(changed);
  } else {
    passing_ = QImage();  // it may cover any part of the area
    update();
  }
  if (drawnText_ != announcedText_) {
    announcedText_ = drawnText_;
    // Nothing is built unless a screen reader (or another client) listens.
    if (QAccessible::isActive()) {
      QAccessibleValueChangeEvent valueChanged(this, drawnText_);
      QAccessible::updateAccessibility(&valueChanged);
    }
  }
}

void PictureArea::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(event->rect(), image_, event->rect());
  if (!passing_.isNull()) {
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.drawImage(event->rect(), passing_, event->rect());
  }
}

void PictureArea::dropPassingLooks() {
  if (passing_.isNull()) return;
  passing_ = QImage();
  update();
}

void PictureArea::showEvent(QShowEvent* event) {
  dropPassingLooks();
  if (QWindow* top = window()->windowHandle(); top && watchedWindow_ != top) {
    if (watchedWindow_) watchedWindow_->removeEventFilter(this);
    watchedWindow_ = top;
    top->installEventFilter(this);
  }
  QWidget::showEvent(event);
}

bool PictureArea::eventFilter(QObject* watched, QEvent* event) {
  // The window system asks the window to be drawn again (it was uncovered, restored, mapped):
  // what was drawn straight onto the screen is gone.
  if (watched == watchedWindow_ && event->type() == QEvent::Expose) dropPassingLooks();
  return QWidget::eventFilter(watched, event);
}

void PictureArea::resizeEvent(QResizeEvent* event) {
  ensureImageSize();
  QWidget::resizeEvent(event);
}

}  // namespace tessarin
