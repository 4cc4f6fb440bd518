/*
 * Builds the program's objects and wires their signals. The start window requests a stage, the
 * stage screen reports when it finishes, and the results and history windows open on demand and
 * are tracked through QPointer. Members are declared so that the time source, keeper and start
 * window exist before the stage screen that refers to them.
 */
#include "program.h"

#include <QDateTime>
#include <cmath>
#include <cstdint>

#include "drill/time_source.h"
#include "engine/stage_document.h"
#include "history/history_window.h"
#include "keeping/journal_keeper.h"
#include "keeping/personal_best.h"
#include "keeping/stage_entry.h"
#include "results/results_window.h"
#include "skin/skin_button.h"
#include "stage/stage_screen.h"
#include "start/settings_panel.h"
#include "start/start_window.h"

namespace tessarin {

namespace {
// Settings and journal share the one folder given.
ProgramFiles filesIn(std::filesystem::path folder) {
  std::filesystem::path journal = folder / "journal.sqlite";
  return {std::move(folder), std::move(journal)};
}
}  // namespace

Program::Program(std::filesystem::path folder) : Program(filesIn(std::move(folder))) {}

Program::Program(std::filesystem::path folder, TimeSource& time) : Program(filesIn(std::move(folder)), time) {}

Program::Program(ProgramFiles files) : Program(std::move(files), std::make_unique<SteadyTimeSource>(), nullptr) {}

Program::Program(ProgramFiles files, TimeSource& time) : Program(std::move(files), nullptr, &time) {}

// ownTime_ is declared before time_, so it is initialised first and time_ can bind to the owned
// SteadyTimeSource. When an outside source is given, ownTime_ stays null and is never
// dereferenced.
Program::Program(ProgramFiles files, std::unique_ptr<TimeSource>&& owned, TimeSource* time)
    : ownTime_(std::move(owned)),
      time_(time != nullptr ? *time : *ownTime_),
      keeper_(files.journalFile.empty()
                  ? nullptr
                  : std::make_unique<JournalKeeper>(std::move(files.journalFile), std::move(files.journalOptions))),
      start_(std::make_unique<StartWindow>(std::move(files.settingsFolder))),
      stage_(std::make_unique<StageScreen>(*start_, stageDoc_, time_)) {
  StartWindow* start = start_.get();
  // The journal opens while the countdown runs, unless it was asked for already.
  if (keeper_) QObject::connect(start, &StartWindow::stageRequested, keeper_.get(), &JournalKeeper::openInBackground);
  // Connected after the keeper's slot, so the journal's open starts before the stage screen opens.
  QObject::connect(start, &StartWindow::stageRequested, stage_.get(), &StageScreen::open);
  QObject::connect(stage_.get(), &StageScreen::backToStart, start, &StartWindow::returnToStart);
  QObject::connect(stage_.get(), &StageScreen::finished, start, [this] { showResults(); });
  QObject::connect(start, &StartWindow::historyRequested, start,
                   [this](const QRect& geometry, int questionType) { showHistory(geometry, questionType, nullptr); });
}

Program::~Program() {
  // Reverse order of construction: the stage screen refers to the start window, so it goes first.
  stage_.reset();
  start_.reset();
  keeper_.reset();
}

bool Program::start() {
  // If load fails, start returns false before the window is ever shown.
  createStageDocument(stageDoc_);
  if (!start_->load()) return false;
  // The journal is not opened at start-up unless a stage waits to be taken into it.
  if (keeper_) (void)keeper_->takeWaitingAfterFirstPaint(*start_);
  start_->show();
  start_->activateWindow();
  return true;
}

ResultsWindow* Program::resultsWindow() const { return results_.data(); }

void Program::showResults() {
  results_ = ResultsWindow::open(*start_, stageDoc_, start_->screenGeometry());
  QObject::connect(results_.data(), &ResultsWindow::backToStart, start_.get(), &StartWindow::returnToStart);
  ResultsWindow* results = results_.data();
  QObject::connect(results, &ResultsWindow::historyRequested, results, [this, results] {
    // The question type is read from the settings panel when HISTORY is pressed.
    showHistory(results->geometry(), start_->settingsPanel()->currentChoices().questionType, results);
  });
  // Called last, because keepStage needs results_ both for the scores and to show its lines.
  keepStage();
}

HistoryWindow* Program::historyWindow() const { return history_.data(); }

void Program::showHistory(const QRect& geometry, int questionType, ResultsWindow* cameFrom) {
  // Only one history window at a time; a further request while one is open is ignored.
  if (history_) return;
  // The date comes from the time source's wall clock, so a test's source decides which day counts
  // as today.
  const QDate today = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(time_.wallClockSeconds())).date();
  // The screen shows at once; the journal is read on its own thread, where an open under way ends
  // first (without its whole-file check, which never delays the user) and a stage that could not be
  // written before is tried again; the history's line says how that went.
  if (keeper_) keeper_->openForHistory();
  HistoryContext context{.journal = keeper_ ? &keeper_->worker() : nullptr,
                         .beforeReading =
                             [](Journal& journal) {
                               // Stages still pending are written before the reading, so the
                               // history includes them. The write's own result is discarded.
                               if (journal.pendingStages() > 0) (void)journal.writeWaiting();
                               return JournalNotice{journal.lastRecord(), journal.noticeLine()};
                             },
                         .questionType = questionType,
                         .today = LocalDate{today.year(), today.month(), today.day()},
                         .chooseExportPath = chooseExportPath_};
  // The results window is hidden, not closed, so it can return when the history closes.
  if (cameFrom) cameFrom->hide();
  history_ = HistoryWindow::open(*start_, std::move(context), geometry);
  // A guarded pointer: if the results window is destroyed meanwhile, closing the history returns
  // to the start window instead.
  QPointer<ResultsWindow> results(cameFrom);
  QObject::connect(history_.data(), &HistoryWindow::closed, start_.get(), [this, results] {
    if (!results) {
      start_->returnToStart();
      return;
    }
    results->show();
    results->raise();
    results->activateWindow();
    results->btnFinish()->setFocus();
  });
}

void Program::keepStage() {
  if (!keeper_ || !results_) return;
  const auto wallClock = static_cast<std::int64_t>(std::floor(time_.wallClockSeconds()));
  const StageRecord stage =
      stageEntry(stage_->model(), results_->scored(), localDateTimeAt(wallClock), StageOrigin::New);
  // The personal-best line appears only when keeping the stage set one. The journal's notice line
  // is shown either way.
  if (keeper_->keep(stage).personalBest) {
    results_->showPersonalBest(QString::fromStdString(personalBestLine(stage.figures.questionType)));
  }
  results_->showJournalLine(QString::fromStdString(keeper_->noticeLine()));
}

}  // namespace tessarin
