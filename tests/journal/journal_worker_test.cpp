// The journal's thread: work runs in the order handed over, one piece at a time; a cancel drops
// only its owner's waiting work and stops its running piece at once, even one of many short
// statements; the journal answers normally after it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "journal/journal_worker.h"
#include "journal_test_support.h"

namespace tessarin {
namespace {

using test::TemporaryFolder;

TEST(JournalWorker, RunsTheWorkInOrderAndCancelsOnlyItsOwnersWork) {
  TemporaryFolder folder;
  Journal journal(folder.journalFile());
  ASSERT_TRUE(journal.open().ok());
  int history = 0;
  int other = 0;
  std::vector<std::string> ran;
  std::atomic<bool> spinning = false;
  std::atomic<bool> stopped = false;
  {
    JournalWorker worker(journal);
    // The history's read that never ends by itself: one short statement after another.
    worker.post(
        [&](Journal& j) {
          ran.push_back("spin");
          spinning = true;
          while (j.stageCount() == 0 && j.readStatus().ok()) {
          }
          stopped = j.readStatus().problem == JournalProblem::TooSlow;
        },
        &history);
    worker.post([&](Journal&) { ran.push_back("history's next"); }, &history);
    worker.post([&](Journal& j) { ran.push_back("other " + std::to_string(j.stageCount())); }, &other);
    while (!spinning) std::this_thread::yield();
    EXPECT_FALSE(worker.idle());
    const auto start = std::chrono::steady_clock::now();
    worker.cancel(&history);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
    EXPECT_TRUE(stopped.load());
    ASSERT_TRUE(worker.waitUntilIdle(std::chrono::seconds(5)));
  }
  EXPECT_EQ(ran, (std::vector<std::string>{"spin", "other 0"}));
  // The journal is this thread's again and answers.
  EXPECT_EQ(journal.stageCount(), 0u);
  EXPECT_TRUE(journal.readStatus().ok());
}

}  // namespace
}  // namespace tessarin
