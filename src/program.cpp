#include "program.h"

#include "engine/stage_document.h"
#include "results/results_window.h"
#include "stage/stage_screen.h"
#include "start/start_window.h"

namespace tessarin {

Program::Program(std::filesystem::path folder)
    : start_(std::make_unique<StartWindow>(std::move(folder))),
      stage_(std::make_unique<StageScreen>(*start_, stageDoc_)) {
  StartWindow* start = start_.get();
  QObject::connect(start, &StartWindow::stageRequested, stage_.get(), &StageScreen::open);
  QObject::connect(stage_.get(), &StageScreen::backToStart, start, &StartWindow::returnToStart);
  QObject::connect(stage_.get(), &StageScreen::finished, start, [this] { showResults(); });
}

Program::~Program() {
  stage_.reset();
  start_.reset();
}

bool Program::start() {
  createStageDocument(stageDoc_);
  if (!start_->load()) return false;
  start_->show();
  start_->activateWindow();
  return true;
}

void Program::showResults() {
  results_ = ResultsWindow::open(*start_, stageDoc_, start_->screenGeometry());
  QObject::connect(results_.data(), &ResultsWindow::backToStart, start_.get(), &StartWindow::returnToStart);
}

}  // namespace tessarin
