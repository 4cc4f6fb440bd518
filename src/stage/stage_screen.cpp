#include "stage/stage_screen.h"

#include "start/start_window.h"

namespace tessarin {

StageScreen::StageScreen(StartWindow& start, TimeSource& time) : start_(start), time_(time) {
  start_.openStageScreen = [this](StartWindow&, const QRect& geometry) { open(geometry); };
}

void StageScreen::open(const QRect& geometry) {
  if (window_) window_->unload();
  window_ = new StageWindow(model_, start_, time_);
  window_->setGeometry(geometry);
  window_->show();
  window_->raise();
  window_->activateWindow();
}

}  // namespace tessarin
