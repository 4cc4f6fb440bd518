// The small pictures: the column marker, the check mark for a correct answer and the
// program icon.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "asset_names.h"
#include "asset_painters.h"
#include "draw_kit.h"

namespace tessarin::assetgen {

QImage drawMarker(int scale) {
  // A red arrow pointing down at the marked column, kept inside the middle 24 x 24
  // pixels so that the sunken border of the marker box leaves it whole.
  QImage image = transparentImage(assets::markerSize, assets::markerSize, scale);
  QPainterPath arrow;
  arrow.moveTo(12.5, 5.5);
  arrow.lineTo(19.5, 5.5);
  arrow.lineTo(19.5, 14.5);
  arrow.lineTo(25.5, 14.5);
  arrow.lineTo(16, 26);
  arrow.lineTo(6.5, 14.5);
  arrow.lineTo(12.5, 14.5);
  arrow.closeSubpath();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillPath(arrow.translated(1, 1), QColor(60, 20, 0, 70));
  QLinearGradient fill(0, 5, 0, 26);
  fill.setColorAt(0, QColor(0xF46A48));
  fill.setColorAt(1, QColor(0xB5200C));
  p.setBrush(fill);
  p.setPen(QPen(QColor(0x7A1407), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawPath(arrow);
  p.setPen(QPen(QColor(255, 255, 255, 120), 1));
  p.drawLine(QPointF(14, 7), QPointF(14, 15.5));
  return image;
}

QImage drawCheckMark(int scale) {
  QImage image = filledImage(assets::checkMarkSize, assets::checkMarkSize, 0xFFFFFF, scale);
  QPainterPath tick;
  tick.moveTo(4, 10.5);
  tick.lineTo(8, 14.5);
  tick.lineTo(16, 4.5);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.strokePath(tick, QPen(QColor(0x1C7A2B), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.strokePath(tick, QPen(QColor(0x34B247), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  return image;
}

QImage drawProgramIcon() { return drawProgramIconAt(assets::programIconSize); }

}  // namespace tessarin::assetgen
