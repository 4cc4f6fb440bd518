#include "keeping/personal_best.h"

#include <cstddef>

#include "facts/drill_facts.h"

namespace tessarin {

bool isPersonalBest(std::optional<float> earlierBest, float score) { return !earlierBest || score > *earlierBest; }

std::string personalBestLine(int questionType) {
  if (!isQuestionType(questionType)) return "New personal best";
  return "New personal best for " + std::string(questionTypeTexts[static_cast<std::size_t>(questionType)]);
}

}  // namespace tessarin
