#pragma once
// What the journal keeps of one finished stage: its figures and its ten questions.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "facts/drill_facts.h"
#include "journal/local_time.h"

namespace tessarin {

// How a stage ended.
enum class StageEnd {
  FinishedByUser = 0,  // FINISH (or Enter) and "Yes"
  TimeLimit = 1,       // the stage clock reached the stage time
};

// How a stage came about. The numbers are kept in the journal and must not change.
enum class StageOrigin {
  New = 0,       // a fresh stage drawn by START
  Daily = 1,     // the day's stage of its question type (TODAY'S STAGE)
  Typed = 2,     // a code the user typed
  Again = 3,     // a stage of the history played again
  Practice = 4,  // questions drawn from the journal's wrong and slow answers
};

// One question as the results screen showed it.
struct QuestionRecord {
  std::string dividend;  // digit strings
  std::string divisor;
  std::string quotient;  // the correct answer
  std::string answer;    // the user's answer as scored (normalised); "" when none was given
  bool right = false;
  // When the answer was last changed, in seconds since the stage clock started (0 for a change
  // during the countdown); nothing when it was never changed.
  std::optional<double> answerChangedAt;
  bool operator==(const QuestionRecord&) const = default;
};

// The stage's own figures, the same for its ten questions.
struct StageFigures {
  LocalDateTime recordedAt;  // when the results screen was shown
  int questionType = 0;      // 0 ("4 / 2") to 8 ("20 / 10")
  EntryDirection entryDirection = EntryDirection::LeftToRight;
  bool clockShown = true;
  int concentrationTime = 0;  // seconds
  int stageTime = 0;          // the stage time limit in seconds
  float usedTime = 0.0f;      // seconds, as the results screen shows it
  int correct = 0;            // number of right answers, 0 to 10
  float score = 0.0f;
  StageEnd ended = StageEnd::FinishedByUser;
  // The stage's code as text, "T-VSSS-SSSC"; empty for a practice stage and for stages kept
  // before stages had codes.
  std::string stageCode;
  StageOrigin origin = StageOrigin::New;
  bool operator==(const StageFigures&) const = default;
};

// A whole stage, as recorded and as read back.
struct StageRecord {
  StageFigures figures;
  std::array<QuestionRecord, kQuestionsPerStage> questions;
  bool operator==(const StageRecord&) const = default;
};

// Which of a stage's ten questions a file held (a stage read back may have lost some).
using QuestionsPresent = std::array<bool, kQuestionsPerStage>;

// A stage as the history lists it: its figures without the questions.
struct StageSummary {
  std::int64_t id = 0;  // the journal's number for the stage, to load its questions
  StageFigures figures;
  int answersGiven = 0;  // questions with a non-empty answer
  // Whether the user saw these questions for the first time: false for a stage played again, a
  // practice stage, and a stage whose code the journal already held when it was kept (so a daily
  // stage's later attempts the same day are not first plays). Only first plays count for
  // personal bests, averages and the chart's best line.
  bool firstPlay = true;
  bool operator==(const StageSummary&) const = default;
};

// The number of questions with a non-empty answer. An answer of zeros only is scored as no
// answer (it normalises to ""), so it is not counted as given either.
inline int answersGiven(const StageRecord& stage) {
  int given = 0;
  for (const QuestionRecord& question : stage.questions) given += question.answer.empty() ? 0 : 1;
  return given;
}

}  // namespace tessarin
