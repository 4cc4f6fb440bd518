#pragma once

namespace tessarin {

// The confirmation box's self-answer count: ticks are counted from the box's showing, and the box
// answers at exactly the N-th tick. A count of 0 or less is never reached.
class AutoAnswerCounter {
 public:
  // Starts counting from zero towards `ticks`.
  void start(int ticks) {
    ticks_ = ticks;
    count_ = 0;
  }
  // Counts one tick; true exactly when this tick is the N-th.
  bool tick() { return ++count_ == ticks_; }

  int ticks() const { return ticks_; }
  int count() const { return count_; }

 private:
  int ticks_ = 0;
  int count_ = 0;
};

}  // namespace tessarin
