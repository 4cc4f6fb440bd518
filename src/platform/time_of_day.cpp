#include "platform/time_of_day.h"

#include <QTime>

namespace tessarin {

namespace {
SystemTimeOfDay systemClock;
TimeOfDaySource* current = &systemClock;
}  // namespace

float SystemTimeOfDay::secondsSinceMidnight() {
  return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}

void ManualTimeOfDay::advance(float seconds) {
  double next = static_cast<double>(now_) + seconds;
  while (next >= 86400.0) next -= 86400.0;
  now_ = static_cast<float>(next);
}

float timeOfDay() { return current->secondsSinceMidnight(); }

void setTimeOfDaySource(TimeOfDaySource* source) { current = source ? source : &systemClock; }

}  // namespace tessarin
