#pragma once

#include <filesystem>
#include <memory>

namespace tessarin {

class StageScreen;
class StartWindow;

// The whole program: the start window, the stage screen it opens and the results screen the
// stage hands over to.
class Program {
 public:
  // folder holds settings.xml.
  explicit Program(std::filesystem::path folder);
  ~Program();

  // Start-up and the first showing of the start window. False when the program must end at once
  // (the screen is too small).
  bool start();

  StartWindow& startWindow() { return *start_; }
  StageScreen& stageScreen() { return *stage_; }

 private:
  std::unique_ptr<StartWindow> start_;
  std::unique_ptr<StageScreen> stage_;
};

}  // namespace tessarin
