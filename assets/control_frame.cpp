// The thin border round a control: a 4-pixel groove drawn once as a box with rounded outer
// corners; its corners and edge tiles are the box's own pixels. The box's inside is white,
// like most of the controls it surrounds; a control covers that part.
#include <QPainter>

#include "asset_painters.h"
#include "design/template_regions.h"
#include "draw_kit.h"

namespace tessarin::assetgen {

void drawControlFramePieces(QImage& tpl) {
  using namespace regions::drawing;
  const QRectF box = QRectF(controlFrameBox);
  // Rings from the outside in: shadow line, light line, frame colour, dark inner line.
  const QRgb rings[] = {grooveDark, grooveLight, chrome, 0x7F98C2};
  QPainter p(&tpl);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(controlFrameBox, QColor(screenBackground));
  for (int i = 0; i < 4; ++i) p.fillPath(roundedRect(box.adjusted(i, i, -i, -i), 5.0 - i), QColor(rings[i]));
  p.fillRect(box.adjusted(4, 4, -4, -4), Qt::white);
}

}  // namespace tessarin::assetgen
