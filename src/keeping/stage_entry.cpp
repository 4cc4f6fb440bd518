/*
 * Copies a finished stage into a journal record. The settings and the way the stage ended come
 * from the model; the times, score and rightness come from the scoring; each question's texts come
 * from its element in the stage document.
 */
#include "keeping/stage_entry.h"

#include <cstddef>

#include "engine/stage_code.h"
#include "engine/stage_document.h"

namespace tessarin {

StageRecord stageEntry(const StageModel& model, const StageScore& scored, LocalDateTime recordedAt,
                       StageOrigin origin) {
  StageRecord stage;
  StageFigures& figures = stage.figures;
  figures.recordedAt = recordedAt;
  figures.questionType = model.questionType();
  figures.entryDirection = model.rightToLeft() ? EntryDirection::RightToLeft : EntryDirection::LeftToRight;
  figures.clockShown = model.timerEnabled();
  figures.concentrationTime = model.concentrationTime();
  figures.stageTime = scored.stageTime;
  figures.usedTime = scored.usedTime;
  figures.correct = scored.correct();
  figures.score = scored.score;
  figures.ended = model.endedAtTimeLimit() ? StageEnd::TimeLimit : StageEnd::FinishedByUser;
  figures.origin = origin;
  // Left empty for practice, the code falls under the stage checks' case for no code.
  if (origin != StageOrigin::Practice) figures.stageCode = formatStageCode(model.stageCode());
  // Question elements are numbered from 1 and array slots from 0, so question n goes into slot n -
  // 1. scored.right uses the same 0-based slot.
  for (int n = 1; n <= kQuestionsPerStage; ++n) {
    const pugi::xml_node element = questionElement(model.stageElement(), n);
    QuestionRecord& question = stage.questions[static_cast<std::size_t>(n - 1)];
    question.dividend = attributeText(element, kDividendAttribute);
    question.divisor = attributeText(element, kDivisorAttribute);
    question.quotient = attributeText(element, kCorrectAnswerAttribute);
    question.answer = attributeText(element, kAnswerAttribute);
    question.right = scored.right[static_cast<std::size_t>(n - 1)];
    question.answerChangedAt = model.answerChangedAt(n);
  }
  return stage;
}

}  // namespace tessarin
