#pragma once
// Whether a stage just kept is a personal best for its question type, and the results screen's
// line that says so.

#include <optional>
#include <string>

namespace tessarin {

// A personal best beats the best score of every stage of its type recorded before it; the first
// stage of a type is one. A score equal to the earlier best is not: the record stays with the
// stage that set it first (as the history's chart marks it).
bool isPersonalBest(std::optional<float> earlierBest, float score);

// "New personal best for 6 / 3": the line for a question type (0 to 8).
std::string personalBestLine(int questionType);

}  // namespace tessarin
