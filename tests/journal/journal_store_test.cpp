// The journal keeps what it is given and gives it back: figures, questions, order.

#include <gtest/gtest.h>

#include <vector>

#include "journal/journal.h"
#include "journal/journal_history.h"
#include "journal/sqlite_connection.h"
#include "journal_test_support.h"

namespace tessarin {
namespace {

using test::decemberDay;
using test::sampleStage;
using test::TemporaryFolder;

// A stage that uses every field away from its default.
StageRecord unusualStage() {
  // The clock reads 23:59:58 at UTC-05:30, which is already 2027-01-04 in UTC, so the stage comes
  // back equal only if its offset is kept and not merely its UTC instant. With ten right of ten
  // and 42.37 s used (under 60), sampleStage gives it the FinishedByUser end.
  StageRecord stage = sampleStage(localDateTime({2027, 1, 3}, 23, 59, 58, -5 * 3600 - 1800), 10, 10, 42.37f, 14.161f);
  // Type 8 is the highest type the file's check takes, and every choice here differs from
  // sampleStage's defaults.
  test::setChoices(stage, 8, EntryDirection::LeftToRight, false, 60, 1410);
  // Question 1 carries digit strings far longer than sampleStage's, so the stored text must keep
  // every character.
  stage.questions[0] = {"12345678901234567890", "1234567890", "9999999999", "0", false, std::nullopt};
  stage.questions[9].answerChangedAt = 0.0;                  // changed during the countdown
  stage.questions[1].answer = "1'); DROP TABLE stages; --";  // text only ever reaches SQL as a value
  // Type 8 is 'A', seed 0: the weighted sum 1*8 + 2*8 = 24, and 9 * 18 = 162 = 7 = 31 - 24 mod 31.
  stage.figures.stageCode = "A-A222-222M";
  stage.figures.origin = StageOrigin::Daily;
  return stage;
}

TEST(JournalStore, KeepsEveryFigureAndQuestionOfAStage) {
  TemporaryFolder folder;
  const StageRecord stage = unusualStage();
  {
    Journal journal(folder.journalFile());
    const RecordResult result = journal.record(stage);
    EXPECT_TRUE(result.kept) << result.status.detail;
    EXPECT_TRUE(result.status.ok());
    // A kept stage leaves nothing waiting in a pending file or in memory.
    EXPECT_EQ(journal.pendingStages(), 0u);
  }
  // Read back by another journal on the same file, as the next run of the program would.
  Journal journal(folder.journalFile());
  const std::vector<StageSummary> stages = journal.stagesOfType(8);
  ASSERT_EQ(stages.size(), 1u);
  EXPECT_EQ(stages[0].figures, stage.figures);
  EXPECT_EQ(stages[0].answersGiven, 10);
  const std::optional<StageRecord> back = journal.stage(stages[0].id);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, stage);
  EXPECT_TRUE(journal.stagesOfType(0).empty());
  EXPECT_TRUE(journal.readStatus().ok());
  // No stage was kept after this one, so the next id finds nothing.
  EXPECT_FALSE(journal.stage(stages[0].id + 1).has_value());
}

TEST(JournalStore, ListsOneTypeNewestFirstByTheInstantRecorded) {
  TemporaryFolder folder;
  Journal journal(folder.journalFile());
  // 10:00 at UTC+01:00 is 09:00 UTC; 09:30 at UTC+00:00 is later although its clock reads earlier.
  const StageRecord first = sampleStage(localDateTime({2026, 12, 14}, 10, 0, 0, 3600), 3, 5, 60.0f, 3.0f);
  const StageRecord second = sampleStage(localDateTime({2026, 12, 14}, 9, 30, 0, 0), 4, 5, 60.0f, 4.0f);
  StageRecord otherTypeStage = sampleStage(decemberDay(1), 5, 5, 60.0f, 5.0f);
  otherTypeStage.figures.questionType = 1;
  // A const reference gives all four entries of the list below the same type, const StageRecord*.
  const StageRecord& otherType = otherTypeStage;
  const StageRecord third = sampleStage(decemberDay(2), 6, 6, 60.0f, 6.0f);
  // Kept out of order: the list follows the time recorded, not the order of keeping.
  for (const StageRecord* stage : {&second, &third, &otherType, &first}) ASSERT_TRUE(journal.record(*stage).kept);

  std::vector<float> scores;
  for (const StageSummary& summary : journal.stagesOfType(0)) scores.push_back(summary.figures.score);
  // Type 0 newest first: third (2026-12-16), second (09:30 UTC on the 14th), first (09:00 UTC on
  // the 14th).
  EXPECT_EQ(scores, (std::vector<float>{6.0f, 4.0f, 3.0f}));

  // All types together, oldest first: first, second, the type 1 stage on the 15th, third on the
  // 16th.
  const std::vector<StageRecord> all = journal.allStages();
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0], first);
  EXPECT_EQ(all[1], second);
  EXPECT_EQ(all[2], otherType);
  EXPECT_EQ(all[3], third);

  EXPECT_EQ(journal.bestScore(0), 6.0f);
  EXPECT_EQ(journal.bestScore(1), 5.0f);
  // A type with no stages has no best score rather than zero.
  EXPECT_EQ(journal.bestScore(2), std::nullopt);
}

