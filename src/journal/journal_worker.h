#pragma once
// A thread of the journal's own for its long calls (the open with its whole-file check, the
// history's reads, the export), so that no window waits for them. Work handed over runs there one
// piece at a time, in the order handed over; while a piece runs, the journal belongs to that thread.
// The thread that hands work over uses the journal itself only while nothing waits or runs
// (waitUntilIdle()), so the journal is never used by two threads at once.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "journal/journal.h"

namespace tessarin {

class JournalWorker {
 public:
  using Work = std::function<void(Journal&)>;

  explicit JournalWorker(Journal& journal);
  // Drops the work that waits, stops the work that runs and waits for it to end.
  ~JournalWorker();
  JournalWorker(const JournalWorker&) = delete;
  JournalWorker& operator=(const JournalWorker&) = delete;

  // Queues work on behalf of `owner` (any address, to cancel it by; null for none).
  void post(Work work, const void* owner = nullptr);
  // Whether nothing waits or runs; waits up to `limit` for that.
  bool waitUntilIdle(std::chrono::milliseconds limit);
  bool idle();
  // Drops the owner's work that waits; when its work runs, stops the journal's call under way
  // (which reports TooSlow) and waits for the work to end. Later work runs normally.
  void cancel(const void* owner);
  // The same for every owner's work.
  void cancelAll();
  // Called on the worker's thread each time the last piece of work has ended (before the next
  // piece is handed over, if one is). Set before the first post().
  void setIdleCallback(std::function<void()> idle) { onIdle_ = std::move(idle); }

 private:
  struct Piece {
    Work work;
    const void* owner = nullptr;
  };

  void run();
  // With lock_ held: stops the running piece when `stops` says so, and waits for it to end.
  template <typename Stops>
  void stopRunning(std::unique_lock<std::mutex>& lock, Stops stops);

  Journal& journal_;
  std::function<void()> onIdle_;
  std::mutex lock_;
  std::condition_variable changed_;
  std::deque<Piece> waiting_;
  bool running_ = false;
  const void* runningOwner_ = nullptr;
  bool stopping_ = false;  // a cancel waits for the running piece; the next one waits for the cancel
  bool ending_ = false;
  std::thread thread_;  // started at the first post()
};

}  // namespace tessarin
