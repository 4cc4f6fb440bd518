/*
 * Scores a finished stage from its stage element. It reads the used time and the stage time, then
 * for each question normalises the typed answer, writes it back and compares it as text with the
 * stored quotient. The count of right answers is the score. With all ten right, the score becomes
 * a speed figure instead.
 */
#include "engine/scoring.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

#include "engine/digit_strings.h"
#include "engine/stage_document.h"

namespace tessarin {

namespace {

// The smallest used time the stage clock records, in seconds.
constexpr double kShortestUsedTime = 0.01;

// The whole text must parse as a 16-bit integer: "60" gives 60, while "60s", "" and "40000" (out
// of range) all give 0.
std::int16_t readStageTime(const std::string& text) {
  std::int16_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}

}  // namespace

int StageScore::correct() const { return static_cast<int>(std::count(right.begin(), right.end(), true)); }

// Only the space character is removed; tabs and other blanks stay and make the answer differ from
// the quotient.
std::string normaliseAnswer(std::string_view typed) {
  std::string answer;
  answer.reserve(typed.size());
  for (const char c : typed)
    if (c != ' ') answer += c;
  stripLeadingZeros(answer);
  return answer;
}

StageScore scoreStage(pugi::xml_node stageElement, NumberFormat format) {
  StageScore result;
  result.usedTime = parseDecimalSingle(attributeText(stageElement, kUsedTimeAttribute), format).value_or(0.0f);
  result.stageTime = readStageTime(attributeText(stageElement, kStageTimeAttribute));

  for (int n = 1; n <= kQuestionsPerStage; ++n) {
    const pugi::xml_node question = questionElement(stageElement, n);
    const std::string answer = normaliseAnswer(attributeText(question, kAnswerAttribute));
    // Writing the normalised text back makes a second scoring of the same stage see identical
    // answers.
    setAttributeText(question, kAnswerAttribute, answer);
    // A missing question element reads both attributes as "", which would compare equal; the null
    // check counts it wrong.
    result.right[static_cast<std::size_t>(n - 1)] =
        question && answer == attributeText(question, kCorrectAnswerAttribute);
  }
  const int correct = result.correct();
  result.score = static_cast<float>(correct);

  if (correct == kQuestionsPerStage) {
    // Example: stage time 360 with 240 s used gives 360 / 240 * 10 = 15; a used time of 0 is
    // raised to 0.01 and gives 360000. The quotient is formed in double, narrowed to float, then
    // rounded to three decimals.
    const double usedTime = std::max(static_cast<double>(result.usedTime), kShortestUsedTime);
    const auto speed = static_cast<float>(result.stageTime / usedTime * 10.0);
    result.score = static_cast<float>(roundHalfEven(speed, 3));
  }
  return result;
}

}  // namespace tessarin
