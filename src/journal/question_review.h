#pragma once
// The ten questions of a recorded stage as the history reviews them: when each answer was
// settled, how long it took, and which ones were the slowest and which wrong.
//
// A question's time is counted from the previous settled answer: the answers are ordered by when
// they were last changed, and each takes the time since the one before it (the first, the time
// since the stage clock started). A question whose answer never changed has no time. The slowest
// is the question with the longest time (all of them when several share it).

#include <array>
#include <optional>

#include "journal/stage_record.h"

namespace tessarin {

struct QuestionReview {
  std::optional<double> answeredAt;  // seconds since the stage clock started
  std::optional<double> timeTaken;   // seconds since the answer settled before it
  bool slowest = false;
  bool wrong = false;
  bool operator==(const QuestionReview&) const = default;
};

std::array<QuestionReview, kQuestionsPerStage> reviewQuestions(const StageRecord& stage);

}  // namespace tessarin
