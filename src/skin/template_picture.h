#pragma once

#include <QImage>
#include <QRect>

namespace tessarin {

// The template picture every screen copies its frame, header, glyphs and buttons from.
// Loaded once from the program's resources; 1280 x 800 pixels.
const QImage& templatePicture();

// Regions of the template that several screens use, as (left, top, width, height).
// Those that hang off the right or bottom edge are given relative to the picture's size.
namespace regions {
QRect startTopBand();
QRect startTopLeft();
QRect startTopRight(const QImage& t);
QRect startStageTopBand();
QRect startStageTopLeft();
QRect startStageTopRight();
QRect screenTopBand();
QRect screenTopLeft();
QRect screenTopRight();
QRect bottomBand(const QImage& t);
QRect leftBand();
QRect rightBand(const QImage& t);
QRect bottomLeftCorner(const QImage& t);
QRect bottomRightCorner(const QImage& t);
QRect logo();
QRect banner();
}  // namespace regions

}  // namespace tessarin
