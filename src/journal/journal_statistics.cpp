/*
 * Computes the history figures from stage summaries given oldest first, reading only each stage's
 * firstPlay flag, score, used time, correct and given counts, and recording time. Every best,
 * average and accuracy looks only at first plays. firstPlayScores gathers their scores in order,
 * and movingAverage and averageOfLast index into that list by how many first plays came before.
 * Only stagesInWeekOf counts every stage.
 */
#include "journal/journal_statistics.h"

#include "facts/drill_facts.h"

namespace tessarin {

namespace {

double scoreOf(const StageSummary& stage) { return static_cast<double>(stage.figures.score); }

// The scores of the first plays, oldest first.
std::vector<double> firstPlayScores(std::span<const StageSummary> stages) {
  std::vector<double> scores;
  for (const StageSummary& stage : stages) {
    if (stage.firstPlay) scores.push_back(scoreOf(stage));
  }
  return scores;
}

// Every caller in this file passes at least one score, so the division never has a zero size.
double mean(std::span<const double> scores) {
  double sum = 0.0;
  for (const double score : scores) sum += score;
  return sum / static_cast<double>(scores.size());
}

}  // namespace

std::vector<std::optional<double>> movingAverage(std::span<const StageSummary> stages, std::size_t window) {
  std::vector<std::optional<double>> averages(stages.size());
  if (window == 0) return averages;
  const std::vector<double> scores = firstPlayScores(stages);
  std::size_t played = 0;  // first plays up to and including stage i
  for (std::size_t i = 0; i < stages.size(); ++i) {
    if (!stages[i].firstPlay) continue;
    ++played;
    // played counts the first plays so far, so the window ends at scores[played - 1]. With window
    // 3 and first plays scoring 5, 7 and 9 at stages 0, 2 and 3, stage 3 gets (5 + 7 + 9) / 3 = 7,
    // and stages 0 to 2 get nothing.
    if (played >= window) averages[i] = mean(std::span(scores).subspan(played - window, window));
  }
  return averages;
}

std::vector<bool> personalBests(std::span<const StageSummary> stages) {
  std::vector<bool> bests(stages.size(), false);
  std::optional<double> best;
  for (std::size_t i = 0; i < stages.size(); ++i) {
    if (!stages[i].firstPlay) continue;
    if (!best || scoreOf(stages[i]) > *best) {
      best = scoreOf(stages[i]);
      bests[i] = true;
    }
  }
  return bests;
}

std::optional<double> averageOfLast(std::span<const StageSummary> stages, std::size_t count) {
  const std::vector<double> scores = firstPlayScores(stages);
  // A count of zero returns nothing rather than dividing by zero in mean.
  if (count == 0 || scores.size() < count) return std::nullopt;
  return mean(std::span(scores).last(count));
}

int stagesInWeekOf(std::span<const StageSummary> stages, LocalDate today) {
  const LocalDate monday = weekMonday(today);
  int count = 0;
  for (const StageSummary& stage : stages) count += weekMonday(localDate(stage.figures.recordedAt)) == monday ? 1 : 0;
  return count;
}

HistoryFigures historyFigures(std::span<const StageSummary> stages, LocalDate today) {
  HistoryFigures figures;
  for (const StageSummary& stage : stages) {
    if (!stage.firstPlay) continue;
    const double score = scoreOf(stage);
    // Strict comparisons keep the earliest stage on a tie, here for the best score and below for
    // the shortest time.
    if (!figures.bestScore || score > figures.bestScore->value) {
      figures.bestScore = DatedFigure{score, stage.figures.recordedAt, stage.id};
    }
    const double used = static_cast<double>(stage.figures.usedTime);
    if (stage.figures.correct == kQuestionsPerStage &&
        (!figures.bestTimeWithTenCorrect || used < figures.bestTimeWithTenCorrect->value)) {
      figures.bestTimeWithTenCorrect = DatedFigure{used, stage.figures.recordedAt, stage.id};
    }
    figures.answersRight += stage.figures.correct;
    figures.answersGiven += stage.answersGiven;
  }
  figures.averageOfLast5 = averageOfLast(stages, kAverageWindow);
  figures.averageOfLast12 = averageOfLast(stages, kLongAverageWindow);
  if (figures.answersGiven > 0) {
    figures.accuracy = static_cast<double>(figures.answersRight) / static_cast<double>(figures.answersGiven);
  }
  figures.stagesThisWeek = stagesInWeekOf(stages, today);
  return figures;
}

}  // namespace tessarin
