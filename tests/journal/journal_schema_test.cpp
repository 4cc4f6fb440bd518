// The journal file's own checks stand where the drill's facts do: every question type and ten
// questions a stage go in, the next type and an eleventh question do not.

#include <gtest/gtest.h>

#include <string>

#include "facts/drill_facts.h"
#include "journal/journal.h"
#include "journal/sqlite_connection.h"
#include "journal_test_support.h"

namespace tessarin {
namespace {

using test::TemporaryFolder;

// Whether the file takes a stage row with this question type and number correct.
bool takesStage(SqliteConnection& raw, int questionType, int correct) {
  const std::string sql =
      "INSERT INTO stages (recorded_utc, utc_offset, question_type, entry_direction, clock_shown, "
      "concentration_time, stage_time, used_time, correct, score, ended) VALUES (0, 0, " +
      std::to_string(questionType) + ", 0, 0, 3, 60, 1.0, " + std::to_string(correct) + ", 1.0, 0)";
  try {
    raw.execute(sql.c_str());
    return true;
  } catch (const SqliteFailure&) {
    return false;
  }
}

// Whether the file takes a question row with this number for the stage with id 1.
bool takesQuestion(SqliteConnection& raw, int number) {
  const std::string sql =
      "INSERT INTO questions (stage_id, number, dividend, divisor, quotient, answer, is_right) VALUES (1, " +
      std::to_string(number) + ", '1024', '32', '32', '', 0)";
  try {
    raw.execute(sql.c_str());
    return true;
  } catch (const SqliteFailure&) {
    return false;
  }
}

TEST(JournalSchema, ChecksTheQuestionTypesAndTenQuestionsAStage) {
  TemporaryFolder folder;
  {
    Journal journal(folder.journalFile());
    ASSERT_TRUE(journal.open().ok());
  }
  SqliteConnection raw;
  raw.open(folder.journalFile());

  const struct {
    int questionType;
    int correct;
    bool taken;
  } stages[] = {
      {0, 0, true},   {kQuestionTypeCount - 1, kQuestionsPerStage, true},
      {-1, 0, false}, {kQuestionTypeCount, 0, false},
      {0, -1, false}, {0, kQuestionsPerStage + 1, false},
  };
  for (const auto& s : stages) {
    EXPECT_EQ(takesStage(raw, s.questionType, s.correct), s.taken) << s.questionType << ", " << s.correct;
  }

  ASSERT_EQ(raw.integerOf("SELECT min(id) FROM stages"), 1);
  for (int number = 1; number <= kQuestionsPerStage; ++number) EXPECT_TRUE(takesQuestion(raw, number)) << number;
  EXPECT_FALSE(takesQuestion(raw, 0));
  EXPECT_FALSE(takesQuestion(raw, kQuestionsPerStage + 1));
}

}  // namespace
}  // namespace tessarin
