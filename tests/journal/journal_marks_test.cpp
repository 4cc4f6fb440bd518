// How each stage came about, kept with it: its code and origin, and whether it was a first play
// of its questions, decided as it is kept; a pending file of either version; the values a stage's
// code and origin may hold.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "journal/journal.h"
#include "journal/journal_history.h"
#include "journal/pending_stages.h"
#include "journal/sqlite_connection.h"
#include "journal/stage_checks.h"
#include "journal_test_support.h"

namespace tessarin {
namespace {

using test::decemberDay;
using test::sampleStage;
using test::TemporaryFolder;

// Codes of type 0 ('2', version 'A'), worked out by hand: the weighted sum of the first eight
// values plus 9 times the check value is a multiple of 31 (9 * 7 = 63 = 1 mod 31, so the check
// value is 7 * (31 - sum mod 31) mod 31).
// Seed 0: sum 2*8 = 16, check 7 * 15 = 105 = 12 mod 31: 'E'.
constexpr const char* kSeed0 = "2-A222-222E";
// Seed 1: sum 16 + 8*1 = 24, check 7 * 7 = 49 = 18: 'M'.
constexpr const char* kSeed1 = "2-A222-223M";
// Seed 1234 = 1*31^2 + 8*31 + 25: values 1, 8, 25 ('3', 'A', 'U'); sum 16 + 6 + 56 + 200 = 278 =
// 30 mod 31, check 7 * 1 = 7: '9'.
constexpr const char* kSeed1234 = "2-A222-3AU9";

StageRecord marked(int minute, int correct, const std::string& code, StageOrigin origin) {
  StageRecord stage = sampleStage(decemberDay(0, 10, minute), correct, 10, 60.0f, static_cast<float>(correct));
  stage.figures.stageCode = code;
  stage.figures.origin = origin;
  return stage;
}

// 4.5 * n as the shortest text that reads back: "4.5", "9", "13.5", ...
std::string changeTime(int n) { return n % 2 == 0 ? std::to_string(9 * n / 2) : std::to_string(9 * n / 2) + ".5"; }

struct PlayCase {
  const char* code;
  StageOrigin origin;
  int correct;  // the score
  bool firstPlay;
  const char* why;
};

// Kept in this order into one journal.
const PlayCase kPlays[] = {
    {kSeed0, StageOrigin::New, 3, true, "a fresh stage"},
    {kSeed1234, StageOrigin::Typed, 4, true, "a typed code never played"},
    {kSeed0, StageOrigin::Typed, 8, false, "a typed code played before"},
    {kSeed1234, StageOrigin::Again, 9, false, "played again"},
    {kSeed1, StageOrigin::Daily, 5, true, "the day's first attempt"},
    {kSeed1, StageOrigin::Daily, 9, false, "the day's second attempt"},
    {"", StageOrigin::Practice, 9, false, "practice"},
    {"", StageOrigin::New, 2, true, "no code: nothing to have seen"},
    {"", StageOrigin::New, 1, true, "no code again"},
};

TEST(JournalMarks, EachStageKeepsItsCodeAndOriginAndWhetherItWasAFirstPlay) {
  TemporaryFolder folder;
  {
    Journal journal(folder.journalFile());
    int minute = 0;
    for (const PlayCase& play : kPlays) {
      SCOPED_TRACE(play.why);
      const RecordResult result = journal.record(marked(minute++, play.correct, play.code, play.origin));
      ASSERT_TRUE(result.kept);
      EXPECT_EQ(result.firstPlay, play.firstPlay);
    }
    // The best of the first plays (3, 4, 5, 2, 1), not the 9 of the replays and the practice.
    EXPECT_EQ(journal.bestScore(0), 5.0f);
    EXPECT_EQ(journal.bestScoreBefore(0, 6), 5.0f);
    EXPECT_EQ(journal.bestScoreBefore(0, 5), 4.0f);
  }
  // Read back by the next run, newest first.
  Journal journal(folder.journalFile());
  const std::vector<StageSummary> stages = journal.stagesOfType(0);
  ASSERT_EQ(stages.size(), std::size(kPlays));
  for (std::size_t i = 0; i < stages.size(); ++i) {
    const PlayCase& play = kPlays[std::size(kPlays) - 1 - i];
    SCOPED_TRACE(play.why);
    EXPECT_EQ(stages[i].figures.stageCode, play.code);
    EXPECT_EQ(stages[i].figures.origin, play.origin);
    EXPECT_EQ(stages[i].firstPlay, play.firstPlay);
  }
  // The history of all stages lists and draws every one, the bests among the first plays only
  // (3, 4, 5 beat every first play before them; the 8 and the 9s were seen before); the history
  // of first plays leaves the others out.
  const HistoryView all = loadHistory(journal, 0, {2026, 12, 14}, StageFilter::All);
  ASSERT_EQ(all.chart.size(), 9u);
  std::vector<bool> bests;
  for (const ChartPoint& point : all.chart) bests.push_back(point.personalBest);
  EXPECT_EQ(bests, (std::vector<bool>{true, true, false, false, true, false, false, false, false}));
  EXPECT_EQ(all.figures.bestScore->value, 5.0);
  EXPECT_EQ(all.figures.stagesThisWeek, 9);
  const HistoryView firstPlays = loadHistory(journal, 0, {2026, 12, 14}, StageFilter::FirstPlays);
  std::vector<std::int64_t> listed;
  for (const StageSummary& stage : firstPlays.stages) listed.push_back(stage.id);
  EXPECT_EQ(listed, (std::vector<std::int64_t>{9, 8, 5, 2, 1}));
  ASSERT_EQ(firstPlays.chart.size(), 5u);
  EXPECT_EQ(firstPlays.chart[4].movingAverage, (3.0 + 4 + 5 + 2 + 1) / 5);
  EXPECT_EQ(firstPlays.figures, all.figures);

  const std::optional<StageRecord> daily = journal.stage(stages[3].id);
  ASSERT_TRUE(daily.has_value());
  EXPECT_EQ(daily->figures.stageCode, kSeed1);
  EXPECT_EQ(daily->figures.origin, StageOrigin::Daily);
}

TEST(JournalMarks, StagesThatWaitedAreJudgedInTheOrderTheyAreKept) {
  TemporaryFolder folder;
  const std::filesystem::path file = folder.journalFile();
  PendingStages files(file, {});
  // Two attempts of one code waited in their files (the journal was locked); the earlier one is
  // the first play, whichever file is found first.
  (void)files.save("1797238800-8000000000000002", marked(0, 6, kSeed1, StageOrigin::Daily));
  (void)files.save("1797238860-8000000000000001", marked(1, 7, kSeed1, StageOrigin::Daily));
  Journal journal(file);
  ASSERT_TRUE(journal.writeWaiting().kept);
  const std::vector<StageSummary> stages = journal.stagesOfType(0);
  ASSERT_EQ(stages.size(), 2u);
  EXPECT_EQ(stages[1].figures.score, 6.0f);
  EXPECT_TRUE(stages[1].firstPlay);
  EXPECT_FALSE(stages[0].firstPlay);
}

TEST(JournalMarks, StagesSavedFromARefusedJournalKeepTheirCodesAndOrigins) {
  TemporaryFolder folder;
  {
    Journal journal(folder.journalFile());
    ASSERT_TRUE(journal.record(marked(0, 3, kSeed0, StageOrigin::New)).kept);
    ASSERT_TRUE(journal.record(marked(1, 4, kSeed0, StageOrigin::Typed)).kept);
    ASSERT_TRUE(journal.record(marked(2, 5, "", StageOrigin::Practice)).kept);
  }
  {
    // A view the program never makes: the file is moved aside and its stages carried over.
    SqliteConnection raw;
    raw.open(folder.journalFile());
    raw.execute("CREATE VIEW mine AS SELECT 1");
  }
  Journal journal(folder.journalFile());
  EXPECT_EQ(journal.open().salvaged, 3);
  const std::vector<StageSummary> stages = journal.stagesOfType(0);
  ASSERT_EQ(stages.size(), 3u);
  EXPECT_EQ(stages[0].figures.origin, StageOrigin::Practice);
  EXPECT_EQ(stages[1].figures.stageCode, kSeed0);
  EXPECT_EQ(stages[1].figures.origin, StageOrigin::Typed);
  EXPECT_FALSE(stages[1].firstPlay);
  EXPECT_EQ(stages[2].figures.stageCode, kSeed0);
  EXPECT_TRUE(stages[2].firstPlay);
}

TEST(PendingStageFile, CarriesTheCodeAndOriginAndReadsAnOlderFileAsANewStage) {
  const StageRecord stage = marked(3, 4, kSeed1234, StageOrigin::Again);
  const std::string text = PendingStages::encode("1797239000-8000000000000003", stage);
  const std::optional<PendingStage> back = PendingStages::decode(text);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->stage, stage);

