// The keeper without windows: the personal best when stages that waited in memory are written
// together with a later one, an open asked for twice, a stage handed over while the open is still
// under way, the whole-file check an open for the history leaves for the next stage.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <atomic>
#include <chrono>
#include <fstream>
#include <future>
#include <string>
#include <thread>

#include "../journal/journal_test_support.h"
#include "journal/pending_stages.h"
#include "journal/sqlite_connection.h"
#include "keeping/journal_keeper.h"

namespace tessarin {
namespace {

StageRecord stageScoring(float score, int minute) {
  return test::sampleStage(test::decemberDay(0, 10, minute), static_cast<int>(score), 10, 60.0f, score);
}

TEST(JournalKeeper, AStageThatWaitedInMemoryCountsForTheBestItWasWrittenWith) {
  test::TemporaryFolder folder;
  JournalKeeper keeper(folder.journalFile(), {.busyTimeoutMilliseconds = 20});
  ASSERT_TRUE(keeper.keep(stageScoring(2.0f, 1)).record.kept);

  SqliteConnection other;  // another copy of the program, in the middle of writing
  other.open(folder.journalFile());
  other.execute("BEGIN IMMEDIATE");
  const JournalKeeper::Kept locked = keeper.keep(stageScoring(5.0f, 2));
  EXPECT_FALSE(locked.record.kept);
  EXPECT_FALSE(locked.personalBest) << "a stage not kept is no record";
  EXPECT_EQ(keeper.lastRecord().status.problem, JournalProblem::Locked);
  other.execute("COMMIT");

  // The 5 is written first, so the 3 after it is no new best; a 6 then is.
  const JournalKeeper::Kept three = keeper.keep(stageScoring(3.0f, 3));
  EXPECT_TRUE(three.record.kept);
  EXPECT_FALSE(three.personalBest);
  EXPECT_TRUE(keeper.keep(stageScoring(6.0f, 4)).personalBest);
  EXPECT_FALSE(keeper.keep(stageScoring(6.0f, 5)).personalBest) << "a tie";
  EXPECT_EQ(keeper.journal().stagesOfType(0).size(), 5u);
}

TEST(JournalKeeper, OnlyFirstPlaysAreOrBeatPersonalBests) {
  test::TemporaryFolder folder;
  JournalKeeper keeper(folder.journalFile(), {.busyTimeoutMilliseconds = 20});
  const auto played = [](float score, int minute, const char* code, StageOrigin origin) {
    StageRecord stage = stageScoring(score, minute);
    stage.figures.stageCode = code;
    stage.figures.origin = origin;
    return stage;
  };
  // Codes of type 0, seeds 0 and 1 (check characters worked out in journal_marks_test).
  EXPECT_TRUE(keeper.keep(played(4.0f, 1, "2-A222-222E", StageOrigin::New)).personalBest);
  EXPECT_FALSE(keeper.keep(played(9.0f, 2, "2-A222-222E", StageOrigin::Again)).personalBest) << "played again";
  EXPECT_FALSE(keeper.keep(played(9.0f, 3, "", StageOrigin::Practice)).personalBest) << "practice";
  EXPECT_FALSE(keeper.keep(played(8.0f, 4, "2-A222-222E", StageOrigin::Typed)).personalBest) << "a code played before";
  // The best to beat is still the 4 of the only first play, not the 9 of the replays.
  EXPECT_TRUE(keeper.keep(played(5.0f, 5, "2-A222-223M", StageOrigin::Daily)).personalBest);
}

// The personal best after a stage that waited: the chart's rule, that stage included.
struct AfterWaitingCase {
  const char* name;
  float waited;  // kept while the journal was locked, written with the next stage
  float next;
  bool best;
};

class KeeperBestAfterWaiting : public testing::TestWithParam<AfterWaitingCase> {};

TEST_P(KeeperBestAfterWaiting, FollowsTheChartsRule) {
  const AfterWaitingCase& row = GetParam();
  test::TemporaryFolder folder;
  JournalKeeper keeper(folder.journalFile(), {.busyTimeoutMilliseconds = 20});
  ASSERT_TRUE(keeper.keep(stageScoring(2.0f, 1)).record.kept);
  {
    SqliteConnection other;
    other.open(folder.journalFile());
    other.execute("BEGIN IMMEDIATE");
    ASSERT_FALSE(keeper.keep(stageScoring(row.waited, 2)).record.kept);
    other.execute("COMMIT");
  }
  const JournalKeeper::Kept kept = keeper.keep(stageScoring(row.next, 3));
  EXPECT_TRUE(kept.record.kept);
  EXPECT_EQ(kept.personalBest, row.best);
}

INSTANTIATE_TEST_SUITE_P(Table, KeeperBestAfterWaiting,
                         testing::Values(AfterWaitingCase{"TiesTheStageThatWaited", 5.0f, 5.0f, false},
                                         AfterWaitingCase{"BelowTheStageThatWaited", 5.0f, 4.0f, false},
                                         AfterWaitingCase{"BeatsTheStageThatWaited", 5.0f, 6.0f, true},
                                         AfterWaitingCase{"TheStageThatWaitedWasNoBest", 1.0f, 3.0f, true}),
                         [](const auto& row) { return row.param.name; });

TEST(JournalKeeper, WriteWaitingTriesTheStagesInMemoryOnceMore) {
  test::TemporaryFolder folder;
  JournalKeeper keeper(folder.journalFile(), {.busyTimeoutMilliseconds = 20});
  ASSERT_TRUE(keeper.keep(stageScoring(2.0f, 1)).record.kept);
  // Nothing waits: nothing is written twice, and the last stage's result stands.
  EXPECT_TRUE(keeper.writeWaiting().kept);
  EXPECT_EQ(keeper.journal().stagesOfType(0).size(), 1u);

  SqliteConnection other;  // another copy of the program, in the middle of writing
  other.open(folder.journalFile());
  other.execute("BEGIN IMMEDIATE");
  ASSERT_FALSE(keeper.keep(stageScoring(5.0f, 2)).record.kept);
  // Still locked: the stage keeps waiting, and the result says why.
  const RecordResult stillLocked = keeper.writeWaiting();
  EXPECT_FALSE(stillLocked.kept);
  EXPECT_EQ(stillLocked.status.problem, JournalProblem::Locked);
  EXPECT_EQ(keeper.journal().pendingStages(), 1u);
  other.execute("COMMIT");

  const RecordResult written = keeper.writeWaiting();
  EXPECT_TRUE(written.kept);
  EXPECT_TRUE(written.status.ok());
  EXPECT_TRUE(keeper.lastRecord().kept);
  EXPECT_EQ(keeper.journal().pendingStages(), 0u);
  EXPECT_EQ(keeper.journal().stagesOfType(0).size(), 2u);
}

TEST(JournalKeeper, OpensOnceInTheBackground) {
  test::TemporaryFolder folder;
  JournalKeeper keeper(folder.journalFile());
  EXPECT_FALSE(keeper.openRequested());
  keeper.openInBackground();
  keeper.openInBackground();
  EXPECT_TRUE(keeper.openRequested());
  EXPECT_TRUE(keeper.journal().isOpen());  // waits for the open under way
  EXPECT_TRUE(keeper.backgroundOpenStatus().ok());
  EXPECT_TRUE(keeper.keep(stageScoring(1.0f, 1)).personalBest) << "the first stage of its type";
}

TEST(JournalKeeper, AnOpenThatFailsInTheBackgroundIsReported) {
  test::TemporaryFolder folder;
  test::writeFile(folder.path() / "notes.txt", "my notes");
  JournalKeeper keeper(folder.path() / "notes.txt" / "journal.sqlite");
  keeper.openInBackground();
  EXPECT_FALSE(keeper.journal().isOpen());
  EXPECT_EQ(keeper.backgroundOpenStatus().problem, JournalProblem::CannotOpen);
  const JournalKeeper::Kept kept = keeper.keep(stageScoring(1.0f, 1));
  EXPECT_FALSE(kept.record.kept);
  EXPECT_FALSE(kept.personalBest);
  EXPECT_EQ(keeper.journal().pendingStages(), 1u);
}

TEST(JournalKeeper, AStageHandedOverWhileTheOpenIsStillUnderWayWaitsForIt) {
  int argc = 0;
  QCoreApplication application(argc, nullptr);
  test::TemporaryFolder folder;
  test::writeFile(folder.journalFile(), "not a journal");
  // Moving the damaged file aside asks for the time: the open stands still there until released.
  std::promise<void> release;
  const std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> opening = false;
  JournalKeeper keeper(folder.journalFile(), {.busyTimeoutMilliseconds = 20, .now = [&] {
                                                opening = true;
                                                released.wait();
                                                return test::decemberDay(0);
                                              }});
  keeper.openInBackground();
  while (!opening) std::this_thread::yield();

  const auto start = std::chrono::steady_clock::now();
  const JournalKeeper::Kept kept = keeper.keep(stageScoring(4.0f, 1));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << "about the busy timeout";
  EXPECT_FALSE(kept.record.kept);
  EXPECT_FALSE(kept.personalBest);
  EXPECT_EQ(keeper.lastRecord().status.problem, JournalProblem::Locked);

  // Once the open is over, the event loop hands the journal over and the stage is written.
  release.set_value();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!keeper.lastRecord().kept && std::chrono::steady_clock::now() < deadline) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  EXPECT_TRUE(keeper.lastRecord().kept);
  EXPECT_EQ(keeper.journal().stagesOfType(0).size(), 1u);
  EXPECT_EQ(keeper.backgroundOpenStatus().movedAside.filename(), "journal.damaged-20261214-090000.sqlite");
}

// A journal whose header and tables are whole but one page of its questions is not: only the
// whole-file check finds it before a stage is written.
void damageTheQuestionsPage(const std::filesystem::path& file) {
  std::int64_t page = 0;
  std::int64_t pageSize = 0;
  {
    SqliteConnection raw;
    raw.open(file);
    page = raw.integerOf("SELECT rootpage FROM sqlite_master WHERE name = 'questions'");
    pageSize = raw.integerOf("PRAGMA page_size");
  }
  ASSERT_GT(page, 1);
  std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
  out.seekp((page - 1) * pageSize);
  const std::string garbage(static_cast<std::size_t>(pageSize), '\xEE');
  out.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
}

TEST(JournalKeeper, AnOpenForTheHistoryLeavesTheWholeFileCheckForTheNextStage) {
  int argc = 0;
  QCoreApplication application(argc, nullptr);
  test::TemporaryFolder folder;
  {
    Journal journal(folder.journalFile());
    ASSERT_TRUE(journal.record(stageScoring(3.0f, 1)).kept);
  }
  damageTheQuestionsPage(folder.journalFile());

  JournalKeeper keeper(folder.journalFile(), {.now = [] { return test::decemberDay(0); }});
  keeper.openForHistory();
  keeper.openForHistory();  // once
  EXPECT_TRUE(keeper.openRequested());
  // The history reads the stages without waiting for a check of the whole file.
  EXPECT_EQ(keeper.journal().stagesOfType(0).size(), 1u);
  EXPECT_TRUE(keeper.backgroundOpenStatus().movedAside.empty());
  EXPECT_TRUE(keeper.journal().wholeFileCheckLeft());

  // A stage asked for: the check runs on the keeper's thread and moves the damaged file aside
  // before the stage is kept.
  keeper.openInBackground();
  EXPECT_FALSE(keeper.journal().wholeFileCheckLeft());
  EXPECT_EQ(keeper.backgroundOpenStatus().movedAside.filename(), "journal.damaged-20261214-090000.sqlite");
  EXPECT_EQ(keeper.noticeLine().rfind("A damaged journal was moved aside as journal.damaged-20261214-090000.sqlite", 0),
            0u)
      << keeper.noticeLine();
  EXPECT_TRUE(keeper.keep(stageScoring(5.0f, 2)).record.kept);
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "journal.damaged-20261214-090000.sqlite"));
}

