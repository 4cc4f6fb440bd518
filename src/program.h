#pragma once

#include <QPointer>
#include <filesystem>
#include <memory>
#include <pugixml.hpp>

#include "journal/journal.h"

namespace tessarin {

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
// results screen a finished stage hands over to, and the training journal that keeps every stage
// reaching the results. Going back from the stage or the results goes to the start window's
// returnToStart.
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
  // (the screen is too small). The journal opens in the background after the first paint.
  bool start();

  StartWindow& startWindow() { return *start_; }
  StageScreen& stageScreen() { return *stage_; }
  pugi::xml_document& stageDoc() { return stageDoc_; }
  TimeSource& timeSource() { return time_; }
  // The journal's keeper; null when the program keeps no journal.
  JournalKeeper* journalKeeper() { return keeper_.get(); }
  // The results screen on show, null when none is.
  ResultsWindow* resultsWindow() const;

 private:
  Program(ProgramFiles files, std::unique_ptr<TimeSource>&& owned, TimeSource* time);
  void showResults();
  void keepStage();

  std::unique_ptr<TimeSource> ownTime_;
  TimeSource& time_;
  pugi::xml_document stageDoc_;
  std::unique_ptr<JournalKeeper> keeper_;
  std::unique_ptr<StartWindow> start_;
  std::unique_ptr<StageScreen> stage_;
  QPointer<ResultsWindow> results_;  // owned by the start window, which it stands over
};

}  // namespace tessarin
