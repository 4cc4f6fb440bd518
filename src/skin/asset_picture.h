#pragma once

#include <QIcon>
#include <QPixmap>

namespace tessarin {

// One of the program's small pictures (the pointer, the marker, the check mark: their names in
// assets/asset_names.h) from the picture set for a device pixel ratio: the plain picture up to a
// ratio of 1, the doubled one above it. Its device pixel ratio is the set's scale, so it paints
// at its plain size in logical pixels, with every device pixel drawn.
QPixmap assetPixmap(const char* name, qreal devicePixelRatio);

// The program's window icon (256 x 256), read by the toolkit's own PNG reader alone.
QIcon programIcon();

}  // namespace tessarin
