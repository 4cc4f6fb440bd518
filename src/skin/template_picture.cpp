#include "skin/template_picture.h"

#include <QResource>

#include "assets/asset_names.h"
#include "design/template_regions.h"

namespace tessarin {

namespace {
static_assert(assets::templateWidth == regions::sheetWidth && assets::templateHeight == regions::sheetHeight);

QImage loadPlain() {
  // The raw pixels are shown where they lie in the program's resources: no decoding, no copy.
  const QResource raw(QString::fromLatin1(assets::templatePixels));
  constexpr qsizetype kBytes = qsizetype(assets::templateWidth) * qsizetype(assets::templateHeight) * 4;
  if (raw.isValid() && raw.compressionAlgorithm() == QResource::NoCompression && raw.size() == kBytes)
    return QImage(raw.data(), assets::templateWidth, assets::templateHeight, qsizetype(assets::templateWidth) * 4,
                  QImage::Format_RGB32);
  return QImage(QString::fromLatin1(assets::templatePicture)).convertToFormat(QImage::Format_RGB32);
}

QImage loadDoubled() {
  // Compressed in the resources: on a screen of ratio 1 these pages are never read.
  QImage image = QImage(assets::scaledName(assets::templatePicture, 2)).convertToFormat(QImage::Format_RGB32);
  image.setDevicePixelRatio(2);
  return image;
}
}  // namespace

const QImage& templatePicture(qreal devicePixelRatio) {
  if (assets::pictureScale(devicePixelRatio) == 1) {
    static const QImage plain = loadPlain();
    return plain;
  }
  static const QImage doubled = loadDoubled();
  return doubled;
}

}  // namespace tessarin
