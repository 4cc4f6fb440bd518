// The countdown and the stage clock fed with time readings: texts, repaints, the stage's end,
// and their independence of the wall clock.
#include <gtest/gtest.h>

#include <vector>

#include "drill/clock_text.h"
#include "drill/time_source.h"
#include "stage_model_fixture.h"

namespace tessarin::testing {
namespace {

TEST(Texts, CountdownNumbers) {
  // Texts have two digits, and 105 keeps only its last two, "05".
  EXPECT_EQ(countdownText(3), "03");
  EXPECT_EQ(countdownText(10), "10");
  EXPECT_EQ(countdownText(60), "60");
  EXPECT_EQ(countdownText(0), "00");
  EXPECT_EQ(countdownText(105), "05");
}

TEST(Texts, ClockTexts) {
  // Seconds round to the nearest whole, with halves going to the even neighbour, as these cases
  // show: 59.5 gives 60 (01:00), 58.5 gives 58 and 181.5 gives 182 (03:02). Negative readings show
  // 00:00.
  const std::pair<double, const char*> cases[] = {
      {0.4, "00:00"},    {59.4, "00:59"}, {59.5, "01:00"},  {58.5, "00:58"}, {150.0, "02:30"},
      {1410.0, "23:30"}, {-0.3, "00:00"}, {-12.0, "00:00"}, {7.0, "00:07"},  {181.5, "03:02"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(clockText(seconds), text) << seconds;
}

// One reading after the countdown's start, and what the countdown shows then.
struct Reading {
  double elapsed;
  const char* text;
};
struct CountdownCase {
  const char* name;
  const char* seconds;
  const char* first;              // shown when it starts
  std::vector<Reading> readings;  // all while it still counts
};

// The remaining time rounds as clockText does. For 3 s, 0.49 leaves 2.51, shown "03"; 0.5 leaves
// 2.5, rounded to the even "02"; 1.51 leaves 1.49, shown "01". For 60 s, 0.51 leaves 59.49, shown
// "59".
const CountdownCase kCountdowns[] = {
    {"ThreeSeconds",
     "3",
     "03",
     {{0.0, "03"}, {0.49, "03"}, {0.5, "02"}, {1.5, "02"}, {1.51, "01"}, {2.49, "01"}, {2.51, "00"}, {2.99, "00"}}},
    {"SixtySeconds", "60", "60", {{0.5, "60"}, {0.51, "59"}, {1.0, "59"}, {1.49, "59"}, {1.5, "58"}}},
};

class CountdownTable : public ::testing::TestWithParam<CountdownCase> {};

TEST_P(CountdownTable, TextsWhileCounting) {
  const CountdownCase& c = GetParam();
  ModelStage s(kLeftToRight, 0, 0, c.seconds);
  // Before firstActivation the countdown is pending and shows nothing.
  EXPECT_EQ(s.model.countdown().state(), Countdown::State::Pending);
  EXPECT_EQ(s.model.countdown().text(), "");
  s.model.firstActivation(100.0);
  EXPECT_EQ(s.model.countdown().text(), c.first);
  for (const Reading& r : c.readings) {
    // For every reading in the table the countdown still counts, the clock has not started and the
    // phase is still Concentration.
    EXPECT_FALSE(s.model.countdownTick(100.0 + r.elapsed)) << r.elapsed;
    EXPECT_EQ(s.model.countdown().text(), r.text) << r.elapsed;
    EXPECT_TRUE(s.model.countdown().counting());
    EXPECT_FALSE(s.model.clock().started());
    EXPECT_EQ(s.model.phase(), StagePhase::Concentration);
  }
}

INSTANTIATE_TEST_SUITE_P(Readings, CountdownTable, ::testing::ValuesIn(kCountdowns), caseName<CountdownCase>);

TEST(Countdown, EndsAtTheFirstTickAtZeroOrLessAndTheClockStartsThere) {
  for (double end : {103.0, 103.004, 103.7}) {
    ModelStage s(kLeftToRight, 2);
    s.model.firstActivation(100.0);
    // At 102.99, 0.01 s of the fixture's default 3 s remain, too much to end the countdown.
    EXPECT_FALSE(s.model.countdownTick(102.99));
    EXPECT_TRUE(s.model.countdownTick(end)) << end;
    EXPECT_EQ(s.model.countdown().text(), "00");
    EXPECT_EQ(s.model.countdown().state(), Countdown::State::Over);
    EXPECT_EQ(s.model.phase(), StagePhase::Answering);
    EXPECT_TRUE(s.model.clock().running());
    // The clock measures from the countdown's end.
    s.model.clockTick(end + 0.51, false);
    // Even after the late end tick at 103.7, the elapsed time counts from that tick's reading, not
    // from 103.0.
    EXPECT_FLOAT_EQ(s.model.clock().elapsed(), 0.51f);
    // Later ticks of the countdown change nothing.
    EXPECT_FALSE(s.model.countdownTick(end + 5.0));
    EXPECT_EQ(s.model.countdown().text(), "00");
  }
}

TEST(Countdown, HalfwayRemainingSixtyAndFiftyEight) {
  ModelStage s(kLeftToRight, 0, 0, "60");
  s.model.firstActivation(0.0);
  s.model.countdownTick(0.5);  // 59.5 left
  EXPECT_EQ(s.model.countdown().text(), "60");
  s.model.countdownTick(1.5);  // 58.5 left
  EXPECT_EQ(s.model.countdown().text(), "58");
}

// The countdown's quiet moments, by hand for 3 s started at 100.0: "03" can give way once no more
// than 2.505 s remain (100.495); "02" once no more than 1.495 s (101.495, though as an even number
// it keeps 1.50 and goes at 1.49); "01" at 102.495; "00" ends once 0.005 s remain (102.995).
TEST(Countdown, NoTickBeforeTheQuietMomentChangesAnythingAndOneJustAfterDoes) {
  // One countdown state to probe: the tick that reaches it, the text it shows, and the reading
  // before which no tick may change it.
  struct Step {
    double tick;  // a reading to tick at first (0: the start itself)
    const char* text;
    double quietUntil;
  };
  const Step steps[] = {{0.0, "03", 100.495}, {100.6, "02", 101.495}, {101.6, "01", 102.495}, {102.6, "00", 102.995}};
  ModelStage s(kLeftToRight, 0, 0, "3");
  s.model.firstActivation(100.0);
  for (const Step& step : steps) {
    if (step.tick > 0) s.model.countdownTick(step.tick);
    const Countdown& countdown = s.model.countdown();
    ASSERT_EQ(countdown.text(), step.text);
    EXPECT_NEAR(countdown.quietUntil(), step.quietUntil, 1e-9) << step.text;
    const double from = step.tick > 0 ? step.tick : 100.0;
    // Each millisecond before the quiet moment is ticked on a copy, so the real countdown never
    // moves past the state under test.
    for (double reading = from; reading < countdown.quietUntil() - 1e-9; reading += 0.001) {
      Countdown probe = countdown;
      probe.tick(reading);
      ASSERT_EQ(probe.text(), step.text) << reading;
      ASSERT_TRUE(probe.counting()) << reading;
    }
    Countdown probe = countdown;
    // 0.011 s past the quiet moment the copy must have moved on, to a new text or, after "00", to
    // the countdown's end.
    probe.tick(countdown.quietUntil() + 0.011);
    EXPECT_TRUE(probe.text() != step.text || !probe.counting()) << step.text;
  }
}

// A row of clock readings: elapsed seconds after the clock's start, what the clock area shows
// after that tick, whether the tick repainted, and whether the clock still runs.
struct ClockReading {
  double elapsed;
  const char* shown;
  bool repaint;
  bool running;
};
struct ClockCase {
  const char* name;
  int type;
  bool elapsedMode;    // one click on the clock before it starts
  const char* before;  // shown before the clock starts
  std::vector<ClockReading> readings;
  bool finishes;  // the last tick finishes the stage
};

// In remaining mode, 0.51 leaves 239.49, shown 03:59, and 239.5 leaves 0.5, rounded to the even
// 00:00. In these rows the first tick repaints, and later ticks repaint only when the text
// changes, so 0.5 and 239.99 do not. In elapsed mode 0.5 rounds to 0 and 0.51 to 1. A first tick
// already past 150 s stops the clock at 00:00 and finishes the stage.
const ClockCase kClocks[] = {
    {"Remaining240",
     2,
     false,
     "04:00",
     {{0.0, "04:00", true, true},
      {0.5, "04:00", false, true},
      {0.51, "03:59", true, true},
      {120.0, "02:00", true, true},
      {239.49, "00:01", true, true},
      {239.5, "00:00", true, true},
      {239.99, "00:00", false, true},
      {240.0, "00:00", false, false}},
     true},
    {"Elapsed240",
     2,
     true,
     "04:00",
     {{0.0, "00:00", true, true},
      {0.5, "00:00", false, true},
      {0.51, "00:01", true, true},
      {239.49, "03:59", true, true},
      {239.5, "04:00", true, true},
      {240.0, "04:00", false, false}},
     true},
    {"Elapsed150EndsAt0230", 1, true, "02:30", {{149.6, "02:30", true, true}, {150.0, "02:30", false, false}}, true},
    {"Remaining150PastTheLimit",
     1,
     false,
     "02:30",
     {{100.0, "00:50", true, true}, {150.3, "00:00", true, false}},
     true},
    {"Remaining60",
     0,
     false,
     "01:00",
     {{0.49, "01:00", true, true}, {59.5, "00:00", true, true}, {60.0, "00:00", false, false}},
     true},
};

class ClockTable : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockTable, ShownTextsRepaintsAndTheEnd) {
  const ClockCase& c = GetParam();
  ModelStage s(kLeftToRight, c.type);
  s.model.firstActivation(100.0);
  // Before the clock starts it shows the full stage time, and a click to elapsed mode changes
  // nothing until the first clock tick.
  EXPECT_EQ(s.model.clock().shownText(), c.before);
  if (c.elapsedMode) s.model.toggleClockMode();
  const double start = s.startClock(100.0);
  EXPECT_EQ(s.model.clock().shownText(), c.before);
  StageModel::ClockTick tick;
  for (const ClockReading& r : c.readings) {
    // With false for the second argument, the tick that reaches the stage time finishes the stage.
    tick = s.model.clockTick(start + r.elapsed, false);
    EXPECT_EQ(s.model.clock().shownText(), r.shown) << r.elapsed;
    EXPECT_EQ(tick.repaint, r.repaint) << r.elapsed;
    EXPECT_EQ(s.model.clock().running(), r.running) << r.elapsed;
    if (r.running) {
      EXPECT_FALSE(tick.finish) << r.elapsed;
    }
  }
  EXPECT_EQ(tick.finish, c.finishes);
}

INSTANTIATE_TEST_SUITE_P(Readings, ClockTable, ::testing::ValuesIn(kClocks), caseName<ClockCase>);

TEST(Clock, AnElapsedTimeEqualToTheStageTimeIsReached) {
  ModelStage s(kLeftToRight, 0);
  const double start = s.startClock(1000.0);
  // 59.99 s falls short of the 60 s stage, while exactly 60.0 reaches it.
  EXPECT_FALSE(s.model.clockTick(start + 59.99, false).finish);
  EXPECT_TRUE(s.model.clockTick(start + 60.0, false).finish);
  EXPECT_FLOAT_EQ(s.model.clock().elapsed(), 60.0f);
}

TEST(Clock, AClickChangesTheDisplayAtTheNextWholeSecond) {
  ModelStage s(kLeftToRight, 2);
  const double start = s.startClock();
  s.model.clockTick(start + 10.0, false);
  // Type 2 has 240 s, so 230 s remaining show 03:50.
  EXPECT_EQ(s.model.clock().shownText(), "03:50");
  s.model.toggleClockMode();
  // 10.3 s still rounds to second 10, so the switch to elapsed mode is not shown yet and nothing
  // repaints.
  EXPECT_FALSE(s.model.clockTick(start + 10.3, false).repaint);
  EXPECT_EQ(s.model.clock().shownText(), "03:50");
  EXPECT_TRUE(s.model.clockTick(start + 10.51, false).repaint);
  EXPECT_EQ(s.model.clock().shownText(), "00:11");
  s.model.toggleClockMode();
  s.model.clockTick(start + 11.51, false);
  // Back in remaining mode, 240 - 11.51 = 228.49, which rounds to 228 and shows 03:48.
  EXPECT_EQ(s.model.clock().shownText(), "03:48");
}

TEST(Clock, AClickAfterTheStopChangesNothingShown) {
  ModelStage s(kLeftToRight, 0);
  const double start = s.startClock();
  s.model.clockTick(start + 60.0, true);
  ASSERT_FALSE(s.model.clock().running());
  s.model.toggleClockMode();
  // The click flips the mode, but the stopped clock keeps 00:00 and no tick repaints it.
  EXPECT_FALSE(s.model.clockTick(start + 61.0, false).repaint);
  EXPECT_EQ(s.model.clock().shownText(), "00:00");
  EXPECT_FALSE(s.model.clock().showRemaining());
}

TEST(Clock, HiddenClockShowsNothingButStillEndsTheStage) {
  // Timer choice 1 hides the clock, so its text stays empty and no tick repaints, yet elapsed time
  // still runs.
  ModelStage s(kLeftToRight, 0, 1);
  EXPECT_EQ(s.model.clock().shownText(), "");
  const double start = s.startClock();
  EXPECT_FALSE(s.model.clockTick(start + 30.0, false).repaint);
  s.model.toggleClockMode();
  EXPECT_FALSE(s.model.clockTick(start + 31.0, false).repaint);
  EXPECT_EQ(s.model.clock().shownText(), "");
  EXPECT_FLOAT_EQ(s.model.clock().elapsed(), 31.0f);
  EXPECT_TRUE(s.model.clockTick(start + 60.0, false).finish);
  // The used time is the clock's 60 s at the limit, not the later reading of 60.2.
  EXPECT_EQ(s.model.finish(start + 60.2), 60.0f);
}

TEST(Clock, AtTheLimitWithABoxOpenItStopsAndWaits) {
  ModelStage s(kLeftToRight, 0);
  const double start = s.startClock();
  // With true, reaching the limit stops the clock without finishing, and the phase stays
  // Answering.
  const StageModel::ClockTick tick = s.model.clockTick(start + 60.0, true);
  EXPECT_FALSE(tick.finish);
  EXPECT_FALSE(s.model.clock().running());
  EXPECT_EQ(s.model.phase(), StagePhase::Answering);
  // A stopped clock ticks no more.
  EXPECT_FALSE(s.model.clockTick(start + 61.0, false).finish);
}

TEST(Clock, NoTicksBeforeTheCountdownEnds) {
  ModelStage s(kLeftToRight, 2);
  s.model.firstActivation(100.0);
  // During the countdown a clock tick is ignored, even 400 s later: no repaint, no finish and no
  // elapsed time.
  const StageModel::ClockTick tick = s.model.clockTick(500.0, false);
  EXPECT_FALSE(tick.repaint);
  EXPECT_FALSE(tick.finish);
  EXPECT_EQ(s.model.clock().shownText(), "04:00");
  EXPECT_FLOAT_EQ(s.model.clock().elapsed(), 0.0f);
}

// The program reads the monotonic clock only: the same stage fed from a source whose wall clock
// steps by an hour either way shows exactly what it shows without the step.
class WallClockStep : public ::testing::TestWithParam<double> {};

struct Trace {
  std::vector<std::string> countdown, clock;
  bool finishedAtLimit = false;
  float used = -1.0f;
};

// Plays a type 0 stage with a 5 s countdown, starting from the reading 86395. The wall clock steps
// once during the countdown and once during the clock, but only monotonic readings reach the
// model. Five one-second ticks end the countdown at 86400, where the clock starts, and up to 60
// more run it to the limit.
Trace runStage(ManualTimeSource& time, double stepDuringCountdown, double stepDuringClock) {
  ModelStage s(kLeftToRight, 0, 0, "5");
  Trace trace;
  time.set(86395.0);
  s.model.firstActivation(time.monotonicSeconds());
  for (int i = 0; i < 5; ++i) {
    time.advance(1.0);
    if (i == 2) time.stepWallClock(stepDuringCountdown);
    s.model.countdownTick(time.monotonicSeconds());
    trace.countdown.push_back(s.model.countdown().text());
  }
  for (int i = 0; i < 60 && !trace.finishedAtLimit; ++i) {
    time.advance(1.0);
    if (i == 30) time.stepWallClock(stepDuringClock);
    trace.finishedAtLimit = s.model.clockTick(time.monotonicSeconds(), false).finish;
    trace.clock.push_back(s.model.clock().shownText());
  }
  // -1 marks a finish that gave no used time.
  trace.used = s.model.finish(time.monotonicSeconds()).value_or(-1.0f);
  return trace;
}

TEST_P(WallClockStep, ChangesNeitherCountdownNorClockNorEndNorUsedTime) {
  ManualTimeSource steady(0.0, 1.8e9);
  const Trace expected = runStage(steady, 0.0, 0.0);
  // The countdown ticks leave 4 to 0 seconds, and the first clock tick, 1 s into the 60 s stage,
  // shows 00:59.
  ASSERT_EQ(expected.countdown, (std::vector<std::string>{"04", "03", "02", "01", "00"}));
  ASSERT_EQ(expected.clock.size(), 60u);
  ASSERT_EQ(expected.clock.front(), "00:59");
  ASSERT_TRUE(expected.finishedAtLimit);
  ASSERT_EQ(expected.used, 60.0f);

  ManualTimeSource stepped(0.0, 1.8e9);
  const double wallBefore = stepped.wallClockSeconds();
  const Trace seen = runStage(stepped, GetParam(), GetParam());
  EXPECT_EQ(seen.countdown, expected.countdown);
  EXPECT_EQ(seen.clock, expected.clock);
  EXPECT_EQ(seen.finishedAtLimit, expected.finishedAtLimit);
  EXPECT_EQ(seen.used, expected.used);
  // The wall clock did step.
  EXPECT_DOUBLE_EQ(stepped.wallClockSeconds() - wallBefore, 86395.0 + 65.0 + 2 * GetParam());
}

INSTANTIATE_TEST_SUITE_P(OneHour, WallClockStep, ::testing::Values(3600.0, -3600.0),
                         [](const ::testing::TestParamInfo<double>& step) {
                           return std::string(step.param > 0 ? "Forward" : "Back");
                         });

}  // namespace
}  // namespace tessarin::testing
