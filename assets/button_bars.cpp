// The owner-drawn button bars: one glossy rounded bar per look with a thin grey rim on the
// screen background. The ends hold the rounding; between them every column is the same, so
// the 10-pixel middle tile repeats without a seam.
#include <initializer_list>
#include <utility>

#include <QLinearGradient>
#include <QPainter>

#include "asset_painters.h"
#include "design/template_regions.h"
#include "draw_kit.h"

namespace tessarin::assetgen {

namespace {

using Stops = std::initializer_list<std::pair<qreal, QRgb>>;

void drawBar(QImage& tpl, int row, Stops stops) {
  using namespace regions::drawing;
  QPainter p(&tpl);
  p.fillRect(buttonLeft, row, buttonWidth, buttonHeight, QColor(screenBackground));
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF rim(buttonLeft + 0.5, row + 1.5, buttonWidth - 1, buttonHeight - 3);
  const QRectF inner = rim.adjusted(0.5, 0.5, -0.5, -0.5);
  QLinearGradient fill(0, inner.top(), 0, inner.bottom());
  for (const auto& [at, colour] : stops) fill.setColorAt(at, QColor(colour));
  p.setPen(QPen(QColor(0x8E98A4), 1));
  p.setBrush(fill);
  p.drawRoundedRect(rim, 10, 10);
  // A faint light line just inside the rim's upper half.
  p.setBrush(Qt::NoBrush);
  QLinearGradient shine(0, inner.top(), 0, inner.center().y());
  shine.setColorAt(0, QColor(255, 255, 255, 150));
  shine.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(QPen(QBrush(shine), 1));
  p.drawRoundedRect(rim.adjusted(1, 1, -1, -1), 9, 9);
}

}  // namespace

void drawButtonBars(QImage& tpl) {
  using namespace regions::drawing;
  // Normal: light at the top, deep blue at the bottom, with a glossy break at half height.
  drawBar(tpl, buttonNormalRow, {{0, 0xD8EAF4}, {0.47, 0xA9D0EA}, {0.53, 0x5FA5D1}, {1, 0x0868A2}});
  // Hover: pale olive-yellow.
  drawBar(tpl, buttonHoverRow, {{0, 0xF4F4E5}, {0.47, 0xE6E6C2}, {0.53, 0xCBCB88}, {1, 0xA2A350}});
  // Pressed: green at the top fading to nearly white at the bottom.
  drawBar(tpl, buttonPressedRow, {{0, 0x54945B}, {0.5, 0xA5CCA9}, {1, 0xF2F8F2}});
}

}  // namespace tessarin::assetgen
