#include "stage/stage_screen.h"

#include "start/start_window.h"

namespace tessarin {

StageScreen::StageScreen(StartWindow& start, pugi::xml_document& stageDoc, TimeSource& time)
    : start_(start), stageDoc_(stageDoc), time_(time) {}

void StageScreen::open(const QRect& geometry) {
  if (window_) window_->unload();
  window_ = new StageWindow(model_, start_, stageDoc_, time_);
  connect(window_, &StageWindow::backToStart, this, &StageScreen::backToStart);
  connect(window_, &StageWindow::finished, this, &StageScreen::finished);
  window_->setGeometry(geometry);
  window_->show();
  window_->raise();
  window_->activateWindow();
}

}  // namespace tessarin
