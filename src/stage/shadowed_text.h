#pragma once

#include <QRect>
#include <QString>

class QFontMetrics;
class QPainter;

namespace tessarin {

class PictureArea;

// Where the two passes of a shadowed text stand in an area: one line each, the text's own width
// wide, placed by the size of the text that decides the place.
struct ShadowedTextPlace {
  QRect shadow;  // white, 2 pixels right and down
  QRect text;    // #0B0367
};

// The place of `text` in an area of `areaSize`, centred by the size of `placedBy`.
ShadowedTextPlace placeShadowedText(const QSize& areaSize, const QFontMetrics& metrics, const QString& text,
                                    const QString& placedBy);

// Draws the two passes at `place` with the painter's font, on a transparent background.
void drawShadowedText(QPainter& painter, const ShadowedTextPlace& place, const QString& text);

// Clears the area and draws the text twice, a white shadow 2 pixels right and down, then the
// text in #0B0367, placed by the size of `placedBy` (the countdown and the clock digits).
void paintShadowedText(PictureArea& area, const QString& text, const QString& placedBy);

}  // namespace tessarin
