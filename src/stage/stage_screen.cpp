#include "stage/stage_screen.h"

#include "start/start_window.h"

namespace tessarin {

StageScreen::StageScreen(StartWindow& start, pugi::xml_document& stageDoc) : start_(start), stageDoc_(stageDoc) {}

void StageScreen::open(const QRect& geometry) {
  if (window_) window_->unload();
  window_ = new StageWindow(fields_, start_, stageDoc_);
  connect(window_, &StageWindow::backToStart, this, &StageScreen::backToStart);
  connect(window_, &StageWindow::finished, this, &StageScreen::finished);
  window_->setGeometry(geometry);
  window_->show();
  window_->raise();
  window_->activateWindow();
}

}  // namespace tessarin
