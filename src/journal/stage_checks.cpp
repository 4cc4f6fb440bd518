#include "journal/stage_checks.h"

#include <cmath>
#include <string>

#include "engine/stage_code.h"
#include "facts/drill_facts.h"

namespace tessarin {

namespace {

constexpr std::int64_t kLatestUtcSeconds = 253402300799;  // 9999-12-31 23:59:59 UTC
constexpr int kLargestOffset = 18 * 3600;
constexpr double kLongestChangeTime = 86400.0;
constexpr std::size_t kLongestText = 64;

bool finiteWithin(double value, double low, double high) {
  return std::isfinite(value) && value >= low && value <= high;
}

// The program writes digit strings; a file edited by hand may hold other text, which is shown and
// exported as text. No NUL byte, and nothing longer than any question could hold.
bool questionText(const std::string& text, bool mayBeEmpty) {
  return text.size() <= kLongestText && (mayBeEmpty || !text.empty()) && text.find('\0') == std::string::npos;
}

// No code, or a code as the program writes it (capitals, hyphens, a right check character) that
// names the stage's own question type.
bool plausibleCode(const std::string& text, int questionType) {
  if (text.empty()) return true;
  if (text.size() > kLongestText) return false;
  const StageCodeReading reading = readStageCode(text);
  return reading.code && reading.code->questionType == questionType && formatStageCode(*reading.code) == text;
}

}  // namespace

bool plausibleFigures(const StageFigures& f) {
  const auto direction = static_cast<int>(f.entryDirection);
  const auto ended = static_cast<int>(f.ended);
  if (!isQuestionType(f.questionType) || (direction != 0 && direction != 1) || (ended != 0 && ended != 1)) return false;
  if (f.correct < 0 || f.correct > kQuestionsPerStage) return false;
  const auto origin = static_cast<int>(f.origin);
  if (origin < 0 || origin > static_cast<int>(StageOrigin::Practice)) return false;
  if (!plausibleCode(f.stageCode, f.questionType)) return false;
  if (f.concentrationTime < 0 || f.concentrationTime > kLongestConcentrationTime) return false;
  if (f.stageTime < 1 || f.stageTime > kLongestStageTime) return false;
  if (!finiteWithin(f.usedTime, 0.0, f.stageTime)) return false;
  // Ten right in a hundredth of a second: stage time / 0.01 * 10.
  const double highest = f.correct < kQuestionsPerStage ? f.correct : f.stageTime * 1000.0;
  const double lowest = f.correct < kQuestionsPerStage ? f.correct : 0.0;
  if (!finiteWithin(f.score, lowest, highest)) return false;
  return f.recordedAt.utcSeconds >= 0 && f.recordedAt.utcSeconds <= kLatestUtcSeconds &&
         f.recordedAt.utcOffsetSeconds >= -kLargestOffset && f.recordedAt.utcOffsetSeconds <= kLargestOffset;
}

bool plausibleQuestion(const QuestionRecord& q) {
  if (!questionText(q.dividend, false) || !questionText(q.divisor, false) || !questionText(q.quotient, false) ||
      !questionText(q.answer, true))
    return false;
  return !q.answerChangedAt || finiteWithin(*q.answerChangedAt, 0.0, kLongestChangeTime);
}

bool plausibleAnswersGiven(int answersGiven, int correct) {
  return answersGiven >= correct && answersGiven <= kQuestionsPerStage;
}

bool plausibleStage(const StageRecord& stage) {
  if (!plausibleFigures(stage.figures)) return false;
  for (const QuestionRecord& question : stage.questions) {
    if (!plausibleQuestion(question)) return false;
  }
  return plausibleAnswersGiven(answersGiven(stage), stage.figures.correct);
}

}  // namespace tessarin
