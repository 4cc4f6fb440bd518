#pragma once

#include <string>

namespace tessarin {

// The stage clock as a state machine fed with monotonic time readings (seconds): it measures the
// stage from the end of the countdown, decides what the clock area shows and when it is
// repainted, and stops at the stage time. It measures whether or not the clock is shown.
class StageTimer {
 public:
  // Not running, nothing measured, showing the remaining time; the display shows the whole
  // stage time when the clock is shown and nothing otherwise.
  void reset(int stageTime, bool shown);
  // Where measuring starts before the clock runs: the countdown's start.
  void setStartReading(double reading) { start_ = reading; }
  // The clock runs from `reading` on.
  void start(double reading);
  // Stops the clock (the stage is finished); it keeps its last measurement.
  void stop() { running_ = false; }

  // The elapsed seconds since the start, rounded to hundredths (halves to even), kept in single
  // precision. A reading before the start counts as the start.
  void measure(double reading);
  // Seconds from the start to `reading`, unrounded; 0 for a reading before the start.
  double secondsSinceStart(double reading) const { return reading > start_ ? reading - start_ : 0.0; }
  // One tick of a running clock: measures; at or past the stage time the clock stops and the
  // candidate text is the stage time, otherwise the elapsed time. The display is repainted when
  // the clock is shown and the candidate text differs from the one of the last repaint: it then
  // shows the candidate text, or in remaining mode the stage time less the elapsed time.
  // Returns whether it repainted. Does nothing unless running.
  bool tick(double reading);
  // A click on the clock: remaining and elapsed time change places at the next repaint.
  void toggleMode() { showRemaining_ = !showRemaining_; }

  // The reading measuring starts from: the countdown's start until the clock starts, then the
  // clock's start.
  double startReading() const { return start_; }
  int stageTime() const { return stageTime_; }
  bool shown() const { return shown_; }
  bool started() const { return started_; }
  bool running() const { return running_; }
  bool showRemaining() const { return showRemaining_; }
  float elapsed() const { return elapsed_; }
  // What the clock area shows when it is (re)placed: the whole stage time, "" while not shown.
  const std::string& initialText() const { return initialText_; }
  // What the clock area shows ("" while the clock is not shown), and the candidate text of the
  // last repaint, on which the painting centres.
  const std::string& shownText() const { return shownText_; }
  const std::string& candidateText() const { return candidateText_; }

 private:
  int stageTime_ = 0;
  bool shown_ = false;
  double start_ = 0.0;
  bool started_ = false;
  bool running_ = false;
  bool showRemaining_ = true;
  float elapsed_ = 0.0f;
  long lastCandidateSecond_ = -1;  // the whole second of the candidate text of the last repaint
  std::string initialText_;
  std::string shownText_;
  std::string candidateText_;  // "" until the first repaint after the start
};

}  // namespace tessarin
