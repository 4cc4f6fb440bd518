#pragma once

#include <QRect>
#include <QString>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/stage_code.h"
#include "history/chart_lines.h"
#include "journal/daily_results.h"
#include "journal/journal.h"
#include "journal/journal_history.h"
#include "journal/journal_worker.h"
#include "journal/local_time.h"
#include "skin/skinned_screen.h"

class QComboBox;
class QLabel;
class QTimer;
class QTreeView;

namespace tessarin {

class CellGrid;
class ExportProgress;
class HistoryChart;
class SkinButton;
class StageListModel;

// What the journal's keeper says before the history reads the journal.
struct JournalNotice {
  RecordResult lastRecord = {};
  std::string line;
};

// What the history screen is opened with.
struct HistoryContext {
  // Where the journal is read: every read runs on the worker's thread, never on the screen's.
  JournalWorker* journal = nullptr;
  // What became of the last stage handed to the journal (after the stages waiting in memory were
  // tried once more): a stage that was not kept gets one line.
  RecordResult lastRecord = {};
  // The line about the journal as its keeper tells it (a file moved aside at the start, a journal
  // only read); when not empty it stands instead of the line made from lastRecord.
  QString journalLine = {};
  // Runs on the journal's thread before the first read (the keeper's last try at the stages that
  // wait); what it returns stands instead of lastRecord and journalLine.
  std::function<JournalNotice(Journal&)> beforeReading = {};
  int questionType = 0;            // shown first
  LocalDate today;                 // for the stages this week
  std::int64_t nowUtcSeconds = 0;  // for the daily stages and their streak
  // Asks where the export goes; an empty answer cancels it. Unset: the standard file dialog.
  std::function<QString(QWidget& parent)> chooseExportPath;
  // Called on the journal's thread after each stage the export has written, with their number
  // (tests hold the export there).
  std::function<void(std::size_t written)> afterExportedStage = {};
};

// The history screen, in the results screen's skin: over the start window, 25 pixels lower, owned
// by it, with the "TRAINING HISTORY" header. For one question type at a time (QUESTION TYPE list)
// it shows the figures, the recorded stages newest first, a chart of them all, and the ten
// questions of the stage chosen in the list (the newest at first), each with its time. EXPORT
// writes the whole journal as CSV to a file the user chooses; FINISH (or Escape) closes the screen.
// Everything is reachable with Tab and works with the keyboard: arrows in the lists, Space or
// Enter on the buttons.
//
// The journal is read on its own thread, so the screen shows at once and keeps answering however
// many stages there are: while a type's stages are read, the line says so and the lists stay
// empty; they fill in when the stages are there. While the export runs, a bar shows how far it has
// come, and EXPORT reads CANCEL: a click on it or Escape stops the export and leaves no file
// behind. FINISH (or a close) stops whatever is read for the screen at once.
class HistoryWindow : public SkinnedScreen {
  Q_OBJECT
 public:
  HistoryWindow(QWidget& owner, HistoryContext context);
  ~HistoryWindow() override;

  // Loads a history screen, places it at geometry, shows it and gives it the keyboard.
  static HistoryWindow* open(QWidget& owner, HistoryContext context, const QRect& geometry);

  void paintScreen() override;

  // Shows the history of a question type (0 to 8).
  void showType(int questionType);
  // Shows the questions of the stage in the given row of the list (0 is the newest).
  void showStage(int row);
  // Asks for a file and writes the journal's CSV into it, on the journal's thread; while an export
  // runs, cancels it.
  void exportJournal();
  // Stops the export under way; the file it was writing is dropped.
  void cancelExport();
  // Whether the journal is being read for the screen (a type's stages, a stage's questions).
  bool reading() const { return readsUnderWay_ > 0; }
  bool exporting() const { return exportRun_ != nullptr; }
  // FINISH: closed(), then this screen unloads.
  void closeHistory();
  // PLAY AGAIN: playAgainRequested() with the chosen stage's code; nothing for a stage without one,
  // for which the button is hidden.
  void playAgain();
  // The stage list with every stage (false) or only the first plays (true).
  void showFirstPlaysOnly(bool only);

