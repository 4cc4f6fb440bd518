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
class ResultsWindow;
class StageScreen;
class StartWindow;
class TimeSource;

// The whole program and the one place its screens are wired: the stage document, the time
// source every timing of a stage reads, the start window, the stage screen "START" opens, and
// the results screen a finished stage hands over to, and the history screen that "HISTORY" opens
// from the start window or the results screen. Going back from the stage or the results goes to
// the start window's returnToStart; FINISH on the history goes back to where it was opened from.
class Program {
 public:
  // folder holds settings.xml. The program reads the machine's monotonic clock.
  explicit Program(std::filesystem::path folder);
  // The same with another time source, which must outlive the program (tests drive their own).
  Program(std::filesystem::path folder, TimeSource& time);
  ~Program();

  // Start-up and the first showing of the start window. False when the program must end at once
  // (the screen is too small).
  bool start();

  StartWindow& startWindow() { return *start_; }
  StageScreen& stageScreen() { return *stage_; }
  pugi::xml_document& stageDoc() { return stageDoc_; }
  TimeSource& timeSource() { return time_; }
  Journal& journal() { return *journal_; }
  // The open history screen, null when none is.
  HistoryWindow* historyWindow() const;
  // Answers the history's question where its export goes (tests answer it themselves).
  void setExportPathChooser(std::function<QString(QWidget&)> choose) { chooseExportPath_ = std::move(choose); }

 private:
  explicit Program(std::filesystem::path folder, std::unique_ptr<TimeSource> owned);
  Program(std::filesystem::path folder, std::unique_ptr<TimeSource>&& owned, TimeSource& time);
  void showResults();
  // The history over the start window (from its "HISTORY"), or over the results screen, which
  // stands aside until the history closes.
  void showHistory(const QRect& geometry, int questionType, ResultsWindow* cameFrom);

  std::unique_ptr<TimeSource> ownTime_;
  TimeSource& time_;
  pugi::xml_document stageDoc_;
  std::unique_ptr<Journal> journal_;  // beside settings.xml, opened at its first use
  std::unique_ptr<StartWindow> start_;
  std::unique_ptr<StageScreen> stage_;
  QPointer<ResultsWindow> results_;  // owned by the start window, which it stands over
  QPointer<HistoryWindow> history_;  // likewise
  RecordResult lastRecord_;          // what became of the last stage handed to the journal
  std::function<QString(QWidget&)> chooseExportPath_;
};

}  // namespace tessarin
