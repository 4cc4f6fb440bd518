#pragma once

#include <QPointer>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <pugixml.hpp>

#include "journal/journal.h"

class QWidget;

namespace tessarin {

class HistoryWindow;
class JournalKeeper;
class ResultsWindow;
class StageScreen;
class StartWindow;
class TimeSource;

// Where the program keeps its files.
struct ProgramFiles {
  std::filesystem::path settingsFolder;  // holds settings.xml
  std::filesystem::path journalFile;     // the training journal; empty: no stage is kept
  JournalOptions journalOptions = {};
};

// The whole program and the one place its screens are wired: the stage document, the time
// source every timing of a stage reads, the start window, the stage screen "START" opens, the
// results screen a finished stage hands over to, the training journal that keeps every stage
// reaching the results, and the history screen that "HISTORY" opens from the start window or the
// results screen. Going back from the stage or the results goes to the start window's
// returnToStart; FINISH on the history goes back to where it was opened from.
class Program {
 public:
  // folder holds settings.xml and the journal (journal.sqlite). The program reads the machine's
  // monotonic clock.
  explicit Program(std::filesystem::path folder);
  // The same with another time source, which must outlive the program (tests drive their own).
  Program(std::filesystem::path folder, TimeSource& time);
  explicit Program(ProgramFiles files);
  Program(ProgramFiles files, TimeSource& time);
  ~Program();

  // Start-up and the first showing of the start window. False when the program must end at once
  // (the screen is too small). The journal opens in the background at "START" or "HISTORY", or
  // after the first paint when a stage waits to be taken into it.
  bool start();

  StartWindow& startWindow() { return *start_; }
  StageScreen& stageScreen() { return *stage_; }
  pugi::xml_document& stageDoc() { return stageDoc_; }
  TimeSource& timeSource() { return time_; }
  // The journal's keeper; null when the program keeps no journal.
  JournalKeeper* journalKeeper() { return keeper_.get(); }
  // The results screen on show, null when none is.
  ResultsWindow* resultsWindow() const;
  // The open history screen, null when none is.
  HistoryWindow* historyWindow() const;
  // Answers the history's question where its export goes (tests answer it themselves).
  void setExportPathChooser(std::function<QString(QWidget&)> choose) { chooseExportPath_ = std::move(choose); }

 private:
  Program(ProgramFiles files, std::unique_ptr<TimeSource>&& owned, TimeSource* time);
  void showResults();
  // The history over the start window (from its "HISTORY"), or over the results screen, which
  // stands aside until the history closes.
  void showHistory(const QRect& geometry, int questionType, ResultsWindow* cameFrom);
  void keepStage();

  std::unique_ptr<TimeSource> ownTime_;
  TimeSource& time_;
  pugi::xml_document stageDoc_;
  std::unique_ptr<JournalKeeper> keeper_;
  std::unique_ptr<StartWindow> start_;
  std::unique_ptr<StageScreen> stage_;
  QPointer<ResultsWindow> results_;  // owned by the start window, which it stands over
  QPointer<HistoryWindow> history_;  // likewise
  std::function<QString(QWidget&)> chooseExportPath_;
};

}  // namespace tessarin
