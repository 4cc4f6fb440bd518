#include "skin/hand_pointer.h"

#include <QPixmap>

#include "assets/asset_names.h"

namespace tessarin {

QCursor handPointer() {
  return QCursor(QPixmap(QString::fromLatin1(assets::handPointer)), assets::handHotSpotX, assets::handHotSpotY);
}

}  // namespace tessarin
