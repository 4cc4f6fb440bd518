/*
 * Picks a practice stage's questions from recent stages of one type: wrong answers first, then
 * slow ones, with the remaining places left to fresh questions. drawPractice gathers candidates
 * and every answered question's time in one pass, then computes the median time. It fills the
 * places through one take function that refuses duplicates. loadPracticeDraw reads stages from the
 * journal to feed drawPractice, and drawnQuestions turns the draw into question texts.
 */
#include "journal/practice_draw.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "engine/digit_strings.h"
#include "engine/question_generator.h"
#include "journal/question_review.h"

namespace tessarin {

namespace {

bool allDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A question the generator could have made for the type: its lengths, and divisor x quotient is
// the dividend.
bool generatable(const QuestionRecord& q, int questionType) {
  // Leading zeros are refused, so the lengths compared are the real digit counts.
  if (!allDigits(q.dividend) || !allDigits(q.divisor) || !allDigits(q.quotient)) return false;
  if (static_cast<int>(q.divisor.size()) != divisorDigits(questionType) ||
      static_cast<int>(q.quotient.size()) != quotientDigits(questionType) || q.divisor[0] == '0' ||
      q.quotient[0] == '0')
    return false;
  // Divisor "12" and quotient "34" multiply to "408". That product must equal the dividend
  // exactly, and isAcceptedProduct must take it for the type.
  std::string product = multiplyDigitStrings(q.quotient, q.divisor);
  stripLeadingZeros(product);
  return product == q.dividend && isAcceptedProduct(product, questionType);
}

// One answered question of the stages looked at.
struct Candidate {
  std::size_t stage = 0;  // index in newest-first order
  int number = 0;
  const QuestionRecord* question = nullptr;
  std::optional<double> time;
  bool wrong = false;
};

// Sorts its own copy and needs at least one value; {1, 2, 3, 10} gives (2 + 3) / 2 = 2.5.
double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

}  // namespace

PracticeDraw drawPractice(std::span<const NumberedStage> newestFirst, int questionType) {
  std::vector<Candidate> candidates;
  std::vector<double> times;
  std::size_t looked = 0;
  // looked counts only stages of the type, so stages of other types do not use up the limit.
  for (std::size_t s = 0; s < newestFirst.size() && looked < kPracticeStages; ++s) {
    const StageRecord& stage = newestFirst[s].stage;
    if (stage.figures.questionType != questionType) continue;
    ++looked;
    const std::array<QuestionReview, kQuestionsPerStage> reviews = reviewQuestions(stage);
    for (std::size_t q = 0; q < stage.questions.size(); ++q) {
      const QuestionRecord& question = stage.questions[q];
      if (question.answer.empty()) continue;  // not answered: neither wrong nor slow
      // The time is gathered before the generatable check, so a question that can never be drawn
      // still counts toward the median.
      if (reviews[q].timeTaken) times.push_back(*reviews[q].timeTaken);
      if (!generatable(question, questionType)) continue;
      candidates.push_back({s, static_cast<int>(q) + 1, &question, reviews[q].timeTaken, !question.right});
    }
  }
  PracticeDraw draw;
  if (!times.empty()) draw.medianTime = median(times);
  const auto slowness = [&](const Candidate& c) -> std::optional<double> {
    // With no median, or a median of zero or less, there is no slowness, and no division by zero
    // happens.
    if (!c.time || !draw.medianTime || *draw.medianTime <= 0.0) return std::nullopt;
    return *c.time / *draw.medianTime;
  };

  std::set<std::pair<std::string, std::string>> taken;
  std::size_t place = 0;
  const auto take = [&](const Candidate& c, PracticeReason reason) {
    // A candidate is passed over once every place is full, or when its dividend and divisor were
    // already taken. A question that is both wrong and slow is therefore taken once, as Wrong.
    if (place == draw.questions.size() || !taken.insert({c.question->dividend, c.question->divisor}).second) return;
    draw.questions[place++] = {
        reason,   c.question->dividend, c.question->divisor, c.question->quotient, newestFirst[c.stage].id,
        c.number, slowness(c)};
  };
  // Candidates are newest stage first, then in question order: the wrong ones in that order.
  for (const Candidate& c : candidates) {
    if (c.wrong) take(c, PracticeReason::Wrong);
  }
  // Sorting by raw time gives the same order as sorting by slowness, since every slowness is
  // divided by the same median.
  std::vector<const Candidate*> slow;
  for (const Candidate& c : candidates) {
    const std::optional<double> s = slowness(c);
    if (s && *s > 1.0) slow.push_back(&c);
  }
  // Slowest first; the same slowness keeps the newer (earlier in the list) first.
  std::stable_sort(slow.begin(), slow.end(),
                   [&](const Candidate* a, const Candidate* b) { return *a->time > *b->time; });
  for (const Candidate* c : slow) take(*c, PracticeReason::Slow);
  // Places left unfilled keep their default reason, Fresh.
  draw.fresh = static_cast<int>(draw.questions.size() - place);
  return draw;
}

PracticeDraw loadPracticeDraw(Journal& journal, int questionType) {
  const std::vector<StageSummary> summaries = journal.stagesOfType(questionType);
  std::vector<NumberedStage> stages;
  for (const StageSummary& summary : summaries) {
    // Stops after kPracticeStages stages; a stage the journal cannot give back is skipped and does
    // not count toward that limit.
    if (stages.size() == kPracticeStages) break;
    std::optional<StageRecord> stage = journal.stage(summary.id);
    if (stage) stages.push_back({summary.id, std::move(*stage)});
  }
  return drawPractice(stages, questionType);
}

std::vector<QuestionTexts> drawnQuestions(const PracticeDraw& draw) {
  std::vector<QuestionTexts> questions;
  for (const PracticeQuestion& question : draw.questions) {
    if (question.reason != PracticeReason::Fresh)
      questions.push_back({question.dividend, question.divisor, question.quotient});
  }
  return questions;
}

}  // namespace tessarin
