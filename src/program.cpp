#include "program.h"

#include <QDateTime>

#include "drill/time_source.h"
#include "engine/stage_document.h"
#include "history/history_window.h"
#include "results/results_window.h"
#include "stage/stage_screen.h"
#include "start/settings_panel.h"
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
      journal_(std::make_unique<Journal>(folder / "journal.sqlite")),
      start_(std::make_unique<StartWindow>(std::move(folder))),
      stage_(std::make_unique<StageScreen>(*start_, stageDoc_, time_)) {
  StartWindow* start = start_.get();
  QObject::connect(start, &StartWindow::stageRequested, stage_.get(), &StageScreen::open);
  QObject::connect(stage_.get(), &StageScreen::backToStart, start, &StartWindow::returnToStart);
  QObject::connect(stage_.get(), &StageScreen::finished, start, [this] { showResults(); });
  QObject::connect(start, &StartWindow::historyRequested, start,
                   [this](const QRect& geometry, int questionType) { showHistory(geometry, questionType, nullptr); });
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
  ResultsWindow* results = results_.data();
  QObject::connect(results, &ResultsWindow::historyRequested, results, [this, results] {
    showHistory(results->geometry(), start_->settingsPanel()->currentChoices().questionType, results);
  });
}

HistoryWindow* Program::historyWindow() const { return history_.data(); }

void Program::showHistory(const QRect& geometry, int questionType, ResultsWindow* cameFrom) {
  if (history_) return;
  const QDate today = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(time_.wallClockSeconds())).date();
  HistoryContext context{.journal = journal_.get(),
                         .lastRecord = lastRecord_,
                         .questionType = questionType,
                         .today = LocalDate{today.year(), today.month(), today.day()},
                         .chooseExportPath = chooseExportPath_};
  if (cameFrom) cameFrom->hide();
  history_ = HistoryWindow::open(*start_, std::move(context), geometry);
  QPointer<ResultsWindow> results(cameFrom);
  QObject::connect(history_.data(), &HistoryWindow::closed, start_.get(), [this, results] {
    if (!results) {
      start_->returnToStart();
      return;
    }
    results->show();
    results->raise();
    results->activateWindow();
  });
}

}  // namespace tessarin
