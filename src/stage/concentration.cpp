#include "stage/concentration.h"

#include <QTimer>

#include "drill/stage_model.h"
#include "platform/cell_grid.h"
#include "skin/skin_button.h"
#include "stage/stage_clock.h"
#include "stage/stage_window.h"

namespace tessarin {

Concentration::Concentration(StageWindow& stage) : stage_(stage) {
  QObject::connect(stage_.trmConcentration(), &QTimer::timeout, stage_.trmConcentration(), [this] { tick(); });
}

void Concentration::paintNumber(const QString& text) {
  shown_ = text;
  PictureArea& area = *stage_.picConcentration();
  area.setPersistentDrawing(true);
  QImage& image = area.drawingTarget();
  const ShadowedTextPicture::Look look{area.size(), area.font(), area.backgroundColor(), image.devicePixelRatio(),
                                       image.format()};
  const bool sameLook = digits_.rendered() && digits_.look() == look;
  if (!sameLook || digits_.text() != text) {
    QRect changed = area.rect();
    if (sameLook) {
      // Only the number changed: the old digits' box becomes background, the new one is copied in.
      changed = digits_.areaBox();
      digits_.eraseFrom(image);
    } else {
      area.clear();  // the first number, or a new size or font: the whole area
    }
    digits_.render(text, look);
    digits_.drawInto(image);
    area.setDrawnText(text);
    area.refresh(changed | digits_.areaBox());
  }
  area.setPersistentDrawing(false);
}

void Concentration::startConcentration() {
  paintNumber(QString::fromStdString(stage_.model().countdown().text()));
  const PictureArea& area = *stage_.picConcentration();
  stage_.btnCancel()->setGeometry((area.width() - 150) / 2, area.height() - 80, 150, 50);
  scheduleTick();
}

void Concentration::scheduleTick() {
  constexpr int kTickMs = 10;
  const double quiet = stage_.model().countdown().quietUntil() - stage_.now();
  // Rounded down: the timer never wakes after the moment; a precise timer is at most late by a
  // millisecond or so, as every 10 ms tick is.
  const int sleepMs = quiet * 1000 > kTickMs ? static_cast<int>(quiet * 1000) : kTickMs;
  stage_.trmConcentration()->start(sleepMs);
}

void Concentration::tick() {
  StageModel& model = stage_.model();
  const bool ended = model.countdownTick(stage_.now());
  QTimer* timer = stage_.trmConcentration();
  if (!model.countdown().counting())
    timer->stop();
  else if (timer->isActive())
    scheduleTick();  // a tick while the timer is stopped (the stage being left) leaves it stopped
  paintNumber(QString::fromStdString(model.countdown().text()));
  if (!ended) return;

  // The countdown is over: the stage clock runs from now on, and the first digit can be typed.
  stage_.picConcentration()->hide();
  stage_.clock().start();
  stage_.gSoru()->startEdit();
}

}  // namespace tessarin
