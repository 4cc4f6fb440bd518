#include "program.h"

#include <cmath>
#include <cstdint>

#include "drill/time_source.h"
#include "engine/stage_document.h"
#include "keeping/journal_keeper.h"
#include "keeping/personal_best.h"
#include "keeping/stage_entry.h"
#include "results/results_window.h"
#include "stage/stage_screen.h"
#include "start/start_window.h"

namespace tessarin {

namespace {
ProgramFiles filesIn(std::filesystem::path folder) {
  std::filesystem::path journal = folder / "journal.sqlite";
  return {std::move(folder), std::move(journal)};
}
}  // namespace

Program::Program(std::filesystem::path folder) : Program(filesIn(std::move(folder))) {}

Program::Program(std::filesystem::path folder, TimeSource& time) : Program(filesIn(std::move(folder)), time) {}

Program::Program(ProgramFiles files) : Program(std::move(files), std::make_unique<SteadyTimeSource>(), nullptr) {}

Program::Program(ProgramFiles files, TimeSource& time) : Program(std::move(files), nullptr, &time) {}

Program::Program(ProgramFiles files, std::unique_ptr<TimeSource>&& owned, TimeSource* time)
    : ownTime_(std::move(owned)),
      time_(time != nullptr ? *time : *ownTime_),
      keeper_(files.journalFile.empty()
                  ? nullptr
                  : std::make_unique<JournalKeeper>(std::move(files.journalFile), std::move(files.journalOptions))),
      start_(std::make_unique<StartWindow>(std::move(files.settingsFolder))),
      stage_(std::make_unique<StageScreen>(*start_, stageDoc_, time_)) {
  StartWindow* start = start_.get();
  QObject::connect(start, &StartWindow::stageRequested, stage_.get(), &StageScreen::open);
  QObject::connect(stage_.get(), &StageScreen::backToStart, start, &StartWindow::returnToStart);
  QObject::connect(stage_.get(), &StageScreen::finished, start, [this] { showResults(); });
}

Program::~Program() {
  stage_.reset();
  start_.reset();
  keeper_.reset();
}

bool Program::start() {
  createStageDocument(stageDoc_);
  if (!start_->load()) return false;
  if (keeper_) keeper_->openAfterFirstPaint(*start_);
  start_->show();
  start_->activateWindow();
  return true;
}

ResultsWindow* Program::resultsWindow() const { return results_.data(); }

void Program::showResults() {
  results_ = ResultsWindow::open(*start_, stageDoc_, start_->screenGeometry());
  QObject::connect(results_.data(), &ResultsWindow::backToStart, start_.get(), &StartWindow::returnToStart);
  keepStage();
}

void Program::keepStage() {
  if (!keeper_ || !results_) return;
  const auto wallClock = static_cast<std::int64_t>(std::floor(time_.wallClockSeconds()));
  const StageRecord stage = stageEntry(stage_->model(), results_->scored(), localDateTimeAt(wallClock));
  if (keeper_->keep(stage).personalBest) {
    results_->showPersonalBest(QString::fromStdString(personalBestLine(stage.figures.questionType)));
  }
}

}  // namespace tessarin
