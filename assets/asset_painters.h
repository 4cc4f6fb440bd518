#pragma once
// The painters of the build-time picture generator: each draws one kind of asset, either
// into its regions of the template or as a picture of its own.
#include <QImage>
#include <QString>

namespace tessarin::assetgen {

// The painters into the template draw at the template's own scale.
// Header and frame pieces of the three looks, side and bottom bands, bottom corners.
void drawFramePieces(QImage& tpl);
// The two caps and the middle slice of the stage clock's frame.
void drawClockFrame(QImage& tpl);
// The corners and edge tiles of the thin border round a control.
void drawControlFramePieces(QImage& tpl);
// The window control strip glyphs in their resting, hover and pressed rows.
void drawStripGlyphs(QImage& tpl);
// The normal, hover and pressed button bars.
void drawButtonBars(QImage& tpl);
// The start screen's centre picture and the one-line banner above it.
void drawLogo(QImage& tpl);
void drawBanner(QImage& tpl);

// The template's whole 1280 x 800 drawing (opaque, 24-bit), at `scale` device pixels a pixel.
QImage drawTemplate(int scale);
// The sheet the program keeps: the blocks of the drawing that hold the pieces it copies, at the
// drawing's scale (regions::sheetBlocks).
QImage cutSheet(const QImage& drawing);
// The small pictures at `scale` device pixels a pixel.
QImage drawHandPointer(int scale);
QImage drawMarker(int scale);
QImage drawCheckMark(int scale);
QImage drawProgramIcon();
// The program icon at `size` x `size` pixels (drawProgramIcon at the size of the embedded icon).
QImage drawProgramIconAt(int size);
// The icon at every size of assets::themeIconSizes, as SIZE.png files in `dir`.
bool writeThemeIcons(const QString& dir);

// Mock-ups of the screens put together from the template the way the screens do it,
// for a person to look at; written as PNG files into `dir`.
bool writePreviews(const QImage& tpl, const QString& dir);

}  // namespace tessarin::assetgen
