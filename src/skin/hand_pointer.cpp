#include "skin/hand_pointer.h"

#include <QGuiApplication>

#include "assets/asset_names.h"
#include "skin/asset_picture.h"

namespace tessarin {

QCursor handPointer() {
  // One picture for the whole run: the window system keeps a pointer for every distinct picture
  // it is shown, so a fresh copy for every widget would pile up. Qt's X11 pointers take the hot
  // spot as a pixel of the picture as it is, so it is scaled with the picture's set.
  static const QCursor* const hand = [] {
    const QPixmap picture = assetPixmap(assets::handPointer, qApp->devicePixelRatio());
    const int scale = qRound(picture.devicePixelRatio());
    return new QCursor(picture, assets::handHotSpotX * scale, assets::handHotSpotY * scale);
  }();
  return *hand;
}

}  // namespace tessarin
