// The daily stages played and the streak: which UTC day a daily stage counts for (from its code,
// across UTC midnight), the day's first attempt, and days in a row ending today or yesterday,
// whatever the time zone (TZ set in the test), a daylight-saving change or a change of zone.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "../support/time_zone.h"
#include "engine/daily_stage.h"
#include "engine/stage_code.h"
#include "journal/daily_results.h"
#include "journal/journal.h"
#include "journal/journal_history.h"
#include "journal_test_support.h"

namespace tessarin {
namespace {

constexpr std::int64_t kDay = 86'400;
constexpr std::int64_t kHour = 3'600;
// 2026-12-13 is day 20800 since 1970-01-01 (1797120000 s).
constexpr std::int64_t kToday = 20'800;

// A stage of type 0 that played the daily code of `codeDay`, recorded `secondsAfter` seconds after
// the start of the UTC day `recordedDay`, at the given local offset.
struct Played {
  std::int64_t codeDay;
  std::int64_t recordedDay;
  std::int64_t secondsAfter = 12 * kHour;
  StageOrigin origin = StageOrigin::Daily;
  float score = 5.0f;
};

std::vector<StageSummary> summaries(const std::vector<Played>& played, int offsetSeconds) {
  std::vector<StageSummary> stages;
  for (const Played& p : played) {
    StageSummary stage;
    stage.id = static_cast<std::int64_t>(stages.size()) + 1;
    stage.figures.recordedAt = {p.recordedDay * kDay + p.secondsAfter, offsetSeconds};
    stage.figures.stageCode = formatStageCode(dailyStageCodeForDay(0, p.codeDay));
    stage.figures.origin = p.origin;
    stage.figures.score = p.score;
    stages.push_back(stage);
  }
  return stages;
}

struct StreakCase {
  const char* name;
  std::vector<Played> played;
  std::vector<std::int64_t> days;  // newest first
  int streak;
};

const std::int64_t D = kToday;
const StreakCase kStreaks[] = {
    {"ThreeDaysEndingToday", {{D - 2, D - 2}, {D - 1, D - 1}, {D, D}}, {D, D - 1, D - 2}, 3},
    {"EndingYesterdayWhileTodayIsStillToBePlayed",
     {{D - 3, D - 3}, {D - 2, D - 2}, {D - 1, D - 1}},
     {D - 1, D - 2, D - 3},
     3},
    {"AMissedDayEndsIt", {{D - 3, D - 3}, {D - 1, D - 1}, {D, D}}, {D, D - 1, D - 3}, 2},
    {"NeitherTodayNorYesterday", {{D - 3, D - 3}, {D - 2, D - 2}}, {D - 2, D - 3}, 0},
    {"NoneAtAll", {}, {}, 0},
    // Begun at 23:58 UTC on D - 1 with that day's code, finished at 00:03 on D: it counts for D - 1.
    {"BegunBeforeUtcMidnightFinishedAfter", {{D - 2, D - 2}, {D - 1, D, 3 * 60}}, {D - 1, D - 2}, 2},
    {"ATypedDailyCodeCountsForNoDay", {{D - 1, D - 1}, {D, D, 12 * kHour, StageOrigin::Typed}}, {D - 1}, 1},
    {"PlayedAgainCountsForNoDay", {{D - 1, D - 1}, {D, D, 12 * kHour, StageOrigin::Again}}, {D - 1}, 1},
    {"ACodeOfAnotherDayCountsForNone", {{D - 1, D - 1}, {D - 5, D}}, {D - 1}, 1},
    {"TwoAttemptsAreOneDay", {{D, D, 10 * kHour}, {D, D, 11 * kHour}, {D - 1, D - 1}}, {D, D - 1}, 2},
};

// Runs each case under time zones of its own and puts the previous one back afterwards.
class DailyResults : public testing::TestWithParam<StreakCase> {
 protected:
  static void useZone(const char* tz) { test::TimeZones::use(tz); }
  static std::tm local(std::int64_t instant) { return test::TimeZones::local(instant); }

