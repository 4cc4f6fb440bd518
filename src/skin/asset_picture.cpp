#include "skin/asset_picture.h"

#include <QImageReader>

#include "assets/asset_names.h"

namespace tessarin {

namespace {
// One of the program's PNG pictures, read by the toolkit's own PNG reader: named as PNG with
// guessing turned off, so that no image plugin (GIF, ICO, JPEG and the libraries behind them) is
// loaded to be asked whether it knows the file.
QPixmap readPng(const QString& path) {
  QImageReader reader(path, QByteArrayLiteral("png"));
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}
}  // namespace

QPixmap assetPixmap(const char* name, qreal devicePixelRatio) {
  const int scale = assets::pictureScale(devicePixelRatio);
  QPixmap picture = readPng(assets::scaledName(name, scale));
  picture.setDevicePixelRatio(scale);
  return picture;
}

QIcon programIcon() { return QIcon(readPng(QString::fromLatin1(assets::programIcon))); }

}  // namespace tessarin
