#pragma once
// Names of the pictures that come with the program and facts about them.
// Every picture is drawn at build time and embedded as a Qt resource by the library
// tessarin_assets; linking that library is enough to open them by these names.

namespace tessarin::assets {

// The 1280 x 800 template all screens copy their frame, header, strip glyphs,
// clock frame, control borders and buttons from (24-bit, no alpha).
inline constexpr char templatePicture[] = ":/assets/template.png";
inline constexpr int templateWidth = 1280;
inline constexpr int templateHeight = 800;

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
