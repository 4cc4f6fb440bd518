#pragma once
// The practice stage: ten questions of one question type drawn from the journal, the user's own
// mistakes and slow answers first.
//
// The draw looks at the most recent kPracticeStages stages of the type (every origin: a question
// got wrong in a practice stage is still a mistake) and takes, in this order, never the same
// question (dividend and divisor) twice:
//   1. the wrong answers, most recent first: stages newest first, within a stage in question
//      order. A wrong answer is one given and not right; a question left empty is not one (the
//      user ran out of time, which says nothing about that question).
//   2. the slow answers: every answer whose time is above the median time of the type's answers,
//      slowest relative to that median first (the same time, the more recent first).
//   3. places still open are left to fresh generated questions (PracticeReason::Fresh), which
//      the screen fills.
// A question the program could not have generated for the type (not digits, a product that is
// not the dividend, another type's lengths: an edited file) is never drawn.
//
// Time per question. The journal keeps, for each question, when its answer was last changed
// (answerChangedAt, seconds on the stage clock) and the stage's used time. A question's time is
// the time from the answer settled before it to its own (reviewQuestions: the answers in the
// order they settled, the first from the clock's start), the time the history shows for it.
// Users work through the list in order, so this is the time spent reading, dividing and typing
// that question; the stage's used time divided by ten would give every question of a stage the
// same time and could not tell a hard question from an easy one, and the last change alone
// (answerChangedAt itself) grows with the question's place in the list. An answer that was
// never changed has no time and is never slow. The median of the times of every timed answer in
// the stages looked at is the type's usual time (a median, not a mean, so one long pause does
// not make every other answer look quick); slowness is time / median, so "2.0" means twice the
// usual time. Only answers above the median (slowness > 1) are slow.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/given_questions.h"
#include "journal/journal.h"
#include "journal/stage_record.h"

namespace tessarin {

// How many of a type's most recent stages the draw looks at (a thousand questions: every recent
// mistake, and a bounded read however long the journal).
inline constexpr std::size_t kPracticeStages = 100;

enum class PracticeReason {
  Wrong,  // answered wrong
  Slow,   // answered more slowly than usual
  Fresh,  // a place for a fresh generated question
};

struct PracticeQuestion {
  PracticeReason reason = PracticeReason::Fresh;
  std::string dividend;  // digit strings; empty for a fresh question
  std::string divisor;
  std::string quotient;
  std::int64_t stageId = 0;        // the stage it was taken from
  int number = 0;                  // its number in that stage, 1 to 10
  std::optional<double> slowness;  // its time / the median time, when it had a time
  bool operator==(const PracticeQuestion&) const = default;
};

struct PracticeDraw {
  std::array<PracticeQuestion, kQuestionsPerStage> questions;
  std::optional<double> medianTime;  // seconds; nothing when no answer had a time
  int fresh = 0;                     // places left to fresh questions
  bool operator==(const PracticeDraw&) const = default;
};

// A stage with its journal number, as the draw reads it.
struct NumberedStage {
  std::int64_t id = 0;
  StageRecord stage;
};

// The draw from stages of one question type, newest first (only the first kPracticeStages are
// looked at; stages of another type are passed over).
PracticeDraw drawPractice(std::span<const NumberedStage> newestFirst, int questionType);

// The draw from the journal's stages of the type.
PracticeDraw loadPracticeDraw(Journal& journal, int questionType);

// The questions drawn, in their places (the fresh places, which come last, left out): what
// generateStageWith takes to make the practice stage.
std::vector<QuestionTexts> drawnQuestions(const PracticeDraw& draw);

}  // namespace tessarin
