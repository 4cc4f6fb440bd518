/*
 * Decides whether a kept stage's score is a new best for its type, and builds the results screen's
 * line that announces it.
 */
#include "keeping/personal_best.h"

#include <cstddef>

#include "facts/drill_facts.h"
#include "facts/user_text.h"

namespace tessarin {

bool isPersonalBest(std::optional<float> earlierBest, float score) { return !earlierBest || score > *earlierBest; }

std::string personalBestLine(int questionType) {
  // An out-of-range type has no entry in questionTypeTexts to index, so it gets the line without a
  // type.
  if (!isQuestionType(questionType)) return userText("Results", "New personal best");
  return fillIn(userText("Results", "New personal best for %1"),
                {questionTypeTexts[static_cast<std::size_t>(questionType)]});
}

}  // namespace tessarin
