#pragma once

#include <QColor>
#include <QWidget>
#include <optional>
#include <vector>

#include "engine/number_format.h"
#include "history/chart_lines.h"
#include "history/chart_scale.h"
#include "journal/journal_history.h"

class QPainter;

namespace tessarin {

// The history screen's chart, painted in the screen's own colours and fonts: every recorded stage
// of one question type, oldest on the left. The score of each stage (dark blue, left axis), its
// used time (olive, right axis, seconds), the moving average of the last five scores (red) and a
// diamond on each personal best; the axes carry their values and, along the bottom, the dates of
// some stages. Small histories get a dot on every stage.
class HistoryChart : public QWidget {
  Q_OBJECT
 public:
  // Space around the plot for the legend (top), the dates (bottom) and the axes' values.
  static constexpr int kLeftMargin = 48;
  static constexpr int kRightMargin = 56;
  static constexpr int kTopMargin = 26;
  static constexpr int kBottomMargin = 26;
  // Dots stand on every stage up to this many stages.
  static constexpr std::size_t kMostDots = 300;

  static constexpr QRgb kScoreColour = 0x0B0367;
  static constexpr QRgb kTimeColour = 0x8A8B30;
  static constexpr QRgb kAverageColour = 0xFF0000;
  static constexpr QRgb kBestColour = 0xF2C200;

  explicit HistoryChart(QWidget* parent = nullptr);

  // `lines`, where given, were worked out for these points on another thread (`chartLines`); they
  // are drawn while the plot keeps their size.
  void setHistory(std::vector<ChartPoint> points, NumberFormat format, std::optional<ChartLines> lines = {});
  const std::vector<ChartPoint>& points() const { return points_; }

  // Where the stages stand at the chart's present size.
  ChartScale scale() const;
  // The plot's place in a chart of this size, and at the chart's present size.
  static QRectF plotIn(QSize size);
  QRectF plot() const { return plotIn(size()); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The grid lines with the values of both axes, the axes and the dates under some stages.
  void paintAxes(QPainter& p, const ChartScale& s) const;
  // The lines of the used time, the score and the average, their dots, the personal bests.
  void paintSeries(QPainter& p, const ChartScale& s);
  // The legend along the top.
  void paintLegend(QPainter& p, const QRectF& plot) const;

  // The lines at the plot's present size, worked out again only when the history or the size changes.
  const ChartLines& lines(const ChartScale& s);

  std::vector<ChartPoint> points_;
  std::size_t averaged_ = 0;  // the stages that have a moving average
  std::optional<ChartLines> lines_;
  NumberFormat format_;
  AxisRange scores_;
  AxisRange times_;
};

}  // namespace tessarin
