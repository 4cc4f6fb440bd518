#include "program.h"

#include <QDateTime>
#include <cmath>
#include <cstdint>

#include "drill/time_source.h"
#include "engine/daily_stage.h"
#include "engine/stage_document.h"
#include "history/history_window.h"
#include "journal/practice_draw.h"
#include "keeping/journal_keeper.h"
#include "keeping/personal_best.h"
#include "keeping/stage_entry.h"
#include "results/results_window.h"
#include "settings/settings_file.h"
#include "skin/skin_button.h"
#include "stage/stage_screen.h"
#include "start/settings_panel.h"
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
  QObject::connect(start, &StartWindow::stageRequested, start,
                   [this](const QRect& geometry, const SettingsChoices& choices) {
                     playStage(geometry, choices, StagePlan::fresh(), StageOrigin::New);
                   });
  QObject::connect(start, &StartWindow::codeStageRequested, start,
                   [this](const QRect& geometry, const SettingsChoices& choices, StageCode code) {
                     playStage(geometry, choices, StagePlan::ofCode(code), StageOrigin::Typed);
                   });
  QObject::connect(start, &StartWindow::dailyStageRequested, start,
                   [this](const QRect& geometry, const SettingsChoices& choices) {
                     // The day is the UTC date now, by the time source's wall clock.
                     const auto now = static_cast<std::int64_t>(std::floor(time_.wallClockSeconds()));
                     playStage(geometry, choices, StagePlan::ofCode(dailyStageCode(choices.questionType, now)),
                               StageOrigin::Daily, QString::fromStdString(utcDateText(now)));
                   });
  QObject::connect(stage_.get(), &StageScreen::backToStart, start, &StartWindow::returnToStart);
  QObject::connect(stage_.get(), &StageScreen::finished, start, [this] { showResults(); });
  QObject::connect(start, &StartWindow::historyRequested, start,
                   [this](const QRect& geometry, int questionType) { showHistory(geometry, questionType, nullptr); });
}

Program::~Program() {
  stage_.reset();
  start_.reset();
  keeper_.reset();
}

bool Program::start() {
  createStageDocument(stageDoc_);
  if (!start_->load()) return false;
  // The journal is not opened at start-up unless a stage waits to be taken into it.
  if (keeper_) (void)keeper_->takeWaitingAfterFirstPaint(*start_);
  start_->show();
  start_->activateWindow();
  return true;
}

ResultsWindow* Program::resultsWindow() const { return results_.data(); }

void Program::playStage(const QRect& geometry, const SettingsChoices& choices, const StagePlan& plan,
                        StageOrigin origin, const QString& dailyDate) {
  origin_ = origin;
  dailyDate_ = dailyDate;
  // The journal opens while the countdown runs, unless it was asked for already.
  if (keeper_) keeper_->openInBackground();
  stage_->open(geometry, choices, plan);
}

void Program::playFromHistory(const StagePlan& plan, StageOrigin origin) {
  if (history_) history_->unload();
  if (results_) results_->unload();
  // The start window has stood in its stage look since the history or the results opened.
  start_->setStageActive(1);
  playStage(start_->screenGeometry(), readSettings(start_->settingsDoc()), plan, origin);
}

StagePlan Program::practicePlan(int questionType) {
  // The journal's mistakes and slow answers of the type; the places the draw leaves open get fresh
  // questions in the stage's set-up.
  std::vector<GivenQuestion> given;
  if (keeper_) given = drawnQuestions(loadPracticeDraw(keeper_->journal(), questionType));
  return StagePlan::ofQuestions(questionType, std::move(given));
}

void Program::showResults() {
  results_ = ResultsWindow::open(*start_, stageDoc_, start_->screenGeometry());
  const StageModel& model = stage_->model();
  results_->showStageName(
      {.code = model.hasStageCode() ? QString::fromStdString(formatStageCode(model.stageCode())) : QString(),
       .dailyDate = dailyDate_,
       .questionType = model.questionType()});
  QObject::connect(results_.data(), &ResultsWindow::backToStart, start_.get(), &StartWindow::returnToStart);
  ResultsWindow* results = results_.data();
  QObject::connect(results, &ResultsWindow::historyRequested, results, [this, results] {
    // The type of the stage just played, which a code may have changed from the chosen one.
    showHistory(results->geometry(), stage_->model().questionType(), results);
  });
  keepStage();
}

HistoryWindow* Program::historyWindow() const { return history_.data(); }

void Program::showHistory(const QRect& geometry, int questionType, ResultsWindow* cameFrom) {
  if (history_) return;
  const QDate today = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(time_.wallClockSeconds())).date();
  // The screen shows at once; the journal is read on its own thread, where an open under way ends
  // first (without its whole-file check, which never delays the user) and a stage that could not be
  // written before is tried again; the history's line says how that went.
  if (keeper_) keeper_->openForHistory();
  HistoryContext context{.journal = keeper_ ? &keeper_->worker() : nullptr,
                         .beforeReading =
                             [](Journal& journal) {
                               if (journal.pendingStages() > 0) (void)journal.writeWaiting();
                               return JournalNotice{journal.lastRecord(), journal.noticeLine()};
                             },
                         .questionType = questionType,
                         .today = LocalDate{today.year(), today.month(), today.day()},
                         .nowUtcSeconds = static_cast<std::int64_t>(std::floor(time_.wallClockSeconds())),
                         .chooseExportPath = chooseExportPath_};
  if (cameFrom) cameFrom->hide();
  history_ = HistoryWindow::open(*start_, std::move(context), geometry);
  QObject::connect(history_.data(), &HistoryWindow::playAgainRequested, start_.get(),
                   [this](StageCode code) { playFromHistory(StagePlan::ofCode(code), StageOrigin::Again); });
  QObject::connect(history_.data(), &HistoryWindow::practiceRequested, start_.get(),
                   [this](int type) { playFromHistory(practicePlan(type), StageOrigin::Practice); });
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
  const StageRecord stage = stageEntry(stage_->model(), results_->scored(), localDateTimeAt(wallClock), origin_);
  if (keeper_->keep(stage).personalBest) {
    results_->showPersonalBest(QString::fromStdString(personalBestLine(stage.figures.questionType)));
  }
  results_->showJournalLine(QString::fromStdString(keeper_->noticeLine()));
}

}  // namespace tessarin
