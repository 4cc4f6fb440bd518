/*
 * Records copies, fills and lines of text as operations and plays them back in order onto a
 * painter, through the same three static drawing calls used for direct drawing, so recorded and
 * directly drawn pixels match. recordCopy first tries extendRun, which folds a copy that continues
 * an edge-to-edge row or column of one piece into one of the last two operations. reach gives the
 * rectangle each operation may touch, so that a merged piece is never moved under later drawing.
 * playOnto sets the clip for each recorded area size, and playCopy draws a run as one tiled fill
 * or piece by piece, in horizontal slices when it is tall.
 */
#include "platform/paint_record.h"

#include <QBrush>
#include <QTransform>
#include <algorithm>

namespace tessarin {

void PaintRecord::copy(QPainter& p, const QImage& source, const QRectF& sourceRect, const QRectF& target) {
  // Source mode replaces the target's pixels, alpha included, instead of blending; the previous
  // mode is restored so later fills and text composite as before.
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
  if (extendRun(area, source, sourceRect, target)) return;
  // Fields in declaration order: no colour, font, text or flags, a count of 1 and a zero step.
  operations_.push_back({Kind::Copy, area, source, sourceRect, target, {}, {}, {}, 0, 1, {}});
}

QRectF PaintRecord::reach(const Operation& op) {
  switch (op.kind) {
    case Kind::Copy:
      // A run spans from its first piece to its last: a 10x4 target at (0,0) with step (10,0) and
      // count 3 reaches (0,0) to 30x4.
      return QRectF(op.target.topLeft(), op.target.size() + QSizeF(op.step.x(), op.step.y()) * (op.count - 1));
    case Kind::Fill:
      return op.target;
    case Kind::Text:
      break;
  }
  // Text may draw outside its rectangle, so it counts as reaching the whole area it was recorded
  // on.
  return QRectF(QPointF(0, 0), op.area);
}

bool PaintRecord::extendRun(QSize area, const QImage& source, const QRectF& sourceRect, const QRectF& target) {
  // The operations of two runs drawn in turn (a frame's top and bottom bands) are the last two.
  constexpr std::size_t kLookBack = 2;
  const std::size_t n = operations_.size();
  for (std::size_t back = 1; back <= kLookBack && back <= n; ++back) {
    Operation& run = operations_[n - back];
    if (run.kind != Kind::Copy || run.area != area || run.sourceRect != sourceRect ||
        run.target.size() != target.size() || run.source.cacheKey() != source.cacheKey())
      continue;
    // Only pieces wholly inside their source repeat as a tiled fill repeats them.
    if (!QRectF(source.rect()).contains(sourceRect)) continue;
    const QPointF offset = target.topLeft() - run.target.topLeft();
    QPointF step = run.step;
    // A second piece fixes the run's direction and must sit exactly one width to the right or one
    // height below the first; for 8x8 pieces at (0,0) and (8,0) the step becomes (8,0), and a
    // third must then be at step times count, (16,0).
    if (run.count == 1) {
      if (offset == QPointF(target.width(), 0) || offset == QPointF(0, target.height()))
        step = offset;
      else
        continue;
    } else if (offset != step * run.count) {
      continue;
    }
    // Drawn at the run's place instead of last, the piece must not cover what came after it.
    bool covered = false;
    // With a look-back of two, this checks at most the one operation recorded after the run.
    for (std::size_t later = n - back + 1; later < n; ++later)
      if (reach(operations_[later]).intersects(target)) covered = true;
    if (covered) continue;
    run.step = step;
    ++run.count;
    return true;
  }
  return false;
}

void PaintRecord::recordFill(QSize area, const QRect& rect, const QColor& colour) {
  operations_.push_back({Kind::Fill, area, {}, {}, QRectF(rect), colour, {}, {}, 0, 1, {}});
}

void PaintRecord::recordText(QSize area, const QRect& rect, const QString& text, int flags, const QFont& font,
                             const QColor& colour) {
  operations_.push_back({Kind::Text, area, {}, {}, QRectF(rect), colour, font, text, flags, 1, {}});
}

void PaintRecord::cutTo(QSize area) {
  for (Operation& op : operations_) op.area = op.area.boundedTo(area);
}

void PaintRecord::playCopy(QPainter& p, const Operation& op, const QRect& clip) {
  const QRectF whole = reach(op);
  // The run's whole reach limited to the area clip; an empty result means nothing of this run is
  // repainted.
  const QRect drawn = whole.toAlignedRect() & clip;
  if (drawn.isEmpty()) return;  // a repaint of another part of the area
  const qreal ratio = p.device() ? p.device()->devicePixelRatio() : 1.0;
  // A run whose pieces fall on whole device pixels, one source pixel to one device pixel, is
  // played as one tiled fill in device pixels; other pieces are copied one at a time.
  const QPointF at = op.target.topLeft() * ratio;
  const QPointF step = op.step * ratio;
  // For example, at ratio 2 a target at (5,3) maps to (10,6), a step of 8 maps to 16, and a 16x16
  // sourceRect matches an 8x8 target. At ratio 1.5 the target x of 5 maps to 7.5, which is not
  // whole, so the pieces are copied one at a time.
  const bool wholePixels = at == QPointF(at.toPoint()) && step == QPointF(step.toPoint()) &&
                           op.sourceRect.size() == op.target.size() * ratio;
  QBrush pieces;
  if (op.count > 1 && wholePixels) {
    // The tile is set to ratio 1 so the brush repeats one source pixel per device pixel, and the
    // translation anchors the pattern at the first piece so the tiles line up with the pieces.
    QImage tile = op.source.copy(op.sourceRect.toRect());
    tile.setDevicePixelRatio(1.0);
    pieces = QBrush(tile);
    pieces.setTransform(QTransform::fromTranslate(at.x(), at.y()));
  }
  const auto draw = [&](const QRect& part) {
    if (pieces.style() == Qt::TexturePattern) {
      const QTransform world = p.worldTransform();
      const QPainter::CompositionMode mode = p.compositionMode();
      // The world transform is replaced by a 1/ratio scale so the fill rectangle is given in
      // device pixels; the fill always covers the whole reach and the clip limits it to the
      // current slice.
      p.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
      p.setCompositionMode(QPainter::CompositionMode_Source);
      p.fillRect(QRectF(whole.topLeft() * ratio, whole.size() * ratio), pieces);
      p.setCompositionMode(mode);
      p.setWorldTransform(world);
      return;
    }
    for (int i = 0; i < op.count; ++i) {
      const QRectF piece = op.target.translated(op.step * i);
      if (piece.intersects(part)) copy(p, op.source, op.sourceRect, piece);
    }
  };
  // A slice in logical rows: 32 device lines at ratio 2 is 16 rows, and the max keeps it at least
  // 1 for very large ratios.
  const int slice = std::max(1, static_cast<int>(kSliceDeviceLines / ratio));
  if (drawn.height() <= slice) {
    draw(drawn);
    return;
  }
  for (int y = drawn.top(); y <= drawn.bottom(); y += slice) {
    // The last slice is cut short: for rows 0 to 39 with a slice of 16, the parts are rows 0–15,
    // 16–31 and 32–39.
    const QRect part(drawn.left(), y, drawn.width(), std::min(slice, drawn.bottom() + 1 - y));
    p.setClipRect(part);
    draw(part);
  }
  // Restores the area clip, because playOnto sets a clip only when the area size changes, and
  // later operations of this area would otherwise stay clipped to the last slice.
  p.setClipRect(clip);
}

void PaintRecord::playOnto(QPainter& p, const QRect& clip) const {
  QSize clipped;  // the area size the painter's clip was last set for
  QRect areaClip;
  for (const Operation& op : operations_) {
    // Consecutive operations recorded on areas of one size share a single setClipRect call.
    if (op.area != clipped) {
      areaClip = clip & QRect(QPoint(0, 0), op.area);
      p.setClipRect(areaClip);
      clipped = op.area;
    }
    switch (op.kind) {
      case Kind::Copy:
        playCopy(p, op, areaClip);
        break;
      case Kind::Fill:
        // Fills wholly outside the clip are skipped; text has no such test because it may reach
        // past its rectangle.
        if (op.target.toRect().intersects(areaClip)) fill(p, op.target.toRect(), op.colour);
        break;
      case Kind::Text:
        text(p, op.target.toRect(), op.text, op.flags, op.font, op.colour);
        break;
    }
  }
}

}  // namespace tessarin
