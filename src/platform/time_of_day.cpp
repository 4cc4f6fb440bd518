#include "platform/time_of_day.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace tessarin {

namespace {
SystemTimeOfDay systemClock;
TimeOfDaySource* current = &systemClock;
}  // namespace

float SystemTimeOfDay::secondsSinceMidnight() {
  // Read 200 times a second by the countdown and the clock, so the local time zone's offset is
  // looked up only once a minute (offsets change on whole minutes) and the rest is arithmetic.
  using namespace std::chrono;
  const double now = duration<double>(system_clock::now().time_since_epoch()).count();
  const auto wholeSeconds = static_cast<std::time_t>(std::floor(now));
  if (wholeSeconds >= offsetValidUntil_ || wholeSeconds < offsetValidFrom_) {
    std::tm local{};
    localtime_r(&wholeSeconds, &local);
    utcOffset_ = local.tm_gmtoff;
    offsetValidFrom_ = wholeSeconds - local.tm_sec;
    offsetValidUntil_ = offsetValidFrom_ + 60;
  }
  const double seconds = std::fmod(now + double(utcOffset_), 86400.0);
  return static_cast<float>(seconds < 0 ? seconds + 86400.0 : seconds);
}

void ManualTimeOfDay::advance(float seconds) {
  double next = static_cast<double>(now_) + seconds;
  while (next >= 86400.0) next -= 86400.0;
  now_ = static_cast<float>(next);
}

float timeOfDay() { return current->secondsSinceMidnight(); }

void setTimeOfDaySource(TimeOfDaySource* source) { current = source ? source : &systemClock; }

}  // namespace tessarin
