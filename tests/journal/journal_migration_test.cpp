// A journal written by an older program is brought up to date and keeps its stages; one written
// by a newer program is left alone.

#include <gtest/gtest.h>

#include "journal/journal.h"
#include "journal/sqlite_connection.h"
#include "journal_test_support.h"

namespace tessarin {
namespace {

using test::decemberDay;
using test::sampleStage;
using test::TemporaryFolder;

// The first version of the journal, as that program wrote it, with one stage of type 2 recorded
// at 2026-12-14 09:00 UTC+01:00 (1797235200 is 09:00 at UTC+01:00 that day): seven answers
// given, five of them right, no change times yet.
void writeVersionOneJournal(const std::filesystem::path& file) {
  SqliteConnection raw;
  raw.open(file);
  raw.execute(R"sql(
    CREATE TABLE stages (
      id INTEGER PRIMARY KEY, recorded_utc INTEGER NOT NULL, utc_offset INTEGER NOT NULL,
      question_type INTEGER NOT NULL CHECK (question_type BETWEEN 0 AND 8),
      entry_direction INTEGER NOT NULL CHECK (entry_direction IN (0, 1)),
      clock_shown INTEGER NOT NULL CHECK (clock_shown IN (0, 1)),
      concentration_time INTEGER NOT NULL, stage_time INTEGER NOT NULL, used_time REAL NOT NULL,
      correct INTEGER NOT NULL CHECK (correct BETWEEN 0 AND 10), score REAL NOT NULL,
      ended INTEGER NOT NULL CHECK (ended IN (0, 1)));
    CREATE TABLE questions (
      stage_id INTEGER NOT NULL REFERENCES stages (id) ON DELETE CASCADE,
      number INTEGER NOT NULL CHECK (number BETWEEN 1 AND 10),
      dividend TEXT NOT NULL, divisor TEXT NOT NULL, quotient TEXT NOT NULL, answer TEXT NOT NULL,
      is_right INTEGER NOT NULL CHECK (is_right IN (0, 1)),
      PRIMARY KEY (stage_id, number)) WITHOUT ROWID;
    INSERT INTO stages VALUES (7, 1797235200, 3600, 2, 0, 1, 10, 240, 240.0, 5, 5.0, 1);
    WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 10)
      INSERT INTO questions SELECT 7, k, '12345678', '1234', '9999',
        CASE WHEN k <= 5 THEN '9999' WHEN k <= 7 THEN '1' ELSE '' END, k <= 5 FROM n;
    PRAGMA user_version = 1;
  )sql");
}

TEST(JournalMigration, BringsAVersionOneFileUpToDateAndKeepsItsStage) {
  TemporaryFolder folder;
  writeVersionOneJournal(folder.journalFile());
  Journal journal(folder.journalFile());
  ASSERT_TRUE(journal.open().ok());

  const std::vector<StageSummary> stages = journal.stagesOfType(2);
  ASSERT_EQ(stages.size(), 1u);
  EXPECT_EQ(stages[0].id, 7);
  EXPECT_EQ(stages[0].figures.recordedAt, localDateTime({2026, 12, 14}, 9, 0, 0, 3600));
  EXPECT_EQ(stages[0].figures.ended, StageEnd::TimeLimit);
  EXPECT_EQ(stages[0].figures.usedTime, 240.0f);
  EXPECT_EQ(stages[0].answersGiven, 7);  // filled in from the old questions
  // Kept before stages had codes: a new stage, no code, a first play.
  EXPECT_EQ(stages[0].figures.stageCode, "");
  EXPECT_EQ(stages[0].figures.origin, StageOrigin::New);
  EXPECT_TRUE(stages[0].firstPlay);

  const std::optional<StageRecord> stage = journal.stage(7);
  ASSERT_TRUE(stage.has_value());
  EXPECT_EQ(stage->questions[4].answer, "9999");
  EXPECT_TRUE(stage->questions[4].right);
  EXPECT_EQ(stage->questions[6].answer, "1");
  EXPECT_FALSE(stage->questions[6].right);
  for (const QuestionRecord& question : stage->questions) EXPECT_FALSE(question.answerChangedAt.has_value());

  // The migrated file takes new stages with their change times.
  StageRecord next = sampleStage(decemberDay(1), 3, 4, 200.0f, 3.0f);
  next.figures.questionType = 2;
  next.figures.stageTime = 240;
  ASSERT_TRUE(journal.record(next).kept);
  EXPECT_EQ(journal.stagesOfType(2).size(), 2u);

  SqliteConnection raw;
  raw.open(folder.journalFile());
  EXPECT_EQ(raw.integerOf("PRAGMA user_version"), 4);
  EXPECT_EQ(raw.integerOf("PRAGMA application_id"), 0x5473726e);
  EXPECT_EQ(raw.integerOf("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = 'stages_by_type'"), 1);
  EXPECT_EQ(raw.integerOf("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = 'stages_by_code'"), 1);
  // Looking a code up takes its index, not a walk through every stage.
  SqliteStatement plan(raw, "EXPLAIN QUERY PLAN SELECT 1 FROM stages WHERE stage_code = ?1 AND stage_code <> ''");
  plan.bind(1, std::string_view("2-A222-222E"));
  ASSERT_TRUE(plan.step());
  EXPECT_NE(plan.text(3).find("stages_by_code"), std::string::npos) << plan.text(3);
}

TEST(JournalMigration, LeavesAFileOfANewerVersionUntouched) {
  TemporaryFolder folder;
  {
    Journal journal(folder.journalFile());
    ASSERT_TRUE(journal.record(sampleStage(decemberDay(0), 1, 1, 60.0f, 1.0f)).kept);
  }
  {
    SqliteConnection raw;
    raw.open(folder.journalFile());
    raw.execute("PRAGMA user_version = 5");
  }
  const std::string before = test::fileBytes(folder.journalFile());

  Journal journal(folder.journalFile());
  EXPECT_EQ(journal.open().problem, JournalProblem::NewerVersion);
  const RecordResult result = journal.record(sampleStage(decemberDay(1), 2, 2, 60.0f, 2.0f));
  EXPECT_FALSE(result.kept);
  EXPECT_EQ(result.status.problem, JournalProblem::NewerVersion);
  EXPECT_EQ(test::notKeptLine(lastStageLine(result.status), "the journal was written by a newer version of Tessarin",
                              folder.journalFile()),
            "");
  // What it holds can still be read; the new stage waits beside it and is kept once a journal of
  // this version is in its place.
  EXPECT_EQ(journal.stagesOfType(0).size(), 1u);
  EXPECT_EQ(journal.pendingStages(), 1u);
  EXPECT_EQ(test::fileBytes(folder.journalFile()), before);
}

}  // namespace
}  // namespace tessarin
