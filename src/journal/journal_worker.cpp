/*
 * Runs posted work on one thread, started at the first post. The thread takes pieces from the
 * waiting_ deque in order under lock_ and runs each one without the lock. changed_ wakes the
 * thread on new work or on ending, and wakes waiters when a piece ends or a cancel finishes.
 * cancel and cancelAll drop queued pieces, and they interrupt the journal's call when the running
 * piece is one they target.
 */
#include "journal/journal_worker.h"

#include <algorithm>
#include <utility>

namespace tessarin {

JournalWorker::JournalWorker(Journal& journal) : journal_(journal) {}

// Cancelling first lets an interrupted running piece end quickly, before the thread is told to end
// and is joined.
JournalWorker::~JournalWorker() {
  cancelAll();
  {
    const std::lock_guard<std::mutex> lock(lock_);
    ending_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void JournalWorker::post(Work work, const void* owner) {
  {
    const std::lock_guard<std::mutex> lock(lock_);
    waiting_.push_back({std::move(work), owner});
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  }
  changed_.notify_all();
}

void JournalWorker::run() {
  std::unique_lock<std::mutex> lock(lock_);
  for (;;) {
    // While stopping_ is set, queued work stays put until the cancel has called allowAgain, so it
    // never meets the interrupted journal.
    changed_.wait(lock, [this] { return ending_ || (!waiting_.empty() && !stopping_); });
    if (ending_) return;
    Piece piece = std::move(waiting_.front());
    waiting_.pop_front();
    running_ = true;
    runningOwner_ = piece.owner;
    lock.unlock();
    piece.work(journal_);
    piece = {};  // what the work holds goes on this thread, before it counts as done
    lock.lock();
    running_ = false;
    runningOwner_ = nullptr;
    const bool nowIdle = waiting_.empty();
    changed_.notify_all();
    if (nowIdle && onIdle_) {
      // The callback runs without the lock, so it can post or query the worker without blocking on
      // lock_.
      lock.unlock();
      onIdle_();
      lock.lock();
    }
  }
}

bool JournalWorker::waitUntilIdle(std::chrono::milliseconds limit) {
  std::unique_lock<std::mutex> lock(lock_);
  return changed_.wait_for(lock, limit, [this] { return waiting_.empty() && !running_; });
}

bool JournalWorker::idle() { return waitUntilIdle(std::chrono::milliseconds(0)); }

template <typename Stops>
void JournalWorker::stopRunning(std::unique_lock<std::mutex>& lock, Stops stops) {
  if (!running_ || !stops(runningOwner_)) return;
  stopping_ = true;
  journal_.interrupt();
  changed_.wait(lock, [this] { return !running_; });
  journal_.allowAgain();
  stopping_ = false;
  changed_.notify_all();
}

void JournalWorker::cancel(const void* owner) {
  std::unique_lock<std::mutex> lock(lock_);
  std::erase_if(waiting_, [owner](const Piece& piece) { return piece.owner == owner; });
  stopRunning(lock, [owner](const void* running) { return running == owner; });
}

void JournalWorker::cancelAll() {
  std::unique_lock<std::mutex> lock(lock_);
  waiting_.clear();
  stopRunning(lock, [](const void*) { return true; });
}

}  // namespace tessarin
