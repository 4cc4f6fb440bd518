#pragma once

namespace tessarin {

// The one source of the time of day for every timing of the program: seconds since local
// midnight, with fraction, held in single precision. Tests replace it to drive the countdown,
// the clock, midnight and the confirmation box without waiting.
class TimeOfDaySource {
 public:
  virtual ~TimeOfDaySource() = default;
  virtual float secondsSinceMidnight() = 0;
};

// The local clock of the machine.
class SystemTimeOfDay final : public TimeOfDaySource {
 public:
  float secondsSinceMidnight() override;

 private:
  long utcOffset_ = 0;             // seconds east of UTC, valid for the minute below
  long long offsetValidFrom_ = 0;  // Unix seconds
  long long offsetValidUntil_ = 0;
};

// A clock that stands still until told otherwise.
class ManualTimeOfDay final : public TimeOfDaySource {
 public:
  explicit ManualTimeOfDay(float seconds = 0.0f) : now_(seconds) {}
  float secondsSinceMidnight() override { return now_; }
  void set(float seconds) { now_ = seconds; }
  // Moves on, wrapping at midnight as the real clock does.
  void advance(float seconds);

 private:
  float now_;
};

// Reads the current source.
float timeOfDay();

// Replaces the source (nullptr restores the system clock). The source must outlive its use.
void setTimeOfDaySource(TimeOfDaySource* source);

}  // namespace tessarin
