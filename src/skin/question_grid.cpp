/*
 * Builds the question grid of the results and history screens on a CellGrid. shape sets the 21 x
 * 21 layout and fonts. fillQuestionGrid then writes each question's dividend and divisor, and for
 * each block drawBlock frames and colours it while showAnswer writes the quotient and the answer
 * or check mark. Every position comes from questionBlockRow and questionBlockColumn.
 * questionGridItemName reads the texts back from the cells, not from the questions, so it relies
 * on the same offsets.
 */
#include "skin/question_grid.h"

#include <QCoreApplication>
#include <QPixmap>
#include <algorithm>

#include "assets/asset_names.h"
#include "design/colours.h"
#include "engine/digit_strings.h"
#include "engine/stage_document.h"
#include "platform/cell_grid.h"
#include "platform/fonts.h"
#include "skin/asset_picture.h"
#include "skin/screen_fit.h"

namespace tessarin {

namespace {

// Columns: label column 0, then five blocks of a gap column plus three block columns, then closing
// column 20; rows hold two rows of blocks.
constexpr int kSize = 21;

// Column c: 80 for the labels, 12 for a gap between blocks, 6 for a block's edge and the right
// margin, the text column of a block 194 (wide) or 168 pixels.
double columnWidth(int c, bool wide) {
  if (c == 0) return 80;
  if (c == kSize - 1) return 6;
  // Example: c = 6 gives 6 % 4 = 2, a text column; c = 8 gives 0, a 12-pixel gap; c = 5 gives 1, a
  // 6-pixel margin.
  const int kind = c % 4;  // 0 gap, 1 and 3 inner margins, 2 text
  return kind == 0 ? 12 : kind == 2 ? (wide ? 194 : 168) : 6;
}

void shape(CellGrid& g, bool wide, double scale) {
  g.setFocusPolicy(Qt::NoFocus);
  g.setAttribute(Qt::WA_TransparentForMouseEvents);
  g.setRowCount(kSize);
  g.setColumnCount(kSize);
  g.setDefaultBackground(QColor(colours::list));
  g.setOutsideColor(QColor(colours::list));
  g.setDefaultTextColor(Qt::black);
  for (int c = 0; c < kSize; ++c) g.setColumnAlignment(c, Qt::AlignRight);
  // Only column widths and fonts follow scale; the row heights of 20, 6 and 4 pixels stay the same
  // at every scale.
  for (int r = 0; r < kSize; ++r) g.setRowHeight(r, 20);
  g.setFont(makeFont(Face::Tahoma, (wide ? 10.5 : 9.5) * scale, true));
  for (int c = 0; c < kSize; ++c) g.setColumnWidth(c, columnWidth(c, wide) * scale);
  for (int r : {0, 1, 7, 9, 11, 17, 19, 20}) g.setRowHeight(r, 6);
  // Thin rows between the dividend, divisor and quotient rows of each block row.
  for (int r : {3, 5, 13, 15}) g.setRowHeight(r, 4);
}

void drawBlock(CellGrid& g, int n) {
  const int L = questionBlockRow(n), N = questionBlockColumn(n);
  // The dark outline covers the block's nine rows and three columns; the light lines sit on the
  // facing edges of the neighbouring cells, so each dark frame has a light line just outside it.
  g.setBorder(CellRange(L + 1, N + 1, L + 9, N + 3), CellGrid::Outline, 1, QColor(colours::darkLine));
  g.setBorder(CellRange(L + 1, N, L + 9, N), CellGrid::RightEdge, 1, QColor(colours::lightLine));
  g.setBorder(CellRange(L + 1, N + 4, L + 9, N + 4), CellGrid::LeftEdge, 1, QColor(colours::lightLine));
  g.setBorder(CellRange(L, N + 1, L, N + 3), CellGrid::BottomEdge, 1, QColor(colours::lightLine));
  g.setBorder(CellRange(L + 10, N + 1, L + 10, N + 3), CellGrid::TopEdge, 1, QColor(colours::lightLine));
  // These two lines, the lower one 3 pixels thick, span only the text column and the right margin,
  // leaving the left margin unruled.
  g.setBorder(CellRange(L + 3, N + 2, L + 3, N + 3), CellGrid::TopEdge, 1, QColor(colours::darkLine));
  g.setBorder(CellRange(L + 5, N + 2, L + 5, N + 3), CellGrid::TopEdge, 3, QColor(colours::darkLine));

  g.setBackground(CellRange(L + 1, N + 1, L + 9, N + 3), QColor(colours::block));
  g.setBackground(CellRange(L + 6, N + 2), QColor(colours::answerCell));
  // The answer cell is tinted and coloured for a wrong answer in every block; a right one shows
  // the check mark with no digits.
  g.setBackground(CellRange(L + 8, N + 2), QColor(colours::resultsAnswerCell));
  g.setTextColor(CellRange(L + 8, N + 2), QColor(colours::wrongAnswer));
}

void showAnswer(CellGrid& g, int n, const QuestionRow& question, const QPixmap& checkMark) {
  const CellRange cell(questionBlockRow(n) + 8, questionBlockColumn(n) + 2);
  g.setText(CellRange(questionBlockRow(n) + 6, questionBlockColumn(n) + 2), wholeNumberText(question.quotient));
  if (question.right) {
    // A blank cell holds a single space; questionGridItemName trims it, so such a block reads
    // "none" unless it holds the picture.
    g.setText(cell, QStringLiteral(" "));
    g.setPicture(cell, checkMark);
  } else if (!question.answer.empty()) {
    g.setText(cell, wholeNumberText(question.answer));
  } else {
    g.setText(cell, QStringLiteral(" "));
  }
}

// The grid's width before any scaling: 1164 pixels wide, 1034 narrow.
double naturalWidth(bool wide) {
  double width = 0;
  for (int c = 0; c < kSize; ++c) width += columnWidth(c, wide);
  return width;
}
}  // namespace

// Example: n = 7 gives row 10 and column 4, so its texts stand in column 6, rows 12 to 18.
int questionBlockRow(int n) { return 10 * ((n - 1) / 5); }
int questionBlockColumn(int n) { return 4 * ((n - 1) % 5); }

QString questionGridItemName(const CellGrid& g, const CellRange& block, const QVariant& data) {
  // block is the range fillQuestionGrid tagged with setData: top is the block row + 1 and left the
  // block column + 1. The texts sit one column further, with the dividend at top + 1, divisor + 3,
  // quotient + 5 and answer + 7.
  const int column = block.left + 1;
  const QString answer = g.text(block.top + 7, column).trimmed();
  const QString said = !g.picture(block.top + 7, column).isNull()
                           ? QCoreApplication::translate("tessarin::QuestionGrid", "correct")
                       : answer.isEmpty() ? QCoreApplication::translate("tessarin::QuestionGrid", "none")
                                          : answer;
  return QCoreApplication::translate("tessarin::QuestionGrid", "Question %1: %2 \u00F7 %3 = %4, answer %5")
      .arg(data.toInt())
      .arg(g.text(block.top + 1, column), g.text(block.top + 3, column), g.text(block.top + 5, column), said);
}

QString wholeNumberText(const std::string& text) {
  const bool digits =
      !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  // Text with any non-digit, such as "-5", or an empty text passes unchanged; "0042" becomes "42",
  // and "0" stands in when stripping leaves nothing.
  if (!digits) return QString::fromStdString(text);
  std::string number = text;
  stripLeadingZeros(number);
  return QString::fromStdString(number.empty() ? std::string("0") : number);
}

void fillQuestionGrid(CellGrid& g, std::span<const QuestionRow> questions, int windowWidth) {
  const bool wide = windowWidth >= kStartWindowWidth;
  // On a narrow window the grid shrinks to stand whole in it.
  const double scale = resultsFit(windowWidth, naturalWidth(wide));
  shape(g, wide, scale);
  // Questions beyond kQuestionsPerStage are ignored; with fewer, the remaining blocks stay
  // unframed and blank.
  const int blocks = std::min(kQuestionsPerStage, static_cast<int>(questions.size()));
  for (int n = 1; n <= blocks; ++n) {
    const QuestionRow& q = questions[static_cast<std::size_t>(n - 1)];
    const int column = questionBlockColumn(n) + 2;
    g.setText(CellRange(questionBlockRow(n) + 2, column), QString::fromStdString(q.dividend));
    g.setText(CellRange(questionBlockRow(n) + 4, column), QString::fromStdString(q.divisor));
  }
  // Read once for all blocks, at the grid's own device pixel ratio.
  const QPixmap checkMark = assetPixmap(assets::checkMark, g.devicePixelRatioF());
  for (int n = 1; n <= blocks; ++n) {
    drawBlock(g, n);
    showAnswer(g, n, questions[static_cast<std::size_t>(n - 1)], checkMark);
    // Each block's cells carry its question number, which questionGridItemName receives as data.
    g.setData(CellRange(questionBlockRow(n) + 1, questionBlockColumn(n) + 1, questionBlockRow(n) + 9,
                        questionBlockColumn(n) + 3),
              n);
  }
  g.accessibleItemName = questionGridItemName;
  const QString question = QCoreApplication::translate("tessarin::QuestionGrid", "QUESTION");
  const QString answer = QCoreApplication::translate("tessarin::QuestionGrid", "ANSWER");
  // The labels line up with the quotient rows (6, 16) and the answer rows (8, 18) of both block
  // rows.
  g.setText(CellRange(6, 0), question);
  g.setText(CellRange(16, 0), question);
  g.setText(CellRange(8, 0), answer);
  g.setText(CellRange(18, 0), answer);
  g.setCellFont(CellRange(0, 0, kSize - 1, 0), makeFont(Face::Tahoma, 10 * scale, true));
}

}  // namespace tessarin
