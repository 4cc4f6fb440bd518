/*
 * Fills a four-column cell grid with six rows of history figures. Each row's label, value and
 * detail are built first. The value and detail columns then widen to their widest text plus a gap,
 * and the label column takes what is left of the fixed width. The grid takes neither focus nor
 * mouse, and every cell of a row carries the same number.
 */
#include "history/figures_grid.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <algorithm>

#include "design/colours.h"
#include "facts/drill_facts.h"
#include "history/history_text.h"
#include "platform/cell_grid.h"
#include "platform/fonts.h"

namespace tessarin {

namespace {
const QString kNone = QStringLiteral("-");
// The label column gets this width less the 8 pixel margin and the measured value and detail
// widths: values needing 80 pixels and details needing 100 leave 315 - 8 - 80 - 100 = 127 pixels
// for the labels.
constexpr int kGridWidth = 315;  // the columns' widths at their narrowest: 162, 65, 80, 8
constexpr int kGap = 12;         // at least this much between two right-aligned texts

struct Row {
  QString label;
  QString value;
  QString detail;
};
}  // namespace

void fillFiguresGrid(CellGrid& g, const HistoryFigures& f, NumberFormat format) {
  g.setFocusPolicy(Qt::NoFocus);
  g.setAttribute(Qt::WA_TransparentForMouseEvents);
  g.setRowCount(6);
  g.setColumnCount(4);
  g.setFont(makeFont(Face::Tahoma, 9, true));
  g.setDefaultBackground(Qt::white);
  g.setOutsideColor(Qt::white);
  g.setDefaultTextColor(Qt::black);
  g.setColumnWidth(0, 162);
  g.setColumnWidth(1, 65);
  g.setColumnWidth(2, 80);
  g.setColumnWidth(3, 8);  // a margin on the right
  g.setColumnAlignment(0, Qt::AlignRight);
  g.setColumnAlignment(1, Qt::AlignRight);
  g.setColumnAlignment(2, Qt::AlignRight);
  for (int r = 0; r < 6; ++r) g.setRowHeight(r, 36);

  // A missing best score or best time shows the dash with an empty detail; for the averages and
  // the accuracy, the history text functions supply the dash themselves when there is no value.
  const Row rows[] = {
      {QCoreApplication::translate("tessarin::FiguresGrid", "BEST SCORE"),
       f.bestScore ? historyScore(f.bestScore->value, format) : kNone,
       f.bestScore ? historyDate(f.bestScore->when) : QString()},
      {QCoreApplication::translate("tessarin::FiguresGrid", "BEST TIME, %1 CORRECT").arg(kQuestionsPerStage),
       f.bestTimeWithTenCorrect ? historySeconds(f.bestTimeWithTenCorrect->value, format) : kNone,
       f.bestTimeWithTenCorrect ? historyDate(f.bestTimeWithTenCorrect->when) : QString()},
      {QCoreApplication::translate("tessarin::FiguresGrid", "AVERAGE OF LAST %1").arg(kAverageWindow),
       historyAverage(f.averageOfLast5, format), QString()},
      {QCoreApplication::translate("tessarin::FiguresGrid", "AVERAGE OF LAST %1").arg(kLongAverageWindow),
       historyAverage(f.averageOfLast12, format), QString()},
      {QCoreApplication::translate("tessarin::FiguresGrid", "ACCURACY"), historyPercent(f.accuracy, format),
       QStringLiteral("%1 / %2").arg(f.answersRight).arg(f.answersGiven)},
      {QCoreApplication::translate("tessarin::FiguresGrid", "STAGES THIS WEEK"), QString::number(f.stagesThisWeek),
       QString()},
  };
  // Every figure whole: the value and detail columns as wide as their widest text and a gap, the
  // labels' column gives up what they take ("92.5 %" and "425004 / 474834" never run together).
  const QFontMetrics metrics(g.font());
  // These start at the narrowest widths set above, so the two columns can only grow past them.
  int valueWidth = 65;
  int detailWidth = 80;
  for (const Row& row : rows) {
    valueWidth = std::max(valueWidth, metrics.horizontalAdvance(row.value) + kGap);
    detailWidth = std::max(detailWidth, metrics.horizontalAdvance(row.detail) + kGap);
  }
  g.setColumnWidth(0, kGridWidth - 8 - valueWidth - detailWidth);
  g.setColumnWidth(1, valueWidth);
  g.setColumnWidth(2, detailWidth);
  for (int r = 0; r < 6; ++r) {
    const Row& row = rows[r];
    g.setText(CellRange(r, 0), row.label + QStringLiteral(" :"));
    g.setText(CellRange(r, 1), row.value);
    g.setText(CellRange(r, 2), row.detail);
    g.setData(CellRange(r, 0, r, 3), r + 1);  // a screen reader hears each row as one item
  }
  // Only the labels take the title colour, while the row borders run across all four columns.
  g.setTextColor(CellRange(0, 0, 5, 0), QColor(colours::startTitle));
  g.setBorder(CellRange(0, 0, 5, 3), CellGrid::InnerHorizontal, 1, QColor(colours::lightLine));
}

}  // namespace tessarin
