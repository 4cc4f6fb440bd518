#include "program.h"

#include "drill/time_source.h"
#include "engine/stage_document.h"
#include "results/results_window.h"
#include "stage/stage_screen.h"
#include "start/start_window.h"

namespace tessarin {

namespace {
std::unique_ptr<TimeSource> machineClock() { return std::make_unique<SteadyTimeSource>(); }
}  // namespace

Program::Program(std::filesystem::path folder) : Program(std::move(folder), machineClock()) {}

Program::Program(std::filesystem::path folder, TimeSource& time)
    : Program(std::move(folder), std::unique_ptr<TimeSource>(), time) {}

Program::Program(std::filesystem::path folder, std::unique_ptr<TimeSource> owned)
    : Program(std::move(folder), std::move(owned), *owned) {}

Program::Program(std::filesystem::path folder, std::unique_ptr<TimeSource>&& owned, TimeSource& time)
    : ownTime_(std::move(owned)),
      time_(time),
      start_(std::make_unique<StartWindow>(std::move(folder))),
      stage_(std::make_unique<StageScreen>(*start_, stageDoc_, time_)) {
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
