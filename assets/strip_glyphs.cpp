// The window control strip: four small rounded buttons on the header's own colours, one
// 17 x 15 glyph per button and look. The strip sits at header rows 4 to 18, where the start
// look and the start window's stage look have the same colours, so one set serves both.
#include <QLinearGradient>
#include <QPainter>

#include "asset_painters.h"
#include "design/template_regions.h"
#include "draw_kit.h"

namespace tessarin::assetgen {

namespace {

constexpr int stripTop = 4;  // the strip's row in the start window

enum class Symbol { Arrows, Bar, Cross, Frame };

struct Look {
  QRgb fillTop;
  QRgb fillBottom;
  QRgb border;
  QRgb ink;
  bool pressed;  // the symbol moves one pixel down and right
};

constexpr Look resting{0xFFFFFF, 0xD3E1F4, 0x8AA3CA, 0x2A4A7F, false};
constexpr Look hover{0xFFFFFF, 0xB9D8F7, 0x4A84C9, 0x0D3C8C, false};
constexpr Look pressed{0x86A9D8, 0xC9DBF2, 0x2F5E9C, 0x0B2E66, true};
constexpr Look closeHover{0xF29A90, 0xCE3B30, 0x9E2A22, 0xFFFFFF, false};
constexpr Look closePressed{0xB02C23, 0xDE6A60, 0x7E1E18, 0xFFFFFF, true};
constexpr Look inert{0xF3F4F6, 0xDADDE2, 0xB3B9C2, 0xA7AFBA, false};

void drawSymbol(QPainter& p, Symbol symbol, QColor ink) {
  p.setRenderHint(QPainter::Antialiasing, false);
  switch (symbol) {
    case Symbol::Arrows:  // an arrow up beside an arrow down
      p.fillRect(6, 3, 1, 9, ink);
      p.fillRect(5, 4, 3, 1, ink);
      p.fillRect(4, 5, 5, 1, ink);
      p.fillRect(10, 3, 1, 9, ink);
      p.fillRect(8, 9, 5, 1, ink);
      p.fillRect(9, 10, 3, 1, ink);
      break;
    case Symbol::Bar:
      p.fillRect(5, 9, 7, 2, ink);
      break;
    case Symbol::Cross:
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::FlatCap));
      p.drawLine(QPointF(5.2, 4.2), QPointF(11.8, 10.8));
      p.drawLine(QPointF(11.8, 4.2), QPointF(5.2, 10.8));
      break;
    case Symbol::Frame:
      p.fillRect(5, 4, 7, 2, ink);
      p.fillRect(5, 10, 7, 1, ink);
      p.fillRect(5, 4, 1, 7, ink);
      p.fillRect(11, 4, 1, 7, ink);
      break;
  }
}

void drawGlyph(QImage& tpl, int column, int row, Symbol symbol, const Look& look) {
  using namespace regions::drawing;
  const QImage header = cutOut(tpl, QRect(startTopBand.left(), stripTop, 10, glyphHeight));
  for (int x = 0; x < glyphWidth; x += 10)  // the header behind the button, tile by tile
    copyRegion(tpl, QPoint(column + x, row), header, QRect(0, 0, qMin(10, glyphWidth - x), glyphHeight));
  QPainter p(&tpl);
  p.setClipRect(column, row, glyphWidth, glyphHeight);
  p.translate(column, row);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF button(1.5, 0.5, 14, 14);
  QLinearGradient fill(0, 0, 0, glyphHeight);
  fill.setColorAt(0, QColor(look.fillTop));
  fill.setColorAt(1, QColor(look.fillBottom));
  p.setBrush(fill);
  p.setPen(QColor(look.border));
  p.drawRoundedRect(button, 3, 3);
  if (look.pressed) p.translate(1, 1);
  drawSymbol(p, symbol, QColor(look.ink));
}

}  // namespace

void drawStripGlyphs(QImage& tpl) {
  using namespace regions::drawing;
  struct Button {
    int column;
    Symbol symbol;
    Look hoverLook;
    Look pressedLook;
  };
  const Button buttons[] = {
      {glyphBackgroundColumn, Symbol::Arrows, hover, pressed},
      {glyphMinimiseColumn, Symbol::Bar, hover, pressed},
      {glyphCloseColumn, Symbol::Cross, closeHover, closePressed},
  };
  for (const Button& b : buttons) {
    drawGlyph(tpl, b.column, glyphRestingRow, b.symbol, resting);
    drawGlyph(tpl, b.column, glyphHoverRow, b.symbol, b.hoverLook);
    drawGlyph(tpl, b.column, glyphPressedRow, b.symbol, b.pressedLook);
  }
  drawGlyph(tpl, glyphMaximiseColumn, glyphRestingRow, Symbol::Frame, inert);
}

}  // namespace tessarin::assetgen
