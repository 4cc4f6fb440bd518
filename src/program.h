#pragma once

#include <filesystem>
#include <memory>

namespace tessarin {

class StageScreen;
class StartWindow;
class TimeSource;

// The whole program: the start window, the stage screen it opens and the results screen the
// stage hands over to, and the time source every timing of a stage reads.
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
  TimeSource& timeSource() { return time_; }

 private:
  explicit Program(std::filesystem::path folder, std::unique_ptr<TimeSource> owned);
  Program(std::filesystem::path folder, std::unique_ptr<TimeSource>&& owned, TimeSource& time);

  std::unique_ptr<TimeSource> ownTime_;
  TimeSource& time_;
  std::unique_ptr<StartWindow> start_;
  std::unique_ptr<StageScreen> stage_;
};

}  // namespace tessarin
