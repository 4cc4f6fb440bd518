// The pointing-hand mouse pointer: a white hand with a black outline, index finger up,
// on a transparent ground. The tip of the finger is the pointer's hot spot.
#include <QPainter>
#include <QPainterPath>

#include "asset_names.h"
#include "asset_painters.h"
#include "draw_kit.h"

namespace tessarin::assetgen {

namespace {

// A knuckle of a folded finger: a half circle over the span from x to x + 4.
void knuckle(QPainterPath& path, qreal x, qreal top) { path.arcTo(QRectF(x, top, 4, 4), 180, -180); }

QPainterPath handOutline() {
  QPainterPath path;
  path.moveTo(8.5, 4.5);
  path.arcTo(QRectF(8.5, 1.5, 5, 6), 180, -180);  // fingertip, top at (11, 1.5)
  path.lineTo(13.5, 13);
  knuckle(path, 13.5, 11);
  knuckle(path, 17.5, 12);
  knuckle(path, 21.5, 13.5);
  path.lineTo(25.5, 21);
  path.quadTo(25.5, 25.5, 22.5, 27.5);
  path.lineTo(22.5, 30.5);
  path.lineTo(10.5, 30.5);
  path.lineTo(10.5, 27.5);
  path.quadTo(8.5, 26, 6.5, 23);
  path.lineTo(3.2, 18.2);
  path.arcTo(QRectF(2.5, 14.5, 4, 4), 210, -200);  // thumb tip
  path.lineTo(8.5, 19);
  path.closeSubpath();
  return path;
}

}  // namespace

QImage drawHandPointer(int scale) {
  QImage image = transparentImage(assets::handSize, assets::handSize, scale);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPainterPath hand = handOutline();
  p.fillPath(hand.translated(1, 1), QColor(0, 0, 0, 60));  // soft shadow
  p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::white);
  p.drawPath(hand);
  // Creases between the folded fingers and the cuff's seam.
  p.setPen(QPen(QColor(90, 90, 90), 1));
  p.drawLine(QPointF(17.5, 14), QPointF(17.5, 17));
  p.drawLine(QPointF(21.5, 15), QPointF(21.5, 18));
  p.drawLine(QPointF(11, 27.5), QPointF(22, 27.5));
  return image;
}

}  // namespace tessarin::assetgen
