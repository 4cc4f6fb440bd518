/*
 * Places and draws text with a white drop shadow. placeShadowedText computes both rectangles, and
 * drawShadowedText and paintShadowedText draw the shadow pass first so the text pass lands on top.
 */
#include "stage/shadowed_text.h"

#include <QFontMetrics>
#include <QPainter>

#include "design/colours.h"
#include "platform/picture_area.h"

namespace tessarin {

namespace {
constexpr Qt::Alignment kLine = Qt::AlignLeft | Qt::AlignTop;
}

ShadowedTextPlace placeShadowedText(const QSize& areaSize, const QFontMetrics& metrics, const QString& text,
                                    const QString& placedBy) {
  const int h = metrics.height();
  // Centring uses the width of placedBy, not of text, so any text keeps the same left edge. An
  // area 200 wide with placedBy 80 wide gives x = 60.
  const int x = (areaSize.width() - metrics.horizontalAdvance(placedBy)) / 2;
  const int y = (areaSize.height() - h) / 2;
  const int shownWidth = metrics.horizontalAdvance(text);
  return {QRect(x + 2, y + 2, shownWidth, h), QRect(x, y, shownWidth, h)};
}

void drawShadowedText(QPainter& painter, const ShadowedTextPlace& place, const QString& text) {
  const int flags = int(kLine | Qt::TextSingleLine);
  painter.setPen(Qt::white);
  painter.drawText(place.shadow, flags, text);
  painter.setPen(QColor(colours::clockText));
  painter.drawText(place.text, flags, text);
}

void paintShadowedText(PictureArea& area, const QString& text, const QString& placedBy) {
  area.clear();
  const ShadowedTextPlace place = placeShadowedText(area.size(), area.fontMetrics(), text, placedBy);
  area.setTextColor(Qt::white);
  area.drawTextLine(place.shadow, text, kLine);
  area.setTextColor(QColor(colours::clockText));
  area.drawTextLine(place.text, text, kLine);
}

}  // namespace tessarin
