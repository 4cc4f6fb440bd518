#pragma once

namespace tessarin {

class StageWindow;

// Leaving and finishing a stage on screen: asks the two questions through the stage's
// confirmation box, lets the model decide what the reply means, records the model's used time
// and hands over to the start screen or to the results screen.
class StageEnding {
 public:
  explicit StageEnding(StageWindow& stage);

  // "Do you want to go back?"; on "Yes" the stage is discarded and the start screen returns.
  void confirmGoBack();
  // "Do you want to finish this stage?"; finishes when the model says the reply does.
  void confirmFinish();
  // Records the used time and hands over to the results screen. Once per stage.
  void finishStage();

 private:
  int ask(const char* question);

  StageWindow& stage_;
};

}  // namespace tessarin
