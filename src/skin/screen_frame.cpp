#include "skin/screen_frame.h"

#include <QWidget>
#include <cmath>

#include "platform/fonts.h"
#include "platform/picture_area.h"
#include "skin/template_picture.h"

namespace tessarin {

int roundEven(double value) { return static_cast<int>(std::nearbyint(value)); }

namespace {
struct TopPieces {
  QRect band, left, right;
};

TopPieces topPieces(FrameLook look, const QImage& t) {
  switch (look) {
    case FrameLook::Start:
      return {regions::startTopBand(), regions::startTopLeft(), regions::startTopRight(t)};
    case FrameLook::StartStage:
      return {regions::startStageTopBand(), regions::startStageTopLeft(), regions::startStageTopRight()};
    case FrameLook::Screen:
      break;
  }
  return {regions::screenTopBand(), regions::screenTopLeft(), regions::screenTopRight()};
}
}  // namespace

void paintFrame(PictureArea& screen, FrameLook look) {
  const QImage& t = templatePicture();
  const int w = screen.width();
  const int h = screen.height();
  const TopPieces top = topPieces(look, t);

  // Tiles go on while i < W / 10 as a real division, so the last one may stick out.
  for (int i = 0; i < (w + 9) / 10; ++i) {
    screen.copyFrom(t, top.band, QPoint(10 * i, 0));
    screen.copyFrom(t, regions::bottomBand(t), QPoint(10 * i, h - 20));
  }
  for (int i = 0; i < (h + 9) / 10; ++i) {
    screen.copyFrom(t, regions::leftBand(), QPoint(0, 10 * i));
    screen.copyFrom(t, regions::rightBand(t), QPoint(w - 20, 10 * i));
  }
  screen.copyFrom(t, top.left, QPoint(0, 0));
  screen.copyFrom(t, top.right, QPoint(w - 30, 0));
  screen.copyFrom(t, regions::bottomLeftCorner(t), QPoint(0, h - 40));
  screen.copyFrom(t, regions::bottomRightCorner(t), QPoint(w - 40, h - 40));
}

void paintScreenHeader(PictureArea& screen, const QString& subtitle) {
  const int w = screen.width();
  const int h = screen.height();
  screen.setFont(makeFont(Face::Arial, 15, true));
  screen.setTextColor(Qt::white);
  screen.drawTextLine(QRect(QPoint(211, 3), QPoint(w, h)), QStringLiteral("TESSARIN"), Qt::AlignLeft | Qt::AlignTop);
  screen.setTextColor(QColor(0x00, 0x00, 0x80));
  screen.drawTextLine(QRect(QPoint(210, 2), QPoint(w, h)), QStringLiteral("TESSARIN"), Qt::AlignLeft | Qt::AlignTop);

  screen.setFont(makeFont(Face::Arial, 12, true));
  screen.setTextColor(Qt::white);
  screen.drawTextLine(QRect(QPoint(0, 6), QPoint(w - 69, h)), subtitle, Qt::AlignRight | Qt::AlignTop);
  screen.setTextColor(QColor(0xFF, 0x00, 0x00));
  screen.drawTextLine(QRect(QPoint(0, 5), QPoint(w - 70, h)), subtitle, Qt::AlignRight | Qt::AlignTop);
}

void drawControlFrame(PictureArea& screen, const QWidget& control) {
  const QImage& t = templatePicture();
  const QRect c = control.geometry();
  const int l = c.x(), top = c.y(), cw = c.width(), ch = c.height();
  const bool wasPersistent = screen.persistentDrawing();
  screen.setPersistentDrawing(true);
  for (int i = 0; i < (cw + 3) / 4; ++i) {
    screen.copyFrom(t, QRect(562, 282, 4, 4), QPoint(l - 4 + 4 * i, top - 4));
    screen.copyFrom(t, QRect(562, 365, 4, 4), QPoint(l - 4 + 4 * i, top + ch));
  }
  for (int i = 0; i < (ch + 3) / 4; ++i) {
    screen.copyFrom(t, QRect(544, 303, 4, 4), QPoint(l - 4, top - 4 + 4 * i));
    screen.copyFrom(t, QRect(656, 303, 4, 4), QPoint(l + cw, top - 4 + 4 * i));
  }
  screen.copyFrom(t, QRect(544, 282, 10, 10), QPoint(l - 4, top - 4));
  screen.copyFrom(t, QRect(650, 282, 10, 10), QPoint(l + cw - 6, top - 4));
  screen.copyFrom(t, QRect(544, 359, 10, 10), QPoint(l - 4, top + ch - 6));
  screen.copyFrom(t, QRect(650, 359, 10, 10), QPoint(l + cw - 6, top + ch - 6));
  screen.refresh();
  screen.setPersistentDrawing(wasPersistent);
}

}  // namespace tessarin
