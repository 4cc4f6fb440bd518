// The program icon at the sizes of the desktop's icon theme, all drawn from the one emblem of
// the start screen's logo, so the menu, the task bar and the window show the same picture.
#include <QDir>
#include <cstdio>

#include "asset_names.h"
#include "asset_painters.h"
#include "draw_kit.h"

namespace tessarin::assetgen {

QImage drawProgramIconAt(int size) {
  QImage image = transparentImage(size, size, 1);
  const qreal half = size / 2.0;
  // The emblem's shadow falls a little below it; lifting the disc by 1/64 of the size keeps
  // shadow and ring inside the square at every size.
  drawEmblem(image, QPointF(half, half - size / 64.0), half * 0.9);
  return image;
}

bool writeThemeIcons(const QString& dir) {
  const QDir out(dir);
  if (!out.mkpath(QStringLiteral("."))) return false;
  for (const int size : assets::themeIconSizes) {
    const QString path = out.filePath(QStringLiteral("%1.png").arg(size));
    if (!drawProgramIconAt(size).convertToFormat(QImage::Format_ARGB32).save(path, "PNG")) {
      std::fprintf(stderr, "tessarin_assetgen: cannot write %s\n", qPrintable(path));
      return false;
    }
  }
  return true;
}

}  // namespace tessarin::assetgen
