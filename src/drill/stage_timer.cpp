/*
 * Drives the stage clock from time readings: reset clears every field, start fixes where measuring
 * counts from, and each tick measures, stops at the stage time and repaints only when the
 * candidate text changes.
 */
#include "drill/stage_timer.h"

#include "drill/clock_text.h"
#include "engine/number_format.h"

namespace tessarin {

void StageTimer::reset(int stageTime, bool shown) {
  *this = StageTimer{};
  stageTime_ = stageTime;
  shown_ = shown;
  if (shown_) initialText_ = clockText(stageTime_);
  shownText_ = initialText_;
}

void StageTimer::start(double reading) {
  start_ = reading;
  started_ = true;
  running_ = true;
}

void StageTimer::measure(double reading) {
  elapsed_ = static_cast<float>(roundHalfEven(secondsSinceStart(reading), 2));
}

bool StageTimer::tick(double reading) {
  if (!running_) return false;
  measure(reading);
  const bool reached = elapsed_ >= static_cast<float>(stageTime_);
  if (reached) running_ = false;
  if (!shown_) return false;
  // The candidate text changes only with its whole second, so most ticks stop at this compare.
  const double candidateSeconds = reached ? double(stageTime_) : double(elapsed_);
  const long second = clockSecond(candidateSeconds);
  if (second == lastCandidateSecond_) return false;
  lastCandidateSecond_ = second;
  std::string candidate = clockText(candidateSeconds);
  if (candidate == candidateText_) return false;
  // The checks above compare the candidate text even in remaining mode, so a toggle shows only
  // when that text next changes.
  shownText_ = showRemaining_ ? clockText(static_cast<float>(stageTime_) - elapsed_) : candidate;
  candidateText_ = std::move(candidate);
  return true;
}

}  // namespace tessarin
