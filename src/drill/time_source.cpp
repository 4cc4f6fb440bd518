/*
 * Reads the machine's steady and system clocks as seconds with fraction, the steady one relative
 * to the source's construction, and keeps the manual source's two readings moving together.
 */
#include "drill/time_source.h"

#include <chrono>

namespace tessarin {

namespace {
static_assert(std::chrono::steady_clock::is_steady, "the stage's timing needs a clock that never goes back");

template <typename Clock>
double secondsOf(typename Clock::time_point t) {
  return std::chrono::duration<double>(t.time_since_epoch()).count();
}
}  // namespace

SteadyTimeSource::SteadyTimeSource()
    : origin_(secondsOf<std::chrono::steady_clock>(std::chrono::steady_clock::now())) {}

double SteadyTimeSource::monotonicSeconds() {
  return secondsOf<std::chrono::steady_clock>(std::chrono::steady_clock::now()) - origin_;
}

double SteadyTimeSource::wallClockSeconds() {
  return secondsOf<std::chrono::system_clock>(std::chrono::system_clock::now());
}

void ManualTimeSource::set(double monotonic) {
  // The wall clock moves by the same step, so earlier wall-clock steps stay in its offset.
  wallClock_ += monotonic - monotonic_;
  monotonic_ = monotonic;
}

}  // namespace tessarin
