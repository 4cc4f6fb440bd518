// How a stage ends: the replies to its two questions before and after the clock starts, the
// self-answer count, the confirmation box's tick counting, and the used time.
#include <gtest/gtest.h>

#include "drill/auto_answer.h"
#include "stage_model_fixture.h"

namespace tessarin::testing {
namespace {

enum class Moment {
  Countdown,          // the countdown runs, the clock has not started
  ClockRunning,       // the clock runs
  ClockStoppedInBox,  // the clock reached the stage time while the box was open
};

struct ReplyCase {
  const char* name;
  Moment moment;
  Confirmation question;
  bool yes;
  ReplyOutcome outcome;
};

const ReplyCase kReplies[] = {
    {"YesToFinishDuringTheCountdownFinishes", Moment::Countdown, Confirmation::Finish, true, ReplyOutcome::Finish},
    {"NoToFinishDuringTheCountdownGoesOn", Moment::Countdown, Confirmation::Finish, false, ReplyOutcome::StageGoesOn},
    {"YesToFinishWhileTheClockRunsFinishes", Moment::ClockRunning, Confirmation::Finish, true, ReplyOutcome::Finish},
    {"NoToFinishWhileTheClockRunsGoesOn", Moment::ClockRunning, Confirmation::Finish, false, ReplyOutcome::StageGoesOn},
    {"YesToFinishAfterTheLimitFinishes", Moment::ClockStoppedInBox, Confirmation::Finish, true, ReplyOutcome::Finish},
    {"NoToFinishAfterTheLimitFinishesAllTheSame", Moment::ClockStoppedInBox, Confirmation::Finish, false,
     ReplyOutcome::Finish},
    {"YesToGoBackDuringTheCountdownLeaves", Moment::Countdown, Confirmation::GoBack, true, ReplyOutcome::Leave},
    {"NoToGoBackDuringTheCountdownGoesOn", Moment::Countdown, Confirmation::GoBack, false, ReplyOutcome::StageGoesOn},
    {"YesToGoBackWhileTheClockRunsLeaves", Moment::ClockRunning, Confirmation::GoBack, true, ReplyOutcome::Leave},
    {"NoToGoBackWhileTheClockRunsGoesOn", Moment::ClockRunning, Confirmation::GoBack, false, ReplyOutcome::StageGoesOn},
    {"YesToGoBackAfterTheLimitLeaves", Moment::ClockStoppedInBox, Confirmation::GoBack, true, ReplyOutcome::Leave},
    {"NoToGoBackAfterTheLimitKeepsTheStoppedStage", Moment::ClockStoppedInBox, Confirmation::GoBack, false,
     ReplyOutcome::StageGoesOn},
};

class Replies : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(Replies, FinishedLeftOrGoingOn) {
  const ReplyCase& c = GetParam();
  ModelStage s(kLeftToRight, 0, 0, "60");
  s.model.firstActivation(100.0);
  s.model.countdownTick(130.0);
  if (c.moment != Moment::Countdown) {
    ASSERT_TRUE(s.model.countdownTick(160.0));
    s.model.clockTick(170.0, true);
  }
  if (c.moment == Moment::ClockStoppedInBox) {
    ASSERT_FALSE(s.model.clockTick(220.0, true).finish);  // the box is open: the clock waits
    ASSERT_FALSE(s.model.clock().running());
  }
  EXPECT_EQ(s.model.replyOutcome(c.question, c.yes), c.outcome);
}

INSTANTIATE_TEST_SUITE_P(Reply, Replies, ::testing::ValuesIn(kReplies), caseName<ReplyCase>);

TEST(Finishing, YesToTheFinishQuestionBeforeTheClockStartsFinishesTheStage) {
  ModelStage s(kLeftToRight, 0, 0, "60");
  s.play("1");
  s.model.firstActivation(100.0);
  s.model.countdownTick(110.0);
  ASSERT_FALSE(s.model.clock().started());
  ASSERT_EQ(s.model.replyOutcome(Confirmation::Finish, true), ReplyOutcome::Finish);
  // Before the clock runs, the used time is measured from the countdown's start.
  EXPECT_EQ(s.model.finish(112.346), 12.35f);
  EXPECT_EQ(s.model.phase(), StagePhase::Finished);
  EXPECT_FALSE(s.model.countdown().counting());
  EXPECT_FALSE(s.model.countdownTick(200.0));
  EXPECT_FALSE(s.model.clock().started());
}

TEST(Finishing, OnceOnly) {
  ModelStage s(kLeftToRight, 2);
  const double start = s.startClock();
  EXPECT_EQ(s.model.finish(start + 42.371), 42.37f);
  EXPECT_EQ(s.model.finish(start + 50.0), std::nullopt);
  EXPECT_FALSE(s.model.clock().running());
  EXPECT_EQ(s.play("5"), StageChange::Nothing);
}

TEST(Finishing, LeftStageIsNeverFinished) {
  ModelStage s(kLeftToRight, 2);
  s.model.firstActivation(100.0);
  s.model.leave();
  EXPECT_EQ(s.model.phase(), StagePhase::Left);
  EXPECT_EQ(s.model.countdown().state(), Countdown::State::Stopped);
  EXPECT_FALSE(s.model.countdownTick(200.0));
  EXPECT_EQ(s.model.finish(200.0), std::nullopt);
}

// How a finished stage ended, for the journal: at the time limit exactly when the clock had
// stopped at the stage time before the finish. Type 0 has a 60 s stage time.
struct EndingCase {
  const char* name;
  Moment moment;
  bool yes;  // the reply to "Do you want to finish this stage?"; the limit finishes without one
  bool atTimeLimit;
};

const EndingCase kEndings[] = {
    {"FinishedDuringTheCountdown", Moment::Countdown, true, false},
    {"FinishedWhileTheClockRuns", Moment::ClockRunning, true, false},
    {"YesAfterTheLimitPassedInTheBox", Moment::ClockStoppedInBox, true, true},
    {"NoAfterTheLimitPassedInTheBox", Moment::ClockStoppedInBox, false, true},
};

class Endings : public ::testing::TestWithParam<EndingCase> {};

TEST_P(Endings, ByTheUserOrAtTheTimeLimit) {
  const EndingCase& c = GetParam();
  ModelStage s(kLeftToRight, 0, 0, "60");
  s.model.firstActivation(100.0);
  s.model.countdownTick(130.0);
  double now = 130.0;
  if (c.moment != Moment::Countdown) {
    ASSERT_TRUE(s.model.countdownTick(160.0));
    s.model.clockTick(now = 170.0, true);
  }
  if (c.moment == Moment::ClockStoppedInBox) {
    ASSERT_FALSE(s.model.clockTick(now = 220.0, true).finish);
  }
  EXPECT_FALSE(s.model.endedAtTimeLimit()) << "not before the finish";
  ASSERT_EQ(s.model.replyOutcome(Confirmation::Finish, c.yes), ReplyOutcome::Finish);
  ASSERT_TRUE(s.model.finish(now + 1.0));
  EXPECT_EQ(s.model.endedAtTimeLimit(), c.atTimeLimit);
}

INSTANTIATE_TEST_SUITE_P(Finish, Endings, ::testing::ValuesIn(kEndings), caseName<EndingCase>);

TEST(Endings, TheClockReachingTheLimitWithNoBoxOpen) {
  ModelStage s(kLeftToRight, 0);
  const double start = s.startClock();
  ASSERT_TRUE(s.model.clockTick(start + 60.004, false).finish);
  ASSERT_TRUE(s.model.finish(start + 60.004));
  EXPECT_TRUE(s.model.endedAtTimeLimit());
  // The next stage starts out not ended.
  s.model.setUp(SettingsChoices{}, s.doc, 99);
  EXPECT_FALSE(s.model.endedAtTimeLimit());
}

struct UsedCase {
  const char* name;
  int type;
  double elapsed;  // seconds from the clock's start to the finish
  float used;
};
const UsedCase kUsed[] = {
    // 42.125 and 42.375 are exact halves: to even gives 42.12 (not 42.13, as half up would) and
    // 42.38 (not 42.37, as cutting off would).
    {"Hundredths", 2, 42.371, 42.37f}, {"HalfToEven", 2, 42.125, 42.12f},       {"HalfUpToEven", 2, 42.375, 42.38f},
    {"AtTheLimit", 2, 240.0, 240.0f},  {"JustPastTheLimit", 2, 240.01, 240.0f}, {"PastTheLimit60", 0, 60.01, 60.0f},
    {"Immediately", 0, 0.004, 0.0f},
};

class UsedTime : public ::testing::TestWithParam<UsedCase> {};

TEST_P(UsedTime, RoundedAndCapped) {
  const UsedCase& c = GetParam();
  ModelStage s(kLeftToRight, c.type);
  const double start = s.startClock(1000.0);
  s.model.clockTick(start + 1.0, false);
  EXPECT_EQ(s.model.finish(start + c.elapsed), c.used);
}

INSTANTIATE_TEST_SUITE_P(Finish, UsedTime, ::testing::ValuesIn(kUsed), caseName<UsedCase>);

TEST(UsedTime, RuleOnItsOwn) {
  EXPECT_EQ(usedTime(42.371f, 240), 42.37f);
  EXPECT_EQ(usedTime(240.01f, 240), 240.0f);
  EXPECT_EQ(usedTime(0.5f, 60), 0.5f);
}

struct CountCase {
  const char* name;
  float left;  // stage time less the elapsed time
  int count;
};
const CountCase kCounts[] = {
    {"Left100", 100.0f, 5},   {"Left5", 5.0f, 5},       {"Left4Point5", 4.5f, 4},
    {"Left3Point4", 3.4f, 3}, {"Left3Point6", 3.6f, 4}, {"Left0Point6", 0.6f, 1},
    {"Left0Point5", 0.5f, 0}, {"Left0Point4", 0.4f, 0}, {"TimeUp", 0.0f, 0},
};

class AutoAnswerCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(AutoAnswerCount, FiveOrTheSecondsLeft) {
  const CountCase& c = GetParam();
  EXPECT_EQ(autoAnswerCount(240, 240.0f - c.left), c.count);
  // The same through a running stage whose clock measured that much.
  ModelStage s(kLeftToRight, 2);
  const double start = s.startClock();
  s.model.clockTick(start + 240.0 - double(c.left), true);
  EXPECT_EQ(s.model.autoAnswerCount(), c.count);
}

INSTANTIATE_TEST_SUITE_P(Left, AutoAnswerCount, ::testing::ValuesIn(kCounts), caseName<CountCase>);

TEST(AutoAnswerCount, FiveBeforeTheClockStarts) {
  ModelStage s(kLeftToRight, 0, 0, "60");
  s.model.firstActivation(100.0);
  s.model.countdownTick(158.0);
  EXPECT_EQ(s.model.autoAnswerCount(), 5);
}

TEST(AutoAnswerCount, NegativeOnceTheTimeIsPast) { EXPECT_EQ(autoAnswerCount(60, 62.0f), -2); }

// The box answers at exactly the N-th tick; not one tick sooner and never again after it.
class BoxTicks : public ::testing::TestWithParam<int> {};

TEST_P(BoxTicks, AnswersAtTheNthTickOnly) {
  const int n = GetParam();
  AutoAnswerCounter counter;
  counter.start(n);
  for (int tick = 1; tick <= n + 3; ++tick) EXPECT_EQ(counter.tick(), tick == n) << "tick " << tick;
  EXPECT_EQ(counter.count(), n + 3);
}

INSTANTIATE_TEST_SUITE_P(Count, BoxTicks, ::testing::Values(1, 2, 3, 4, 5));

TEST(BoxTicks, ZeroOrLessNeverAnswers) {
  for (int n : {0, -1, -4}) {
    AutoAnswerCounter counter;
    counter.start(n);
    for (int tick = 1; tick <= 50; ++tick) EXPECT_FALSE(counter.tick()) << n << " at " << tick;
  }
}

TEST(BoxTicks, AStartCountsAfresh) {
  AutoAnswerCounter counter;
  counter.start(2);
  counter.tick();
  counter.start(2);
  EXPECT_EQ(counter.count(), 0);
  EXPECT_FALSE(counter.tick());
  EXPECT_TRUE(counter.tick());
}

}  // namespace
}  // namespace tessarin::testing
