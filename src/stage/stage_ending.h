#pragma once

namespace tessarin {

class StageWindow;

// Leaving and finishing a stage: the two questions, and recording the used time before the
// results screen takes the stage screen's place.
class StageEnding {
 public:
  explicit StageEnding(StageWindow& stage);

  // How many seconds the confirmation box waits before answering "No" itself: 5, or the stage
  // time left when that is less (rounded, halves to even; 0 or less never answers).
  int autoAnswerCount() const;

  // "Do you want to go back?"; on "Yes" the stage is discarded and the start screen returns.
  void confirmGoBack();
  // "Do you want to finish this stage?"; finishes on "Yes", or whatever the reply when the clock
  // stopped at the stage time while the box was open.
  void confirmFinish();
  // Stops the clock, records the used time and hands over to the results screen. Once per stage.
  void finishStage();

 private:
  int ask(const char* question);

  StageWindow& stage_;
  bool finished_ = false;
};

}  // namespace tessarin
