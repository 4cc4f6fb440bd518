#pragma once

#include <string>

namespace tessarin {

// The least screen the program needs, in its own (logical) pixels.
inline constexpr int kLeastScreenWidth = 1024;
inline constexpr int kLeastScreenHeight = 768;

// The scale factor to run at on a screen of deviceWidth x deviceHeight device pixels whose desktop
// asks for desktopScale (1.5 at 150 %): the desktop's own factor when the program fits at it;
// otherwise the largest factor below it, in steps of a quarter down to 1, at which the screen
// still holds the least screen; the desktop's own factor again when not even 1 does (the program
// then says the screen is too small).
double scaleThatFits(int deviceWidth, int deviceHeight, double desktopScale);

// The desktop's scale factor that an X desktop sets through its resources (the text of the root
// window's RESOURCE_MANAGER property): Xft.dpi / 96, 1 when the resource is missing or below 96.
double desktopScaleFromResources(const std::string& resources);

// On an X display, before the application object exists: when the desktop's scale factor makes
// the screen too small for the program but its device pixels hold it, asks the toolkit to run at
// scaleThatFits (through QT_SCALE_FACTOR). Leaves everything as it is when the user set a scale of
// their own, turned scaling off, or runs another window system.
void applyDesktopScaleFit();

}  // namespace tessarin