// A stage that waits when the program closes: the close tries once more; what it cannot write
// stays in its pending file and is kept at the next start, once.
struct CloseCase {
  const char* name;
  bool lockHeldAtClose;
  std::size_t stagesAfterClose;
  std::size_t pendingFilesAfterClose;
};

class KeeperClose : public testing::TestWithParam<CloseCase> {};

TEST_P(KeeperClose, AStageWaitingAtTheCloseIsNeverLost) {
  const CloseCase& row = GetParam();
  test::TemporaryFolder folder;
  const auto pendingFiles = [&] { return PendingStages(folder.journalFile(), {}).load().size(); };
  SqliteConnection other;  // another copy of the program, in the middle of writing
  {
    JournalKeeper keeper(folder.journalFile(), {.busyTimeoutMilliseconds = 20});
    ASSERT_TRUE(keeper.keep(stageScoring(2.0f, 1)).record.kept);
    other.open(folder.journalFile());
    other.execute("BEGIN IMMEDIATE");
    const JournalKeeper::Kept locked = keeper.keep(stageScoring(5.0f, 2));
    EXPECT_FALSE(locked.record.kept);
    EXPECT_EQ(pendingFiles(), 1u) << "the stage waits in a file of its own at once";
    if (!row.lockHeldAtClose) other.execute("COMMIT");
  }
  EXPECT_EQ(Journal(folder.journalFile(), {.checkWholeFile = false}).stagesOfType(0).size(), row.stagesAfterClose);
  EXPECT_EQ(pendingFiles(), row.pendingFilesAfterClose);
  if (row.lockHeldAtClose) other.execute("COMMIT");

  JournalKeeper next(folder.journalFile());
  next.openInBackground();
  EXPECT_EQ(next.journal().stagesOfType(0).size(), 2u) << "kept at the next start, once";
  EXPECT_EQ(pendingFiles(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, KeeperClose,
                         testing::Values(CloseCase{"TheLockGoneBeforeTheClose", false, 2, 0},
                                         CloseCase{"TheLockHeldThroughTheClose", true, 1, 1}),
                         [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace tessarin
