#pragma once

namespace tessarin {

// Lets screen readers see the program's self-drawn widgets: installs, once per process, the
// factory that gives a PictureArea and a CellGrid their accessible interfaces. Their constructors
// call it, so every program that uses them has it.
void installPlatformAccessibility();

}  // namespace tessarin
