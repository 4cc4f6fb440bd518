#pragma once

#include <QImage>

namespace tessarin {

// The template picture every screen copies its frame, header, glyphs and buttons from, in the
// picture set for a device pixel ratio (assets::pictureScale): up to a ratio of 1 the plain
// template, 1280 x 800 pixels; above it the doubled one, twice as many pixels each way, with a
// device pixel ratio of 2, so its pieces keep the same rectangles in logical pixels. Each set is
// loaded once, when it is first asked for. Where its pieces lie: template_regions.h.
const QImage& templatePicture(qreal devicePixelRatio = 1.0);

}  // namespace tessarin
