#include "skin/template_picture.h"

#include <QResource>

#include "assets/asset_names.h"

namespace tessarin {

namespace {
QImage loadTemplate() {
  // The raw pixels are shown where they lie in the program's resources: no decoding, no copy.
  const QResource raw(QString::fromLatin1(assets::templatePixels));
  constexpr qsizetype kBytes = qsizetype(assets::templateWidth) * qsizetype(assets::templateHeight) * 4;
  if (raw.isValid() && raw.compressionAlgorithm() == QResource::NoCompression && raw.size() == kBytes)
    return QImage(raw.data(), assets::templateWidth, assets::templateHeight, qsizetype(assets::templateWidth) * 4,
                  QImage::Format_RGB32);
  return QImage(QString::fromLatin1(assets::templatePicture)).convertToFormat(QImage::Format_RGB32);
}
}  // namespace

const QImage& templatePicture() {
  static const QImage picture = loadTemplate();
  return picture;
}

}  // namespace tessarin
