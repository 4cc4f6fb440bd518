#pragma once

#include <string>

namespace tessarin {

// The window system the toolkit should use, given the user's explicit choice (the toolkit's
// platform variable, empty when unset) and the X display (empty when none is reachable). The
// program places its screens by position, which only X allows: with no choice of the user's and
// an X server at hand (as XWayland gives every mainstream Wayland session) the answer is "xcb";
// otherwise it is empty and the toolkit's own choice, or the user's, stands.
std::string chooseWindowSystem(const std::string& userChoice, const std::string& xDisplay);

// Applies chooseWindowSystem to this process's environment; call before the application object
// exists.
void applyWindowSystemChoice();

}  // namespace tessarin
