#include "drill/countdown.h"

#include "drill/clock_text.h"
#include "engine/number_format.h"

namespace tessarin {

void Countdown::reset(int seconds) {
  seconds_ = seconds;
  start_ = 0.0;
  state_ = State::Pending;
  text_.clear();
}

void Countdown::start(double reading) {
  start_ = reading;
  state_ = State::Counting;
  text_ = countdownText(seconds_);
}

void Countdown::tick(double reading) {
  if (state_ != State::Counting) return;
  const double remaining = roundHalfEven(seconds_ - (reading - start_), 2);
  if (remaining > 0) {
    text_ = countdownText(static_cast<int>(roundHalfEven(remaining)));
  } else {
    text_ = "00";
    state_ = State::Over;
  }
}

void Countdown::stop() {
  if (state_ == State::Pending || state_ == State::Counting) state_ = State::Stopped;
}

}  // namespace tessarin
