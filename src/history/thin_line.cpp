/*
 * Thins a run of points for a chart. When there are more points than columns, each run of points
 * in one whole-pixel column keeps only its highest and lowest point.
 */
#include "history/thin_line.h"

#include <algorithm>
#include <cmath>

namespace tessarin {

ThinLine::ThinLine(std::size_t total, double columns) : everyPoint_(static_cast<double>(total) <= columns) {
  kept_.reserve(everyPoint_ ? total : 2 * static_cast<std::size_t>(std::max(columns, 0.0)) + 2);
}

void ThinLine::add(QPointF at) {
  if (everyPoint_) {
    kept_.push_back(at);
    return;
  }
  // Only consecutive points share a column; a column entered again later starts a new group.
  const double column = std::floor(at.x());
  if (!open_ || column != column_) {
    closeColumn();
    open_ = true;
    column_ = column;
    high_ = low_ = at;
    highAt_ = lowAt_ = given_;
  } else {
    // Screen coordinates: the highest point has the smallest y. The first of equals stays.
    if (at.y() < high_.y()) {
      high_ = at;
      highAt_ = given_;
    }
    if (at.y() > low_.y()) {
      low_ = at;
      lowAt_ = given_;
    }
  }
  ++given_;
}

const std::vector<QPointF>& ThinLine::points() {
  closeColumn();
  return kept_;
}

void ThinLine::closeColumn() {
  if (!open_) return;
  open_ = false;
  if (highAt_ == lowAt_) {
    kept_.push_back(high_);
    return;
  }
  // The two extremes go out in the order they arrived, so the line keeps its direction; e.g. high
  // at point 3 and low at point 5 give high, then low.
  kept_.push_back(highAt_ < lowAt_ ? high_ : low_);
  kept_.push_back(highAt_ < lowAt_ ? low_ : high_);
}

}  // namespace tessarin
