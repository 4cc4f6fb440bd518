#include "skin/asset_picture.h"

#include "assets/asset_names.h"

namespace tessarin {

QPixmap assetPixmap(const char* name, qreal devicePixelRatio) {
  const int scale = assets::pictureScale(devicePixelRatio);
  QPixmap picture(assets::scaledName(name, scale));
  picture.setDevicePixelRatio(scale);
  return picture;
}

}  // namespace tessarin
