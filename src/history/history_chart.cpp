/*
 * Paints the history chart. setHistory keeps the points, counts those with a moving average,
 * derives both axes and keeps any lines handed in. Each paint builds a ChartScale for the present
 * size and draws the axes, the series and the legend in that order. Thinned lines are reused while
 * their plot rectangle matches and are rebuilt during the paint otherwise.
 */
#include "history/history_chart.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "design/colours.h"
#include "facts/drill_facts.h"
#include "history/history_text.h"
#include "platform/fonts.h"
#include "platform/text_places.h"

namespace tessarin {

namespace {

const QColor kAxis(colours::darkLine);
const QColor kGrid(colours::chrome);
const QColor kLabel(colours::startTitle);

// The values of an axis from 0 to its maximum, one per tick.
std::vector<double> ticks(const AxisRange& axis) {
  std::vector<double> values;
  // lround absorbs the rounding of the division: a maximum of 15 with a step of 5 gives 3, so the
  // ticks are 0, 5, 10 and 15, with both ends included.
  const auto count = static_cast<int>(std::lround(axis.maximum / axis.step));
  for (int i = 0; i <= count; ++i) values.push_back(axis.step * i);
  return values;
}

void dot(QPainter& p, QPointF at, double radius, const QColor& fill) {
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawEllipse(at, radius, radius);
}

void diamond(QPainter& p, QPointF at, double radius) {
  const QPointF corners[] = {at + QPointF(0, -radius), at + QPointF(radius, 0), at + QPointF(0, radius),
                             at + QPointF(-radius, 0)};
  p.setPen(QPen(QColor(colours::captionLit), 1));
  p.setBrush(QColor(HistoryChart::kBestColour));
  p.drawPolygon(corners, 4);
}

// The points joined one segment at a time: a long polyline would be stroked as one path, whose
// outline grows with every crossing and takes seconds for a few thousand stages. Round ends only
// where the dots are drawn too; square ones cost far less.
void line(QPainter& p, const std::vector<QPointF>& points, bool few, const QColor& colour, double width) {
  // Fewer than two points make no segment; a single stage still shows through its dot.
  if (points.size() < 2) return;
  std::vector<QLineF> segments;
  segments.reserve(points.size() - 1);
  for (std::size_t i = 1; i < points.size(); ++i) segments.emplace_back(points[i - 1], points[i]);
  p.setPen(QPen(colour, width, Qt::SolidLine, few ? Qt::RoundCap : Qt::SquareCap));
  p.setBrush(Qt::NoBrush);
  p.drawLines(segments.data(), static_cast<int>(segments.size()));
}

}  // namespace

HistoryChart::HistoryChart(QWidget* parent) : QWidget(parent) {
  setFont(makeFont(Face::Tahoma, 8, true));
  setFocusPolicy(Qt::NoFocus);
  setAccessibleName(tr("Chart of the stages"));
}

void HistoryChart::setHistory(std::vector<ChartPoint> points, NumberFormat format, std::optional<ChartLines> lines) {
  points_ = std::move(points);
  format_ = format;
  // Counted once here so that paintSeries can pick the average's line ends by the number of points
  // that line really has.
  averaged_ = static_cast<std::size_t>(
      std::count_if(points_.begin(), points_.end(), [](const ChartPoint& point) { return point.movingAverage; }));
  const ChartAxes axes = chartAxes(points_);
  scores_ = axes.scores;
  times_ = axes.times;
  lines_ = std::move(lines);
  update();
}

// Static so that lines can be worked out for a given size away from the widget, with the same
// margins a paint uses. A chart narrower than both side margins together gives a negative width.
QRectF HistoryChart::plotIn(QSize size) {
  return {kLeftMargin, kTopMargin, static_cast<double>(size.width() - kLeftMargin - kRightMargin),
          static_cast<double>(size.height() - kTopMargin - kBottomMargin)};
}

ChartScale HistoryChart::scale() const { return ChartScale(plot(), points_.size(), scores_, times_); }

void HistoryChart::paintEvent(QPaintEvent*) {
  // Cleared first, so that places noted by an earlier paint do not linger after the text or the
  // size changes.
  TextPlaces::forget(*this);
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.setFont(font());
  if (points_.empty()) {
    p.setPen(kLabel);
    const QString empty = tr("NO STAGE OF THIS TYPE IS RECORDED YET");
    p.drawText(rect(), Qt::AlignCenter, empty);
    TextPlaces::note(*this, rect(), Qt::AlignCenter, p.font(), empty);
    return;
  }
  const ChartScale s = scale();
  paintAxes(p, s);
  paintSeries(p, s);
  paintLegend(p, s.plot());
}

void HistoryChart::paintAxes(QPainter& p, const ChartScale& s) const {
  const QRectF plot = s.plot();
  // The score grid lines and values on the left, the seconds on the right.
  for (double value : ticks(scores_)) {
    const double y = s.scoreY(value);
    p.setPen(kGrid);
    p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    p.setPen(QColor(kScoreColour));
    // Score values stand right-aligned in the left margin, 6 pixels clear of the axis, centred on
    // their grid line by a 16 pixel box.
    p.drawText(QRectF(0, y - 8, plot.left() - 6, 16), Qt::AlignRight | Qt::AlignVCenter, historyScore(value, format_));
  }
  p.setPen(QColor(kTimeColour));
  // The time axis draws values only; its ticks get no grid lines of their own.
  for (double value : ticks(times_)) {
    const double y = s.timeY(value);
    p.drawText(QRectF(plot.right() + 6, y - 8, kRightMargin - 8, 16), Qt::AlignLeft | Qt::AlignVCenter,
               historyScore(value, format_));
  }
  p.setPen(kAxis);
  p.drawLine(plot.bottomLeft(), plot.bottomRight());
  p.drawLine(plot.bottomLeft(), plot.topLeft());
  p.drawLine(plot.bottomRight(), plot.topRight());

  // Dates under some stages, as many as fit, always the oldest and the newest.
  const std::size_t count = points_.size();
  // One date per 120 pixels of plot, at least the two ends and at most one per stage. A 400 pixel
  // plot with 50 stages gives 3 dates, at stages 0, 25 (24.5 rounded) and 49.
  const std::size_t labels =
      count == 1 ? 1 : std::clamp<std::size_t>(static_cast<std::size_t>(plot.width() / 120), 2, count);
  std::size_t last = count;
  for (std::size_t k = 0; k < labels; ++k) {
    const std::size_t index = labels == 1 ? 0
                                          : static_cast<std::size_t>(std::lround(static_cast<double>(k * (count - 1)) /
                                                                                 static_cast<double>(labels - 1)));
    // last starts at count, which no index reaches, so the first date is always drawn.
    if (index == last) continue;
    last = index;
    const double x = s.x(index);
    p.setPen(kAxis);
    p.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4));
    p.setPen(kLabel);
    p.drawText(QRectF(x - 50, plot.bottom() + 5, 100, 16), Qt::AlignHCenter | Qt::AlignTop,
               historyDate(points_[index].when));
  }
}