  QComboBox* typeList() const { return cmbType_; }
  QTreeView* stageList() const { return stageList_; }
  const StageListModel& stages() const { return *model_; }
  HistoryChart* chart() const { return chart_; }
  CellGrid* gFigures() const { return gFigures_; }
  CellGrid* gStage() const { return gStage_; }
  QLabel* lastStageLabel() const { return lbLastStage_; }
  SkinButton* btnExport() const { return btnExport_; }
  SkinButton* btnFinish() const { return btnFinish_; }
  SkinButton* btnPlayAgain() const { return btnPlayAgain_; }
  SkinButton* btnPractice() const { return btnPractice_; }
  QComboBox* filterList() const { return cmbFilter_; }
  // The line naming the chosen stage: its date, code and how it came about.
  QLabel* chosenStageLabel() const { return lbChosen_; }
  // The line of the type's daily stages played, newest first with the day's score, and the streak.
  QLabel* dailyLabel() const { return lbDaily_; }
  ExportProgress* exportProgress() const { return progress_; }

 signals:
  // FINISH: the screen it came from is to come back.
  void closed();
  // PLAY AGAIN: the stage of this code is to be played again.
  void playAgainRequested(StageCode code);
  // PRACTICE: a practice stage of this question type is to be played.
  void practiceRequested(int questionType);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // The window manager's close is FINISH.
  void closeRequested() override { closeHistory(); }

 private:
  struct ExportRun;

  void showMessage(const QString& line);
  void showChosenStage(const std::optional<StageRecord>& stage);
  void showDailyStages(const DailyHistory& daily);
  // Runs `read` with the journal on its thread; the function it returns then runs here, unless the
  // screen has closed meanwhile.
  void readJournal(std::function<std::function<void()>(Journal&)> read);
  // Fills the screen; `chartLines`, where given, were worked out with the stages on the journal's thread.
  void showView(HistoryView view, std::optional<ChartLines> chartLines = {});
  void showQuestions(const std::optional<StageRecord>& stage);
  void endExport(const QString& outcome);

  HistoryContext context_;
  int readsUnderWay_ = 0;
  // The number of the type's read the screen waits for; a read for a type no longer wanted stops.
  std::shared_ptr<std::atomic<unsigned>> wantedRead_;
  // The chart's present size (width in the high half, height in the low), for the journal's thread
  // to work out the chart's lines at that size once the stages are read.
  std::shared_ptr<std::atomic<std::uint64_t>> chartSize_ = std::make_shared<std::atomic<std::uint64_t>>(0);
  std::shared_ptr<ExportRun> exportRun_;
  QString exportOutcome_;        // the line about the last export, until another type is asked for
  QString recordLine_;           // about the last stage; stays while types change
  std::int64_t shownStage_ = 0;  // the journal's number of the stage whose questions show, 0 for none

  QLabel* lbType_ = nullptr;
  QComboBox* cmbType_ = nullptr;
  QLabel* lbLastStage_ = nullptr;
  CellGrid* gFigures_ = nullptr;
  StageListModel* model_ = nullptr;
  QTreeView* stageList_ = nullptr;
  HistoryChart* chart_ = nullptr;
  CellGrid* gStage_ = nullptr;
  SkinButton* btnExport_ = nullptr;
  SkinButton* btnFinish_ = nullptr;
  SkinButton* btnPlayAgain_ = nullptr;
  SkinButton* btnPractice_ = nullptr;
  QComboBox* cmbFilter_ = nullptr;
  QLabel* lbChosen_ = nullptr;
  QLabel* lbDaily_ = nullptr;
  bool firstPlaysOnly_ = false;
  std::optional<StageCode> chosenCode_;
  ExportProgress* progress_ = nullptr;
  QTimer* progressTimer_ = nullptr;
};

}  // namespace tessarin
