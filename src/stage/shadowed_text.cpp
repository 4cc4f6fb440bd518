#include "stage/shadowed_text.h"

#include "platform/picture_area.h"
#include "skin/colours.h"

namespace tessarin {

void paintShadowedText(PictureArea& area, const QString& text, const QString& placedBy) {
  area.clear();
  const int w = area.textWidth(placedBy);
  const int h = area.lineHeight();
  const int x = (area.width() - w) / 2;
  const int y = (area.height() - h) / 2;
  const int shownWidth = area.textWidth(text);
  area.setTextColor(Qt::white);
  area.drawTextLine(QRect(x + 2, y + 2, shownWidth, h), text, Qt::AlignLeft | Qt::AlignTop);
  area.setTextColor(QColor(colours::clockText));
  area.drawTextLine(QRect(x, y, shownWidth, h), text, Qt::AlignLeft | Qt::AlignTop);
}

}  // namespace tessarin
