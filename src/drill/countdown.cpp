/*
 * Runs the countdown from Pending to Counting on start, then to Over when a tick finds no time
 * left, or to Stopped when given up; each tick computes the remaining time from the start reading,
 * so a late or missed tick never drifts.
 */
#include "drill/countdown.h"

#include "drill/clock_text.h"
#include "engine/number_format.h"

namespace tessarin {

void Countdown::reset(int seconds) {
  seconds_ = seconds;
  start_ = 0.0;
  state_ = State::Pending;
  shown_ = 0;
  text_.clear();
}

void Countdown::start(double reading) {
  start_ = reading;
  state_ = State::Counting;
  shown_ = seconds_;
  text_ = countdownText(shown_);
}

void Countdown::tick(double reading) {
  if (state_ != State::Counting) return;
  // Example: 3 s started at reading 10.0 and ticked at 11.6: 1.40 remain, 1 is shown, the text is
  // "01".
  const double remaining = roundHalfEven(seconds_ - (reading - start_), 2);
  if (remaining > 0) {
    shown_ = static_cast<int>(roundHalfEven(remaining));
    text_ = countdownText(shown_);
  } else {
    shown_ = 0;
    text_ = "00";
    state_ = State::Over;
  }
}

double Countdown::quietUntil() const {
  const double lastQuietRemaining = shown_ > 0 ? shown_ - 0.495 : 0.005;
  return start_ + seconds_ - lastQuietRemaining;
}

void Countdown::stop() {
  if (state_ == State::Pending || state_ == State::Counting) state_ = State::Stopped;
}

}  // namespace tessarin
