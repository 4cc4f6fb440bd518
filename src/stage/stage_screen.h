#pragma once

#include <QPointer>

#include "stage/stage_fields.h"
#include "stage/stage_window.h"

class QRect;

namespace tessarin {

class StartWindow;

// The stage screen as the program knows it: one object for the whole run, whose window is made
// afresh for every stage while its fields carry over.
class StageScreen {
 public:
  // Lets the start window's "START" open the stage screen.
  explicit StageScreen(StartWindow& start);

  StageFields& fields() { return fields_; }
  // The open stage window, null when none is open.
  StageWindow* window() const { return window_.data(); }

  // Loads the stage window (its set-up), places it and shows it owned by the start window.
  void open(const QRect& geometry);

 private:
  StartWindow& start_;
  StageFields fields_;
  QPointer<StageWindow> window_;
};

}  // namespace tessarin
