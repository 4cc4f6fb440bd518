// What lies at the journal's place, and what becomes of it: only the program's own journal is
// written; anything else is moved aside unchanged (with its -wal and -shm) and a new journal
// started; a newer journal is only read while new stages wait beside it; a stage that waited is
// kept exactly once, also after a crash between its commit and the removal of its pending file.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "journal/journal.h"
#include "journal/pending_stages.h"
#include "journal/sqlite_connection.h"
#include "journal_test_support.h"

namespace tessarin {
namespace {

using test::decemberDay;
using test::sampleStage;
using test::TemporaryFolder;

StageRecord stageNumber(int n) {
  return sampleStage(decemberDay(0, 9, n), n % 10, 10, 60.0f, static_cast<float>(n % 10));
}

// A journal of the program with `count` stages of type 0.
void ownJournal(const std::filesystem::path& file, int count) {
  Journal journal(file);
  for (int n = 1; n <= count; ++n) ASSERT_TRUE(journal.record(stageNumber(n)).kept);
}

void runSql(const std::filesystem::path& file, const char* sql) {
  SqliteConnection raw;
  raw.open(file);
  raw.execute(sql);
}

struct FileCase {
  const char* name;
  void (*make)(const std::filesystem::path& file);
  bool movedAside;
  const char* line;         // with %s for the moved-aside file's name
  std::size_t stagesAfter;  // of type 0, after one more stage is kept
};

const FileCase kFiles[] = {
    {"OwnJournal", [](const std::filesystem::path& f) { ownJournal(f, 3); }, false, "", 4},
    {"AnotherProgramsDatabase",
     [](const std::filesystem::path& f) {
       runSql(f, "CREATE TABLE notes (body TEXT); INSERT INTO notes VALUES ('mine'); PRAGMA application_id = 42;");
     },
     true,
     "The file at the journal's place was not a Tessarin journal; it was moved aside as %s and a new journal started.",
     1},
    {"ADatabaseWithItsOwnStagesTable",
     [](const std::filesystem::path& f) { runSql(f, "CREATE TABLE stages (id INTEGER PRIMARY KEY, what TEXT);"); },
     true,
     "The file at the journal's place was not a Tessarin journal; it was moved aside as %s and a new journal started.",
     1},
    {"AJournalWithATrigger",
     [](const std::filesystem::path& f) {
       ownJournal(f, 2);
       runSql(f,
              "CREATE TABLE copied (x); CREATE TRIGGER t AFTER INSERT ON questions BEGIN "
              "INSERT INTO copied VALUES (new.answer); END;");
     },
     true,
     "The file at the journal's place was not a Tessarin journal; it was moved aside as %s and a new journal started, "
     "2 stages saved from it.",
     3},
    {"AJournalWithAViewForATable",
     [](const std::filesystem::path& f) {
       ownJournal(f, 2);
       runSql(f,
              "CREATE VIEW slow AS WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n) SELECT k FROM n;");
     },
     true,
     "The file at the journal's place was not a Tessarin journal; it was moved aside as %s and a new journal started, "
     "2 stages saved from it.",
     3},
    {"AJournalMissingAColumn",
     [](const std::filesystem::path& f) {
       ownJournal(f, 2);
       runSql(f, "DROP INDEX stages_by_key; ALTER TABLE stages DROP COLUMN stage_key;");
     },
     true,
     "The file at the journal's place was not a Tessarin journal; it was moved aside as %s and a new journal started, "
     "2 stages saved from it.",
     3},
    {"NotADatabase", [](const std::filesystem::path& f) { test::writeFile(f, std::string(5000, 'x')); }, true,
     "A damaged journal was moved aside as %s; a new one was started.", 1},
    {"RandomBytes",
     [](const std::filesystem::path& f) {
       std::string bytes(8192, '\0');
       unsigned value = 12345;
       for (char& byte : bytes) byte = static_cast<char>((value = value * 1103515245u + 12345u) >> 24);
       test::writeFile(f, bytes);
     },
     true, "A damaged journal was moved aside as %s; a new one was started.", 1},
    {"ATruncatedJournal",
     [](const std::filesystem::path& f) {
       ownJournal(f, 3);
       std::filesystem::resize_file(f, 100);  // SQLite's header cut short
     },
     true, "A damaged journal was moved aside as %s; a new one was started.", 1},
    {"ALinkToADamagedFile",
     [](const std::filesystem::path& f) {
       std::filesystem::path target = f;
       target += ".elsewhere";
       test::writeFile(target, std::string(5000, 'x'));
       std::filesystem::create_symlink(target, f);
     },
     true, "A damaged journal was moved aside as %s; a new one was started.", 1},
    {"AJournalMissingATable",
     [](const std::filesystem::path& f) {
       ownJournal(f, 2);
       runSql(f, "DROP TABLE questions;");
     },
     true,
     "The file at the journal's place was not a Tessarin journal; it was moved aside as %s and a new journal started.",
     1},
};

class JournalFiles : public testing::TestWithParam<FileCase> {};

TEST_P(JournalFiles, OnlyTheProgramsOwnJournalIsWritten) {
  const FileCase& row = GetParam();
  TemporaryFolder folder;
  row.make(folder.journalFile());
  const std::string before = test::fileBytes(folder.journalFile());
  const LocalDateTime now = localDateTime({2026, 12, 14}, 21, 5, 9, 3600);
  const std::filesystem::path aside = folder.path() / "journal.damaged-20261214-210509.sqlite";

  Journal journal(folder.journalFile(), {.now = [&] { return now; }});
  const RecordResult result = journal.record(stageNumber(7));
  EXPECT_TRUE(result.kept) << result.status.detail;
  EXPECT_EQ(std::filesystem::exists(aside), row.movedAside);
  std::string line = row.line;
  if (const auto at = line.find("%s"); at != std::string::npos) line.replace(at, 2, aside.filename().string());
  EXPECT_EQ(journal.noticeLine(), line);
  if (row.movedAside) {
    EXPECT_EQ(test::fileBytes(aside), before);
  }
  EXPECT_EQ(journal.stagesOfType(0).size(), row.stagesAfter);
}

INSTANTIATE_TEST_SUITE_P(Kinds, JournalFiles, testing::ValuesIn(kFiles),
                         [](const auto& row) { return row.param.name; });

TEST(JournalFiles, ADamagedJournalTakesItsWalAndShmAside) {
  TemporaryFolder folder;
  test::writeFile(folder.journalFile(), std::string(5000, 'x'));
  std::filesystem::path wal = folder.journalFile();
  wal += "-wal";
  std::filesystem::path shm = folder.journalFile();
  shm += "-shm";
  test::writeFile(wal, "the log of the damaged file");
  test::writeFile(shm, "its index");
  const LocalDateTime now = localDateTime({2026, 12, 14}, 21, 5, 9, 3600);
  Journal journal(folder.journalFile(), {.now = [&] { return now; }});
  ASSERT_TRUE(journal.record(stageNumber(1)).kept);
  const std::filesystem::path aside = folder.path() / "journal.damaged-20261214-210509.sqlite";
  EXPECT_EQ(test::fileBytes(aside.string() + "-wal"), "the log of the damaged file");
  EXPECT_EQ(test::fileBytes(aside.string() + "-shm"), "its index");
}

TEST(JournalFiles, ANewerJournalIsOnlyReadAndItsStagesWaitBesideIt) {
  TemporaryFolder folder;
  ownJournal(folder.journalFile(), 2);
  runSql(folder.journalFile(), "PRAGMA user_version = 5;");
  const std::string before = test::fileBytes(folder.journalFile());
  {
    Journal journal(folder.journalFile());
    EXPECT_EQ(journal.open().problem, JournalProblem::NewerVersion);
    EXPECT_FALSE(journal.record(stageNumber(3)).kept);
    EXPECT_EQ(journal.stagesOfType(0).size(), 2u);
  }
  EXPECT_EQ(test::fileBytes(folder.journalFile()), before) << "not a byte of the newer journal changes";
  // The program of that version is gone again; this one's journal takes the stage at its next start.
  std::filesystem::remove(folder.journalFile());
  Journal later(folder.journalFile());
  EXPECT_TRUE(later.open().ok());
  EXPECT_EQ(later.pendingStages(), 1u);
  EXPECT_TRUE(later.writeWaiting().kept);
  EXPECT_EQ(later.stagesOfType(0).size(), 1u);
  EXPECT_EQ(later.pendingStages(), 0u);
}

TEST(JournalFiles, AStageWhosePendingFileOutlivedItsCommitIsKeptOnce) {
  TemporaryFolder folder;
  ownJournal(folder.journalFile(), 1);
  // The pending file of a stage that was committed before a crash removed the file.
  const StageRecord stage = stageNumber(2);
  const PendingStages files(folder.journalFile(), {});
  const std::string key = PendingStages::newKey(stage);
  ASSERT_FALSE(files.save(key, stage).empty());
  {
    Journal journal(folder.journalFile());
    ASSERT_TRUE(journal.writeWaiting().kept);
    ASSERT_EQ(journal.stagesOfType(0).size(), 2u);
  }
  ASSERT_FALSE(files.save(key, stage).empty());  // as if the removal had not happened
  Journal journal(folder.journalFile());
  EXPECT_TRUE(journal.writeWaiting().kept);
  EXPECT_EQ(journal.stagesOfType(0).size(), 2u);
  EXPECT_TRUE(files.load().empty());
}

TEST(PendingStageFile, ReadsBackWhatItWroteAndNothingHalfWritten) {
  StageRecord stage = stageNumber(3);
  stage.questions[1].answer = "9 9,\"x";  // a text edited by hand travels whole
  const std::string text = PendingStages::encode("1797235380-8000000000000001", stage);
  const std::optional<PendingStage> back = PendingStages::decode(text);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->key, "1797235380-8000000000000001");
  EXPECT_EQ(back->stage, stage);
  for (const std::size_t cut : {text.size() - 4, text.size() / 2, std::size_t(10)}) {
    EXPECT_FALSE(PendingStages::decode(text.substr(0, cut)).has_value()) << "cut at " << cut;
  }
}

// Start-up's look for waiting stages: a file by a waiting stage's name of this journal, in its
// folder or the spare one, whatever it holds (it is read when the journal opens).
struct WaitingNameCase {
  const char* name;
  const char* file;  // in the journal's folder, or in "spare/"
  bool waiting;
};

class PendingStageNames : public testing::TestWithParam<WaitingNameCase> {};

TEST_P(PendingStageNames, StartUpFindsAWaitingStageByItsNameAlone) {
  const WaitingNameCase& row = GetParam();
  TemporaryFolder folder;
  std::filesystem::create_directory(folder.path() / "spare");
  test::writeFile(folder.path() / row.file, "tessarin pending stage 1\n");
  EXPECT_EQ(PendingStages(folder.journalFile(), folder.path() / "spare").anyWaiting(), row.waiting);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PendingStageNames,
    testing::Values(WaitingNameCase{"NothingButTheJournal", "journal.sqlite", false},
                    WaitingNameCase{"AStageBesideTheJournal", "journal.pending-1797235380-8000000000000001.stage",
                                    true},
                    WaitingNameCase{"AStageInTheSpareFolder", "spare/journal.pending-1-8000000000000001.stage", true},
                    WaitingNameCase{"AHalfWrittenOne", "journal.pending-1797235380-8000000000000001.stage.tmp", false},
                    WaitingNameCase{"AnotherJournals", "diary.pending-1797235380-8000000000000001.stage", false}),
    [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace tessarin

namespace tessarin {
namespace {

// A value the program never writes, put into the second of three stages by another program.
struct ValueCase {
  const char* name;
  const char* change;
};

const ValueCase kValues[] = {
    {"InfiniteScore", "UPDATE stages SET score = 9e999 WHERE id = 2"},
    {"HugeScore", "UPDATE stages SET score = 209088.0 WHERE id = 2"},
    {"NegativeScore", "UPDATE stages SET score = -1 WHERE id = 2"},
    {"InfiniteUsedTime", "UPDATE stages SET used_time = 9e999 WHERE id = 2"},
    {"UsedTimeBeyondTheStageTime", "UPDATE stages SET used_time = 61 WHERE id = 2"},
    {"TextInANumberColumn", "UPDATE stages SET used_time = 'fast' WHERE id = 2"},
    {"ADateBeyondTheYear9999", "UPDATE stages SET recorded_utc = 9000000000000000 WHERE id = 2"},
    {"ADateBefore1970", "UPDATE stages SET recorded_utc = -9000000000000000 WHERE id = 2"},
    {"AnOffsetOfDays", "UPDATE stages SET utc_offset = 900000 WHERE id = 2"},
    {"AStageTimeNoTypeHas", "UPDATE stages SET stage_time = 99999 WHERE id = 2"},
    {"MoreRightThanGiven", "UPDATE stages SET answers_given = 1 WHERE id = 2"},
    {"ABlobAnswerWithNul", "UPDATE questions SET answer = x'3400' WHERE stage_id = 2 AND number = 1"},
    {"AnInfiniteChangeTime", "UPDATE questions SET answer_changed_at = 9e999 WHERE stage_id = 2 AND number = 1"},
    {"AMistypedCode", "UPDATE stages SET stage_code = '2-A222-222F' WHERE id = 2"},  // the check is 'E'
    {"ACodeOfAnotherType", "UPDATE stages SET stage_code = '3-A222-2227' WHERE id = 2"},
};

class JournalValues : public testing::TestWithParam<ValueCase> {};

TEST_P(JournalValues, AStageWithAValueNoStageHoldsIsLeftOutAndCounted) {
  TemporaryFolder folder;
  ownJournal(folder.journalFile(), 3);  // scores 1, 2, 3; 1, 2 and 3 right of 10 given
  runSql(folder.journalFile(), GetParam().change);
  Journal journal(folder.journalFile());
  const bool aQuestion = std::string(GetParam().change).find("questions") != std::string::npos;
  const std::vector<StageSummary> stages = journal.stagesOfType(0);
  if (aQuestion) {
    // The list holds figures only; the stage's questions are refused when it is opened.
    EXPECT_EQ(stages.size(), 3u);
    EXPECT_FALSE(journal.stage(2).has_value());
  } else {
    ASSERT_EQ(stages.size(), 2u);
    EXPECT_EQ(journal.unreadableStages(), 1u);
    EXPECT_EQ(stages[0].figures.score, 3.0f);
    EXPECT_EQ(stages[1].figures.score, 1.0f);
  }
  // The export leaves it out as well, and counts it.
  EXPECT_EQ(journal.forEachStage([](const StageRecord&, const QuestionsPresent&) { return true; }), 2u);
  EXPECT_EQ(journal.unreadableStages(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Table, JournalValues, testing::ValuesIn(kValues),
                         [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace tessarin

namespace tessarin {
namespace {

TEST(JournalFiles, AJournalLeftBehindInAReadOnlyFolderIsNamed) {
  TemporaryFolder folder;
  const std::filesystem::path behind = folder.path() / "program" / "journal.sqlite";
  std::filesystem::create_directories(behind.parent_path());
  test::writeFile(behind, "");
  const std::filesystem::path file = folder.path() / "data" / "journal.sqlite";
  Journal journal(file, {.leftBehind = behind});
  ASSERT_TRUE(journal.record(stageNumber(1)).kept);
  EXPECT_EQ(journal.noticeLine(), "The journal " + behind.string() +
                                      " cannot be written (its folder is read-only); stages are kept in " +
                                      file.string() + " instead.");
}

}  // namespace
}  // namespace tessarin

namespace tessarin {
namespace {

TEST(JournalBest, TheBestBeforeAStageFollowsTheOrderOfRecording) {
  TemporaryFolder folder;
  Journal journal(folder.journalFile());
  const auto scoring = [](int minute, float score) {
    return sampleStage(decemberDay(0, 10, minute), static_cast<int>(score), 10, 60.0f, score);
  };
  ASSERT_TRUE(journal.record(scoring(0, 2.0f)).kept);
  ASSERT_TRUE(journal.record(scoring(10, 5.0f)).kept);
  // Written last but recorded between the two (it waited): only the first is before it.
  const RecordResult between = journal.record(scoring(5, 4.0f));
  ASSERT_TRUE(between.kept);
  EXPECT_EQ(journal.bestScoreBefore(0, between.stageId), 2.0f);
  // The newest: every other stage is before it.
  const RecordResult newest = journal.record(scoring(20, 1.0f));
  ASSERT_TRUE(newest.kept);
  EXPECT_EQ(journal.bestScoreBefore(0, newest.stageId), 5.0f);
  // The first of its type has none before it.
  EXPECT_EQ(journal.bestScoreBefore(0, 1), std::nullopt);
}

}  // namespace
}  // namespace tessarin
