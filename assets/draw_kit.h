#pragma once
// The palette and small drawing helpers shared by the picture painters.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <QString>

#include "design/colours.h"

namespace tessarin::assetgen {

// The skin's palette.
inline constexpr QRgb screenBackground = colours::screen;  // every screen's background
inline constexpr QRgb chrome = colours::chrome;            // header and frame; also the clock's face
inline constexpr QRgb windowEdge = 0x6F8DBD;               // outermost line of a window
inline constexpr QRgb grooveDark = 0x8EA6CB;               // inner line of the groove round the content
inline constexpr QRgb grooveLight = 0xFAFCFF;              // outer line of that groove
inline constexpr QRgb navy = 0x12336B;
inline constexpr QRgb deepBlueTop = 0x4F8AD6;
inline constexpr QRgb deepBlueBottom = 0x173F82;

// Registers the two font files the pictures use; false (with a message) when one is missing.
bool loadFonts(QString& error);
// Liberation Sans Bold, the Arial-like face, at a size in pixels.
QFont arialBold(qreal pixelSize);
// DejaVu Sans Condensed Bold, the Tahoma-like face, at a size in pixels.
QFont tahomaBold(qreal pixelSize);

// Every picture is drawn in pixels of the plain set onto an image of `scale` device pixels a
// pixel (its device pixel ratio), so one painter draws both sets; sizes, points and rectangles
// below are in the plain set's pixels.

// An opaque image of the given size filled with one colour.
QImage filledImage(int width, int height, QRgb colour, int scale);
// A fully transparent image with alpha.
QImage transparentImage(int width, int height, int scale);
// The device pixels a pixel of `image`.
int scaleOf(const QImage& image);
// Copies the rectangle `from` of `src` to `at` in `dst`, device pixel for device pixel (both of
// one scale).
void copyRegion(QImage& dst, QPoint at, const QImage& src, QRect from);
// The rectangle `from` of `image` as an image of its own, of the same scale.
QImage cutOut(const QImage& image, QRect from);

// A rounded rectangle path.
QPainterPath roundedRect(const QRectF& rect, qreal radius);
// Fills `path` with a vertical gradient running from `top` at rect.top() to `bottom` at rect.bottom().
void fillVertical(QImage& image, const QPainterPath& path, QColor top, QColor bottom);
// A white-to-transparent sheen over the upper part of `path`: the usual glossy highlight.
void addGloss(QImage& image, const QPainterPath& path, qreal share, int alphaTop);
// A soft shadow of `path` moved by `offset`, in a dark blue of the given opacity.
void dropShadow(QImage& image, const QPainterPath& path, QPointF offset, int alpha);
// A one-pixel outline round a rounded rectangle with a light line just inside it.
void drawRim(QImage& image, const QRectF& rect, qreal radius, QColor outline, QColor innerLight);
// The program's emblem: a glossy deep-blue disc in a white ring, with a white division sign.
void drawEmblem(QImage& image, QPointF centre, qreal radius);

}  // namespace tessarin::assetgen