 private:
  test::TimeZones zones_;
};

// POSIX zone rules (no zone database needed), with the offset a stage recorded there in December
// carries.
struct Zone {
  const char* tz;
  int decemberOffset;
};
const Zone kZones[] = {
    {"UTC0", 0},
    {"NZST-12NZDT,M9.5.0,M4.1.0/3", 13 * 3600},  // Auckland: daylight saving in December
    {"PST8PDT,M3.2.0,M11.1.0", -8 * 3600},       // Los Angeles
};

TEST_P(DailyResults, DaysAndStreakUnderEveryTimeZone) {
  for (const Zone& zone : kZones) {
    SCOPED_TRACE(zone.tz);
    useZone(zone.tz);
    const DailyHistory history = dailyHistory(summaries(GetParam().played, zone.decemberOffset), kToday);
    std::vector<std::int64_t> days;
    for (const DailyResult& day : history.days) days.push_back(day.utcDay);
    EXPECT_EQ(days, GetParam().days);
    EXPECT_EQ(history.streak, GetParam().streak);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, DailyResults, testing::ValuesIn(kStreaks),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(DailyResults, TheDaysFirstAttemptGivesItsScore) {
  useZone("NZST-12NZDT,M9.5.0,M4.1.0/3");
  // Recorded in Auckland, then (a zone changed between two stages) in Los Angeles: the later
  // attempt's local clock reads earlier, but the instant decides.
  std::vector<StageSummary> stages = summaries({{D, D, 20 * kHour, StageOrigin::Daily, 9.0f},  // 09:00 NZDT on D + 1
                                                {D, D, 19 * kHour, StageOrigin::Daily, 4.0f},
                                                {D, D, 21 * kHour, StageOrigin::Daily, 7.5f}},
                                               13 * 3600);
  stages[2].figures.recordedAt.utcOffsetSeconds = -8 * 3600;  // 13:00 PST on D
  ASSERT_EQ(local(stages[0].figures.recordedAt.utcSeconds).tm_mday, 14) << "already the 14th in Auckland";
  const DailyHistory history = dailyHistory(stages, kToday);
  ASSERT_EQ(history.days.size(), 1u);
  const DailyResult& day = history.days[0];
  EXPECT_EQ(day.date, "2026-12-13");
  EXPECT_EQ(day.stageCode, formatStageCode(dailyStageCodeForDay(0, D)));
  EXPECT_EQ(day.score, 4.0f);
  EXPECT_EQ(day.stageId, 2);
  EXPECT_EQ(day.attempts, 3);
  EXPECT_EQ(history.streak, 1);
}

TEST_F(DailyResults, ADaylightSavingChangeMovesNoStage) {
  // Los Angeles, 2026-11-01 (day 20758): at 09:00 UTC the clocks go from 02:00 PDT back to 01:00
  // PST. A stage a second before and one at the change; one begun at 23:59 UTC on 10-31 (16:59
  // PDT) and finished after midnight UTC; the local date is 10-31 for all but the last.
  useZone("PST8PDT,M3.2.0,M11.1.0");
  const std::int64_t day = 20'758;
  const std::int64_t change = day * kDay + 9 * kHour;
  ASSERT_EQ(local(change - 1).tm_isdst, 1);
  ASSERT_EQ(local(change).tm_isdst, 0);
  std::vector<StageSummary> stages =
      summaries({{day - 1, day, 2 * 60}, {day, day, 9 * kHour - 1}, {day, day, 9 * kHour}}, 0);
  stages[0].figures.recordedAt.utcOffsetSeconds = -7 * 3600;
  stages[1].figures.recordedAt.utcOffsetSeconds = -7 * 3600;
  stages[2].figures.recordedAt.utcOffsetSeconds = -8 * 3600;
  ASSERT_EQ(local(stages[0].figures.recordedAt.utcSeconds).tm_mday, 31);
  const DailyHistory history = dailyHistory(stages, day);
  ASSERT_EQ(history.days.size(), 2u);
  EXPECT_EQ(history.days[0].date, "2026-11-01");
  EXPECT_EQ(history.days[0].attempts, 2);
  EXPECT_EQ(history.days[1].date, "2026-10-31");
  EXPECT_EQ(history.streak, 2);

  // Auckland, 2026-09-27 local: at 14:00 UTC on 09-26 (day 20722) the clocks go from 02:00 NZST
  // to 03:00 NZDT; the local date is already the 27th, the stage is the 26th's.
  useZone("NZST-12NZDT,M9.5.0,M4.1.0/3");
  const std::int64_t spring = 20'722;
  const std::vector<StageSummary> around =
      summaries({{spring, spring, 14 * kHour - 1}, {spring, spring, 14 * kHour}}, 12 * 3600);
  ASSERT_EQ(local(spring * kDay + 14 * kHour).tm_mday, 27);
  const DailyHistory nz = dailyHistory(around, spring + 1);
  ASSERT_EQ(nz.days.size(), 1u);
  EXPECT_EQ(nz.days[0].date, "2026-09-26");
  EXPECT_EQ(nz.streak, 1) << "yesterday's stage keeps the streak while today's is still to be played";
}

TEST(DailyResultsJournal, ReadsTheDailyStagesOfOneTypeFromTheJournal) {
  test::TemporaryFolder folder;
  Journal journal(folder.journalFile());
  const auto daily = [](std::int64_t codeDay, std::int64_t utcSeconds, int correct, int type) {
    StageRecord stage = test::sampleStage({utcSeconds, 3600}, correct, 10, 60.0f, static_cast<float>(correct));
    stage.figures.questionType = type;
    stage.figures.stageCode = formatStageCode(dailyStageCodeForDay(type, codeDay));
    stage.figures.origin = StageOrigin::Daily;
    return stage;
  };
  ASSERT_TRUE(journal.record(daily(D - 1, (D - 1) * kDay + kHour, 6, 0)).kept);
  ASSERT_TRUE(journal.record(daily(D, D * kDay + kHour, 7, 0)).kept);
  ASSERT_TRUE(journal.record(daily(D, D * kDay + 2 * kHour, 9, 0)).kept);  // a play again: not first
  ASSERT_TRUE(journal.record(daily(D, D * kDay + kHour, 3, 1)).kept);      // another type
  // The daily stages as the history reads them, for a type at an instant.
  const auto loadDaily = [&journal](int type, std::int64_t utcSeconds) {
    return loadHistory(journal, type, LocalDate{}, StageFilter::All, utcDayNumber(utcSeconds)).daily;
  };
  const DailyHistory history = loadDaily(0, D * kDay + 23 * kHour + 59 * 60);
  ASSERT_EQ(history.days.size(), 2u);
  EXPECT_EQ(history.days[0].score, 7.0f);
  EXPECT_EQ(history.days[0].attempts, 2);
  EXPECT_EQ(history.days[1].score, 6.0f);
  EXPECT_EQ(history.streak, 2);
  EXPECT_EQ(loadDaily(1, D * kDay).streak, 1);
  EXPECT_EQ(loadDaily(0, (D + 2) * kDay).streak, 0) << "a day missed since";

  // The history's own read gives the same days, also when it lists first plays alone: the day's
  // play again is still counted as an attempt.
  const HistoryView view = loadHistory(journal, 0, LocalDate{}, StageFilter::FirstPlays, D);
  EXPECT_EQ(view.stages.size(), 2u);
  ASSERT_EQ(view.daily.days.size(), 2u);
  EXPECT_EQ(view.daily.days[0].score, 7.0f);
  EXPECT_EQ(view.daily.days[0].attempts, 2);
  EXPECT_EQ(view.daily.streak, 2);
  EXPECT_TRUE(loadHistory(journal, 0, LocalDate{}).daily.days.empty()) << "not asked for";
}

}  // namespace
}  // namespace tessarin
