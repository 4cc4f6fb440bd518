/*
 * Shared helpers for the picture painters: font registration, blank images at a device pixel
 * ratio, copying and cutting between images of one scale, and painters for shadow, gradient,
 * gloss, rim and emblem. loadFonts must succeed before arialBold or tahomaBold is used, because
 * those build fonts from the family names it stores in the two file-level strings, which stay
 * empty until then. Each painting helper opens its own QPainter on the image it is given, so a
 * caller finishes these calls before opening a painter of its own on that image.
 */
#include "draw_kit.h"

#include <QFontDatabase>
#include <QLinearGradient>
#include <QPainter>
#include <QStringList>

namespace tessarin::assetgen {

namespace {
// The faces are read from Debian's font files directly, never through aliases.
constexpr char arialFile[] = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf";
constexpr char tahomaFile[] = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";
QString arialFamily;
QString tahomaFamily;

// Yields the first family the file registers, or sets `error` and returns an empty string when the
// file cannot be added or names no family; loadFonts tests for that empty string.
QString registerFont(const char* file, QString& error) {
  const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
  const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
  if (families.isEmpty()) {
    error = QStringLiteral("cannot load the font file %1").arg(QString::fromLatin1(file));
    return {};
  }
  return families.first();
}

// The pixel size is rounded to whole pixels, so 18.6 becomes 19.
QFont boldFont(const QString& family, qreal pixelSize) {
  QFont font(family);
  font.setPixelSize(qRound(pixelSize));
  font.setWeight(QFont::Bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}
}  // namespace

// Stops at the first failure, so `error` names the first file that cannot be loaded, and the
// second file is not tried.
bool loadFonts(QString& error) {
  arialFamily = registerFont(arialFile, error);
  if (arialFamily.isEmpty()) return false;
  tahomaFamily = registerFont(tahomaFile, error);
  return !tahomaFamily.isEmpty();
}

QFont arialBold(qreal pixelSize) { return boldFont(arialFamily, pixelSize); }
QFont tahomaBold(qreal pixelSize) { return boldFont(tahomaFamily, pixelSize); }

// The size is given in plain-set pixels and multiplied by `scale`; setting the device pixel ratio
// lets painters keep plain-set coordinates. At scale 2, 700 x 389 becomes 1400 x 778 device
// pixels.
QImage filledImage(int width, int height, QRgb colour, int scale) {
  QImage image(width * scale, height * scale, QImage::Format_RGB32);
  image.setDevicePixelRatio(scale);
  image.fill(QColor(colour));
  return image;
}

QImage transparentImage(int width, int height, int scale) {
  QImage image(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::transparent);
  return image;
}

int scaleOf(const QImage& image) { return qRound(image.devicePixelRatio()); }

namespace {
// Scales all four numbers, so (10, 5, 20, 4) at scale 2 becomes (20, 10, 40, 8).
QRect onDevice(QRect r, int scale) { return {r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale}; }
}  // namespace

// The target rectangle is in dst's plain-set pixels and the source rectangle in src's device
// pixels. Source composition replaces the destination, alpha included, instead of blending over
// it.
void copyRegion(QImage& dst, QPoint at, const QImage& src, QRect from) {
  QPainter p(&dst);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(QRect(at, from.size()), src, onDevice(from, scaleOf(src)));
}

QImage cutOut(const QImage& image, QRect from) {
  QImage piece = image.copy(onDevice(from, scaleOf(image)));
  piece.setDevicePixelRatio(image.devicePixelRatio());
  return piece;
}

QPainterPath roundedRect(const QRectF& rect, qreal radius) {
  QPainterPath path;
  path.addRoundedRect(rect, radius, radius);
  return path;
}

void fillVertical(QImage& image, const QPainterPath& path, QColor top, QColor bottom) {
  const QRectF box = path.boundingRect();
  QLinearGradient gradient(0, box.top(), 0, box.bottom());
  gradient.setColorAt(0, top);
  gradient.setColorAt(1, bottom);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillPath(path, gradient);
}

// The gradient and the clip both cover the upper `share` of the bounding box, and the opacity
// fades to a quarter of `alphaTop`. With share 0.5 and alphaTop 120 on a 40-pixel-high path, the
// upper 20 rows go from alpha 120 to 30.
void addGloss(QImage& image, const QPainterPath& path, qreal share, int alphaTop) {
  const QRectF box = path.boundingRect();
  QLinearGradient gradient(0, box.top(), 0, box.top() + box.height() * share);
  gradient.setColorAt(0, QColor(255, 255, 255, alphaTop));
  gradient.setColorAt(1, QColor(255, 255, 255, alphaTop / 4));
  QPainterPath upper;
  upper.addRect(QRectF(box.left(), box.top(), box.width(), box.height() * share));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillPath(path.intersected(upper), gradient);
}

// This is an unblurred fill of a shifted copy, so it must be drawn before the shape itself. The
// shape then hides all of it except the fringe on the side of the offset.
void dropShadow(QImage& image, const QPainterPath& path, QPointF offset, int alpha) {
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillPath(path.translated(offset), QColor(30, 60, 110, alpha));
}

// The inner line lies one pixel inside with a radius one smaller, so both lines stay parallel
// round the corners.
void drawRim(QImage& image, const QRectF& rect, qreal radius, QColor outline, QColor innerLight) {
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(outline, 1));
  p.drawPath(roundedRect(rect, radius));
  p.setPen(QPen(innerLight, 1));
  p.drawPath(roundedRect(rect.adjusted(1, 1, -1, -1), radius - 1));
}

// Every size is a fraction of `radius`. With radius 22, the blue disc is 18.92, the bar 2.86 high
// and 21.12 long, and the dots have radius 2.75 at 7.92 above and below the centre.
void drawEmblem(QImage& image, QPointF centre, qreal radius) {
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  const qreal r = radius;
  p.setBrush(QColor(10, 30, 70, 55));
  // A slightly larger translucent disc, shifted down by 7% of the radius, shows below the white
  // ring as its shadow.
  p.drawEllipse(centre + QPointF(0, r * 0.07), r * 1.02, r * 1.02);
  p.setBrush(QColor(Qt::white));
  p.drawEllipse(centre, r, r);
  const qreal disc = r * 0.86;
  QLinearGradient body(0, centre.y() - disc, 0, centre.y() + disc);
  body.setColorAt(0, QColor(deepBlueTop));
  body.setColorAt(1, QColor(deepBlueBottom));
  p.setBrush(body);
  p.drawEllipse(centre, disc, disc);
  QLinearGradient sheen(0, centre.y() - disc, 0, centre.y());
  sheen.setColorAt(0, QColor(255, 255, 255, 120));
  sheen.setColorAt(1, QColor(255, 255, 255, 10));
  p.setBrush(sheen);
  // The sheen ellipse reaches from near the disc's top down to the centre, so only the upper half
  // of the disc shines.
  p.drawEllipse(QRectF(centre.x() - disc * 0.78, centre.y() - disc * 0.95, disc * 1.56, disc * 0.95));
  p.setBrush(QColor(Qt::white));
  const qreal bar = r * 0.13;
  p.drawRoundedRect(QRectF(centre.x() - r * 0.48, centre.y() - bar / 2, r * 0.96, bar), bar / 2, bar / 2);
  const qreal dot = r * 0.125;
  p.drawEllipse(centre + QPointF(0, -r * 0.36), dot, dot);
  p.drawEllipse(centre + QPointF(0, r * 0.36), dot, dot);
}

}  // namespace tessarin::assetgen
