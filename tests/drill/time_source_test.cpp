// The time sources: the machine's monotonic reading, and the hand-driven source of the tests.
#include <gtest/gtest.h>

#include <chrono>

#include "drill/time_source.h"

namespace tessarin {
namespace {

TEST(SteadyTimeSource, CountsFromItsMakingAndNeverGoesBack) {
  SteadyTimeSource source;
  double previous = source.monotonicSeconds();
  // Readings count from the source's construction, so the first one, taken right after it, lies
  // between 0 and 1 second.
  EXPECT_GE(previous, 0.0);
  EXPECT_LT(previous, 1.0);
  for (int i = 0; i < 1000; ++i) {
    const double now = source.monotonicSeconds();
    EXPECT_GE(now, previous);
    previous = now;
  }
}

TEST(SteadyTimeSource, WallClockIsTheSystemClock) {
  SteadyTimeSource source;
  const double system = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  // The wall clock reads system_clock's seconds since its epoch, within half a second.
  EXPECT_NEAR(source.wallClockSeconds(), system, 0.5);
}

TEST(ManualTimeSource, AdvancingMovesBothAWallStepOnlyTheWallClock) {
  ManualTimeSource source(10.0, 1000.0);
  // advance moves both readings by 2.5: from 10 to 12.5 and from 1000 to 1002.5.
  source.advance(2.5);
  EXPECT_DOUBLE_EQ(source.monotonicSeconds(), 12.5);
  EXPECT_DOUBLE_EQ(source.wallClockSeconds(), 1002.5);
  // stepWallClock moves the wall clock alone: 1002.5 - 3600 = -2597.5.
  source.stepWallClock(-3600.0);
  EXPECT_DOUBLE_EQ(source.monotonicSeconds(), 12.5);
  EXPECT_DOUBLE_EQ(source.wallClockSeconds(), -2597.5);
  // set moves the monotonic reading from 12.5 to 20.0 and the wall clock by the same 7.5 s, from
  // -2597.5 to -2590.0.
  source.set(20.0);
  EXPECT_DOUBLE_EQ(source.monotonicSeconds(), 20.0);
  EXPECT_DOUBLE_EQ(source.wallClockSeconds(), -2590.0);
}

}  // namespace
}  // namespace tessarin
