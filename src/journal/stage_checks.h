#pragma once
// What a stage can hold, checked when a stage is kept and again when it is read back from a file
// (the journal or a pending stage), so that no value the program never writes is shown as a
// plausible figure.

#include <cstdint>

#include "facts/drill_facts.h"
#include "journal/stage_record.h"

namespace tessarin {

// Figures a stage can hold: a known question type, direction and ending; 0 to 10 right; times
// within their limits and finite; a score that is finite, not negative, the number right when
// fewer than ten are right, and never above what ten right in a hundredth of a second would give;
// recorded between 1970 and 9999 at an offset within 18 hours of UTC; a known origin; no code,
// or a code as formatStageCode writes it, with a right check character, naming the stage's type.
bool plausibleFigures(const StageFigures& figures);
// A question as a stage holds it: texts of at most 64 bytes without a NUL byte (only the answer
// may be empty) and a change time that is finite and within a day.
bool plausibleQuestion(const QuestionRecord& question);
// Figures and every question, and no more right answers than given ones.
bool plausibleStage(const StageRecord& stage);
// The number of answers given, as the journal counts it for a stage: 0 to 10, at least `correct`.
bool plausibleAnswersGiven(int answersGiven, int correct);

}  // namespace tessarin
