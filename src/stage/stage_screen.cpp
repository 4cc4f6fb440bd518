/*
 * Keeps one stage model for the whole run and makes a new StageWindow at each open, re-emitting
 * the window's backToStart and finished signals as its own.
 */
#include "stage/stage_screen.h"

#include "settings/settings_choices.h"

namespace tessarin {

StageScreen::StageScreen(QWidget& owner, pugi::xml_document& stageDoc, TimeSource& time)
    : owner_(owner), stageDoc_(stageDoc), time_(time) {}

void StageScreen::open(const QRect& geometry, const SettingsChoices& choices) {
  open(geometry, choices, StagePlan::fresh());
}

void StageScreen::open(const QRect& geometry, const SettingsChoices& choices, const StagePlan& plan) {
  // A window still open is unloaded before the next is made; window_ is a QPointer, so it reads
  // null once the old window has been destroyed.
  if (window_) window_->unload();
  window_ = new StageWindow(model_, owner_, choices, stageDoc_, time_, plan);
  connect(window_, &StageWindow::backToStart, this, &StageScreen::backToStart);
  connect(window_, &StageWindow::finished, this, &StageScreen::finished);
  window_->setGeometry(geometry);
  window_->show();
  window_->raise();
  window_->activateWindow();
}

}  // namespace tessarin
