#pragma once

#include <QPointF>
#include <QRectF>
#include <cstddef>

namespace tessarin {

// An axis from 0 up to `maximum`, with a tick every `step`.
struct AxisRange {
  double maximum = 1.0;
  double step = 0.2;
  bool operator==(const AxisRange&) const = default;
};

// The axis for values up to `largest`: the step is the smallest of 1, 2 or 5 times a power of ten
// that gives at most five intervals, and the maximum the first multiple of the step at or above
// `largest` (14.161 gives 0 to 15 by 5; 197.3 gives 0 to 200 by 50). Values below 1 get the axis
// of 1 (0 to 1 by 0.2).
AxisRange niceAxis(double largest);

// Where the history chart puts a stage: stages evenly spaced from the left edge of the plot
// (the oldest) to its right edge (the newest), a single stage in the middle; scores on the left
// axis and used times on the right axis, both from 0 at the bottom edge to their maximum at the
// top edge.
class ChartScale {
 public:
  ChartScale() = default;
  ChartScale(QRectF plot, std::size_t stages, AxisRange scores, AxisRange times);

  double x(std::size_t index) const;
  double scoreY(double score) const;
  double timeY(double seconds) const;
  QPointF scorePoint(std::size_t index, double score) const { return {x(index), scoreY(score)}; }
  QPointF timePoint(std::size_t index, double seconds) const { return {x(index), timeY(seconds)}; }

  const QRectF& plot() const { return plot_; }
  std::size_t stages() const { return stages_; }
  const AxisRange& scores() const { return scores_; }
  const AxisRange& times() const { return times_; }

 private:
  double valueY(double value, double maximum) const;

  QRectF plot_;
  std::size_t stages_ = 0;
  AxisRange scores_;
  AxisRange times_;
};

}  // namespace tessarin
