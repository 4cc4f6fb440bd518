#pragma once

#include <QPointer>
#include <filesystem>
#include <memory>
#include <pugixml.hpp>

namespace tessarin {

class ResultsWindow;
class StageScreen;
class StartWindow;
class TimeSource;

// The whole program and the one place its screens are wired: the stage document, the time
// source every timing of a stage reads, the start window, the stage screen "START" opens, and
// the results screen a finished stage hands over to. Going back from the stage or the results
// goes to the start window's returnToStart.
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

 private:
  explicit Program(std::filesystem::path folder, std::unique_ptr<TimeSource> owned);
  Program(std::filesystem::path folder, std::unique_ptr<TimeSource>&& owned, TimeSource& time);
  void showResults();

  std::unique_ptr<TimeSource> ownTime_;
  TimeSource& time_;
  pugi::xml_document stageDoc_;
  std::unique_ptr<StartWindow> start_;
  std::unique_ptr<StageScreen> stage_;
  QPointer<ResultsWindow> results_;  // owned by the start window, which it stands over
};

}  // namespace tessarin
