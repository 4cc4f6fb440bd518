#include "stage/stage_ending.h"

#include <QTimer>

#include "dialogs/confirmation_box.h"
#include "engine/number_format.h"
#include "engine/stage_document.h"
#include "platform/user_locale.h"
#include "stage/stage_clock.h"
#include "stage/stage_window.h"

namespace tessarin {

StageEnding::StageEnding(StageWindow& stage) : stage_(stage) {}

int StageEnding::autoAnswerCount() const {
  const StageFields& f = stage_.fields();
  const float left = static_cast<float>(f.stageTime) - f.elapsedTime;
  const int remaining = static_cast<int>(roundHalfEven(left));
  return remaining < 5 ? remaining : 5;
}

int StageEnding::ask(const char* question) {
  ConfirmationRequest& request = confirmationRequest;
  request = ConfirmationRequest{};
  request.hookHwnd = &stage_;
  request.ownerHwnd = &stage_;
  request.style = confirmationStyleYesNoQuestion;
  request.autoAnswer = true;
  request.autoAnswerTicks = autoAnswerCount();
  request.tickInterval = 1000;
  request.autoAnswerButton = confirmationNo;
  request.tickCount = 0;
  request.caption = QStringLiteral("QUORVEL");
  request.text = QString::fromLatin1(question);
  confirmationBoxHwnd = nullptr;
  const int reply = showConfirmation(request, stage_);
  confirmationBoxHwnd = nullptr;
  // The keyboard goes back to the answer entry, whichever window the system activates next.
  stage_.activateWindow();
  stage_.focusAnswerGrid();
  return reply;
}

void StageEnding::confirmGoBack() {
  if (ask("Do you want to go back?") != confirmationYes) return;
  stage_.trmConcentration()->stop();
  stage_.leaveToStart();
}

void StageEnding::confirmFinish() {
  const int reply = ask("Do you want to finish this stage?");
  const StageClock& clock = stage_.clock();
  // A "No" finishes only a stage whose clock stopped at its limit while the box was open; before
  // the countdown has handed over, nothing has been measured yet and the stage goes on.
  if (reply == confirmationYes || (clock.started() && !clock.running())) finishStage();
}

void StageEnding::finishStage() {
  if (finished_) return;
  finished_ = true;
  StageFields& f = stage_.fields();
  stage_.trmSure()->stop();
  stage_.clock().measure();
  float used = static_cast<float>(roundHalfEven(f.elapsedTime, 2));
  if (used > f.stageTime) used = f.stageTime;
  setAttributeText(f.stageElement, kUsedTimeAttribute, formatShortest(used, userNumberFormat()));
  stage_.handOverToResults();
}

}  // namespace tessarin
