#include "platform/picture_area.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWindow>
#include <QtMath>
#include <cstring>

#include "platform/accessible_factory.h"
#include "platform/text_places.h"

namespace tessarin {

PictureArea::PictureArea(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  installPlatformAccessibility();
}

void PictureArea::setPersistentDrawing(bool on) { persistent_ = on; }

void PictureArea::setBackgroundColor(const QColor& colour) {
  // A new background colour clears the area, as it does on screen.
  if (colour != background_) {
    record_.clear();
    image_.fill(colour);
  }
  background_ = colour;
  QPalette pal = palette();
  pal.setColor(QPalette::Window, colour);
  setPalette(pal);
}

QSize PictureArea::deviceSize() const {
  // A pixel for every device pixel, so pictures and text keep their detail on a screen with more
  // device pixels than logical ones; drawing is in logical pixels.
  const qreal ratio = devicePixelRatioF();
  const QSize logical = size().expandedTo(QSize(1, 1));
  return {qCeil(logical.width() * ratio), qCeil(logical.height() * ratio)};
}

QImage PictureArea::recordedImage() const {
  QImage image(deviceSize(), QImage::Format_RGB32);
  image.setDevicePixelRatio(devicePixelRatioF());
  image.fill(background_);
  QPainter p(&image);
  record_.playOnto(p, QRect(QPoint(0, 0), size()));
  return image;
}

void PictureArea::keepAsPixels() {
  if (!image_.isNull()) return;
  image_ = recordedImage();
  record_.clear();
}

void PictureArea::ensureImageSize() {
  const qreal ratio = devicePixelRatioF();
  const QSize wanted = deviceSize();
  if (image_.size() == wanted && image_.devicePixelRatio() == ratio) return;
  QImage grown(wanted, QImage::Format_RGB32);
  grown.setDevicePixelRatio(ratio);
  grown.fill(background_);
  {
    QPainter p(&grown);
    p.drawImage(0, 0, image_);
  }
  image_ = std::move(grown);
  passing_ = QImage();
}

void PictureArea::ensurePassingLayer() {
  const QSize wanted = deviceSize();
  if (passing_.size() != wanted || passing_.devicePixelRatio() != devicePixelRatioF()) {
    passing_ = QImage(wanted, QImage::Format_ARGB32_Premultiplied);
    passing_.setDevicePixelRatio(devicePixelRatioF());
    passing_.fill(Qt::transparent);
  }
}

QImage& PictureArea::drawingTarget() {
  if (!persistent_) {
    ensurePassingLayer();
    return passing_;
  }
  // A caller that paints into the pixels themselves needs the picture as pixels from now on.
  keepAsPixels();
  ensureImageSize();  // a hidden widget gets its resize event only when it is shown
  return image_;
}

bool PictureArea::recording() {
  if (!persistent_ || !image_.isNull()) return false;
  // A picture drawn over and over without being cleared is kept as pixels instead: its
  // operations would pile up.
  if (record_.size() >= kMostRecorded) {
    keepAsPixels();
    return false;
  }
  return true;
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
  if (persistent_) TextPlaces::forget(*this);
  if (persistent_ && image_.isNull())
    record_.clear();
  else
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
  // sourceRect is in the source's logical pixels; a source with as many device pixels as the
  // area is copied pixel for pixel.
  const qreal scale = source.devicePixelRatio();
  const QRectF from(sourceRect.x() * scale, sourceRect.y() * scale, sourceRect.width() * scale,
                    sourceRect.height() * scale);
  const QRectF to(dest, sourceRect.size());
  if (recording()) {
    record_.recordCopy(size(), source, from, to);
  } else {
    QImage& target = drawingTarget();
    if (!copyRows(target, source, sourceRect, dest)) {
      QPainter p(&target);
      PaintRecord::copy(p, source, from, to);
    }
  }
  markDrawn(QRect(dest, sourceRect.size()));
}

void PictureArea::fillRect(const QRect& r, const QColor& colour) {
  if (recording()) {
    record_.recordFill(size(), r, colour);
  } else {
    QPainter p(&drawingTarget());
    PaintRecord::fill(p, r, colour);
  }
  markDrawn(r);
}

void PictureArea::drawTextLine(const QRect& r, const QString& text, Qt::Alignment alignment) {
  const int flags = int(alignment | Qt::TextSingleLine);
  if (recording()) {
    record_.recordText(size(), r, text, flags, font(), textColour_);
  } else {
    QPainter p(&drawingTarget());
    PaintRecord::text(p, r, text, flags, font(), textColour_);
  }
  if (persistent_) drawnText_ = text;
  TextPlaces::note(*this, r, flags, font(), text);
  markDrawn(r);
}

const QImage& PictureArea::persistentImage() const {
  if (!image_.isNull()) return image_;
  snapshot_ = recordedImage();
  return snapshot_;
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
  const QRect r = event->rect();
  QPainter p(this);
  if (image_.isNull()) {
    // The picture kept as drawing operations: the background, then every operation in order.
    p.fillRect(r, background_);
    record_.playOnto(p, r);
    p.setClipping(false);
  } else {
    ensureImageSize();  // the window may have moved to a screen of another pixel ratio
    const qreal ratio = image_.devicePixelRatio();
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QRectF(r), image_, QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
  }
  if (!passing_.isNull()) {
    const qreal ratio = passing_.devicePixelRatio();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.drawImage(QRectF(r), passing_, QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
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
  if (image_.isNull()) {
    record_.cutTo(event->size());
    passing_ = QImage();
  } else {
    ensureImageSize();
  }
  QWidget::resizeEvent(event);
}

}  // namespace tessarin
