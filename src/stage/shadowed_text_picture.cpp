#include "stage/shadowed_text_picture.h"

#include <QByteArray>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "stage/shadowed_text.h"

namespace tessarin {

namespace {

// Bytes per pixel of an image format whose pixels are whole bytes.
qsizetype pixelBytes(const QImage& image) { return image.depth() / 8; }

// The background as one pixel of `image`'s format.
QImage plainPixel(QImage::Format format, const QColor& background) {
  QImage plain(1, 1, format);
  plain.fill(background);
  return plain;
}

// The smallest rectangle of `image` holding a pixel other than `plain`; empty when there is none.
// Whole rows are compared with a row of background at once; only a row with ink is looked into,
// and only beyond the box's left and right edges found so far.
QRect inkBox(const QImage& image, const QImage& plain) {
  const auto bytes = static_cast<size_t>(pixelBytes(image));
  const int width = image.width();
  const int height = image.height();
  const uchar* background = plain.constBits();
  QByteArray plainRow(static_cast<qsizetype>(bytes) * width, Qt::Uninitialized);
  for (int x = 0; x < width; ++x) std::memcpy(plainRow.data() + x * bytes, background, bytes);
  const auto isInk = [&](const uchar* row, int x) { return std::memcmp(row + x * bytes, background, bytes) != 0; };
  int left = width;
  int right = -1;
  int top = -1;
  int bottom = -1;
  for (int y = 0; y < height; ++y) {
    const uchar* row = image.constScanLine(y);
    if (std::memcmp(row, plainRow.constData(), static_cast<size_t>(plainRow.size())) == 0) continue;
    if (top < 0) top = y;
    bottom = y;
    for (int x = 0; x < left; ++x)
      if (isInk(row, x)) {
        left = x;
        break;
      }
    for (int x = width - 1; x > right; --x)
      if (isInk(row, x)) {
        right = x;
        break;
      }
  }
  if (top < 0) return {};
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

void ShadowedTextPicture::render(const QString& text, const Look& look) {
  text_ = text;
  look_ = look;
  rendered_ = true;
  deviceBox_ = QRect();
  image_ = QImage();
  if (text.isEmpty() || look.format == QImage::Format_Invalid) return;

  const qreal ratio = look.devicePixelRatio;
  const QFontMetrics metrics(look.font);
  const ShadowedTextPlace place = placeShadowedText(look.areaSize, metrics, text, text);
  // The lines' rectangles with room for glyphs that reach beyond their advance or line.
  const int margin = metrics.height() / 2;
  const QRect lines = (place.shadow | place.text).adjusted(-margin, -margin, margin, margin);
  const QRect areaDevice(QPoint(0, 0), (QSizeF(look.areaSize) * ratio).toSize());
  const QRect scratchBox =
      QRectF(QPointF(lines.topLeft()) * ratio, QSizeF(lines.size()) * ratio).toAlignedRect() & areaDevice;
  if (scratchBox.isEmpty()) return;

  QImage scratch(scratchBox.size(), look.format);
  scratch.setDevicePixelRatio(ratio);
  scratch.fill(look.background);
  {
    QPainter p(&scratch);
    p.translate(-QPointF(scratchBox.topLeft()) / ratio);
    p.setFont(look.font);
    drawShadowedText(p, place, text);
  }
  const QRect ink = inkBox(scratch, plainPixel(look.format, look.background));
  if (ink.isEmpty()) return;
  image_ = scratch.copy(ink);
  image_.setDevicePixelRatio(ratio);
  deviceBox_ = ink.translated(scratchBox.topLeft());
}

QRect ShadowedTextPicture::areaBox() const {
  if (deviceBox_.isEmpty()) return {};
  const qreal ratio = look_.devicePixelRatio;
  return QRectF(QPointF(deviceBox_.topLeft()) / ratio, QSizeF(deviceBox_.size()) / ratio).toAlignedRect();
}

void ShadowedTextPicture::drawInto(QImage& target) const {
  const QRect box = deviceBox_ & target.rect();
  if (box.isEmpty() || target.depth() != image_.depth() || target.depth() % 8 != 0) return;
  const qsizetype bytes = pixelBytes(target);
  for (int y = box.top(); y <= box.bottom(); ++y) {
    const uchar* from = image_.constScanLine(y - deviceBox_.top()) + (box.left() - deviceBox_.left()) * bytes;
    std::memcpy(target.scanLine(y) + box.left() * bytes, from, static_cast<size_t>(box.width() * bytes));
  }
}

void ShadowedTextPicture::eraseFrom(QImage& target) const {
  const QRect box = deviceBox_ & target.rect();
  if (box.isEmpty() || target.depth() % 8 != 0) return;
  const QImage plain = plainPixel(target.format(), look_.background);
  const qsizetype bytes = pixelBytes(target);
  for (int y = box.top(); y <= box.bottom(); ++y) {
    uchar* row = target.scanLine(y) + box.left() * bytes;
    for (int x = 0; x < box.width(); ++x) std::memcpy(row + x * bytes, plain.constBits(), static_cast<size_t>(bytes));
  }
}

}  // namespace tessarin
