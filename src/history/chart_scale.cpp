#include "history/chart_scale.h"

#include <cmath>

namespace tessarin {

AxisRange niceAxis(double largest) {
  if (!(largest >= 1.0)) largest = 1.0;  // also for NaN
  const double wanted = largest / 5.0;
  const double power = std::pow(10.0, std::floor(std::log10(wanted)));
  double step = 10.0 * power;
  for (double factor : {1.0, 2.0, 5.0}) {
    if (factor * power >= wanted * (1.0 - 1e-12)) {
      step = factor * power;
      break;
    }
  }
  // A largest value a hair above a multiple of the step (from the float it was kept in) stays on it.
  const double intervals = std::ceil(largest / step - 1e-9);
  return {intervals * step, step};
}

ChartScale::ChartScale(QRectF plot, std::size_t stages, AxisRange scores, AxisRange times)
    : plot_(plot), stages_(stages), scores_(scores), times_(times) {}

double ChartScale::x(std::size_t index) const {
  if (stages_ <= 1) return plot_.left() + plot_.width() / 2.0;
  return plot_.left() + plot_.width() * static_cast<double>(index) / static_cast<double>(stages_ - 1);
}

double ChartScale::valueY(double value, double maximum) const {
  return plot_.bottom() - plot_.height() * value / maximum;
}

double ChartScale::scoreY(double score) const { return valueY(score, scores_.maximum); }
double ChartScale::timeY(double seconds) const { return valueY(seconds, times_.maximum); }

}  // namespace tessarin
