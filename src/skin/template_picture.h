#pragma once

#include <QImage>

namespace tessarin {

// The template picture every screen copies its frame, header, glyphs and buttons from.
// Loaded once from the program's resources; 1280 x 800 pixels. Where its pieces lie: template_regions.h.
const QImage& templatePicture();

}  // namespace tessarin
