#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

#include <cstddef>
#include <vector>

namespace tessarin {

// The drawing operations of a picture area's persistent picture, kept in order so they can be
// played onto any painter: a picture kept as what was drawn costs a few bytes an operation
// instead of four bytes a pixel. The same three operations draw straight onto a painter too
// (copy, fill, text), so a recorded picture and a drawn one have the same pixels.
//
// Each operation keeps the size of the area it was drawn on: playing it back clips it there, as
// the area's edges clipped it when it was drawn.
//
// Copies of one piece laid edge to edge in a row or a column (a frame's bands) are kept as one
// run and played as one tiled fill: a painter call for each small piece costs more than its
// pixels, and the toolkit hands every tall piece drawn under a clip of several rectangles to
// helper threads.
class PaintRecord {
 public:
  // Plain copy of `sourceRect` (in the source's device pixels) to `target` (logical pixels).
  static void copy(QPainter& p, const QImage& source, const QRectF& sourceRect, const QRectF& target);
  static void fill(QPainter& p, const QRect& rect, const QColor& colour);
  static void text(QPainter& p, const QRect& rect, const QString& text, int flags, const QFont& font,
                   const QColor& colour);

  void recordCopy(QSize area, const QImage& source, const QRectF& sourceRect, const QRectF& target);
  void recordFill(QSize area, const QRect& rect, const QColor& colour);
  void recordText(QSize area, const QRect& rect, const QString& text, int flags, const QFont& font,
                  const QColor& colour);

  // Forgets every operation.
  void clear() { operations_.clear(); }
  // The area shrank: what lay beyond its new size is gone, as from an image cut to that size.
  void cutTo(QSize area);
  // Plays every operation, in order, within `clip` (logical pixels).
  void playOnto(QPainter& p, const QRect& clip) const;

  std::size_t size() const { return operations_.size(); }

 private:
  enum class Kind { Copy, Fill, Text };
  struct Operation {
    Kind kind;
    QSize area;
    QImage source;  // shares the source's pixels
    QRectF sourceRect;
    QRectF target;  // of a run: its first piece
    QColor colour;
    QFont font;
    QString text;
    int flags = 0;
    int count = 1;  // pieces in a run of copies
    QPointF step;   // from one piece of a run to the next
  };
  // Where an operation may draw (logical pixels); a line of text may reach past its rectangle.
  static QRectF reach(const Operation& op);
  // A copy taller than a slice is drawn a slice at a time: the toolkit hands a piece of more
  // than about a hundred rows, drawn under a clip of several rectangles (the screen around its
  // opaque controls), to helper threads, which costs more than such a copy.
  static constexpr int kSliceDeviceLines = 32;
  static void playCopy(QPainter& p, const Operation& op, const QRect& clip);
  // Adds the copy to a run it continues, when no later operation lies under it.
  bool extendRun(QSize area, const QImage& source, const QRectF& sourceRect, const QRectF& target);
  std::vector<Operation> operations_;
};

}  // namespace tessarin
