/*
 * Builds the history screen's view of one question type from a single read of the journal. The
 * read's status and unreadable count are copied first, the daily history comes from the list as
 * read, and the figures, chart and stage list come from that list reversed to oldest first.
 */
#include "journal/journal_history.h"

#include <algorithm>

#include "facts/drill_facts.h"

namespace tessarin {

HistoryView loadHistory(Journal& journal, int questionType, LocalDate today, StageFilter filter,
                        std::optional<std::int64_t> todayUtcDay) {
  HistoryView view;
  std::vector<StageSummary> oldestFirst = journal.stagesOfType(questionType);
  // Copied right after stagesOfType(), since readStatus() and unreadableStages() describe the last
  // query.
  view.status = journal.readStatus();
  view.unreadable = journal.unreadableStages();
  if (todayUtcDay) view.daily = dailyHistory(oldestFirst, *todayUtcDay);
  // stagesOfType() hands stages newest first; from here on the vector is oldest first, the chart's
  // order.
  std::reverse(oldestFirst.begin(), oldestFirst.end());
  // Taken before the filter, so the figures count every stage of the type.
  view.figures = historyFigures(oldestFirst, today);
  // The average and the bests skip the stages that are not first plays, so leaving those out
  // first changes none of them.
  if (filter == StageFilter::FirstPlays) {
    std::erase_if(oldestFirst, [](const StageSummary& stage) { return !stage.firstPlay; });
  }
  const std::vector<std::optional<double>> averages = movingAverage(oldestFirst, kAverageWindow);
  const std::vector<bool> bests = personalBests(oldestFirst);
  view.chart.reserve(oldestFirst.size());
  for (std::size_t i = 0; i < oldestFirst.size(); ++i) {
    const StageFigures& figures = oldestFirst[i].figures;
    view.chart.push_back({oldestFirst[i].id, figures.recordedAt, static_cast<double>(figures.score),
                          static_cast<double>(figures.usedTime), averages[i], bests[i]});
  }
  // The filtered stages again, back in newest-first order for the list.
  view.stages.assign(oldestFirst.rbegin(), oldestFirst.rend());
  return view;
}

}  // namespace tessarin
