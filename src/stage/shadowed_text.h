#pragma once

#include <QString>

namespace tessarin {

class PictureArea;

// Clears the area and draws the text twice, a white shadow 2 pixels right and down, then the
// text in #0B0367, placed by the size of `placedBy` (the countdown and the clock digits).
void paintShadowedText(PictureArea& area, const QString& text, const QString& placedBy);

}  // namespace tessarin
