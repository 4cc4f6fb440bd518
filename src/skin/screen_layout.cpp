/*
 * Places the controls of the stage and results screens from the screen's current size and the grid
 * sizes fixed at set-up, and paints the clock frame into the stage screen. Later controls are
 * placed from the geometry() read back from earlier ones, so the order of the steps matters. Both
 * layouts end the same way: refresh, persistent drawing off, then drawControlFrame around the
 * framed controls.
 */
#include "skin/screen_layout.h"

#include <QWidget>

#include "design/template_regions.h"
#include "engine/number_format.h"
#include "platform/fonts.h"
#include "platform/picture_area.h"
#include "skin/screen_frame.h"
#include "skin/template_picture.h"

namespace tessarin {

void layOutStageScreen(const StageLayout& l) {
  PictureArea& screen = *l.screen;
  const QImage& t = templatePicture(screen.devicePixelRatioF());
  const double w = screen.width();
  const double h = screen.height();
  // The clock frame and picTime both use this rounded width, so they share a centre.
  const int wr = roundEven(w);

  // The clock frame: 300 pixels wide, centred 140 pixels right of the screen's centre; 81
  // middle slices between the caps.
  using regions::clockLeftCap, regions::clockMiddle, regions::clockRightCap;
  // With wr = 1280, x0 = 490 + 140 = 630, so the 300-pixel frame is centred at 780.
  const double x0 = (wr - 300) / 2.0 + 140;
  const int middle = 81 * clockMiddle.width();
  screen.copyFrom(t, clockLeftCap, QPoint(roundEven(x0), 26));
  for (int i = 0; i < 81; ++i)
    screen.copyFrom(t, clockMiddle, QPoint(roundEven(x0 + clockLeftCap.width() + clockMiddle.width() * i), 26));
  // The right cap starts after the left cap and the 81 middle slices.
  screen.copyFrom(t, clockRightCap, QPoint(roundEven(x0 + clockLeftCap.width() + middle), 26));

  // With wr = 1280 this gives 559 + 140 = 699; its centre is 699 + 81 = 780, the clock frame's
  // centre.
  l.picTime->setGeometry(roundEven((wr - 162) / 2.0 + 140), 0, 162, 81);

  // The list, the gap and the answer area form one block, centred vertically.
  const int listLeft = roundEven((w - l.listGridWidth) / 2);
  // The block's height is the list's 191, the 100-pixel gap and the answer area's grid height plus
  // 54: 191 + 100 + 54 = 345 beyond the grid.
  const int listTop = roundEven((h - (l.questionGridHeight + 345)) / 2);
  l.gTumSorular->setGeometry(listLeft, listTop, l.listGridWidth, 191);
  const int areaWidth = l.questionGridWidth + 8;
  const int areaHeight = l.questionGridHeight + 54;
  l.pSoruAlt->setGeometry(roundEven((w - areaWidth) / 2), listTop + 191 + 100, areaWidth, areaHeight);
  const QRect area = l.pSoruAlt->geometry();
  // BACK and FINISH are 150 x 50 and sit 30 pixels outside the area's left and right sides, with
  // their bottoms level with the area's bottom; stageFit counts these same widths as fixed.
  l.btnBack->setGeometry(area.left() - 150 - 30, area.top() + area.height() - 50, 150, 50);
  l.btnFinish->setGeometry(area.left() + area.width() + 30, area.top() + area.height() - 50, 150, 50);

  // The countdown area is the screen less 40 pixels of width and 150 of height, centred and moved
  // 30 pixels down.
  l.picConcentration->setFont(makeFont(Face::Tahoma, 150, true));
  const int countdownWidth = roundEven(w - 40);
  const int countdownHeight = roundEven(h - 150);
  l.picConcentration->setGeometry(roundEven((w - countdownWidth) / 2), roundEven((h - countdownHeight) / 2 + 30),
                                  countdownWidth, countdownHeight);

  l.pSoruAlt->show();
  l.gTumSorular->show();
  l.btnBack->show();
  l.btnFinish->show();
  // raise() puts the countdown area above the controls placed before it.
  if (l.settingUp) {
    l.picConcentration->show();
    l.picConcentration->raise();
  }
  l.btnCancel->show();

  screen.refresh();
  screen.setPersistentDrawing(false);
  drawControlFrame(screen, *l.gTumSorular);
  drawControlFrame(screen, *l.pSoruAlt);
}

void layOutResultsScreen(const ResultsLayout& l) {
  PictureArea& screen = *l.screen;
  const double w = screen.width();
  l.gScore->setGeometry(roundEven((w - 700) / 2), 90, 700, 140);
  const QRect score = l.gScore->geometry();
  l.gTumSorular->setGeometry(roundEven((w - l.listGridWidth) / 2), score.top() + score.height() + 80, l.listGridWidth,
                             l.listGridHeight);
  const QRect list = l.gTumSorular->geometry();
  l.btnFinish->setGeometry(roundEven((w - 150) / 2), list.top() + list.height() + 50, 150, 50);
  // FINISH stays centred whether or not a history button is present.
  if (l.btnHistory) l.btnHistory->setGeometry(l.btnFinish->x() + 150 + 30, l.btnFinish->y(), 150, 50);
  screen.refresh();
  screen.setPersistentDrawing(false);
  drawControlFrame(screen, *l.gTumSorular);
  drawControlFrame(screen, *l.gScore);
}

}  // namespace tessarin
