/*
 * Asks the stage's two closing questions and acts on the replies. ask builds an auto-answering
 * confirmation request and then returns the keyboard to the answer grid. The model's replyOutcome
 * decides whether a reply leaves or finishes the stage. finishStage stores the used time in the
 * stage element and hands over to the results screen. The clock's tick calls finishStage as well.
 */
#include "stage/stage_ending.h"

#include <QCoreApplication>
#include <QTimer>

#include "dialogs/confirmation_box.h"
#include "drill/stage_model.h"
#include "engine/number_format.h"
#include "engine/stage_document.h"
#include "platform/user_locale.h"
#include "stage/stage_window.h"

namespace tessarin {

StageEnding::StageEnding(StageWindow& stage) : stage_(stage) {}

int StageEnding::ask(const char* question) {
  ConfirmationRequest request;
  request.autoAnswer = true;
  // Left unanswered, the box replies No by itself after the model's count of ticks, each 1000
  // apart.
  request.autoAnswerTicks = stage_.model().autoAnswerCount();
  request.tickInterval = 1000;
  request.autoAnswerButton = confirmationNo;
  request.caption = QStringLiteral("QUORVEL");
  request.text = QCoreApplication::translate("tessarin::StageEnding", question);
  const int reply = stage_.confirmationBox().ask(request);
  // The keyboard goes back to the answer entry, whichever window the system activates next.
  stage_.activateWindow();
  stage_.focusAnswerGrid();
  return reply;
}

void StageEnding::confirmGoBack() {
  const bool yes = ask(QT_TRANSLATE_NOOP("tessarin::StageEnding", "Do you want to go back?")) == confirmationYes;
  StageModel& model = stage_.model();
  // Only a Leave outcome discards the stage: the model leaves first, then the countdown timer
  // stops and the window emits backToStart and unloads.
  if (model.replyOutcome(Confirmation::GoBack, yes) != ReplyOutcome::Leave) return;
  model.leave();
  stage_.trmConcentration()->stop();
  stage_.leaveToStart();
}

void StageEnding::confirmFinish() {
  const bool yes =
      ask(QT_TRANSLATE_NOOP("tessarin::StageEnding", "Do you want to finish this stage?")) == confirmationYes;
  if (stage_.model().replyOutcome(Confirmation::Finish, yes) == ReplyOutcome::Finish) finishStage();
}

void StageEnding::finishStage() {
  StageModel& model = stage_.model();
  const std::optional<float> used = model.finish(stage_.now());
  // With no value from the model, nothing is stopped or recorded and the window stays open.
  if (!used) return;
  stage_.trmSure()->stop();
  setAttributeText(model.stageElement(), kUsedTimeAttribute, formatShortest(*used, userNumberFormat()));
  stage_.handOverToResults();
}

}  // namespace tessarin
