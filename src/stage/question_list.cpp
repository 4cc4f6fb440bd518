/*
 * Builds the overview grid of all questions: 21 columns and 15 rows hold two bands of five blocks.
 * Question n's block starts at (bandOffset(n), columnOffset(n)) and spans rows +1..+6 and columns
 * +1..+3, with the dividend, divisor and answer in its middle column. setUp fills and frames every
 * block and tags each block cell with its question number. The mouse handlers read that tag to
 * pass clicks to the model and to switch the pointer. markCurrentQuestion and showAnswer then
 * repaint only the block that changed, and marked_ remembers which block is drawn as current.
 */
#include "stage/question_list.h"

#include "design/colours.h"
#include "drill/stage_model.h"
#include "engine/stage_document.h"
#include "platform/cell_grid.h"
#include "platform/fonts.h"
#include "skin/hand_pointer.h"
#include "stage/stage_window.h"

namespace tessarin {

namespace {
const QColor kListColour(colours::list);
const QColor kListText(colours::listText);
const QColor kCurrentText(colours::currentText);
const QColor kAnswerCell(colours::answerCell);
const QColor kCurrentAnswerCell(colours::currentAnswerCell);
const QColor kNormalQuestionColour(colours::block);
const QColor kCurrentQuestionColour(colours::currentQuestion);
const QColor kLight(colours::lightLine);
const QColor kDark(colours::darkLine);
}  // namespace

QuestionList::QuestionList(StageWindow& stage) : stage_(stage) { wireHandlers(); }

void QuestionList::setUp() {
  CellGrid& g = *stage_.gTumSorular();
  const StageModel& model = stage_.model();
  const int d = model.dividendDigits();
  // Every block is recoloured as not current below, so marked_ starts again at none and the next
  // markCurrentQuestion repaints even the same question.
  marked_ = 0;
  g.setFocusPolicy(Qt::NoFocus);
  g.setColumnCount(21);
  g.setRowCount(15);
  const double scale = stage_.layoutScale();
  g.setFont(makeFont(Face::Tahoma, 11.25 * scale, true));
  g.setDefaultTextColor(kListText);
  g.setDefaultBackground(kListColour);
  g.setOutsideColor(kListColour);
  g.setMouseTracking(true);
  for (int r = 0; r < 15; ++r) g.setRowHeight(r, 21);
  for (int c = 0; c < 21; ++c) {
    g.setColumnAlignment(c, Qt::AlignRight);
    g.setColumnWidth(c, columnWidth(c, d) * scale);
  }
  // Rows 0 and 14 are margins, rows 1, 6, 8 and 13 are block edges, and rows 3 and 10 carry the
  // rule under each dividend; row 7, left at 21, is the gap between the bands.
  for (int r : {0, 1, 6, 8, 13, 14}) g.setRowHeight(r, 6);
  for (int r : {3, 10}) g.setRowHeight(r, 4);

  for (int n = 1; n <= kQuestionsPerStage; ++n) {
    const pugi::xml_node q = questionElement(model.stageElement(), n);
    const int r = bandOffset(n), c = columnOffset(n);
    g.setText(CellRange(r + 2, c + 2), QString::fromStdString(attributeText(q, kDividendAttribute)));
    g.setText(CellRange(r + 4, c + 2), QString::fromStdString(attributeText(q, kDivisorAttribute)));
    g.setText(CellRange(r + 5, c + 2), QString());
  }
  for (int n = 1; n <= kQuestionsPerStage; ++n) {
    const int r = bandOffset(n), c = columnOffset(n);
    // The four light lines lie just outside the dark outline, one on each side of the block.
    g.setBorder(CellRange(r + 1, c, r + 6, c), CellGrid::RightEdge, 1, kLight);
    g.setBorder(CellRange(r + 1, c + 4, r + 6, c + 4), CellGrid::LeftEdge, 1, kLight);
    g.setBorder(CellRange(r, c + 1, r, c + 3), CellGrid::BottomEdge, 1, kLight);
    g.setBorder(CellRange(r + 7, c + 1, r + 7, c + 3), CellGrid::TopEdge, 1, kLight);
    g.setBorder(CellRange(r + 1, c + 1, r + 6, c + 3), CellGrid::Outline, 1, kDark);
    // This draws the dark rule between the dividend and the divisor.
    g.setBorder(CellRange(r + 3, c + 2), CellGrid::TopEdge, 1, kDark);
    colourBlock(n, false);
    // Each block cell carries its question number, and the mouse handlers treat a cell without
    // data as outside every block.
    g.setData(CellRange(r + 1, c + 1, r + 6, c + 3), n);
  }
}

double QuestionList::columnWidth(int c, int d) {
  if (c == 0 || c == 20) return 6;
  const int kind = c % 4;
  // For d = 4 a text column is 176 · 4 / 15 ≈ 46.9 wide, so the list is 12 + 48 + 60 + 5 · 46.9 ≈
  // 354.7 wide before shrinking.
  return kind == 0 ? 12.0 : kind == 2 ? (180.0 - d) * d / 15.0 : 6.0;
}

double QuestionList::naturalWidth(int d) {
  double width = 0;
  for (int c = 0; c < 21; ++c) width += columnWidth(c, d);
  return width;
}

void QuestionList::colourBlock(int n, bool current) {
  CellGrid& g = *stage_.gTumSorular();
  const int r = bandOffset(n), c = columnOffset(n);
  const CellRange block(r + 1, c + 1, r + 6, c + 3);
  g.setBackground(block, current ? kCurrentQuestionColour : kNormalQuestionColour);
  g.setTextColor(block, current ? kCurrentText : QColor());
  g.setBackground(CellRange(r + 5, c + 2), current ? kCurrentAnswerCell : kAnswerCell);
}

void QuestionList::markCurrentQuestion() {
  const int n = stage_.model().currentQuestion();
  // Nothing changes for the block already drawn as current, or for a question number outside
  // 1..kQuestionsPerStage.
  if (n == marked_ || n < 1 || n > kQuestionsPerStage) return;
  if (marked_ != 0) colourBlock(marked_, false);
  colourBlock(n, true);
  marked_ = n;
}

void QuestionList::showAnswer() {
  const StageModel& model = stage_.model();
  const int n = model.currentQuestion();
  stage_.gTumSorular()->setText(CellRange(bandOffset(n) + 5, columnOffset(n) + 2),
                                QString::fromStdString(model.typedAnswer(n)));
}

void QuestionList::wireHandlers() {
  CellGrid& g = *stage_.gTumSorular();
  g.handlers.mousePressed = [this](const CellMouseEvent& e) {
    const QVariant number = stage_.gTumSorular()->data(e.cell.row, e.cell.col);
    if (number.isValid()) stage_.render(stage_.model().clickQuestion(number.toInt()));
  };
  g.handlers.mouseMoved = [this](const CellMouseEvent& e) {
    CellGrid* list = stage_.gTumSorular();
    const bool overBlock = list->data(e.cell.row, e.cell.col).isValid();
    // The pointer is set only when it crosses a block's edge.
    if (overBlock == handShown_) return;
    handShown_ = overBlock;
    list->setCursor(overBlock ? handPointer() : QCursor(Qt::ArrowCursor));
  };
  g.handlers.focusReceived = [this] { stage_.focusAnswerGrid(); };
}

}  // namespace tessarin
