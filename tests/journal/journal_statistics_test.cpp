// The competitor's figures over a known history, every expected value worked out by hand.

#include <gtest/gtest.h>

#include <vector>

#include "journal/journal_statistics.h"
#include "journal/local_time.h"
#include "journal/question_review.h"
#include "journal_test_support.h"

namespace tessarin {
namespace {

struct Row {
  LocalDateTime when;
  float score;
  int correct;
  int given;
  float usedTime;
};

// Thirteen stages of one type (stage time 60), oldest first. Today is Sunday 2026-12-20; its
// week began on Monday 2026-12-14.
std::vector<StageSummary> thirteenStages() {
  const std::vector<Row> rows = {
      {localDateTime({2026, 11, 2}, 18, 0, 0, 3600), 6.0f, 6, 8, 60.0f},      // 1
      {localDateTime({2026, 11, 3}, 18, 0, 0, 3600), 8.0f, 8, 10, 60.0f},     // 2
      {localDateTime({2026, 11, 5}, 18, 0, 0, 3600), 7.0f, 7, 9, 60.0f},      // 3
      {localDateTime({2026, 11, 9}, 18, 0, 0, 3600), 12.5f, 10, 10, 48.0f},   // 4: 600 / 48
      {localDateTime({2026, 11, 16}, 18, 0, 0, 3600), 9.0f, 9, 10, 60.0f},    // 5
      {localDateTime({2026, 11, 23}, 18, 0, 0, 3600), 12.5f, 10, 10, 48.0f},  // 6: equals the best
      {localDateTime({2026, 11, 30}, 18, 0, 0, 3600), 15.0f, 10, 10, 40.0f},  // 7: 600 / 40
      {localDateTime({2026, 12, 7}, 18, 0, 0, 3600), 0.0f, 0, 0, 60.0f},      // 8: nothing typed
      // 9: Sunday 23:30 local, the week before today's.
      {localDateTime({2026, 12, 13}, 23, 30, 0, 3600), 10.0f, 10, 10, 60.0f},
      // 10: Monday 00:10 local, still Sunday in UTC: this week by its local date.
      {localDateTime({2026, 12, 14}, 0, 10, 0, 3600), 16.0f, 10, 10, 37.5f},
      {localDateTime({2026, 12, 16}, 18, 0, 0, 3600), 5.0f, 5, 7, 60.0f},   // 11
      {localDateTime({2026, 12, 20}, 23, 59, 0, 3600), 9.0f, 9, 9, 60.0f},  // 12: Sunday, this week
      // 13: Sunday 22:00 at UTC-05:00, already Monday in UTC: this week by its local date.
      {localDateTime({2026, 12, 20}, 22, 0, 0, -5 * 3600), 8.0f, 8, 10, 60.0f},
  };
  std::vector<StageSummary> stages;
  for (const Row& row : rows) {
    StageSummary stage;
    stage.id = static_cast<std::int64_t>(stages.size() + 1);
    stage.figures.recordedAt = row.when;
    stage.figures.stageTime = 60;
    stage.figures.score = row.score;
    stage.figures.correct = row.correct;
    stage.figures.usedTime = row.usedTime;
    stage.answersGiven = row.given;
    stages.push_back(stage);
  }
  return stages;
}

TEST(JournalStatistics, MovingAverageOfTheLastFive) {
  const std::vector<std::optional<double>> expected = {
      std::nullopt, std::nullopt, std::nullopt, std::nullopt,
      42.5 / 5,  // 6 + 8 + 7 + 12.5 + 9
      49.0 / 5,  // 8 + 7 + 12.5 + 9 + 12.5
      56.0 / 5,  // 7 + 12.5 + 9 + 12.5 + 15
      49.0 / 5,  // 12.5 + 9 + 12.5 + 15 + 0
      46.5 / 5,  // 9 + 12.5 + 15 + 0 + 10
      53.5 / 5,  // 12.5 + 15 + 0 + 10 + 16
      46.0 / 5,  // 15 + 0 + 10 + 16 + 5
      40.0 / 5,  // 0 + 10 + 16 + 5 + 9
      48.0 / 5,  // 10 + 16 + 5 + 9 + 8
  };
  EXPECT_EQ(movingAverage(thirteenStages(), 5), expected);
}

TEST(JournalStatistics, PersonalBestsAreTheStagesThatBeatEveryEarlierOne) {
  // 6 and 8 are firsts; 12.5 beats 8; the second 12.5 only equals it; then 15 and 16.
  const std::vector<bool> expected = {true,  true,  false, true,  false, false, true,
                                      false, false, true,  false, false, false};
  EXPECT_EQ(personalBests(thirteenStages()), expected);
}

TEST(JournalStatistics, TheFiguresACompetitorQuotes) {
  const std::vector<StageSummary> stages = thirteenStages();
  const HistoryFigures figures = historyFigures(stages, {2026, 12, 20});
  ASSERT_TRUE(figures.bestScore.has_value());
  EXPECT_EQ(figures.bestScore->value, 16.0);
  EXPECT_EQ(figures.bestScore->stageId, 10);
  EXPECT_EQ(figures.bestScore->when, localDateTime({2026, 12, 14}, 0, 10, 0, 3600));
  ASSERT_TRUE(figures.bestTimeWithTenCorrect.has_value());
  EXPECT_EQ(figures.bestTimeWithTenCorrect->value, 37.5);
  EXPECT_EQ(figures.bestTimeWithTenCorrect->stageId, 10);
  EXPECT_EQ(figures.averageOfLast5, 48.0 / 5);     // stages 9 to 13
  EXPECT_EQ(figures.averageOfLast12, 112.0 / 12);  // stages 2 to 13: 118 in all, less stage 1's 6
  EXPECT_EQ(figures.answersRight, 102);
  EXPECT_EQ(figures.answersGiven, 113);
  EXPECT_EQ(figures.accuracy, 102.0 / 113);
  EXPECT_EQ(figures.stagesThisWeek, 4);  // stages 10 to 13
}

TEST(JournalStatistics, TiesKeepTheFirstStage) {
  // The first six stages: 12.5 in 48 s at stages 4 and 6 is both the best score and the best time.
  std::vector<StageSummary> stages = thirteenStages();
  stages.resize(6);
  const HistoryFigures figures = historyFigures(stages, {2026, 12, 20});
  EXPECT_EQ(figures.bestScore->stageId, 4);
  EXPECT_EQ(figures.bestTimeWithTenCorrect->stageId, 4);
}

TEST(JournalStatistics, ShortAndEmptyHistoriesHaveNoAveragesYet) {
  const std::vector<StageSummary> stages = thirteenStages();
  const HistoryFigures four = historyFigures(std::span(stages).first(4), {2026, 12, 20});
  EXPECT_EQ(four.averageOfLast5, std::nullopt);
  EXPECT_EQ(four.averageOfLast12, std::nullopt);
  EXPECT_EQ(four.accuracy, 31.0 / 37);  // (6 + 8 + 7 + 10) / (8 + 10 + 9 + 10)
  EXPECT_EQ(four.stagesThisWeek, 0);
  EXPECT_EQ(historyFigures(std::span(stages).first(5), {2026, 12, 20}).averageOfLast5, 42.5 / 5);

  const HistoryFigures none = historyFigures({}, {2026, 12, 20});
  EXPECT_EQ(none, HistoryFigures{});
  EXPECT_TRUE(movingAverage({}, 5).empty());
  EXPECT_TRUE(personalBests({}).empty());
  // Only an empty stage: answers given 0, so no accuracy rather than a division by zero.
  const HistoryFigures empty = historyFigures(std::span(stages).subspan(7, 1), {2026, 12, 20});
  EXPECT_EQ(empty.accuracy, std::nullopt);
  EXPECT_EQ(empty.bestTimeWithTenCorrect, std::nullopt);
}

// The thirteen stages with three stages seen before (played again or practice) among them, each
// scoring more than any first play: 20 with ten right in 30 s, ten answers given. Two of them are
// in this week.
std::vector<StageSummary> withReplays() {
  std::vector<StageSummary> stages = thirteenStages();
  StageSummary replay;
  replay.firstPlay = false;
  replay.figures.stageTime = 60;
  replay.figures.score = 20.0f;
  replay.figures.correct = 10;
  replay.figures.usedTime = 30.0f;
  replay.answersGiven = 10;
  const struct {
    std::size_t before;  // inserted before this index of the list as it is then
    LocalDateTime when;
    std::int64_t id;
  } inserts[] = {{3, localDateTime({2026, 11, 5}, 19, 0, 0, 3600), 21},
                 {11, localDateTime({2026, 12, 14}, 12, 0, 0, 3600), 22},
                 {15, localDateTime({2026, 12, 20}, 23, 59, 30, 3600), 23}};
  for (const auto& insert : inserts) {
    replay.id = insert.id;
    replay.figures.recordedAt = insert.when;
    stages.insert(stages.begin() + static_cast<std::ptrdiff_t>(insert.before), replay);
  }
  return stages;
}

TEST(JournalStatistics, StagesSeenBeforeCountForNoFigure) {
  const std::vector<StageSummary> stages = withReplays();
  ASSERT_EQ(stages.size(), 16u);
  ASSERT_FALSE(stages[3].firstPlay);
  ASSERT_FALSE(stages[11].firstPlay);
  ASSERT_FALSE(stages[15].firstPlay);
  // The figures of the thirteen first plays, as above; only the stages this week count the two
  // replays in it.
  HistoryFigures expected = historyFigures(thirteenStages(), {2026, 12, 20});
  expected.stagesThisWeek = 6;
  EXPECT_EQ(historyFigures(stages, {2026, 12, 20}), expected);
  // The average and the bests skip the replays: nothing at them, and the first plays' own values
  // (MovingAverageOfTheLastFive, PersonalBestsAreTheStagesThatBeatEveryEarlierOne) around them.
  std::vector<std::optional<double>> averages = movingAverage(thirteenStages(), 5);
  std::vector<bool> bests = personalBests(thirteenStages());
  for (const std::size_t at : {3, 11, 15}) {
    averages.insert(averages.begin() + static_cast<std::ptrdiff_t>(at), std::nullopt);
    bests.insert(bests.begin() + static_cast<std::ptrdiff_t>(at), false);
  }
  EXPECT_EQ(movingAverage(stages, 5), averages);
  EXPECT_EQ(personalBests(stages), bests);
  EXPECT_EQ(averageOfLast(stages, 5), 48.0 / 5);  // first plays 9 to 13
}

struct WeekRow {
  LocalDate date;
  LocalDate monday;
  std::int64_t days;
};

TEST(LocalTime, WeeksBeginOnMonday) {
  const WeekRow rows[] = {
      {{2026, 12, 13}, {2026, 12, 7}, 20800},                                      // a Sunday ends its week
      {{2026, 12, 14}, {2026, 12, 14}, 20801},                                     // a Monday begins one
      {{2027, 1, 1}, {2026, 12, 28}, 20819},                                       // across the new year
      {{2024, 2, 29}, {2024, 2, 26}, 19782},                                       // a leap day
      {{2021, 1, 3}, {2020, 12, 28}, 18630},   {{1970, 1, 1}, {1969, 12, 29}, 0},  // before the epoch
  };
  for (const WeekRow& row : rows) {
    EXPECT_EQ(daysSinceEpoch(row.date), row.days);
    EXPECT_EQ(dateFromDays(row.days), row.date);
    EXPECT_EQ(weekMonday(row.date), row.monday);
  }
}

TEST(LocalTime, LocalDateAndTextFollowTheRecordedOffset) {
  // 2026-12-20 22:00 at UTC-05:00 is 2026-12-21 03:00 UTC (1797822000).
  const LocalDateTime evening = localDateTime({2026, 12, 20}, 22, 0, 0, -5 * 3600);
  EXPECT_EQ(evening.utcSeconds, 1797822000);
  EXPECT_EQ(localDate(evening), (LocalDate{2026, 12, 20}));
  EXPECT_EQ(isoText(evening), "2026-12-20T22:00:00-05:00");
  EXPECT_EQ(isoText(localDateTime({2026, 12, 14}, 0, 10, 5, 5 * 3600 + 1800)), "2026-12-14T00:10:05+05:30");
  EXPECT_EQ(isoText({0, 0}), "1970-01-01T00:00:00+00:00");
}

TEST(QuestionReview, TimesRunFromTheAnswerSettledBefore) {
  StageRecord stage;
  const std::optional<double> changed[] = {12.5, 30.0, std::nullopt, 25.0, 31.25, 60.0, 0.0, std::nullopt, 80.0, 60.0};
  for (std::size_t i = 0; i < 10; ++i) {
    stage.questions[i].answerChangedAt = changed[i];
    stage.questions[i].right = i % 3 != 1;  // 2, 5 and 8 wrong
  }
  // Settled in the order 7 (0), 1 (12.5), 4 (25), 2 (30), 5 (31.25), 6 (60), 10 (60), 9 (80).
  const std::optional<double> taken[] = {12.5, 5.0, std::nullopt, 12.5, 1.25, 28.75, 0.0, std::nullopt, 20.0, 0.0};
  const auto reviews = reviewQuestions(stage);
  for (std::size_t i = 0; i < 10; ++i) {
    SCOPED_TRACE("question " + std::to_string(i + 1));
    EXPECT_EQ(reviews[i].answeredAt, changed[i]);
    EXPECT_EQ(reviews[i].timeTaken, taken[i]);
    EXPECT_EQ(reviews[i].slowest, i == 5);
    EXPECT_EQ(reviews[i].wrong, i % 3 == 1);
  }
}

TEST(QuestionReview, SharedLongestTimesAreAllSlowestAndUnansweredOnesNever) {
  StageRecord stage;
  stage.questions[0].answerChangedAt = 20.0;
  stage.questions[1].answerChangedAt = 40.0;
  const auto reviews = reviewQuestions(stage);
  EXPECT_TRUE(reviews[0].slowest);
  EXPECT_TRUE(reviews[1].slowest);
  for (std::size_t i = 2; i < 10; ++i) {
    EXPECT_FALSE(reviews[i].slowest);
    EXPECT_FALSE(reviews[i].timeTaken.has_value());
    EXPECT_TRUE(reviews[i].wrong);
  }
}

}  // namespace
}  // namespace tessarin
