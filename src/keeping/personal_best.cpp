#include "keeping/personal_best.h"

#include <cstddef>

#include "settings/settings_choices.h"

namespace tessarin {

bool isPersonalBest(std::optional<float> earlierBest, float score) { return !earlierBest || score > *earlierBest; }

std::string personalBestLine(int questionType) {
  if (questionType < 0 || questionType >= static_cast<int>(questionTypeTexts.size())) return "New personal best";
  return "New personal best for " + std::string(questionTypeTexts[static_cast<std::size_t>(questionType)]);
}

}  // namespace tessarin