TEST(JournalStore, RefusesAStageOutOfRangeWithoutBlockingTheNext) {
  TemporaryFolder folder;
  Journal journal(folder.journalFile());
  StageRecord wrongType = sampleStage(decemberDay(0), 1, 1, 60.0f, 1.0f);
  // Nine is one past the highest type the file's check takes.
  wrongType.figures.questionType = 9;
  const RecordResult refused = journal.record(wrongType);
  EXPECT_FALSE(refused.kept);
  EXPECT_EQ(refused.status.problem, JournalProblem::Invalid);
  // A stage refused as invalid is dropped, not held back to wait.
  EXPECT_EQ(journal.pendingStages(), 0u);
  EXPECT_TRUE(journal.record(sampleStage(decemberDay(0), 2, 2, 60.0f, 2.0f)).kept);
  EXPECT_EQ(journal.stagesOfType(0).size(), 1u);
}

TEST(JournalStore, StartsANewFileInWalModeAtTheCurrentVersion) {
  TemporaryFolder folder;
  {
    Journal journal(folder.journalFile());
    EXPECT_TRUE(journal.open().ok());
    EXPECT_TRUE(journal.record(sampleStage(decemberDay(0), 1, 1, 60.0f, 1.0f)).kept);
  }
  SqliteConnection raw;
  raw.open(folder.journalFile());
  EXPECT_EQ(raw.textOf("PRAGMA journal_mode"), "wal");
  // The same version and application id that a migrated version one file ends with.
  EXPECT_EQ(raw.integerOf("PRAGMA user_version"), 4);
  EXPECT_EQ(raw.integerOf("PRAGMA application_id"), 0x5473726e);
}

TEST(JournalStore, HistoryOfOneTypeHoldsTheListTheChartAndTheFigures) {
  TemporaryFolder folder;
  Journal journal(folder.journalFile());
  // Scores 4, 10, 12.5, 8, 16 on five days; two stages of another type in between.
  const float scores[] = {4.0f, 10.0f, 12.5f, 8.0f, 16.0f};
  const float used[] = {60.0f, 60.0f, 48.0f, 60.0f, 37.5f};
  const int correct[] = {4, 10, 10, 8, 10};
  // Type 0 stages fall at 09:00 on the 14th to the 18th, and the type 4 stages at noon on the same
  // days, so their scores of 20 must not reach the type 0 figures.
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(journal.record(sampleStage(decemberDay(i), correct[i], 10, used[i], scores[i])).kept);
    StageRecord other = sampleStage(decemberDay(i, 12), 10, 10, 30.0f, 20.0f);
    other.figures.questionType = 4;
    ASSERT_TRUE(journal.record(other).kept);
  }
  // Today is the 18th, whose week began on Monday the 14th, so all five type 0 stages count this
  // week.
  const HistoryView view = loadHistory(journal, 0, {2026, 12, 18});
  EXPECT_TRUE(view.status.ok());
  ASSERT_EQ(view.stages.size(), 5u);
  // The list is newest first, while the chart below runs oldest first.
  EXPECT_EQ(view.stages.front().figures.score, 16.0f);
  ASSERT_EQ(view.chart.size(), 5u);
  std::vector<bool> bests;
  for (const ChartPoint& point : view.chart) bests.push_back(point.personalBest);
  // 4 and 10 are firsts, 12.5 beats 10, 8 beats nothing, 16 beats 12.5.
  EXPECT_EQ(bests, (std::vector<bool>{true, true, true, false, true}));
  EXPECT_EQ(view.chart[0].when, decemberDay(0));
  EXPECT_EQ(view.chart[2].usedTime, 48.0);
  // Only the fifth point has five stages behind it for the average.
  EXPECT_FALSE(view.chart[3].movingAverage.has_value());
  EXPECT_EQ(view.chart[4].movingAverage, 10.1);  // (4 + 10 + 12.5 + 8 + 16) / 5
  EXPECT_EQ(view.figures.bestScore->value, 16.0);
  EXPECT_EQ(view.figures.bestScore->stageId, view.stages.front().id);
  EXPECT_EQ(view.figures.bestTimeWithTenCorrect->value, 37.5);
  EXPECT_EQ(view.figures.averageOfLast5, 10.1);
  // Right answers 4 + 10 + 10 + 8 + 10 = 42 out of ten given in each of the five stages.
  EXPECT_EQ(view.figures.accuracy, 42.0 / 50.0);
  EXPECT_EQ(view.figures.stagesThisWeek, 5);
}

}  // namespace
}  // namespace tessarin
