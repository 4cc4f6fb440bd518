/*
 * Turns a stage's answer-change times into per-question times. Answered questions are ordered by
 * when they last changed, and each takes the gap since the one before. Every question with the
 * longest gap is marked slowest.
 */
#include "journal/question_review.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace tessarin {

std::array<QuestionReview, kQuestionsPerStage> reviewQuestions(const StageRecord& stage) {
  std::array<QuestionReview, kQuestionsPerStage> reviews{};
  std::vector<std::size_t> answered;
  for (std::size_t i = 0; i < reviews.size(); ++i) {
    reviews[i].answeredAt = stage.questions[i].answerChangedAt;
    reviews[i].wrong = !stage.questions[i].right;
    if (reviews[i].answeredAt) answered.push_back(i);
  }
  // In the order the answers settled; equal times keep the question order.
  std::stable_sort(answered.begin(), answered.end(),
                   [&](std::size_t a, std::size_t b) { return *reviews[a].answeredAt < *reviews[b].answeredAt; });
  double previous = 0.0;
  double longest = -1.0;
  for (std::size_t i : answered) {
    // Answers settled at 5, 12 and 12 seconds take 5, 7 and 0 seconds.
    const double taken = *reviews[i].answeredAt - previous;
    reviews[i].timeTaken = taken;
    previous = *reviews[i].answeredAt;
    longest = std::max(longest, taken);
  }
  for (std::size_t i : answered) reviews[i].slowest = *reviews[i].timeTaken == longest;
  return reviews;
}

}  // namespace tessarin
