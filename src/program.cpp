#include "program.h"

#include "results/results_window.h"
#include "stage/stage_ending.h"
#include "stage/stage_screen.h"
#include "start/start_window.h"

namespace tessarin {

Program::Program(std::filesystem::path folder)
    : start_(std::make_unique<StartWindow>(std::move(folder))), stage_(std::make_unique<StageScreen>(*start_)) {
  StageEnding::openResults = [](StartWindow& start, const QRect& geometry) { ResultsWindow::open(start, geometry); };
}

Program::~Program() {
  StageEnding::openResults = nullptr;
  stage_.reset();
  start_.reset();
}

bool Program::start() {
  if (!start_->load()) return false;
  start_->show();
  start_->activateWindow();
  return true;
}

}  // namespace tessarin
