#pragma once
// The figures a competitor quotes, computed from the stages of one question type. Every function
// takes the stages oldest first (newest last) and reads nothing else.
//
// Scores are the stages' scores as shown (the number right, or the speed score of a stage with
// ten right). Accuracy is answers right / answers given: an empty answer (nothing typed, or only
// zeros, which scoring turns into no answer) is not an answer given.
//
// Only first plays count (StageSummary::firstPlay): a stage whose questions the user had seen
// before (played again, practice, a code already played) is in the list and on the chart but in
// no best, average or accuracy, so that knowing the answers never improves a figure. The stages
// this week count every stage: they measure training, not performance.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "journal/local_time.h"
#include "journal/stage_record.h"

namespace tessarin {

// A figure with the stage it comes from.
struct DatedFigure {
  double value = 0.0;
  LocalDateTime when;
  std::int64_t stageId = 0;
  bool operator==(const DatedFigure&) const = default;
};

struct HistoryFigures {
  std::optional<DatedFigure> bestScore;               // the first stage that reached the best score
  std::optional<DatedFigure> bestTimeWithTenCorrect;  // the shortest used time of a stage with ten right
  std::optional<double> averageOfLast5;               // of kAverageWindow; nothing with fewer first plays
  std::optional<double> averageOfLast12;              // nothing with fewer than 12 first plays
  std::int64_t answersRight = 0;                      // 64 bits: no journal's sums overflow
  std::int64_t answersGiven = 0;
  std::optional<double> accuracy;  // answersRight / answersGiven; nothing while no answer was given
  int stagesThisWeek = 0;
  bool operator==(const HistoryFigures&) const = default;
};

// For each first play, the mean score of it and the window - 1 first plays before it; nothing
// for the first window - 1 first plays, which have too few before them, and for every stage that
// is not a first play.
std::vector<std::optional<double>> movingAverage(std::span<const StageSummary> stages, std::size_t window);

// For each stage, whether it is a first play whose score beat every earlier first play (the first
// one beats none and is marked; a score equal to the best so far is not a new best).
std::vector<bool> personalBests(std::span<const StageSummary> stages);

// The mean score of the last `count` first plays; nothing when there are fewer.
std::optional<double> averageOfLast(std::span<const StageSummary> stages, std::size_t count);

// The stages recorded in the ISO week (Monday to Sunday) that holds `today`, each by the local
// date on which it was recorded.
int stagesInWeekOf(std::span<const StageSummary> stages, LocalDate today);

// All figures at once; `today` is the local date now.
HistoryFigures historyFigures(std::span<const StageSummary> stages, LocalDate today);

}  // namespace tessarin
