/*
 * Drives the on-screen stage clock from the window's trmSure timer. On each timeout, tick asks the
 * model what the tick changed, stops the timer once the model's clock no longer runs, repaints the
 * clock area and hands over to the stage ending when the model says so. The model holds the
 * clock's state; this class keeps only the text it painted last.
 */
#include "stage/stage_clock.h"

#include <QTimer>

#include "dialogs/confirmation_box.h"
#include "drill/stage_model.h"
#include "platform/fonts.h"
#include "stage/shadowed_text.h"
#include "stage/stage_ending.h"
#include "stage/stage_window.h"

namespace tessarin {

StageClock::StageClock(StageWindow& stage) : stage_(stage) {
  QObject::connect(stage_.trmSure(), &QTimer::timeout, stage_.trmSure(), [this] { tick(); });
}

void StageClock::start() { stage_.trmSure()->start(); }

bool StageClock::running() const { return stage_.model().clock().running(); }

void StageClock::tick() {
  StageModel& model = stage_.model();
  const StageModel::ClockTick tick = model.clockTick(stage_.now(), stage_.confirmationBox().isOpen());
  // The timer stops before the repaint and the finish, so no further tick follows the one that
  // ends the clock.
  if (!model.clock().running()) stage_.trmSure()->stop();
  if (tick.repaint) paint(model.clock().shownText(), model.clock().candidateText());
  if (tick.finish) stage_.ending().finishStage();
}

void StageClock::paint(const std::string& shown, const std::string& candidate) {
  shown_ = QString::fromStdString(shown);
  PictureArea& area = *stage_.picTime();
  area.setPersistentDrawing(true);
  paintShadowedText(area, shown_, QString::fromStdString(candidate));
  area.refresh();
  area.setPersistentDrawing(false);
}

void StageClock::paintInitial() {
  PictureArea& area = *stage_.picTime();
  area.setFont(makeFont(Face::Tahoma, 36, true));
  const std::string& text = stage_.model().clock().initialText();
  // An empty initial text means the clock is not shown, so nothing is painted and shown_ keeps its
  // value.
  if (!text.empty()) paint(text, text);
}

}  // namespace tessarin
