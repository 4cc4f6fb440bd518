/*
 * Pure functions that turn a stage's time and a reply into the self-answer count, the outcome and
 * the recorded used time.
 */
#include "drill/ending_rules.h"

#include "engine/number_format.h"

namespace tessarin {

int autoAnswerCount(int stageTime, float elapsed) {
  const float left = static_cast<float>(stageTime) - elapsed;
  const int remaining = static_cast<int>(roundHalfEven(left));
  // Example: stage time 300 and 297.6 s elapsed leave 2.4, which rounds to 2 ticks; with 120.0
  // left the count is capped at 5.
  return remaining < 5 ? remaining : 5;
}

ReplyOutcome replyOutcome(Confirmation question, bool yes, bool clockStarted, bool clockRunning) {
  if (question == Confirmation::GoBack) return yes ? ReplyOutcome::Leave : ReplyOutcome::StageGoesOn;
  return yes || (clockStarted && !clockRunning) ? ReplyOutcome::Finish : ReplyOutcome::StageGoesOn;
}

float usedTime(float elapsed, int stageTime) {
  const float used = static_cast<float>(roundHalfEven(elapsed, 2));
  const float limit = static_cast<float>(stageTime);
  return used > limit ? limit : used;
}

}  // namespace tessarin
