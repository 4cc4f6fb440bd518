/*
 * Fills the read-only score grid: it takes no focus and passes mouse events through. Column 0
 * holds the heading and score in red; columns 1 and 2 hold the time labels and their values. Equal
 * data values join cells into three items for screen readers. Numbers use the given format's
 * separator.
 */
#include "results/score_grid.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPalette>

#include "design/colours.h"
#include "platform/cell_grid.h"
#include "platform/fonts.h"

namespace tessarin {

namespace {
const QColor kRed(colours::wrongAnswer);

// The times always show two decimals, even a whole stageTime.
QString fixedTwo(double value, NumberFormat format) { return QString::fromStdString(formatFixed(value, 2, format)); }
}  // namespace

QString scoreText(float score, NumberFormat format) { return QString::fromStdString(formatShortest(score, format)); }

void fillScoreGrid(CellGrid& g, const StageScore& scored, NumberFormat format) {
  g.setFocusPolicy(Qt::NoFocus);
  g.setAttribute(Qt::WA_TransparentForMouseEvents);
  g.setRowCount(2);
  g.setColumnCount(3);
  g.setFont(makeFont(Face::Tahoma, 15.75, true));
  g.setDefaultBackground(Qt::white);
  g.setOutsideColor(Qt::white);
  g.setDefaultTextColor(QGuiApplication::palette().color(QPalette::WindowText));

  g.setColumnAlignment(0, Qt::AlignHCenter);
  // The right-aligned label ending in " : " meets its left-aligned value at the column border.
  g.setColumnAlignment(1, Qt::AlignRight);
  g.setColumnAlignment(2, Qt::AlignLeft);
  g.setColumnWidth(0, 280);
  g.setColumnWidth(1, 300);
  g.setColumnWidth(2, 120);
  g.setRowHeight(0, 70);
  g.setRowHeight(1, 70);

  g.setText(CellRange(0, 0), QCoreApplication::translate("tessarin::ScoreGrid", "SCORE"));
  g.setCellFont(CellRange(0, 0), makeFont(Face::Tahoma, 30, true));
  g.setText(CellRange(1, 0), scoreText(scored.score, format));
  g.setCellFont(CellRange(1, 0), makeFont(Face::Tahoma, 36, true));
  // This range covers both rows of column 0: the heading and the score.
  g.setTextColor(CellRange(0, 0, 1, 0), kRed);

  g.setText(CellRange(0, 1),
            QCoreApplication::translate("tessarin::ScoreGrid", "Maximum Time (sec.)") + QStringLiteral(" : "));
  g.setText(CellRange(0, 2), fixedTwo(scored.stageTime, format));
  g.setText(CellRange(1, 1),
            QCoreApplication::translate("tessarin::ScoreGrid", "Used Time (sec.)") + QStringLiteral(" : "));
  g.setText(CellRange(1, 2), fixedTwo(scored.usedTime, format));

  // Screen readers hear three items: the score with its heading, and each time with its label.
  g.setData(CellRange(0, 0, 1, 0), 1);
  g.setData(CellRange(0, 1, 0, 2), 2);
  g.setData(CellRange(1, 1, 1, 2), 3);
}

}  // namespace tessarin
