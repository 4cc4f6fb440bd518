#include "platform/picture_area.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWindow>
#include <QtMath>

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
  // The image has a pixel for every device pixel, so pictures and text keep their detail on a
  // screen with more device pixels than logical ones; drawing into it is in logical pixels.
  const qreal ratio = devicePixelRatioF();
  const QSize logical = size().expandedTo(QSize(1, 1));
  const QSize wanted(qCeil(logical.width() * ratio), qCeil(logical.height() * ratio));
  if (image_.size() == wanted && image_.devicePixelRatio() == ratio) return;
  QImage grown(wanted, QImage::Format_RGB32);
  grown.setDevicePixelRatio(ratio);
  grown.fill(background_);
  if (!image_.isNull()) {
    QPainter p(&grown);
    p.drawImage(0, 0, image_);
  }
  image_ = std::move(grown);
  passing_ = QImage();
}

void PictureArea::ensurePassingLayer() {
  if (passing_.size() != image_.size() || passing_.devicePixelRatio() != image_.devicePixelRatio()) {
    passing_ = QImage(image_.size(), QImage::Format_ARGB32_Premultiplied);
    passing_.setDevicePixelRatio(image_.devicePixelRatio());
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

void PictureArea::clear() {
  if (persistent_) drawnText_.clear();
  drawingTarget().fill(background_);
  markDrawn(rect());
}

void PictureArea::copyFrom(const QImage& source, const QRect& sourceRect, const QPoint& dest) {
  {
    QPainter p(&drawingTarget());
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // sourceRect is in the source's logical pixels; a source with as many device pixels as
    // this image is copied pixel for pixel.
    const qreal scale = source.devicePixelRatio();
    p.drawImage(QRectF(dest, sourceRect.size()), source,
                QRectF(sourceRect.x() * scale, sourceRect.y() * scale, sourceRect.width() * scale,
                       sourceRect.height() * scale));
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

void PictureArea::refresh() {
  passing_ = QImage();
  update();
  if (drawnText_ != announcedText_) {
    announcedText_ = drawnText_;
    // Nothing is built unless a screen reader (or another client) listens.
    if (QAccessible::isActive()) {
      QAccessibleValueChangeEvent changed(this, drawnText_);
      QAccessible::updateAccessibility(&changed);
    }
  }
}

void PictureArea::paintEvent(QPaintEvent* event) {
  ensureImageSize();  // the window may have moved to a screen of another pixel ratio
  const QRect r = event->rect();
  const qreal ratio = image_.devicePixelRatio();
  const QRectF source(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio);
  QPainter p(this);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(QRectF(r), image_, source);
  if (!passing_.isNull()) {
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.drawImage(QRectF(r), passing_, source);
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
