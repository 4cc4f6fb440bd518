// The start screen's pictures: the logo panel in the centre and the banner above it.
#include <QFontMetricsF>
#include <QPainter>

#include "asset_painters.h"
#include "design/template_regions.h"
#include "draw_kit.h"

namespace tessarin::assetgen {

namespace {

// Text centred on x at the given baseline, with a one-pixel light shadow below right.
void drawCentredText(QPainter& p, const QString& text, const QFont& font, qreal centreX, qreal baseline, QColor ink,
                     QColor shadow) {
  // The width is measured with the same font, letter spacing included. The shadow is drawn first
  // so the ink lies on top of it.
  p.setFont(font);
  const qreal width = QFontMetricsF(font).horizontalAdvance(text);
  const QPointF at(centreX - width / 2, baseline);
  p.setPen(shadow);
  p.drawText(at + QPointF(1, 1), text);
  p.setPen(ink);
  p.drawText(at, text);
}

}  // namespace

void drawLogo(QImage& tpl) {
  using regions::drawing::logo;
  QImage image = filledImage(logo.width(), logo.height(), screenBackground, scaleOf(tpl));
  // The half-pixel origin puts the rim's one-pixel lines on whole pixels. The 9 pixels taken off
  // each size leave room for the shadow's (1.5, 3) offset below and to the right.
  const QRectF panel(4.5, 2.5, logo.width() - 9, logo.height() - 9);
  dropShadow(image, roundedRect(panel, 20), QPointF(1.5, 3), 45);
  fillVertical(image, roundedRect(panel, 20), QColor(0xFFFFFF), QColor(0xD9E6F7));
  drawRim(image, panel, 20, QColor(0x8FA9D1), QColor(255, 255, 255, 200));
  const qreal centre = logo.width() / 2.0;
  drawEmblem(image, QPointF(centre, 88), 58);
  // This painter is opened only after the helpers above, because each of them opens its own
  // painter on `image`, and Qt allows only one active painter per device.
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  QFont name = arialBold(24);
  name.setLetterSpacing(QFont::AbsoluteSpacing, 9);
  // Absolute spacing of 9 also adds space after the last letter. Shifting the text right by half
  // of that, 4.5 pixels, centres the visible letters.
  drawCentredText(p, QStringLiteral("QUORVEL"), name, centre + 4.5, 184, QColor(0x3F6FB5), Qt::white);
  drawCentredText(p, QStringLiteral("TESSARIN"), arialBold(56), centre, 240, QColor(navy), Qt::white);
  p.setPen(QPen(QColor(0xA9BEDD), 1));
  // A y value of 254.5 puts the one-pixel line on a single pixel row.
  p.drawLine(QPointF(centre - 150, 254.5), QPointF(centre + 150, 254.5));
  drawCentredText(p, QStringLiteral("18 204 176 \u00F7 3 856 = 4 721"), tahomaBold(15), centre, 276, QColor(0x5D7BA8),
                  Qt::white);
  // Painting on `image` is finished here, before the image is read as the copy's source.
  p.end();
  copyRegion(tpl, logo.topLeft(), image, QRect(QPoint(0, 0), logo.size()));
}

void drawBanner(QImage& tpl) {
  using regions::drawing::banner;
  QImage image = filledImage(banner.width(), banner.height(), screenBackground, scaleOf(tpl));
  const QRectF ribbon(1.5, 3.5, banner.width() - 3, banner.height() - 8);
  const QPainterPath shape = roundedRect(ribbon, 18);
  dropShadow(image, shape, QPointF(0, 2), 50);
  fillVertical(image, shape, QColor(deepBlueTop), QColor(deepBlueBottom));
  addGloss(image, roundedRect(ribbon.adjusted(2, 2, -2, -2), 16), 0.5, 120);
  drawRim(image, ribbon, 18, QColor(0x0E2A5C), QColor(255, 255, 255, 170));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  QFont font = arialBold(17);
  font.setLetterSpacing(QFont::AbsoluteSpacing, 4);
  // The +2 is half of the 4-pixel spacing that follows the last letter, so the visible letters sit
  // centred.
  drawCentredText(p, QStringLiteral("MENTAL DIVISION DRILL"), font, banner.width() / 2.0 + 2, 28, Qt::white,
                  QColor(8, 24, 60, 150));
  p.end();
  copyRegion(tpl, banner.topLeft(), image, QRect(QPoint(0, 0), banner.size()));
}

}  // namespace tessarin::assetgen