  // A file of the first version, as the program wrote it before stages had codes: no line for
  // them. Its figures: 10:03 on 2026-12-14 at UTC+01:00, type 0, right to left, clock shown, 5 s
  // to concentrate, 60 s stage and used, four right, score 4, ended at the time limit; its
  // questions those of sampleStage, texts as hexadecimal bytes after an "x".
  const auto hex = [](const std::string& digits) {
    std::string bytes = "x";
    for (const char digit : digits) bytes += "3" + std::string(1, digit);
    return bytes;
  };
  std::string older = "tessarin pending stage 1\n1797239000-8000000000000003\n1797238980 3600 0 0 1 5 60 60 4 4 1\n";
  for (int n = 1; n <= 10; ++n) {
    const std::string quotient = std::to_string(10 + n);
    older += hex(std::to_string((10 + n) * (20 + n))) + " " + hex(std::to_string(20 + n)) + " " + hex(quotient) + " " +
             hex(n <= 4 ? quotient : "99") + " " + (n <= 4 ? "1 " : "0 ") + changeTime(n) + "\n";
  }
  older += "end\n";
  const std::optional<PendingStage> old = PendingStages::decode(older);
  ASSERT_TRUE(old.has_value());
  EXPECT_EQ(old->stage, marked(3, 4, "", StageOrigin::New));
}

struct CodeValue {
  const char* name;
  const char* code;
  int origin;
  bool plausible;
};

const CodeValue kCodeValues[] = {
    {"NoCode", "", 0, true},
    {"ACodeOfTheStagesType", kSeed1234, 3, true},
    {"EveryOrigin", kSeed0, 4, true},
    {"AnOriginAfterTheLast", kSeed0, 5, false},
    {"ANegativeOrigin", kSeed0, -1, false},
    {"AChangedCheckCharacter", "2-A222-3AU8", 0, false},
    {"TwoCharactersSwapped", "2-A222-A3U9", 0, false},
    {"ACodeOfAnotherType", "3-A222-2227", 0, false},  // type 1, seed 0: 1 + 16 = 17, 7 * 14 = 98 = 5: '7'
    {"LowerCase", "2-a222-3au9", 0, false},
    {"WithoutHyphens", "2A2223AU9", 0, false},
    {"ANewerVersion", "2-B222-222?", 0, false},
};

class StageMarkValues : public testing::TestWithParam<CodeValue> {};

TEST_P(StageMarkValues, OnlyCodesAsTheProgramWritesThemAndKnownOrigins) {
  StageRecord stage = marked(0, 4, GetParam().code, static_cast<StageOrigin>(GetParam().origin));
  EXPECT_EQ(plausibleStage(stage), GetParam().plausible);
  // A pending file with such a value is not read back as a stage.
  EXPECT_EQ(PendingStages::decode(PendingStages::encode("1797238800-8000000000000001", stage)).has_value(),
            GetParam().plausible);
}

INSTANTIATE_TEST_SUITE_P(Table, StageMarkValues, testing::ValuesIn(kCodeValues),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tessarin
