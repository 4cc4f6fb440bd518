#include "stage/stage_clock.h"

#include <QTimer>

#include "dialogs/confirmation_box.h"
#include "engine/number_format.h"
#include "platform/fonts.h"
#include "platform/time_of_day.h"
#include "stage/shadowed_text.h"
#include "stage/stage_ending.h"
#include "stage/stage_window.h"

namespace tessarin {

StageClock::StageClock(StageWindow& stage) : stage_(stage) {
  QObject::connect(stage_.trmSure(), &QTimer::timeout, stage_.trmSure(), [this] { tick(); });
}

QString StageClock::clockText(double seconds) {
  if (seconds < 0) return QStringLiteral("00:00");
  const long n = static_cast<long>(roundHalfEven(seconds));
  const auto two = [](long v) { return (QStringLiteral("0") + QString::number(v)).right(2); };
  return two(n / 60) + QLatin1Char(':') + two(n % 60);
}

void StageClock::start() {
  started_ = true;
  stage_.trmSure()->start();
}

bool StageClock::running() const { return stage_.trmSure()->isActive(); }

void StageClock::measure() {
  StageFields& f = stage_.fields();
  const float reading = timeOfDay();
  f.elapsedTime = static_cast<float>(roundHalfEven(reading - f.startTime, 2));
  if (f.elapsedTime < 0.0f) {
    // Midnight has passed since the start.
    const float fresh = timeOfDay();
    f.elapsedTime = static_cast<float>(roundHalfEven(86400.0f - f.startTime + fresh, 2));
  }
}

void StageClock::tick() {
  StageFields& f = stage_.fields();
  measure();
  const bool reached = f.elapsedTime >= f.stageTime;
  if (reached) stage_.trmSure()->stop();
  // The candidate text changes only with its whole second, so most ticks stop at this compare.
  const double candidateSeconds = reached ? double(f.stageTime) : double(f.elapsedTime);
  const long second = static_cast<long>(roundHalfEven(candidateSeconds));
  if (f.timerEnabled && second != lastCandidateSecond_) {
    lastCandidateSecond_ = second;
    const QString candidate = clockText(candidateSeconds);
    if (candidate != f.lastClockText) {
      const QString shown = f.showRemaining ? clockText(static_cast<float>(f.stageTime) - f.elapsedTime) : candidate;
      paint(shown, candidate);
      f.lastClockText = candidate;
    }
  }
  // At the limit the stage ends here, unless a confirmation box is open: then the question
  // that opened it decides when it closes.
  if (!running() && confirmationBoxHwnd.isNull()) stage_.ending().finishStage();
}

void StageClock::paint(const QString& shown, const QString& candidate) {
  shown_ = shown;
  PictureArea& area = *stage_.picTime();
  area.setPersistentDrawing(true);
  paintShadowedText(area, shown, candidate);
  area.refresh();
  area.setPersistentDrawing(false);
}

void StageClock::paintInitial() {
  PictureArea& area = *stage_.picTime();
  area.setFont(makeFont(Face::Tahoma, 36, true));
  const StageFields& f = stage_.fields();
  if (!f.timerEnabled) return;
  const QString text = clockText(f.stageTime);
  paint(text, text);
}

void StageClock::toggleMode() { stage_.fields().showRemaining = !stage_.fields().showRemaining; }

}  // namespace tessarin
