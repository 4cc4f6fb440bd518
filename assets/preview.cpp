// Mock-ups of the start window and of a stage under the start window's strip, put together
// from the template the way the screens paint themselves, so the pictures can be judged in
// place. Only the generator's --preview option uses them.
#include <QDir>
#include <QFontMetrics>
#include <QPainter>

#include "asset_painters.h"
#include "design/template_regions.h"
#include "draw_kit.h"

namespace tessarin::assetgen {

namespace {

using namespace regions::drawing;

struct Look {
  QRect band;
  QRect topLeft;
  QRect topRight;
};

// Three template regions that set one screen's look: the band tiled along the top edge and the two
// top corners. Every other frame piece is the same on every screen.
QImage paintFrame(int w, int h, const QImage& tpl, const Look& look) {
  QImage screen = filledImage(w, h, screenBackground, scaleOf(tpl));
  QPainter p(&screen);
  // The bound is i < w / 10.0, so a width that is not a multiple of 10 still gets a last tile. For
  // example, w = 1285 runs i up to 128, with the last tile at x = 1280, clipped by the image.
  for (int i = 0; i < w / 10.0; ++i) {
    p.drawImage(QPoint(10 * i, 0), tpl, look.band);
    p.drawImage(QPoint(10 * i, h - 20), tpl, bottomBand);
  }
  for (int i = 0; i < h / 10.0; ++i) {
    p.drawImage(QPoint(0, 10 * i), tpl, leftBand);
    p.drawImage(QPoint(w - 20, 10 * i), tpl, rightBand);
  }
  // The corners are drawn after the bands so they cover the band ends. They are placed at fixed
  // offsets from the right and bottom edges.
  p.drawImage(QPoint(0, 0), tpl, look.topLeft);
  p.drawImage(QPoint(w - 30, 0), tpl, look.topRight);
  p.drawImage(QPoint(0, h - 40), tpl, bottomLeftCorner);
  p.drawImage(QPoint(w - 40, h - 40), tpl, bottomRightCorner);
  return screen;
}

// Draws a white box with a 4-pixel border outside it. The edge pieces are tiled from 4 pixels
// before the box's top-left, with top and left pieces at -4 and bottom and right pieces just past
// the box. The corners are drawn last, over the edge ends.
void controlFrame(QPainter& p, const QImage& tpl, QRect c) {
  p.fillRect(c, Qt::white);
  for (int i = 0; i < c.width() / 4.0; ++i) {
    p.drawImage(QPoint(c.left() - 4 + 4 * i, c.top() - 4), tpl, controlEdgeTop);
    p.drawImage(QPoint(c.left() - 4 + 4 * i, c.top() + c.height()), tpl, controlEdgeBottom);
  }
  for (int i = 0; i < c.height() / 4.0; ++i) {
    p.drawImage(QPoint(c.left() - 4, c.top() - 4 + 4 * i), tpl, controlEdgeLeft);
    p.drawImage(QPoint(c.left() + c.width(), c.top() - 4 + 4 * i), tpl, controlEdgeRight);
  }
  // The order must match controlCorners: top-left, top-right, bottom-left, bottom-right. For c =
  // QRect(265, 560, 750, 190), the top-right corner lands at (1009, 556) and the bottom-right at
  // (1009, 744).
  const QPoint at[4] = {{c.left() - 4, c.top() - 4},
                        {c.left() + c.width() - 6, c.top() - 4},
                        {c.left() - 4, c.top() + c.height() - 6},
                        {c.left() + c.width() - 6, c.top() + c.height() - 6}};
  for (int i = 0; i < 4; ++i)
    p.drawImage(at[i], tpl, QRect(controlCorners[i], QSize(controlCornerSize, controlCornerSize)));
}

// Tiles fifteen 10-pixel middles across 150 pixels, then lays the 20-pixel end caps over the first
// and last tiles at +0 and +130. The row picks the button state, and the caption is centred in the
// 150 x 50 box.
void button(QPainter& p, const QImage& tpl, QPoint at, int row, const QString& caption, QColor ink) {
  for (int i = 0; i < 15; ++i) p.drawImage(at + QPoint(10 * i, 0), tpl, QRect(90, row, 10, 50));
  p.drawImage(at, tpl, QRect(68, row, 20, 50));
  p.drawImage(at + QPoint(130, 0), tpl, QRect(228, row, 20, 50));
  p.setFont(tahomaBold(17));
  p.setPen(ink);
  p.drawText(QRect(at, QSize(150, 50)), Qt::AlignCenter, caption);
}

// The white copy is drawn first, offset down and right, so the ink copy sits on top and the white
// shows only at the lower-right edge.
void shadowed(QPainter& p, QRect box, int flags, const QString& text, QColor ink, int offset) {
  p.setPen(Qt::white);
  p.drawText(box.translated(offset, offset), flags, text);
  p.setPen(ink);
  p.drawText(box, flags, text);
}

// litArea counts from 1, so 0 leaves every glyph resting. For example, litArea 4 draws the close
// column from the given row at x = 1280 - 72 + 51 = 1259.
void strip(QPainter& p, const QImage& tpl, int w, int litArea, int row) {
  const int columns[4] = {glyphBackgroundColumn, glyphMinimiseColumn, glyphMaximiseColumn, glyphCloseColumn};
  for (int a = 0; a < 4; ++a) {
    const int r = a + 1 == litArea ? row : glyphRestingRow;
    p.drawImage(QPoint(w - 72 + 17 * a, 4), tpl, QRect(columns[a], r, glyphWidth, glyphHeight));
  }
  p.setFont(tahomaBold(12));
  const QString url = QStringLiteral("www.quorvel.example");
  // The address ends 20 pixels before the strip's first glyph. Its shadow is drawn one pixel right
  // and one lower, before the black text.
  const int x = w - 72 - QFontMetrics(p.font()).horizontalAdvance(url) - 20;
  p.setPen(QColor(colours::addressShadow));
  p.drawText(QPoint(x + 1, 17), url);
  p.setPen(Qt::black);
  p.drawText(QPoint(x, 16), url);
}

QImage startMock(const QImage& tpl) {
  const int w = 1280, h = 800;
  QImage s = paintFrame(w, h, tpl, {startTopBand, startTopLeft, startTopRight});
  QPainter p(&s);
  p.setFont(arialBold(37));
  shadowed(p, QRect(0, 45, w, h), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("QUORVEL TESSARIN"),
           QColor(colours::startTitle), 2);
  const int t = QFontMetrics(p.font()).height();
  // The logo's top follows the title's height t. If t were 43: qRound(800 - 342 - 43) = 415, (415
  // - 300) / 2 = 57.5, plus 43 + 80 gives 180.5, which rounds to 181. The banner sits 60 pixels
  // above it.
  const int logoTop = qRound((qRound(h - 342.0 - t) - 300) / 2.0 + t + 80);
  p.drawImage(QPoint(422, logoTop), tpl, logo);
  p.drawImage(QPoint(422, logoTop - 60), tpl, banner);
  controlFrame(p, tpl, QRect(265, 560, 750, 190));
  strip(p, tpl, w, 0, glyphRestingRow);
  return s;
}

// The start window's frame is painted 25 rows taller than the stage. The stage is then pasted at y
// = 25, so only the start window's top 25 rows, with its strip, show above it.
QImage stageMock(const QImage& tpl, int litArea, int litRow) {
  const int w = 1280, h = 775;
  QImage start = paintFrame(w, h + 25, tpl, {stageTopBand, stageTopLeft, stageTopRight});
  QImage s = paintFrame(w, h, tpl, {screenTopBand, screenTopLeft, screenTopRight});
  QPainter p(&s);
  p.setFont(arialBold(20));
  shadowed(p, QRect(210, 2, w, h), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("TESSARIN"),
           QColor(colours::headerTitle), 1);
  p.setFont(arialBold(16));
  shadowed(p, QRect(0, 5, w - 70, h), Qt::AlignRight | Qt::AlignTop, QStringLiteral("COMPETITION STAGE"),
           QColor(colours::headerSubtitle), 1);
  p.drawImage(QPoint(630, 26), tpl, clockLeftCap);
  for (int i = 0; i < 81; ++i) p.drawImage(QPoint(699 + 2 * i, 26), tpl, clockMiddle);
  p.drawImage(QPoint(861, 26), tpl, clockRightCap);
  p.fillRect(699, 0, 162, 81, QColor(chrome));
  p.setFont(tahomaBold(48));
  shadowed(p, QRect(699, 0, 162, 81).translated(-1, -1), Qt::AlignCenter, QStringLiteral("03:58"),
           QColor(colours::clockText), 2);
  controlFrame(p, tpl, QRect(290, 125, 700, 191));
  const QRect answer(376, 416, 528, 234);
  controlFrame(p, tpl, answer);
  // QRect::bottom() is top + height - 1, so bottom() + 1 - 50 = 600 aligns both buttons' bottoms
  // with the box. BACK starts at 196, ending 30 pixels left of the box. FINISH starts at 903 + 31
  // = 934.
  button(p, tpl, QPoint(answer.left() - 180, answer.bottom() + 1 - 50), buttonNormalRow, QStringLiteral("BACK"),
         Qt::black);
  button(p, tpl, QPoint(answer.right() + 31, answer.bottom() + 1 - 50), buttonHoverRow, QStringLiteral("FINISH"),
         QColor(colours::captionLit));
  // The painter on s is ended before s is drawn into start.
  p.end();
  QPainter q(&start);
  strip(q, tpl, w, litArea, litRow);
  q.drawImage(0, 25, s);
  return start;
}

}  // namespace

// Creates the folder and any parents first. The && chain stops at the first failed save, leaving
// the later previews unwritten. The stage previews light the fourth area in its hover row and the
// first area in its pressed row.
bool writePreviews(const QImage& tpl, const QString& dir) {
  const QDir out(dir);
  if (!out.mkpath(QStringLiteral("."))) return false;
  return startMock(tpl).save(out.filePath(QStringLiteral("preview-start.png"))) &&
         stageMock(tpl, 4, glyphHoverRow).save(out.filePath(QStringLiteral("preview-stage.png"))) &&
         stageMock(tpl, 1, glyphPressedRow).save(out.filePath(QStringLiteral("preview-stage-pressed.png")));
}

}  // namespace tessarin::assetgen
