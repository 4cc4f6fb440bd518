#pragma once
// Everything the history screen shows for one question type, read in one go.

#include <cstdint>
#include <optional>
#include <vector>

#include "journal/daily_results.h"
#include "journal/journal.h"
#include "journal/journal_statistics.h"

namespace tessarin {

// One stage on the chart.
struct ChartPoint {
  std::int64_t stageId = 0;
  LocalDateTime when;
  double score = 0.0;
  double usedTime = 0.0;
  std::optional<double> movingAverage;  // of the last kAverageWindow scores
  bool personalBest = false;
  bool operator==(const ChartPoint&) const = default;
};

// Which stages the history lists and draws: every stage, or the first plays alone (the stages that
// count for the figures).
enum class StageFilter { All, FirstPlays };

struct HistoryView {
  std::vector<StageSummary> stages;  // newest first, for the list (those the filter lets through)
  std::vector<ChartPoint> chart;     // oldest first (likewise)
  HistoryFigures figures;            // of every stage of the type, whatever the filter
  JournalStatus status;              // why the journal could not be read, if it could not
  std::size_t unreadable = 0;        // stages left out: a value the program could not have written
  DailyHistory daily;                // the type's daily stages and streak, when asked for
};

// The history of one question type; `today` is the local date now (for the stages this week). The
// chart's average and personal bests come from the first plays alone (journal_statistics.h), so
// they are the same with either filter.
// With `todayUtcDay` (utcDayNumber of the time now) the daily stages and the streak come from the
// same read of the type's stages, whatever the filter.
HistoryView loadHistory(Journal& journal, int questionType, LocalDate today, StageFilter filter = StageFilter::All,
                        std::optional<std::int64_t> todayUtcDay = std::nullopt);

}  // namespace tessarin
