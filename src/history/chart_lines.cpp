/*
 * Prepares the history chart's data. chartAxes takes the largest score and the largest used time
 * and passes each to niceAxis. chartLines maps every point through the scale into score, used-time
 * and moving-average lines, each built through a ThinLine given the plot width. Personal bests are
 * collected as separate markers.
 */
#include "history/chart_lines.h"

#include <algorithm>

#include "history/thin_line.h"

namespace tessarin {

ChartAxes chartAxes(const std::vector<ChartPoint>& points) {
  // Both start at 0, so an empty history gives niceAxis(0) for each axis.
  double bestScore = 0.0;
  double longest = 0.0;
  for (const ChartPoint& point : points) {
    bestScore = std::max(bestScore, point.score);
    longest = std::max(longest, point.usedTime);
  }
  return {niceAxis(bestScore), niceAxis(longest)};
}

ChartLines chartLines(const std::vector<ChartPoint>& points, const ChartScale& scale) {
  const double columns = scale.plot().width();
  const std::size_t count = points.size();
  // Only points that carry a moving average feed the average line, so its ThinLine is told that
  // smaller count.
  const auto averaged = static_cast<std::size_t>(
      std::count_if(points.begin(), points.end(), [](const ChartPoint& point) { return point.movingAverage; }));
  ThinLine score(count, columns), time(count, columns), average(averaged, columns);
  std::vector<QPointF> bests;
  for (std::size_t i = 0; i < count; ++i) {
    const ChartPoint& point = points[i];
    const QPointF at = scale.scorePoint(i, point.score);
    score.add(at);
    time.add(scale.timePoint(i, point.usedTime));
    if (point.movingAverage) average.add(scale.scorePoint(i, *point.movingAverage));
    // A personal-best marker sits exactly on its point of the score line.
    if (point.personalBest) bests.push_back(at);
  }
  return {scale.plot(), score.points(), time.points(), average.points(), std::move(bests)};
}

}  // namespace tessarin
