#pragma once
// The reference of the pixel tests: the template's whole 1280 x 800 drawing, with every piece at its
// place in it (regions::drawing), as the generator drew it before cutting the program's sheet.

#include <QImage>

#include "assets/asset_names.h"

namespace tessarin::testing {

// The drawing in the set of `scale` (1, or 2 with a device pixel ratio of 2), as 32-bit RGB.
inline const QImage& templateDrawing(int scale = 1) {
  static const QImage plain =
      QImage(QString::fromLatin1(assets::templateDrawing)).convertToFormat(QImage::Format_RGB32);
  static const QImage doubled = [] {
    QImage image = QImage(assets::scaledName(assets::templateDrawing, 2)).convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(2);
    return image;
  }();
  return scale == 1 ? plain : doubled;
}

}  // namespace tessarin::testing
