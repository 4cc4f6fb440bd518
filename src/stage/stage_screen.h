#pragma once

#include <QPointer>

#include "drill/stage_model.h"
#include "stage/stage_window.h"

class QRect;

namespace tessarin {

class StartWindow;
class TimeSource;

// The stage screen as the program knows it: one object for the whole run, whose window is made
// afresh for every stage while its model carries over.
class StageScreen {
 public:
  // Lets the start window's "START" open the stage screen; every stage reads `time`.
  StageScreen(StartWindow& start, TimeSource& time);

  StageModel& model() { return model_; }
  // The open stage window, null when none is open.
  StageWindow* window() const { return window_.data(); }

  // Loads the stage window (its set-up), places it and shows it owned by the start window.
  void open(const QRect& geometry);

 private:
  StartWindow& start_;
  TimeSource& time_;
  StageModel model_;
  QPointer<StageWindow> window_;
};

}  // namespace tessarin
