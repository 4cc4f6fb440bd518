#include "platform/fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace tessarin {

namespace {
// The faces and weights the screens draw with: Tahoma regular and bold, Arial bold (the
// headers) and Verdana bold (the answer area), with the family each file offers.
struct FontFile {
  const char* path;
  const char* family;
  bool bold;
};
const FontFile kFontFiles[] = {
    {"/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf", "DejaVu Sans Condensed", false},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf", "DejaVu Sans Condensed", true},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "DejaVu Sans", true},
    {"/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf", "Liberation Sans", true},
};

// True when the system's fonts already offer the family in that weight, upright.
bool offered(const QStringList& families, const FontFile& file) {
  const QString family = QString::fromLatin1(file.family);
  if (!families.contains(family)) return false;
  const QStringList styles = QFontDatabase::styles(family);
  return std::any_of(styles.begin(), styles.end(), [&](const QString& style) {
    return QFontDatabase::bold(family, style) == file.bold && !QFontDatabase::italic(family, style);
  });
}
}  // namespace

bool registerFonts() {
  // Registering a file makes the font library read and index all of it (a twentieth of
  // start-up's work for these four), so only files the system does not already offer are registered.
  const QStringList families = QFontDatabase::families();
  bool all = true;
  for (const FontFile& file : kFontFiles) {
    if (offered(families, file)) continue;
    if (QFontDatabase::addApplicationFont(QString::fromLatin1(file.path)) < 0) all = false;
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

QFont fittedFont(const QFont& font, const QString& text, int width) {
  if (QFontMetrics(font).horizontalAdvance(text) <= width) return font;
  // The program's fonts are sized in pixels (see makeFont); others in points.
  QFont fitted = font;
  const bool pixels = font.pixelSize() > 0;
  const double size = pixels ? font.pixelSize() : font.pointSizeF();
  for (double smaller = size - (pixels ? 1 : 0.25); smaller >= size / 2; smaller -= pixels ? 1 : 0.25) {
    if (pixels)
      fitted.setPixelSize(static_cast<int>(smaller));
    else
      fitted.setPointSizeF(smaller);
    if (QFontMetrics(fitted).horizontalAdvance(text) <= width) break;
  }
  return fitted;
}

}  // namespace tessarin
