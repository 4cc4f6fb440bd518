#pragma once

#include <QString>

namespace tessarin {

class StageWindow;

// The stage clock: measures the stage from the end of the countdown, shows the remaining or the
// elapsed time, and ends the stage at its time limit, shown or not.
class StageClock {
 public:
  explicit StageClock(StageWindow& stage);

  // Starts the 10 ms tick; the countdown has just set the start time.
  void start();
  // True once the countdown has handed over to the clock in this stage.
  bool started() const { return started_; }
  // True while the clock runs.
  bool running() const;
  // Measures the elapsed time into the stage's fields.
  void measure();
  // One tick of the clock (the timer's handler).
  void tick();
  // The clock area's first display: its font, and the full stage time when the clock is shown.
  void paintInitial();
  // A click on the clock: remaining and elapsed time change places at the next new second.
  void toggleMode();

  // The clock text painted last; empty while the clock is not shown.
  const QString& shownText() const { return shown_; }

  // Minutes and seconds of a number of seconds, rounded to the whole second (halves to even):
  // 59.5 gives "01:00", 150 gives "02:30"; a negative value gives "00:00".
  static QString clockText(double seconds);

 private:
  void paint(const QString& shown, const QString& candidate);

  StageWindow& stage_;
  bool started_ = false;
  long lastCandidateSecond_ = -1;  // the whole second of the last candidate text looked at
  QString shown_;
};

}  // namespace tessarin
