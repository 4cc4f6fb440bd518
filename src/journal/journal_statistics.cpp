#include "journal/journal_statistics.h"

#include "facts/drill_facts.h"

namespace tessarin {

namespace {

double scoreOf(const StageSummary& stage) { return static_cast<double>(stage.figures.score); }

double meanScore(std::span<const StageSummary> stages) {
  double sum = 0.0;
  for (const StageSummary& stage : stages) sum += scoreOf(stage);
  return sum / static_cast<double>(stages.size());
}

}  // namespace

std::vector<std::optional<double>> movingAverage(std::span<const StageSummary> stages, std::size_t window) {
  std::vector<std::optional<double>> averages(stages.size());
  if (window == 0) return averages;
  for (std::size_t last = window - 1; last < stages.size(); ++last) {
    averages[last] = meanScore(stages.subspan(last + 1 - window, window));
  }
  return averages;
}

std::vector<bool> personalBests(std::span<const StageSummary> stages) {
  std::vector<bool> bests(stages.size(), false);
  std::optional<double> best;
  for (std::size_t i = 0; i < stages.size(); ++i) {
    if (!best || scoreOf(stages[i]) > *best) {
      best = scoreOf(stages[i]);
      bests[i] = true;
    }
  }
  return bests;
}

std::optional<double> averageOfLast(std::span<const StageSummary> stages, std::size_t count) {
  if (count == 0 || stages.size() < count) return std::nullopt;
  return meanScore(stages.last(count));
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
    const double score = scoreOf(stage);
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
