#include "skin/template_picture.h"

#include <QResource>

#include "assets/asset_names.h"

namespace tessarin {

namespace {
QImage loadTemplate() {
  // The raw pixels are shown where they lie in the program's resources: no decoding, no copy.
  const QResource raw(QString::fromLatin1(assets::templatePixels));
  constexpr qsizetype kBytes = qsizetype(assets::templateWidth) * assets::templateHeight * 4;
  if (raw.isValid() && raw.compressionAlgorithm() == QResource::NoCompression && raw.size() == kBytes)
    return QImage(raw.data(), assets::templateWidth, assets::templateHeight, assets::templateWidth * 4,
                  QImage::Format_RGB32);
  return QImage(QString::fromLatin1(assets::templatePicture)).convertToFormat(QImage::Format_RGB32);
}
}  // namespace

const QImage& templatePicture() {
  static const QImage picture = loadTemplate();
  return picture;
}

namespace regions {
QRect startTopBand() { return {220, 0, 10, 97}; }
QRect startTopLeft() { return {0, 0, 50, 50}; }
QRect startTopRight(const QImage& t) { return {t.width() - 30, 0, 30, 60}; }
QRect startStageTopBand() { return {400, 97, 10, 97}; }
QRect startStageTopLeft() { return {195, 97, 195, 97}; }
QRect startStageTopRight() { return {422, 97, 30, 97}; }
QRect screenTopBand() { return {400, 122, 10, 35}; }
QRect screenTopLeft() { return {195, 122, 200, 72}; }
QRect screenTopRight() { return {422, 122, 30, 46}; }
QRect bottomBand(const QImage& t) { return {50, t.height() - 20, 10, 20}; }
QRect leftBand() { return {0, 260, 20, 10}; }
QRect rightBand(const QImage& t) { return {t.width() - 20, 260, 20, 10}; }
QRect bottomLeftCorner(const QImage& t) { return {0, t.height() - 40, 40, 40}; }
QRect bottomRightCorner(const QImage& t) { return {t.width() - 40, t.height() - 40, 40, 40}; }
QRect logo() { return {68, 241, 435, 300}; }
QRect banner() { return {728, 241, 436, 45}; }
}  // namespace regions

}  // namespace tessarin
