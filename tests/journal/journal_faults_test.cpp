// Nothing lost, nothing stopped: a journal that cannot be written says why at once and keeps the
// stage in memory; a damaged file is moved aside; two writers both keep their stages; a crash
// loses at most the stage being written.

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>
#include <vector>

#include "journal/journal.h"
#include "journal/sqlite_connection.h"
#include "journal_test_support.h"

namespace tessarin {
namespace {

using test::ChildResult;
using test::decemberDay;
using test::inChildProcess;
using test::sampleStage;
using test::TemporaryFolder;

// The n-th stage has n % 10 right answers and a score of n % 10, so stages 1 to 3 score 1 to 3 and
// stage 10 scores 0; the crash tests compare stored records with a fresh stageNumber(n), so the
// same n must always build an equal record.
StageRecord stageNumber(int n) {
  return sampleStage(decemberDay(0, 9, n), n % 10, 10, 60.0f, static_cast<float>(n % 10));
}

// The number of stages of type 0 that a fresh journal on the file reads.
std::size_t stagesIn(const std::filesystem::path& file) { return Journal(file).stagesOfType(0).size(); }

// ---- Read-only ----

TEST(JournalFaults, ReadOnlyFileKeepsTheStageInMemoryAndStillReads) {
  TemporaryFolder folder;
  {
    Journal journal(folder.journalFile());
    ASSERT_TRUE(journal.record(stageNumber(1)).kept);
  }
  // The checks run in a child process so that giving up the capabilities affects only the child;
  // the child returns an empty string when every check passes, otherwise the first failure, which
  // the parent compares with "".
  const ChildResult child = inChildProcess([&]() -> std::string {
    if (!test::obeyFilePermissions()) return "cannot give up the capabilities";
    // Owner read alone: the file can still be opened for reading, so the earlier stage must stay
    // readable while the new one cannot be written.
    std::filesystem::permissions(folder.journalFile(), std::filesystem::perms::owner_read);
    Journal journal(folder.journalFile());
    const RecordResult result = journal.record(stageNumber(2));
    if (result.kept) return "kept in a read-only file";
    if (result.status.problem != JournalProblem::ReadOnly) return "problem " + result.status.detail;
    // notKeptLine gives an empty string when the user-facing line names this reason and this file,
    // and a description of the mismatch otherwise.
    const std::string line = test::notKeptLine(lastStageLine(result.status),
                                               "the journal file or its folder is read-only", folder.journalFile());
    if (!line.empty()) return line;
    if (journal.pendingStages() != 1) return "the stage is not waiting in memory";
    if (journal.stagesOfType(0).size() != 1) return "the earlier stage cannot be read: " + journal.readStatus().detail;
    return "";
  });
  EXPECT_TRUE(child.exitedNormally());
  EXPECT_EQ(child.report, "");
  // The mode change was made on disk by the child, so the parent must give write permission back
  // before opening the file again.
  std::filesystem::permissions(folder.journalFile(),
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // Only stage 1 is in the file: stage 2 waited in the child's memory and went with the child.
  EXPECT_EQ(stagesIn(folder.journalFile()), 1u);
}

TEST(JournalFaults, ReadOnlyFolderKeepsTheStageInMemory) {
  // Both cases matter: with no journal the file itself cannot be created, and with one the file
  // keeps its own write permission while only the folder forbids new entries.
  for (const bool existing : {false, true}) {
    SCOPED_TRACE(existing ? "a journal in the folder" : "no journal yet");
    TemporaryFolder folder;
    if (existing) {
      ASSERT_TRUE(Journal(folder.journalFile()).record(stageNumber(1)).kept);
    }
    const ChildResult child = inChildProcess([&]() -> std::string {
      if (!test::obeyFilePermissions()) return "cannot give up the capabilities";
      // Read and execute on the folder: its files can be found and opened, but nothing can be
      // created in it.
      std::filesystem::permissions(folder.path(),
                                   std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
      Journal journal(folder.journalFile());
      const RecordResult result = journal.record(stageNumber(2));
      if (result.kept) return "kept in a read-only folder";
      if (result.status.problem != JournalProblem::ReadOnly) return "problem " + result.status.detail;
      if (journal.pendingStages() != 1) return "the stage is not waiting in memory";
      return "";
    });
    EXPECT_TRUE(child.exitedNormally());
    EXPECT_EQ(child.report, "");
    // The folder's permissions are restored before the read-back, and so that the temporary folder
    // can be removed.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(stagesIn(folder.journalFile()), existing ? 1u : 0u);
  }
}

// ---- Cannot open ----

TEST(JournalFaults, APathThatCannotHoldAFileCannotBeOpened) {
  TemporaryFolder folder;
  std::filesystem::create_directory(folder.path() / "a folder");
  test::writeFile(folder.path() / "notes.txt", "my notes");
  // A folder in place of the file, and a path that passes through a regular file, can neither be
  // opened nor created.
  for (const std::filesystem::path& file :
       {folder.path() / "a folder", folder.path() / "notes.txt" / "journal.sqlite"}) {
    SCOPED_TRACE(file.string());
    Journal journal(file);
    const RecordResult result = journal.record(stageNumber(1));
    EXPECT_FALSE(result.kept);
    EXPECT_EQ(result.status.problem, JournalProblem::CannotOpen);
    EXPECT_EQ(test::notKeptLine(lastStageLine(result.status), "the journal file cannot be opened", file), "");
    EXPECT_EQ(journal.pendingStages(), 1u);
    EXPECT_TRUE(journal.stagesOfType(0).empty());
    EXPECT_EQ(journal.readStatus().problem, JournalProblem::CannotOpen);
  }
  // A failed open must not touch the file the path runs through.
  EXPECT_EQ(test::fileBytes(folder.path() / "notes.txt"), "my notes");
}

TEST(JournalFaults, AMissingFolderIsCreated) {
  TemporaryFolder folder;
  // Two levels of folders are missing; recording must create them both.
  Journal journal(folder.path() / "Tessarin" / "data" / "journal.sqlite");
  EXPECT_TRUE(journal.record(stageNumber(1)).kept);
}

// ---- Locked ----

TEST(JournalFaults, LockedPastTheBusyTimeoutGivesUpQuicklyAndWritesLater) {
  TemporaryFolder folder;
  // A 50 ms busy timeout keeps the wait short; the check below allows up to 1000 ms.
  Journal journal(folder.journalFile(), {.busyTimeoutMilliseconds = 50});
  ASSERT_TRUE(journal.record(stageNumber(1)).kept);

  SqliteConnection other;  // another copy of the program, in the middle of writing
  other.open(folder.journalFile());
  // BEGIN IMMEDIATE takes SQLite's write lock and holds it until the COMMIT further down, so the
  // journal cannot write in between.
  other.execute("BEGIN IMMEDIATE");
  const auto start = std::chrono::steady_clock::now();
  const RecordResult locked = journal.record(stageNumber(2));
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_FALSE(locked.kept);
  EXPECT_EQ(locked.status.problem, JournalProblem::Locked);
  EXPECT_EQ(test::notKeptLine(lastStageLine(locked.status), "the journal is locked by another running copy of Tessarin",
                              folder.journalFile()),
            "");
  EXPECT_LT(waited, std::chrono::milliseconds(1000));
  EXPECT_EQ(journal.pendingStages(), 1u);
  // Readers are not held up by the writer.
  EXPECT_EQ(journal.stagesOfType(0).size(), 1u);

  other.execute("COMMIT");
  // With the lock released, the waiting stage is written on request without a new stage being
  // recorded.
  EXPECT_TRUE(journal.writeWaiting().kept);
  EXPECT_EQ(journal.pendingStages(), 0u);
  EXPECT_TRUE(journal.lastRecord().status.ok());
  const RecordResult later = journal.record(stageNumber(3));
  EXPECT_TRUE(later.kept);
  EXPECT_EQ(journal.pendingStages(), 0u);
  std::vector<float> scores;
  for (const StageSummary& stage : journal.stagesOfType(0)) scores.push_back(stage.figures.score);
  // All three stages are in the file, read back with stage 3 (score 3) first.
  EXPECT_EQ(scores, (std::vector<float>{3.0f, 2.0f, 1.0f}));
}

// ---- Damaged ----

struct DamageCase {
  const char* what;
  // Builds the damaged file at the given path before the journal opens it.
  void (*damage)(const std::filesystem::path& file);
};

void replaceWithText(const std::filesystem::path& file) {
  test::writeFile(file, std::string("These are my notes, not a journal.\n") + std::string(5000, 'x'));
}

// Overwrites the second page (4096 bytes from offset 4096), where the first table begins.
void overwriteSecondPage(const std::filesystem::path& file) {
  {
    Journal journal(file);
    // Thirty stages make the file reach past its second page; the scope closes the journal before
    // its bytes are changed.
    for (int n = 1; n <= 30; ++n) journal.record(stageNumber(n));
  }
  std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
  out.seekp(4096);
  const std::string garbage(4096, '\x5a');
  out.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
}

class JournalDamage : public testing::TestWithParam<DamageCase> {};

TEST_P(JournalDamage, IsMovedAsideUnderADatedNameAndANewJournalStarted) {
  TemporaryFolder folder;
  GetParam().damage(folder.journalFile());
  // Kept so that the moved file can be checked to hold exactly the damaged bytes.
  const std::string damagedBytes = test::fileBytes(folder.journalFile());
  const LocalDateTime now = localDateTime({2026, 12, 14}, 21, 5, 9, 3600);

  // A fixed clock makes the aside name predictable: 2026-12-14 21:05:09 gives "20261214-210509".
  Journal journal(folder.journalFile(), {.now = [&] { return now; }});
  const RecordResult result = journal.record(stageNumber(1));
  EXPECT_TRUE(result.kept) << result.status.detail;
  const std::filesystem::path aside = folder.path() / "journal.damaged-20261214-210509.sqlite";
  EXPECT_EQ(result.status.movedAside, aside);
  EXPECT_EQ(lastStageLine(result.status),
            "A damaged journal was moved aside as journal.damaged-20261214-210509.sqlite; a new one was started.");
  EXPECT_EQ(test::fileBytes(aside), damagedBytes);
  EXPECT_EQ(journal.stagesOfType(0).size(), 1u);
  // The move is told once.
  EXPECT_TRUE(journal.record(stageNumber(2)).status.movedAside.empty());
}

INSTANTIATE_TEST_SUITE_P(Files, JournalDamage,
                         testing::Values(DamageCase{"not a database", replaceWithText},
                                         DamageCase{"a page overwritten", overwriteSecondPage}),
                         [](const auto& row) {
                           // Test names may hold only letters, digits and underscores, so each
                           // case's description is mapped to a name without spaces.
                           return std::string(row.param.what) == "not a database" ? "NotADatabase" : "PageOverwritten";
                         });

TEST(JournalFaults, ASecondDamageInTheSameSecondGetsItsOwnName) {
  TemporaryFolder folder;
  const LocalDateTime now = localDateTime({2026, 12, 14}, 21, 5, 9, 3600);
  replaceWithText(folder.journalFile());
  const std::string firstBytes = test::fileBytes(folder.journalFile());
  {
    // The first open moves the first damaged file aside under the plain dated name.
    Journal(folder.journalFile(), {.now = [&] { return now; }}).open();
  }
  test::writeFile(folder.journalFile(), "again not a journal");
  Journal journal(folder.journalFile(), {.now = [&] { return now; }});
  // Same second, same name taken: the second file gets the suffix "-2" and the first keeps its
  // bytes.
  EXPECT_EQ(journal.open().movedAside, folder.path() / "journal.damaged-20261214-210509-2.sqlite");
  EXPECT_EQ(test::fileBytes(folder.path() / "journal.damaged-20261214-210509.sqlite"), firstBytes);
  EXPECT_EQ(test::fileBytes(folder.path() / "journal.damaged-20261214-210509-2.sqlite"), "again not a journal");
}

// ---- Full ----

TEST(JournalFaults, FullJournalSaysSoAndKeepsWhatWasWritten) {
  // The journal's own size limit stands in for a full disk: SQLite reports both alike.
  TemporaryFolder folder;
  // Eight pages cap the database's size, so recording runs out of room after a few stages.
  Journal journal(folder.journalFile(), {.maxPageCount = 8});
  int kept = 0;
  RecordResult result;
  // Records until the first failure; kept counts the stages written before it.
  for (int n = 1; n <= 500; ++n) {
    result = journal.record(stageNumber(n));
    if (!result.kept) break;
    ++kept;
  }
  ASSERT_FALSE(result.kept) << "eight pages held 500 stages";
  EXPECT_GT(kept, 0);
  EXPECT_EQ(result.status.problem, JournalProblem::DiskFull);
  EXPECT_EQ(test::notKeptLine(lastStageLine(result.status), "the disk is full", folder.journalFile()), "");
  EXPECT_EQ(journal.pendingStages(), 1u);
  // The open journal and a fresh one both read exactly the kept stages: the failed write left no
  // partial stage behind.
  EXPECT_EQ(journal.stagesOfType(0).size(), static_cast<std::size_t>(kept));
  EXPECT_EQ(stagesIn(folder.journalFile()), static_cast<std::size_t>(kept));
}

// Mounts a 128 KiB tmpfs on `folder` in a mount namespace of this (child) process only.
std::string mountTinyDisk(const std::filesystem::path& folder) {
  // A new mount namespace needs CAP_SYS_ADMIN; when that fails, a user namespace is tried next.
  if (::unshare(CLONE_NEWNS) != 0) {
    // Not root: a user namespace of our own may mount one as well.
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return "SKIP: no mount namespace";
    // An unprivileged process must deny setgroups before it may write its gid_map.
    test::writeFile("/proc/self/setgroups", "deny");
    // Maps root inside the namespace to this user alone, which grants the mount capability there.
    test::writeFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1");
    test::writeFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
  }
  // Making every mount private keeps the tmpfs from propagating back to the test runner's
  // namespace.
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return "SKIP: cannot make mounts private";
  // A 128 KiB tmpfs over the temporary folder fills long before 2000 stages.
  if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=128k") != 0) return "SKIP: cannot mount a tmpfs";
  return "";
}

TEST(JournalFaults, FullDiskSaysSoAndKeepsWhatWasWritten) {
  TemporaryFolder folder;
  const ChildResult child = inChildProcess([&]() -> std::string {
    // A report beginning with "SKIP" means the system offers no way to mount, not a failure.
    const std::string mounted = mountTinyDisk(folder.path());
    if (!mounted.empty()) return mounted;
    int kept = 0;
    RecordResult result;
    {
      Journal journal(folder.journalFile());
      for (int n = 1; n <= 2000; ++n) {
        result = journal.record(stageNumber(n));
        if (!result.kept) break;
        ++kept;
      }
      // Reaching here means every one of the 2000 stages fitted on 128 KiB.
      if (result.kept) return "a 128 KiB disk held 2000 stages";
      if (result.status.problem != JournalProblem::DiskFull) return "problem " + result.status.detail;
      if (journal.pendingStages() != 1) return "the stage is not waiting in memory";
    }
    if (kept == 0) return "not even one stage fitted";
    // The journal above is closed by its scope before a fresh one reads the file.
    const std::size_t back = stagesIn(folder.journalFile());
    if (back != static_cast<std::size_t>(kept)) {
      return "kept " + std::to_string(kept) + ", read back " + std::to_string(back);
    }
    return "";
  });
  // rfind at position 0 tests for the "SKIP" prefix only.
  if (child.report.rfind("SKIP", 0) == 0) GTEST_SKIP() << child.report;
  EXPECT_TRUE(child.exitedNormally());
  EXPECT_EQ(child.report, "");
}

// ---- Two writers ----

TEST(JournalFaults, TwoConnectionsWritingAtOnceBothKeepEveryStage) {
  TemporaryFolder folder;
  { ASSERT_TRUE(Journal(folder.journalFile()).open().ok()); }
  // Each thread writes only its own 20 slots (0 to 19 and 20 to 39), so the vector needs no lock.
  std::vector<RecordResult> results(40);
  auto writer = [&](int first) {
    // Each thread opens its own Journal, hence its own connection to the file.
    Journal journal(folder.journalFile());
    for (int n = first; n < first + 20; ++n) results[static_cast<std::size_t>(n)] = journal.record(stageNumber(n));
  };
  std::thread one(writer, 0);
  std::thread two(writer, 20);
  one.join();
  two.join();
  for (const RecordResult& result : results) EXPECT_TRUE(result.kept) << result.status.detail;
  EXPECT_EQ(stagesIn(folder.journalFile()), 40u);
}

TEST(JournalFaults, TwoProcessesFinishingAtTheSameMomentBothKeepTheirStages) {
  TemporaryFolder folder;  // no journal yet: both processes also race to create it
  // A pipe serves as a start gate: both children block reading one byte until the parent writes
  // two.
  int start[2];
  ASSERT_EQ(::pipe(start), 0);
  auto copy = [&](int first) {
    // first is copied because copy's parameter ends when copy returns; start and folder outlive
    // both children.
    return [&, first]() -> std::string {
      char go = 0;
      if (::read(start[0], &go, 1) != 1) return "no start signal";
      Journal journal(folder.journalFile());
      for (int n = first; n < first + 25; ++n) {
        const RecordResult result = journal.record(stageNumber(n));
        if (!result.kept) return "stage " + std::to_string(n) + " lost: " + result.status.detail;
      }
      return "";
    };
  };
  test::ChildProcess one(copy(0));
  // Stages 0 to 24 and 100 to 124, so no number is written twice.
  test::ChildProcess two(copy(100));
  ASSERT_EQ(::write(start[1], "gg", 2), 2);  // both at once
  for (test::ChildProcess* child : {&one, &two}) {
    const ChildResult result = child->wait();
    EXPECT_TRUE(result.exitedNormally());
    EXPECT_EQ(result.report, "");
  }
  ::close(start[0]);
  ::close(start[1]);
  EXPECT_EQ(stagesIn(folder.journalFile()), 50u);
}

// ---- Crash ----

TEST(JournalFaults, ACrashInsideTheTransactionLosesOnlyThatStage) {
  TemporaryFolder folder;
  const ChildResult child = inChildProcess([&]() -> std::string {
    int commits = 0;
    // The hook runs before each commit; on the fourth stage it kills the child with the
    // transaction still open.
    Journal journal(folder.journalFile(), {.beforeCommit = [&] {
                      if (++commits == 4) ::raise(SIGKILL);
                    }});
    for (int n = 1; n <= 4; ++n) journal.record(stageNumber(n));
    // Returned only if the kill did not happen; the parent then shows it with the failed check.
    return "survived the fourth stage";
  });
  EXPECT_TRUE(child.killedBy(SIGKILL)) << child.report;
  Journal journal(folder.journalFile());
  const JournalStatus status = journal.open();  // quick_check included
  EXPECT_TRUE(status.ok()) << status.detail;
  // An interrupted transaction is not treated as damage: nothing is moved aside.
  EXPECT_TRUE(status.movedAside.empty());
  const std::vector<StageRecord> stages = journal.allStages();
  ASSERT_EQ(stages.size(), 3u);
  // Stages 1 to 3 come back whole, in order, and equal to freshly built ones.
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(stages[static_cast<std::size_t>(n - 1)], stageNumber(n));
}

TEST(JournalFaults, AProcessKilledWhileWritingKeepsEveryStageItReported) {
  TemporaryFolder folder;
  int acknowledgements[2];
  ASSERT_EQ(::pipe(acknowledgements), 0);
  // A bare fork, so the parent can kill the writer at any moment of its endless loop.
  const pid_t writer = ::fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    ::close(acknowledgements[0]);
    Journal journal(folder.journalFile());
    for (int n = 1;; ++n) {
      // One byte is sent only after a stage is reported kept; if the pipe write fails the child
      // exits at once.
      if (journal.record(stageNumber(n)).kept && ::write(acknowledgements[1], "k", 1) != 1) ::_exit(1);
    }
  }
  ::close(acknowledgements[1]);
  int reported = 0;
  char ack = 0;
  while (reported < 60 && ::read(acknowledgements[0], &ack, 1) == 1) ++reported;
  ::kill(writer, SIGKILL);
  int status = 0;
  ::waitpid(writer, &status, 0);
  ::close(acknowledgements[0]);
  ASSERT_EQ(reported, 60);

  Journal journal(folder.journalFile());
  EXPECT_TRUE(journal.open().ok());
  const std::vector<StageRecord> stages = journal.allStages();
  // Every reported stage is there, whole; at most the stages written after the last report read
  // are there besides (they were committed before the kill).
  ASSERT_GE(stages.size(), 60u);
  // Stage i + 1 sits at index i: the stages are stored in order, without gaps and without a
  // partial record.
  for (std::size_t i = 0; i < stages.size(); ++i) EXPECT_EQ(stages[i], stageNumber(static_cast<int>(i + 1)));
}

}  // namespace
}  // namespace tessarin
