#include "skin/hand_pointer.h"

#include <QPixmap>

#include "assets/asset_names.h"

namespace tessarin {

QCursor handPointer() {
  // One picture for the whole run: the window system keeps a pointer for every distinct picture
  // it is shown, so a fresh copy for every widget would pile up.
  static const QCursor* const hand =
      new QCursor(QPixmap(QString::fromLatin1(assets::handPointer)), assets::handHotSpotX, assets::handHotSpotY);
  return *hand;
}

}  // namespace tessarin
