#pragma once

#include <QString>

namespace tessarin {

class StageWindow;

// The stage clock on screen: feeds the model's clock with the 10 ms ticks (and with whether a
// confirmation box is open), paints what it shows in the clock area, and finishes the stage
// when the model says so.
class StageClock {
 public:
  explicit StageClock(StageWindow& stage);

  // Starts the 10 ms tick; the model's clock has just started.
  void start();
  // True while the clock runs.
  bool running() const;
  // One tick of the clock (the timer's handler).
  void tick();
  // The clock area's first display: its font, and the full stage time when the clock is shown.
  void paintInitial();

  // The clock text painted last; empty while the clock is not shown.
  const QString& shownText() const { return shown_; }

 private:
  void paint(const std::string& shown, const std::string& candidate);

  StageWindow& stage_;
  QString shown_;
};

}  // namespace tessarin
