#pragma once

#include <QFont>
#include <QString>

namespace tessarin {

// The three faces the screens ask for, served by fonts from Debian packages:
// Tahoma by DejaVu Sans Condensed, Arial by Liberation Sans, Verdana by DejaVu Sans.
enum class Face { Tahoma, Arial, Verdana };

// Registers the font files the program draws with. Call once after the application object
// exists; returns false when a file could not be registered (the program still runs, with
// whatever the system offers).
bool registerFonts();

// Pixel size of a point size at 96 dots per inch, the unit every size of the screens is given in.
int pointsToPixels(double points);

// A font of the face at a point size (96 DPI), set as a pixel size so that the layout holds
// whatever DPI the display reports.
QFont makeFont(Face face, double points, bool bold = false, bool underline = false);

// The family name that serves the face.
QString familyFor(Face face);

// The font itself when `text` fits in `width` pixels with it; otherwise the same font a pixel (or a
// quarter point) at a time smaller until it does (never below half its size). A longer text of another
// language then stays whole where the English one fits as it is.
QFont fittedFont(const QFont& font, const QString& text, int width);

}  // namespace tessarin
