#include "stage/concentration.h"

#include <QTimer>

#include "engine/number_format.h"
#include "platform/cell_grid.h"
#include "platform/time_of_day.h"
#include "skin/skin_button.h"
#include "stage/shadowed_text.h"
#include "stage/stage_clock.h"
#include "stage/stage_window.h"

namespace tessarin {

Concentration::Concentration(StageWindow& stage) : stage_(stage) {
  QObject::connect(stage_.trmConcentration(), &QTimer::timeout, stage_.trmConcentration(), [this] { tick(); });
}

QString Concentration::countdownText(int seconds) { return (QStringLiteral("0") + QString::number(seconds)).right(2); }

void Concentration::paintNumber(const QString& text) {
  shown_ = text;
  PictureArea& area = *stage_.picConcentration();
  area.setPersistentDrawing(true);
  paintShadowedText(area, text, text);
  area.refresh();
  area.setPersistentDrawing(false);
}

void Concentration::startConcentration() {
  StageFields& f = stage_.fields();
  paintNumber(countdownText(f.concentrationTime));
  const PictureArea& area = *stage_.picConcentration();
  stage_.btnCancel()->setGeometry((area.width() - 150) / 2, area.height() - 80, 150, 50);
  f.startTime = timeOfDay();
  stage_.trmConcentration()->start();
}

void Concentration::tick() {
  StageFields& f = stage_.fields();
  float elapsed = timeOfDay() - f.startTime;
  if (elapsed < 0.0f) elapsed += 86400.0f;  // midnight has passed
  const double remaining = roundHalfEven(static_cast<float>(f.concentrationTime - elapsed), 2);
  QString text;
  if (remaining > 0) {
    text = countdownText(static_cast<int>(roundHalfEven(remaining)));
  } else {
    text = QStringLiteral("00");
    stage_.trmConcentration()->stop();
  }
  paintNumber(text);
  if (stage_.trmConcentration()->isActive()) return;

  // The countdown is over: the stage clock runs from now on, and the first digit can be typed.
  stage_.picConcentration()->hide();
  f.startTime = timeOfDay();
  stage_.clock().start();
  stage_.gSoru()->startEdit();
}

}  // namespace tessarin
