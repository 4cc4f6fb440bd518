#include "platform/fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace tessarin {

namespace {
// The faces and weights the screens draw with: Tahoma regular and bold, Arial bold (the
// headers) and Verdana bold (the answer area). Each file costs start-up time, so no more.
const char* const kFontFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
};
}  // namespace

bool registerFonts() {
  bool all = true;
  for (const char* file : kFontFiles) {
    if (QFontDatabase::addApplicationFont(QString::fromLatin1(file)) < 0) all = false;
  }
  return all;
}

int pointsToPixels(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

QString familyFor(Face face) {
  switch (face) {
    case Face::Tahoma:
      return QStringLiteral("DejaVu Sans Condensed");
    case Face::Arial:
      return QStringLiteral("Liberation Sans");
    case Face::Verdana:
      return QStringLiteral("DejaVu Sans");
  }
  return {};
}

QFont makeFont(Face face, double points, bool bold, bool underline) {
  QFont font(familyFor(face));
  font.setPixelSize(std::max(1, pointsToPixels(points)));
  font.setBold(bold);
  font.setUnderline(underline);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

}  // namespace tessarin
