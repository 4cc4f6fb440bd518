#include "platform/paint_record.h"

namespace tessarin {

void PaintRecord::copy(QPainter& p, const QImage& source, const QRectF& sourceRect, const QRectF& target) {
  const QPainter::CompositionMode mode = p.compositionMode();
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(target, source, sourceRect);
  p.setCompositionMode(mode);
}

void PaintRecord::fill(QPainter& p, const QRect& rect, const QColor& colour) { p.fillRect(rect, colour); }

void PaintRecord::text(QPainter& p, const QRect& rect, const QString& text, int flags, const QFont& font,
                       const QColor& colour) {
  p.setFont(font);
  p.setPen(colour);
  p.drawText(rect, flags, text);
}

void PaintRecord::recordCopy(QSize area, const QImage& source, const QRectF& sourceRect, const QRectF& target) {
  operations_.push_back({Kind::Copy, area, source, sourceRect, target, {}, {}, {}, 0});
}

void PaintRecord::recordFill(QSize area, const QRect& rect, const QColor& colour) {
  operations_.push_back({Kind::Fill, area, {}, {}, QRectF(rect), colour, {}, {}, 0});
}

void PaintRecord::recordText(QSize area, const QRect& rect, const QString& text, int flags, const QFont& font,
                             const QColor& colour) {
  operations_.push_back({Kind::Text, area, {}, {}, QRectF(rect), colour, font, text, flags});
}

void PaintRecord::cutTo(QSize area) {
  for (Operation& op : operations_) op.area = op.area.boundedTo(area);
}

void PaintRecord::playOnto(QPainter& p, const QRect& clip) const {
  QSize clipped;  // the area size the painter's clip was last set for
  for (const Operation& op : operations_) {
    if (op.area != clipped) {
      p.setClipRect(clip & QRect(QPoint(0, 0), op.area));
      clipped = op.area;
    }
    switch (op.kind) {
      case Kind::Copy:
        copy(p, op.source, op.sourceRect, op.target);
        break;
      case Kind::Fill:
        fill(p, op.target.toRect(), op.colour);
        break;
      case Kind::Text:
        text(p, op.target.toRect(), op.text, op.flags, op.font, op.colour);
        break;
    }
  }
}

}  // namespace tessarin
