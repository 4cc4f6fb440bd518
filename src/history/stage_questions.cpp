/*
 * Turns a recorded stage into the rows the shared question grid takes, lets that grid draw the ten
 * blocks, then writes each question's time into its block's bottom row. The slowest and wrong
 * answers are marked, and the grid gets a screen-reader name that reads those marks back. Times
 * and marks come from reviewQuestions, indexed by question number minus one.
 */
#include "history/stage_questions.h"

#include <QCoreApplication>
#include <vector>

#include "design/colours.h"
#include "engine/stage_document.h"
#include "history/history_text.h"
#include "journal/question_review.h"
#include "platform/cell_grid.h"
#include "platform/fonts.h"
#include "skin/question_grid.h"

namespace tessarin {

namespace {
// The bottom row of each block (rows 9 and 19) carries the times.
int timeRow(int n) { return questionBlockRow(n) + 9; }
// The time text sits two columns right of the block's first column.
int textColumn(int n) { return questionBlockColumn(n) + 2; }
}  // namespace

// Without a time the row shows a dash; otherwise the seconds follow the given number format, with
// the slowest prefix added when asked.
QString questionTimeText(std::optional<double> timeTaken, bool slowest, NumberFormat format) {
  if (!timeTaken) return QStringLiteral("-");
  const QString seconds =
      QCoreApplication::translate("tessarin::StageQuestions", "%1 s").arg(historySeconds(*timeTaken, format));
  return slowest ? QCoreApplication::translate("tessarin::StageQuestions", "SLOWEST %1").arg(seconds) : seconds;
}

void fillStageQuestions(CellGrid& g, const StageRecord& stage, int windowWidth, NumberFormat format) {
  std::vector<QuestionRow> rows;
  for (const QuestionRecord& question : stage.questions)
    rows.push_back({question.dividend, question.divisor, question.quotient, question.answer, question.right});
  g.setRowCount(0);  // nothing of a stage shown before stays: pictures, colours, lines
  fillQuestionGrid(g, rows, windowWidth);

  // Read below at index n - 1 for n up to kQuestionsPerStage, so it must hold at least that many
  // reviews.
  const auto reviews = reviewQuestions(stage);
  // Rows 9 and 19 are the time rows of the two block rows, and their first cell carries the
  // heading.
  g.setRowHeight(9, 20);
  g.setRowHeight(19, 20);
  const QString timeHeading = QCoreApplication::translate("tessarin::StageQuestions", "TIME");
  g.setText(CellRange(9, 0), timeHeading);
  g.setText(CellRange(19, 0), timeHeading);
  g.setCellFont(CellRange(9, 0), makeFont(Face::Tahoma, 10, true));
  g.setCellFont(CellRange(19, 0), makeFont(Face::Tahoma, 10, true));
  for (int n = 1; n <= kQuestionsPerStage; ++n) {
    const QuestionReview& review = reviews[static_cast<std::size_t>(n - 1)];
    const CellRange cell(timeRow(n), textColumn(n));
    g.setText(cell, questionTimeText(review.timeTaken, review.slowest, format));
    if (review.slowest) g.setBackground(cell, QColor(colours::currentQuestion));
    if (review.wrong) {
      g.setTextColor(cell, QColor(colours::wrongAnswer));
      // The outline spans nine rows, from eight above the time row down to it, and three columns
      // centred on the time text; e.g. time row 9 and text column 2 give rows 1 to 9, columns 1 to
      // 3.
      const int top = timeRow(n) - 8;
      const int left = textColumn(n) - 1;
      g.setBorder(CellRange(top, left, top + 8, left + 2), CellGrid::Outline, 2, QColor(colours::wrongAnswer));
    }
  }
  // The name is worked out when asked. It reads the cell eight rows down and one column in from
  // the block's corner, and tells a wrong answer only by that cell's red text, so it depends on
  // the colour set above.
  g.accessibleItemName = [](const CellGrid& grid, const CellRange& block, const QVariant& data) {
    const QString said = questionGridItemName(grid, block, data);
    const QString time = grid.text(block.top + 8, block.left + 1);
    const bool wrong = grid.textColor(block.top + 8, block.left + 1) == QColor(colours::wrongAnswer);
    return wrong ? QCoreApplication::translate("tessarin::StageQuestions", "%1, time %2, wrong").arg(said, time)
                 : QCoreApplication::translate("tessarin::StageQuestions", "%1, time %2").arg(said, time);
  };
}

}  // namespace tessarin
