#pragma once

class QIcon;
class QMessageBox;

namespace tessarin {

// Readies a message box for the desktop: fixed in size, with a title bar that offers no maximise
// or minimise button, the program's icon, and wide enough for its whole title in the title bar.
// Call before the box is shown.
void fitMessageBox(QMessageBox& box, const QIcon& icon);

// The least width, in pixels, at which a window shows the title in its title bar whole: the text
// in a bold face of the box's font, with room for the window manager's icon and close button.
int widthForTitle(const QMessageBox& box);

}  // namespace tessarin
