#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

namespace tessarin {

// A shadowed text drawn once into a small picture of just the pixels it covers, so that showing
// another text costs two copies of a box instead of a repaint of the whole area.
//
// Inside its box the picture holds exactly what a full repaint of the area gives (cleared to the
// background, then the text's two passes, centred by its own size); outside the box a full
// repaint is plain background. Boxes and pictures are in device pixels of the area's image, at
// its device pixel ratio.
class ShadowedTextPicture {
 public:
  // What the picture depends on besides its text; another look needs a full repaint.
  struct Look {
    QSize areaSize;  // area pixels
    QFont font;
    QColor background;
    qreal devicePixelRatio = 1.0;
    QImage::Format format = QImage::Format_RGB32;
    bool operator==(const Look&) const = default;
  };

  // Draws `text` in `look`; an empty text gives an empty picture.
  void render(const QString& text, const Look& look);

  const QString& text() const { return text_; }
  const Look& look() const { return look_; }
  // True once something has been rendered.
  bool rendered() const { return rendered_; }
  // The pixels the text changes, in device pixels of the area's image (empty for no ink).
  QRect deviceBox() const { return deviceBox_; }
  // The same box in area pixels, rounded outwards: what must be shown again.
  QRect areaBox() const;
  const QImage& image() const { return image_; }

  // Copies the picture into the area's image at its box.
  void drawInto(QImage& target) const;
  // Fills the picture's box in the area's image with the background again.
  void eraseFrom(QImage& target) const;

 private:
  QString text_;
  Look look_;
  bool rendered_ = false;
  QRect deviceBox_;
  QImage image_;
};

}  // namespace tessarin
