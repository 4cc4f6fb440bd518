#pragma once

namespace tessarin {

// Where the program reads the time. Every timing of a stage (the countdown, the clock, the
// stage's end, the used time) uses the monotonic reading only, so a change of the system time
// (daylight saving, a manual change, a network time step) changes none of them. The program
// owns one source and hands it down; tests hand down their own.
class TimeSource {
 public:
  virtual ~TimeSource() = default;
  // Seconds, with fraction, from a fixed moment of the source's own choosing; never goes back.
  virtual double monotonicSeconds() = 0;
  // The wall clock: seconds since 1970-01-01 UTC, with fraction. It may jump either way.
  virtual double wallClockSeconds() = 0;
};

// The machine's clocks: the monotonic reading counts from the moment the source was made.
class SteadyTimeSource final : public TimeSource {
 public:
  SteadyTimeSource();
  double monotonicSeconds() override;
  double wallClockSeconds() override;

 private:
  double origin_;  // the steady clock's reading when the source was made, in seconds
};

// A source that stands still until told otherwise. Advancing moves both readings; a step of the
// wall clock moves the wall clock alone, as a change of the system time does.
class ManualTimeSource final : public TimeSource {
 public:
  explicit ManualTimeSource(double monotonic = 0.0, double wallClock = 1.8e9)
      : monotonic_(monotonic), wallClock_(wallClock) {}
  double monotonicSeconds() override { return monotonic_; }
  double wallClockSeconds() override { return wallClock_; }
  // Moves both clocks to `monotonic`, the wall clock by the same amount.
  void set(double monotonic);
  void advance(double seconds) { set(monotonic_ + seconds); }
  void stepWallClock(double seconds) { wallClock_ += seconds; }

 private:
  double monotonic_;
  double wallClock_;
};

}  // namespace tessarin
