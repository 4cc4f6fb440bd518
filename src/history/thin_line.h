#pragma once

#include <QPointF>
#include <cstddef>
#include <vector>

namespace tessarin {

// A line of points given one at a time from left to right, kept small enough to draw quickly:
// where more points than pixel columns are given, each column keeps only its highest and its
// lowest point, in their order, and the line looks the same. Up to one point per column every
// point is kept. Nothing the size of all the points is ever held.
class ThinLine {
 public:
  // `total`: how many points will be given; `columns`: the pixel columns they spread over.
  ThinLine(std::size_t total, double columns);

  void add(QPointF at);
  // The kept points; the last column is closed first.
  const std::vector<QPointF>& points();

 private:
  void closeColumn();

  bool everyPoint_;
  std::vector<QPointF> kept_;
  bool open_ = false;
  double column_ = 0.0;
  QPointF high_, low_;
  std::size_t given_ = 0, highAt_ = 0, lowAt_ = 0;
};

}  // namespace tessarin
