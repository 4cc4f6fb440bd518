#pragma once

#include <QPointF>
#include <QRectF>
#include <vector>

#include "history/chart_scale.h"
#include "journal/journal_history.h"

namespace tessarin {

// What the chart draws of its stages at one plot size: the lines of the score, the used time and
// the moving average, thinned to the plot's pixel columns (`ThinLine`), and the places of the
// personal bests. Worked out in one pass over the stages, on any thread, so that a lifetime of
// stages costs the user-interface thread nothing at a paint.
struct ChartLines {
  QRectF plot;
  std::vector<QPointF> score, time, average, bests;
};

// The axes of the chart for these stages: scores on the left, used times on the right.
struct ChartAxes {
  AxisRange scores, times;
};
ChartAxes chartAxes(const std::vector<ChartPoint>& points);

ChartLines chartLines(const std::vector<ChartPoint>& points, const ChartScale& scale);

}  // namespace tessarin
