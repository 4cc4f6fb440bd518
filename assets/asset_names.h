#pragma once
// Names of the pictures that come with the program and facts about them.
// Every picture is drawn at build time and embedded as a Qt resource by the library
// tessarin_assets; linking that library is enough to open them by these names.
//
// The template, the pointer, the marker and the check mark are also drawn with two device
// pixels to a pixel, for screens with a device pixel ratio above 1: the same name with "@2x"
// before the extension (doubledName), twice as wide and high. The sizes below are in pixels
// of the plain set.
#include <QString>

namespace tessarin::assets {

// The scale of the picture set for a device pixel ratio: 1 up to a ratio of 1, otherwise 2 (a
// fractional ratio takes the next larger set, so no picture is ever enlarged; 2 is the largest).
constexpr int pictureScale(double devicePixelRatio) { return devicePixelRatio > 1.0 ? 2 : 1; }

// The name of a picture of the set drawn at `scale` (1 or 2): ":/assets/hand.png" at 2 is
// ":/assets/hand@2x.png".
inline QString scaledName(const char* name, int scale) {
  QString n = QString::fromLatin1(name);
  if (scale > 1) n.insert(n.lastIndexOf(QLatin1Char('.')), QStringLiteral("@%1x").arg(scale));
  return n;
}

// The template all screens copy their frame, header, strip glyphs, clock frame, control borders
// and buttons from (24-bit, no alpha): the sheet of the blocks of the template's drawing that hold
// those pieces (src/design/template_regions.h says where each lies).
inline constexpr char templatePicture[] = ":/assets/template.png";
inline constexpr int templateWidth = 700;
inline constexpr int templateHeight = 389;

// The whole 1280 x 800 drawing the sheet is cut from, with every piece at its place in it (also
// in both sets). Not part of the program: the library tessarin_template_drawing embeds it for
// the tests, which compare the screens with it.
inline constexpr char templateDrawing[] = ":/drawing/template.png";

// The template of the doubled set is only in PNG form: it is decoded when a screen first needs it
// and never on a screen of ratio 1.
// The same template as raw 32-bit RGB pixels (QImage::Format_RGB32, this machine's byte order,
// 4 bytes a pixel, rows without padding), stored uncompressed so it needs no decoding.
inline constexpr char templatePixels[] = ":/assets/template.rgb32";

// The 32 x 32 pointing-hand mouse pointer (with alpha).
inline constexpr char handPointer[] = ":/assets/hand.png";
inline constexpr int handSize = 32;
// The pointer's hot spot: the tip of the index finger, in the picture's pixels.
inline constexpr int handHotSpotX = 10;
inline constexpr int handHotSpotY = 1;

// The 32 x 32 marker shown in a set column marker (with alpha; its drawing keeps
// 4 pixels clear at every edge, so a box with a 2-pixel border shows all of it).
inline constexpr char markerImage[] = ":/assets/marker.png";
inline constexpr int markerSize = 32;

// The 20 x 20 green check mark on white shown for a correct answer.
inline constexpr char checkMark[] = ":/assets/check.png";
inline constexpr int checkMarkSize = 20;

// The 256 x 256 program icon (with alpha).
inline constexpr char programIcon[] = ":/assets/icon.png";
inline constexpr int programIconSize = 256;

// The sizes (square, in pixels) at which the generator also draws the icon for the desktop's
// icon theme, as themeicons/SIZE.png next to the other pictures; installed, not embedded.
inline constexpr int themeIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

}  // namespace tessarin::assets
