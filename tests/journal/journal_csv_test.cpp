// The export's exact bytes for a small known journal.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include <string>

#include "journal/journal.h"
#include "journal/journal_csv.h"
#include "journal_test_support.h"

namespace tessarin {
namespace {

using test::sampleStage;
using test::TemporaryFolder;

TEST(JournalCsv, ExportsAKnownJournalByteForByte) {
  TemporaryFolder folder;
  Journal journal(folder.journalFile());

  // Nine right in 51.25 s; the tenth answer holds a quote and a comma, as a file edited by hand
  // could, and must be quoted.
  StageRecord first = sampleStage(localDateTime({2026, 12, 14}, 9, 5, 0, 3600), 9, 10, 51.25f, 9.0f);
  first.questions[9].answer = "9\"9,";
  // Two right, two wrong, six empty, at the time limit; recorded at UTC-03:30 after the first
  // although its date reads the day after. The fourth answer would run as a formula.
  StageRecord second = sampleStage(localDateTime({2026, 12, 15}, 23, 59, 59, -3 * 3600 - 1800), 2, 4, 690.0f, 2.0f);
  test::setChoices(second, 5, EntryDirection::LeftToRight, false, 60, 690);
  second.figures.ended = StageEnd::TimeLimit;
  second.questions[0].answerChangedAt = 0.1;
  second.questions[3].answer = "=1+2";
  // A typed code: type 5 is '7', seed 0; 1*5 + 2*8 = 21, and 9 * 8 = 72 = 10 = 31 - 21 mod 31: 'A'.
  second.figures.stageCode = "7-A222-222A";
  second.figures.origin = StageOrigin::Typed;
  ASSERT_TRUE(journal.record(second).kept);
  ASSERT_TRUE(journal.record(first).kept);

  const std::string expected =
      "stage,recorded_at,question_type,entry_direction,clock_shown,concentration_time,stage_time,used_time,correct,"
      "score,ended,question,dividend,divisor,quotient,answer,right,answer_changed_at,stage_code,origin\r\n"
      "1,2026-12-14T09:05:00+01:00,4 / 2,right to left,yes,5,60,51.25,9,9,finished,1,231,21,11,11,yes,4.5,,new\r\n"
      "1,2026-12-14T09:05:00+01:00,4 / 2,right to left,yes,5,60,51.25,9,9,finished,2,264,22,12,12,yes,9,,new\r\n"
      "1,2026-12-14T09:05:00+01:00,4 / 2,right to left,yes,5,60,51.25,9,9,finished,3,299,23,13,13,yes,13.5,,new\r\n"
      "1,2026-12-14T09:05:00+01:00,4 / 2,right to left,yes,5,60,51.25,9,9,finished,4,336,24,14,14,yes,18,,new\r\n"
      "1,2026-12-14T09:05:00+01:00,4 / 2,right to left,yes,5,60,51.25,9,9,finished,5,375,25,15,15,yes,22.5,,new\r\n"
      "1,2026-12-14T09:05:00+01:00,4 / 2,right to left,yes,5,60,51.25,9,9,finished,6,416,26,16,16,yes,27,,new\r\n"
      "1,2026-12-14T09:05:00+01:00,4 / 2,right to left,yes,5,60,51.25,9,9,finished,7,459,27,17,17,yes,31.5,,new\r\n"
      "1,2026-12-14T09:05:00+01:00,4 / 2,right to left,yes,5,60,51.25,9,9,finished,8,504,28,18,18,yes,36,,new\r\n"
      "1,2026-12-14T09:05:00+01:00,4 / 2,right to left,yes,5,60,51.25,9,9,finished,9,551,29,19,19,yes,40.5,,new\r\n"
      "1,2026-12-14T09:05:00+01:00,4 / 2,right to "
      "left,yes,5,60,51.25,9,9,finished,10,600,30,20,\"9\"\"9,\",no,45,,new\r\n"
      "2,2026-12-15T23:59:59-03:30,14 / 7,left to right,no,60,690,690,2,2,time "
      "limit,1,231,21,11,11,yes,0.1,7-A222-222A,typed\r\n"
      "2,2026-12-15T23:59:59-03:30,14 / 7,left to right,no,60,690,690,2,2,time "
      "limit,2,264,22,12,12,yes,9,7-A222-222A,typed\r\n"
      "2,2026-12-15T23:59:59-03:30,14 / 7,left to right,no,60,690,690,2,2,time "
      "limit,3,299,23,13,99,no,13.5,7-A222-222A,typed\r\n"
      "2,2026-12-15T23:59:59-03:30,14 / 7,left to right,no,60,690,690,2,2,time "
      "limit,4,336,24,14,'=1+2,no,18,7-A222-222A,typed\r\n"
      "2,2026-12-15T23:59:59-03:30,14 / 7,left to right,no,60,690,690,2,2,time "
      "limit,5,375,25,15,,no,,7-A222-222A,typed\r\n"
      "2,2026-12-15T23:59:59-03:30,14 / 7,left to right,no,60,690,690,2,2,time "
      "limit,6,416,26,16,,no,,7-A222-222A,typed\r\n"
      "2,2026-12-15T23:59:59-03:30,14 / 7,left to right,no,60,690,690,2,2,time "
      "limit,7,459,27,17,,no,,7-A222-222A,typed\r\n"
      "2,2026-12-15T23:59:59-03:30,14 / 7,left to right,no,60,690,690,2,2,time "
      "limit,8,504,28,18,,no,,7-A222-222A,typed\r\n"
      "2,2026-12-15T23:59:59-03:30,14 / 7,left to right,no,60,690,690,2,2,time "
      "limit,9,551,29,19,,no,,7-A222-222A,typed\r\n"
      "2,2026-12-15T23:59:59-03:30,14 / 7,left to right,no,60,690,690,2,2,time "
      "limit,10,600,30,20,,no,,7-A222-222A,typed\r\n";
  EXPECT_EQ(journalCsv(journal.allStages()), expected);
}

TEST(JournalCsv, LineBreaksAreQuotedAndForeignBytesReplaced) {
  StageRecord stage = sampleStage(localDateTime({2026, 12, 14}, 9, 5, 0, 3600), 0, 0, 60.0f, 0.0f);
  stage.figures.score = 14.161f;
  stage.figures.usedTime = 42.37f;
  stage.questions[0].answer = "4\r\n7";
  stage.questions[1].answer =
      "\xff"
      "7";                                     // not UTF-8
  stage.questions[2].answer = "\xc3\xa7";      // "ç", UTF-8 already
  stage.questions[3].answer = "\xed\xa0\x80";  // an encoded surrogate, not UTF-8
  const std::string csv = journalCsv(std::span(&stage, 1));
  const std::string prefix = "1,2026-12-14T09:05:00+01:00,4 / 2,right to left,yes,5,60,42.37,0,14.161,time limit,";
  EXPECT_NE(csv.find(prefix + "1,231,21,11,\"4\r\n7\",no,,,new\r\n"), std::string::npos) << csv;
  EXPECT_NE(csv.find(prefix + "2,264,22,12,\xef\xbf\xbd"
                              "7,no,,,new\r\n"),
            std::string::npos)
      << csv;
  EXPECT_NE(csv.find(prefix + "3,299,23,13,\xc3\xa7,no,,,new\r\n"), std::string::npos) << csv;
  EXPECT_NE(csv.find(prefix + "4,336,24,14,\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd,no,,,new\r\n"), std::string::npos)
      << csv;
  EXPECT_EQ(journalCsv({}), csv.substr(0, csv.find("\r\n") + 2));  // the header alone
}

// One answer's field in the export, written by hand from the rules of the format.
struct FieldCase {
  const char* name;
  std::string answer;
  std::string field;
};

TEST(JournalCsv, EachAnswerFieldIsWrittenSafely) {
  const FieldCase cases[] = {
      {"a comma alone", ",", "\",\""},
      {"a comma inside", "1,5", "\"1,5\""},
      {"a quote", "a\"b", "\"a\"\"b\""},
      {"a minus first", "-5", "'-5"},
      {"a plus first", "+5", "'+5"},
      {"an equals sign first", "=1+2", "'=1+2"},
      {"an at sign first", "@A1", "'@A1"},
      {"a tab first", "\t5", "'\t5"},
      {"a minus inside", "5-", "5-"},
      {"a NUL byte",
       std::string("4\0"
                   "7",
                   3),
       "4\xef\xbf\xbd"
       "7"},
      {"digits", "147", "147"},
  };
  for (const FieldCase& row : cases) {
    SCOPED_TRACE(row.name);
    StageRecord stage = sampleStage(localDateTime({2026, 12, 14}, 9, 5, 0, 3600), 0, 0, 60.0f, 0.0f);
    stage.questions[0].answer = row.answer;
    const std::string csv = journalCsv(std::span(&stage, 1));
    EXPECT_NE(csv.find(",231,21,11," + row.field + ",no,,,new\r\n"), std::string::npos) << csv;
    EXPECT_EQ(csv.find('\0'), std::string::npos);
  }
}

TEST(JournalCsv, EveryStageHasItsRowsAndEveryNumberIsFiniteText) {
  StageRecord stage = sampleStage(localDateTime({2026, 12, 14}, 9, 5, 0, 3600), 0, 1, 60.0f, 0.0f);
  stage.questions[0].answerChangedAt = 1e64;  // 65 digits: the double nearest 1e64, int(1e64) in Python
  QuestionsPresent first{};
  first[0] = true;
  const std::string prefix = "1,2026-12-14T09:05:00+01:00,4 / 2,right to left,yes,5,60,60,0,0,time limit,";
  EXPECT_EQ(journalCsvRows(1, stage, first),
            prefix + "1,231,21,11,99,no,10000000000000000213204190094543968723012578712679649467743338496,,new\r\n");
  stage.questions[0].answerChangedAt = std::numeric_limits<double>::infinity();
  EXPECT_EQ(journalCsvRows(1, stage, first), prefix + "1,231,21,11,99,no,,,new\r\n");
  // A stage whose question rows are gone keeps its stage row: as many fields as the header (20),
  // the seven question fields empty, the code and origin in theirs.
  stage.figures.stageCode = "2-A222-222E";
  stage.figures.origin = StageOrigin::Practice;  // never with a code, but each column says its own
  const std::string row = journalCsvRows(1, stage, QuestionsPresent{});
  EXPECT_EQ(row, prefix + ",,,,,,,2-A222-222E,practice\r\n");
  EXPECT_EQ(std::count(row.begin(), row.end(), ','),
            std::count(journalCsvHeader().begin(), journalCsvHeader().end(), ','));
}

}  // namespace
}  // namespace tessarin