const ChartLines& HistoryChart::lines(const ChartScale& s) {
  // With no lines handed in, or lines built for a plot of another size, the lines are rebuilt
  // here; the result serves the following paints at the same size.
  if (!lines_ || lines_->plot != s.plot()) lines_ = chartLines(points_, s);
  return *lines_;
}

void HistoryChart::paintSeries(QPainter& p, const ChartScale& s) {
  const ChartLines& kept = lines(s);
  const std::size_t count = points_.size();
  // Up to kMostDots stages, each stage gets a dot and the lines get round ends; more stages get
  // lines alone, with square ends.
  const bool few = count <= kMostDots;
  p.setRenderHint(QPainter::Antialiasing);
  line(p, kept.time, few, QColor(kTimeColour), 1.5);
  line(p, kept.score, few, QColor(kScoreColour), 1.5);
  line(p, kept.average, averaged_ <= kMostDots, QColor(kAverageColour), 2.0);
  if (few) {
    // Every stage, even where the plot is narrower than their number.
    for (std::size_t i = 0; i < count; ++i) dot(p, s.timePoint(i, points_[i].usedTime), 2.5, QColor(kTimeColour));
    for (std::size_t i = 0; i < count; ++i) dot(p, s.scorePoint(i, points_[i].score), 3.0, QColor(kScoreColour));
    for (std::size_t i = 0; i < count; ++i)
      if (points_[i].movingAverage) dot(p, s.scorePoint(i, *points_[i].movingAverage), 2.5, QColor(kAverageColour));
  }
  for (const QPointF& at : kept.bests) diamond(p, at, 5.5);
  p.setRenderHint(QPainter::Antialiasing, false);
}

void HistoryChart::paintLegend(QPainter& p, const QRectF& plot) const {
  // Along the top; short words where the long ones do not fit.
  struct Entry {
    QString text;
    QString shortText;
    QColor colour;
  };
  const Entry entries[] = {{tr("SCORE"), tr("SCORE", "short legend"), QColor(kScoreColour)},
                           {tr("USED TIME (SEC.)"), tr("TIME", "short legend"), QColor(kTimeColour)},
                           {tr("AVERAGE OF LAST %1").arg(kAverageWindow),
                            tr("AVG. %1", "short legend").arg(kAverageWindow), QColor(kAverageColour)},
                           {tr("PERSONAL BEST"), tr("BEST", "short legend"), QColor(kBestColour)}};
  const auto legendWidth = [&](const QFont& f, bool longWords) {
    const QFontMetrics m(f);
    double width = 0;
    for (const Entry& entry : entries) width += 36 + m.horizontalAdvance(longWords ? entry.text : entry.shortText);
    return width;
  };
  // The long words are used only if all four entries fit between the plot's left edge and the
  // widget's right edge, each entry taking 36 pixels beyond its text for the swatch and the
  // spacing.
  const bool fits = plot.left() + legendWidth(font(), true) <= width();
  // Smaller where even the short words do not fit (longer words in some languages).
  QFont legendFont = font();
  // Shrinks one pixel at a time until the short words fit, stopping at half the widget font's
  // pixel size; when the long words fit, the loop never runs.
  while (!fits && plot.left() + legendWidth(legendFont, false) > width() &&
         legendFont.pixelSize() > font().pixelSize() / 2)
    legendFont.setPixelSize(legendFont.pixelSize() - 1);
  p.setFont(legendFont);
  const QFontMetrics metrics(legendFont);
  double x = plot.left();
  for (const Entry& entry : entries) {
    const QString& text = fits ? entry.text : entry.shortText;
    p.fillRect(QRectF(x, 9, 14, 8), entry.colour);
    p.setPen(kLabel);
    p.drawText(QPointF(x + 18, 17), text);
    // The line's room: from its start to the chart's right edge.
    const int left = static_cast<int>(x) + 18;
    TextPlaces::note(*this, QRect(left, 17 - metrics.ascent(), width() - left, metrics.height()),
                     Qt::AlignLeft | Qt::AlignTop, legendFont, text);
    // Advances by 18 + text + 18, the same 36 + text that legendWidth counts, so the measure
    // matches the layout.
    x += 18 + metrics.horizontalAdvance(text) + 18;
  }
}

}  // namespace tessarin
