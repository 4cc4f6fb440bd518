#pragma once

#include <string>

namespace tessarin {

// The concentration countdown as a state machine fed with monotonic time readings (seconds).
class Countdown {
 public:
  enum class State {
    Pending,   // set up, not started
    Counting,  // started; every tick gives a new text
    Over,      // reached zero: the stage clock takes over
    Stopped,   // given up before it reached zero
  };

  // A pending countdown of `seconds`.
  void reset(int seconds);
  // Starts counting at `reading`; the text is the full time ("03" for 3 s).
  void start(double reading);
  // One tick: the remaining time (rounded to hundredths, halves to even) as the countdown
  // number of its whole seconds (halves to even) while it is above zero; "00" and Over once it
  // is zero or less. Does nothing unless counting.
  void tick(double reading);
  // Gives up a pending or counting countdown.
  void stop();
  // While counting: the earliest reading at which a tick can change the text or end the
  // countdown; every tick before it changes nothing. The number n needs the remaining time, in
  // hundredths, at n - 0.5 or below (n - 0.51 for an even n, which keeps a half), so none comes
  // while more than n - 0.495 remain; the end needs it at zero, so none while more than 0.005.
  double quietUntil() const;

  State state() const { return state_; }
  bool counting() const { return state_ == State::Counting; }
  int seconds() const { return seconds_; }
  // The text to show, "" before the start.
  const std::string& text() const { return text_; }

 private:
  int seconds_ = 0;
  double start_ = 0.0;
  State state_ = State::Pending;
  int shown_ = 0;  // the whole seconds the text shows
  std::string text_;
};

}  // namespace tessarin
