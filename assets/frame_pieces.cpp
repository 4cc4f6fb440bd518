// Header and frame pieces. Each look is drawn once as a whole virtual window; the pieces
// are then cut out of that drawing, so tiles, corners and the pieces of the joined stage
// header fit together by construction. The header is plain from left to right and the
// side bands plain from top to bottom, so the 10-pixel tiles repeat without a seam.
#include <optional>

#include <QLinearGradient>
#include <QPainter>

#include "asset_painters.h"
#include "design/template_regions.h"
#include "draw_kit.h"

namespace tessarin::assetgen {

namespace {

constexpr int windowWidth = 1280;
constexpr int windowHeight = 800;
constexpr int side = 9;              // frame width at the sides and the bottom, groove included
constexpr qreal contentRadius = 10;  // rounded corners of the content area
constexpr int startHeaderRows = 40;  // first content row of the start look
constexpr int stageHeaderRows = 60;  // first content row under the joined header
constexpr int stripRows = 25;        // the start window's rows that stay visible over a screen

// A part of the frame that hangs down into the content area, with rounded joins (fillet)
// to the header above and rounded lower corners.
struct Tab {
  qreal left;
  qreal right;
  qreal bottom;
  qreal fillet;
  qreal radius;
};

// Outline of the content area, grown by `grow` pixels into the frame. Traced clockwise.
QPainterPath contentOutline(qreal top, qreal grow, const std::optional<Tab>& tab) {
  const qreal l = side - grow;
  const qreal t = top - grow;
  const qreal r = windowWidth - side + grow;
  const qreal b = windowHeight - side + grow;
  const qreal rad = contentRadius + grow;
  auto arc = [](QPainterPath& path, qreal cx, qreal cy, qreal radius, qreal start, qreal sweep) {
    path.arcTo(QRectF(cx - radius, cy - radius, 2 * radius, 2 * radius), start, sweep);
  };
  QPainterPath path;
  path.moveTo(l, t + rad);
  arc(path, l + rad, t + rad, rad, 180, -90);
  if (tab) {
    const qreal f = tab->fillet + grow;
    const qreal k = tab->radius - grow;
    path.lineTo(tab->left - tab->fillet, t);
    arc(path, tab->left - tab->fillet, top + tab->fillet, f, 90, -90);
    path.lineTo(tab->left + grow, tab->bottom - tab->radius);
    arc(path, tab->left + tab->radius, tab->bottom - tab->radius, k, 180, 90);
    path.lineTo(tab->right - tab->radius, tab->bottom - grow);
    arc(path, tab->right - tab->radius, tab->bottom - tab->radius, k, 270, 90);
    path.lineTo(tab->right - grow, top + tab->fillet);
    arc(path, tab->right + tab->fillet, top + tab->fillet, f, 180, -90);
  }
  path.lineTo(r - rad, t);
  arc(path, r - rad, t + rad, rad, 90, -90);
  path.lineTo(r, b - rad);
  arc(path, r - rad, b - rad, rad, 0, -90);
  path.lineTo(l + rad, b);
  arc(path, l + rad, b - rad, rad, 270, -90);
  path.closeSubpath();
  return path;
}

// A whole window of one look: light frame, a groove round the content area, the content
// in the screen background.
QImage renderWindow(int scale, int headerRows, const std::optional<Tab>& tab = std::nullopt) {
  QImage image = filledImage(windowWidth, windowHeight, chrome, scale);
  QPainter p(&image);
  // Bright at the top, settling to the frame colour; below the start window's strip the
  // header is within a shade of the clock face's colour.
  QLinearGradient light(0, 1, 0, 41);
  light.setColorAt(0, QColor(0xFFFFFF));
  light.setColorAt(0.18, QColor(0xEBF2FC));
  light.setColorAt(0.58, QColor(0xDAE7F9));
  light.setColorAt(1, QColor(chrome));
  p.fillRect(QRect(0, 0, windowWidth, windowHeight), light);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillPath(contentOutline(headerRows, 2, tab), QColor(grooveLight));
  p.fillPath(contentOutline(headerRows, 1, tab), QColor(grooveDark));
  p.fillPath(contentOutline(headerRows, 0, tab), QColor(screenBackground));
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(1, 1, 1, windowHeight - 2, QColor(0xF4F8FD));
  p.fillRect(windowWidth - 2, 1, 1, windowHeight - 2, QColor(0xBFD0E9));
  p.fillRect(1, windowHeight - 2, windowWidth - 2, 1, QColor(0xBFD0E9));
  // The outermost line, filled rather than stroked so it covers whole pixels at every scale.
  const QColor edge(windowEdge);
  p.fillRect(0, 0, windowWidth, 1, edge);
  p.fillRect(0, windowHeight - 1, windowWidth, 1, edge);
  p.fillRect(0, 0, 1, windowHeight, edge);
  p.fillRect(windowWidth - 1, 0, 1, windowHeight, edge);
  return image;
}

// The name plate at the left end of the joined stage header. It starts in the start
// window's strip and hangs below the header into the screen; "QUORVEL" on it stands on
// the baseline of the screen title "TESSARIN" to its right.
void drawNamePlate(QImage& image) {
  const QRectF plate(12.5, 5.5, 176, 82);
  const QPainterPath shape = roundedRect(plate, 12);
  dropShadow(image, shape, QPointF(0, 2), 60);
  fillVertical(image, shape, QColor(deepBlueTop), QColor(deepBlueBottom));
  addGloss(image, roundedRect(plate.adjusted(2, 2, -2, -2), 10), 0.45, 110);
  drawRim(image, plate, 12, QColor(0x0E2A5C), QColor(255, 255, 255, 90));
  drawEmblem(image, QPointF(46, 40), 22);
  QPainter text(&image);
  text.setRenderHint(QPainter::TextAntialiasing);
  text.setFont(arialBold(19));
  const qreal baseline = stripRows + 2 + 18;
  text.setPen(QColor(8, 24, 60, 160));
  text.drawText(QPointF(80, baseline + 1), QStringLiteral("QUORVEL"));
  text.setPen(QColor(Qt::white));
  text.drawText(QPointF(79, baseline), QStringLiteral("QUORVEL"));
}

// Pieces shared by every look: side and bottom bands and the bottom corners.
void copySharedPieces(QImage& tpl, const QImage& window) {
  using namespace regions::drawing;
  copyRegion(tpl, leftBand.topLeft(), window, QRect(0, 300, 20, 10));
  copyRegion(tpl, rightBand.topLeft(), window, QRect(windowWidth - 20, 300, 20, 10));
  copyRegion(tpl, bottomBand.topLeft(), window, QRect(600, windowHeight - 20, 10, 20));
  copyRegion(tpl, bottomLeftCorner.topLeft(), window, QRect(0, windowHeight - 40, 40, 40));
  copyRegion(tpl, bottomRightCorner.topLeft(), window, QRect(windowWidth - 40, windowHeight - 40, 40, 40));
}

}  // namespace

void drawFramePieces(QImage& tpl) {
  using namespace regions::drawing;
  QImage start = renderWindow(scaleOf(tpl), startHeaderRows);
  drawEmblem(start, QPointF(24, 20), 13);
  copyRegion(tpl, startTopBand.topLeft(), start, QRect(600, 0, 10, startTopBand.height()));
  copyRegion(tpl, startTopLeft.topLeft(), start, QRect(QPoint(0, 0), startTopLeft.size()));
  copyRegion(tpl, startTopRight.topLeft(), start,
             QRect(QPoint(windowWidth - startTopRight.width(), 0), startTopRight.size()));

  // The joined header: rows 0 to 24 belong to the start window's stage look, the rest to
  // a screen 25 pixels lower. Template rows 97 on hold this drawing from its row 0, so
  // the screen pieces from row 122 are its rows 25 on.
  QImage stage = renderWindow(scaleOf(tpl), stageHeaderRows);
  drawNamePlate(stage);
  const int rows = stageTopLeft.height();
  copyRegion(tpl, stageTopLeft.topLeft(), stage, QRect(0, 0, screenTopLeft.width(), rows));
  copyRegion(tpl, stageTopBand.topLeft(), stage, QRect(600, 0, 10, rows));
  copyRegion(tpl, stageTopRight.topLeft(), stage, QRect(windowWidth - 30, 0, 30, rows));
  static_assert(screenTopLeft.top() - stageTopLeft.top() == stripRows);
  static_assert(screenTopBand.top() - stageTopBand.top() == stripRows);
  static_assert(screenTopRight.top() - stageTopRight.top() == stripRows);
  static_assert(screenTopLeft.bottom() == stageTopLeft.bottom());

  copySharedPieces(tpl, stage);
}

void drawClockFrame(QImage& tpl) {
  using namespace regions::drawing;
  // Drawn for a 1280-pixel screen, where the frame spans x = 630 to 929 and screen rows
  // 26 to 82. The frame hangs from the header as a tab in the frame colour, the clock's
  // own face colour, so the clock area placed over its middle blends in.
  constexpr int left = 630;
  constexpr int width = 300;
  constexpr int top = stripRows + 26;
  const Tab tab{left + 8.0, left + width - 8.0, top + 57.0, 6, 10};
  const QImage window = renderWindow(scaleOf(tpl), stageHeaderRows, tab);
  copyRegion(tpl, clockLeftCap.topLeft(), window, QRect(left, top, 69, 57));
  copyRegion(tpl, clockMiddle.topLeft(), window, QRect(left + 150, top, 2, 57));
  copyRegion(tpl, clockRightCap.topLeft(), window, QRect(left + width - 69, top, 69, 57));
}

}  // namespace tessarin::assetgen
