#include "journal/journal_history.h"

#include <algorithm>

#include "facts/drill_facts.h"

namespace tessarin {

HistoryView loadHistory(Journal& journal, int questionType, LocalDate today) {
  HistoryView view;
  std::vector<StageSummary> oldestFirst = journal.stagesOfType(questionType);
  view.status = journal.readStatus();
  view.unreadable = journal.unreadableStages();
  std::reverse(oldestFirst.begin(), oldestFirst.end());
  const std::vector<std::optional<double>> averages = movingAverage(oldestFirst, kAverageWindow);
  const std::vector<bool> bests = personalBests(oldestFirst);
  view.chart.reserve(oldestFirst.size());
  for (std::size_t i = 0; i < oldestFirst.size(); ++i) {
    const StageFigures& figures = oldestFirst[i].figures;
    view.chart.push_back({oldestFirst[i].id, figures.recordedAt, static_cast<double>(figures.score),
                          static_cast<double>(figures.usedTime), averages[i], bests[i]});
  }
  view.figures = historyFigures(oldestFirst, today);
  view.stages.assign(oldestFirst.rbegin(), oldestFirst.rend());
  return view;
}

}  // namespace tessarin
