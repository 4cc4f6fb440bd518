/*
 * Paints a screen's frame, its header text and the borders around child controls by copying
 * rectangles of the template picture into a PictureArea. paintFrame picks the top pieces through
 * topPieces, tiles the bands in 10-pixel steps and lays the corner pieces over the band ends, so
 * the corners must come after the tiles. paintScreenHeader draws each text twice to give it a
 * shadow. drawControlFrame forces persistent drawing while it works and then gives back the
 * caller's setting.
 */
#include "skin/screen_frame.h"

#include <QWidget>

#include "design/colours.h"
#include "design/template_regions.h"
#include "platform/fonts.h"
#include "platform/picture_area.h"
#include "skin/template_picture.h"

namespace tessarin {

namespace {
struct TopPieces {
  QRect band, left, right;
};

// Start and StartStage have pieces of their own; Screen, and any value outside the enum, falls
// through to the screen pieces.
TopPieces topPieces(FrameLook look) {
  switch (look) {
    case FrameLook::Start:
      return {regions::startTopBand, regions::startTopLeft, regions::startTopRight};
    case FrameLook::StartStage:
      return {regions::stageTopBand, regions::stageTopLeft, regions::stageTopRight};
    case FrameLook::Screen:
      break;
  }
  return {regions::screenTopBand, regions::screenTopLeft, regions::screenTopRight};
}
}  // namespace

void paintFrame(PictureArea& screen, FrameLook look) {
  using namespace regions;
  const QImage& t = templatePicture(screen.devicePixelRatioF());
  const int w = screen.width();
  const int h = screen.height();
  const TopPieces top = topPieces(look);

  // Tiles go on while i < W / 10 as a real division, so the last one may stick out.
  for (int i = 0; i < (w + 9) / 10; ++i) {
    // For example, w = 1285 gives (1285 + 9) / 10 = 129 tiles, and the last one lies at x = 1280
    // and runs to 1290. The bottom band sits at h less its height so that it touches the bottom
    // edge.
    screen.copyFrom(t, top.band, QPoint(10 * i, 0));
    screen.copyFrom(t, bottomBand, QPoint(10 * i, h - bottomBand.height()));
  }
  // With h = 800 this makes exactly 80 tiles of 10 rows each.
  for (int i = 0; i < (h + 9) / 10; ++i) {
    screen.copyFrom(t, leftBand, QPoint(0, 10 * i));
    screen.copyFrom(t, rightBand, QPoint(w - rightBand.width(), 10 * i));
  }
  // The corners are copied after every tile so that they cover the band ends beneath them.
  screen.copyFrom(t, top.left, QPoint(0, 0));
  screen.copyFrom(t, top.right, QPoint(w - top.right.width(), 0));
  screen.copyFrom(t, bottomLeftCorner, QPoint(0, h - bottomLeftCorner.height()));
  screen.copyFrom(t, bottomRightCorner, QPoint(w - bottomRightCorner.width(), h - bottomRightCorner.height()));
}

void paintScreenHeader(PictureArea& screen, const QString& subtitle) {
  const int w = screen.width();
  const int h = screen.height();
  // The white copy goes first at (211, 3) and the coloured one over it at (210, 2), so the white
  // shows as a 1-pixel shadow to the lower right.
  screen.setFont(makeFont(Face::Arial, 15, true));
  screen.setTextColor(Qt::white);
  screen.drawTextLine(QRect(QPoint(211, 3), QPoint(w, h)), QStringLiteral("TESSARIN"), Qt::AlignLeft | Qt::AlignTop);
  screen.setTextColor(QColor(colours::headerTitle));
  screen.drawTextLine(QRect(QPoint(210, 2), QPoint(w, h)), QStringLiteral("TESSARIN"), Qt::AlignLeft | Qt::AlignTop);

  screen.setFont(makeFont(Face::Arial, 12, true));
  screen.setTextColor(Qt::white);
  // The subtitle is right-aligned 70 pixels short of the right edge, with the same 1-pixel white
  // shadow.
  screen.drawTextLine(QRect(QPoint(0, 6), QPoint(w - 69, h)), subtitle, Qt::AlignRight | Qt::AlignTop);
  screen.setTextColor(QColor(colours::headerSubtitle));
  screen.drawTextLine(QRect(QPoint(0, 5), QPoint(w - 70, h)), subtitle, Qt::AlignRight | Qt::AlignTop);
}

void drawControlFrame(PictureArea& screen, const QWidget& control) {
  const QImage& t = templatePicture(screen.devicePixelRatioF());
  const QRect c = control.geometry();
  const int l = c.x(), top = c.y(), cw = c.width(), ch = c.height();
  // The border goes into the persistent image so that repaints keep it; the caller's setting comes
  // back at the end.
  const bool wasPersistent = screen.persistentDrawing();
  screen.setPersistentDrawing(true);
  using namespace regions;
  // For example, cw = 100 gives 25 tiles covering x from l - 4 to l + 96; the top-right corner,
  // copied at l + 94, closes the gap that is left.
  for (int i = 0; i < (cw + 3) / 4; ++i) {
    screen.copyFrom(t, controlEdgeTop, QPoint(l - 4 + 4 * i, top - 4));
    screen.copyFrom(t, controlEdgeBottom, QPoint(l - 4 + 4 * i, top + ch));
  }
  for (int i = 0; i < (ch + 3) / 4; ++i) {
    screen.copyFrom(t, controlEdgeLeft, QPoint(l - 4, top - 4 + 4 * i));
    screen.copyFrom(t, controlEdgeRight, QPoint(l + cw, top - 4 + 4 * i));
  }
  // Corners: top left, top right, bottom left, bottom right.
  const QSize corner(controlCornerSize, controlCornerSize);
  const QPoint at[4] = {{l - 4, top - 4}, {l + cw - 6, top - 4}, {l - 4, top + ch - 6}, {l + cw - 6, top + ch - 6}};
  for (int i = 0; i < 4; ++i) screen.copyFrom(t, QRect(controlCorners[i], corner), at[i]);
  // The refresh shows the border before persistent drawing returns to the caller's setting.
  screen.refresh();
  screen.setPersistentDrawing(wasPersistent);
}

}  // namespace tessarin
