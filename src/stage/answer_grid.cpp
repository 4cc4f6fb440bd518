/*
 * Draws the current question as a written division and passes answer input to the stage model.
 * setUp lays the grid out once per stage, and showQuestion writes the dividend and divisor before
 * calling showAnswer, which redraws the answer cells and the cursor from the model. Typed
 * characters and mapped keys go to the model, and its result goes to the stage's render. The
 * handlers let the current cell move only where the model allows, and they allow editing only in
 * answer cells.
 */
#include "stage/answer_grid.h"

#include <cmath>
#include <optional>

#include "design/colours.h"
#include "drill/stage_model.h"
#include "engine/stage_document.h"
#include "platform/cell_grid.h"
#include "platform/fonts.h"
#include "stage/stage_window.h"

namespace tessarin {

namespace {
const QColor kGridColour(colours::list);
const QColor kAnswerColour(colours::screen);
const QColor kCurrentAnswerColour(colours::chrome);
// Rows 1, 4 and 7 hold the dividend, divisor and answer at 34 pixels high; every other row is a
// 6-pixel spacer.
constexpr int kDividendRow = 1;
constexpr int kDivisorRow = 4;
constexpr int kAnswerRow = 7;
}  // namespace

AnswerGrid::AnswerGrid(StageWindow& stage) : stage_(stage) { wireHandlers(); }

void AnswerGrid::setUp() {
  CellGrid& g = *stage_.gSoru();
  const int d = stage_.model().dividendDigits();
  g.setColumnCount(d + 2);
  g.setRowCount(9);
  // Shrunk columns stay whole pixels, so every digit column is as wide as the markers' pitch.
  const double scale = stage_.layoutScale();
  // With a scale of 0.9, a digit column is floor(30.6) = 30 pixels and an edge column is
  // floor(5.4) = 5.
  const double digitWidth = std::floor(kDigitWidth * scale);
  const double edgeWidth = std::floor(kEdgeWidth * scale);
  for (int c = 0; c < d + 2; ++c) {
    g.setColumnAlignment(c, Qt::AlignHCenter);
    g.setColumnWidth(c, c == 0 || c == d + 1 ? edgeWidth : digitWidth);
  }
  for (int r = 0; r < 9; ++r) g.setRowHeight(r, 34);
  for (int r : {0, 2, 3, 5, 6, 8}) g.setRowHeight(r, 6);
  g.setFont(makeFont(Face::Tahoma, 22 * scale, true));
  g.setDefaultTextColor(Qt::black);
  g.setDefaultBackground(kGridColour);
  g.setOutsideColor(kGridColour);
  g.setFrame(1, Qt::black);
  g.setEditable(true);
  // A 1-pixel rule sits between the dividend and the divisor; the boundary between rows 5 and 6
  // gets a 2-pixel rule from both sides. These rules span the digit columns only.
  g.setBorder(CellRange(3, 1, 3, d), CellGrid::TopEdge, 1, Qt::black);
  g.setBorder(CellRange(5, 1, 5, d), CellGrid::BottomEdge, 2, Qt::black);
  g.setBorder(CellRange(6, 1, 6, d), CellGrid::TopEdge, 2, Qt::black);
  g.setBackground(CellRange(8, 1, 8, d), kAnswerColour);
  const AnswerCells& cells = stage_.model().cells();
  // On row 7 only the model's answer columns get the answer colour, while row 8 beneath it spans
  // every digit column.
  g.setBackground(CellRange(kAnswerRow, cells.firstColumn(), kAnswerRow, cells.lastColumn()), kAnswerColour);
}

bool AnswerGrid::isAnswerCell(const CellPos& cell) const {
  return cell.row == kAnswerRow && stage_.model().cells().isAnswerColumn(cell.col);
}

void AnswerGrid::wireHandlers() {
  CellGrid& g = *stage_.gSoru();
  // The cursor moves only where the model puts it: a click on an answer cell asks the model.
  g.handlers.beforeCurrentChange = [this](CellPos, CellPos to) {
    // A move onto the cell already under the model's cursor is allowed without asking the model.
    if (to.row == kAnswerRow && to.col == stage_.model().cells().cursor()) return true;
    if (to.row == kAnswerRow && stage_.model().clickAnswerColumn(to.col)) return true;
    // A refused move leaves the current cell where it is and restarts editing there.
    stage_.gSoru()->startEdit();
    return false;
  };
  g.handlers.currentChanged = [this](CellPos, CellPos) {
    colourAnswerCells();
    stage_.gSoru()->startEdit();
  };
  g.handlers.beforeEdit = [this](CellPos cell) { return isAnswerCell(cell); };
  g.handlers.focusReceived = [this] { stage_.gSoru()->startEdit(); };
  // Every typed character goes to the model, which keeps digits and drops the rest; the cells
  // are then drawn from the model, never typed into directly.
  g.handlers.characterTyped = [this](CellPos, QChar& ch) {
    // Characters outside ASCII reach the model as '\0'; ch is cleared before the model's result is
    // rendered.
    const char typed = ch.unicode() < 128 ? static_cast<char>(ch.unicode()) : '\0';
    ch = QChar();
    stage_.render(stage_.model().typeCharacter(typed, stage_.now()));
  };
  g.handlers.keyPressed = [this](CellPos, int key, Qt::KeyboardModifiers modifiers) {
    return keyPressed(key, modifiers);
  };
}

void AnswerGrid::colourAnswerCells() {
  const AnswerCells& cells = stage_.model().cells();
  // While the cursor is not lit, the colours are left as they were.
  if (!cells.cursorLit()) return;
  CellGrid& g = *stage_.gSoru();
  g.setBackground(CellRange(kAnswerRow, cells.firstColumn(), kAnswerRow, cells.lastColumn()), kAnswerColour);
  g.setBackground(CellRange(kAnswerRow, cells.cursor()), kCurrentAnswerColour);
}

bool AnswerGrid::keyPressed(int key, Qt::KeyboardModifiers modifiers) {
  const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
  std::optional<StageKey> stageKey;
  if (keypad && key == Qt::Key_Asterisk) stageKey = StageKey::KeypadStar;
  if (keypad && key == Qt::Key_Plus) stageKey = StageKey::KeypadPlus;
  if (keypad && key == Qt::Key_Minus) stageKey = StageKey::KeypadMinus;
  if (key == Qt::Key_Left) stageKey = StageKey::Left;
  if (key == Qt::Key_Right) stageKey = StageKey::Right;
  if (key == Qt::Key_Backspace) stageKey = StageKey::Backspace;
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    stage_.gSoru()->endEdit();
    stageKey = StageKey::Enter;
  }
  // Keys not mapped above, including keypad keys without the keypad modifier, are not passed to
  // the model and return false.
  if (!stageKey) return false;
  stage_.render(stage_.model().press(*stageKey, stage_.now()));
  return true;
}

void AnswerGrid::showQuestion() {
  CellGrid& g = *stage_.gSoru();
  g.endEdit();
  const StageModel& model = stage_.model();
  const AnswerCells& cells = model.cells();
  const int d = model.dividendDigits();
  const pugi::xml_node q = questionElement(model.stageElement(), model.currentQuestion());
  const std::string dividend = attributeText(q, kDividendAttribute);
  const std::string divisor = attributeText(q, kDivisorAttribute);
  // This gives digit k (1-based) of number, or an empty string past its end. For "4725" with d =
  // 6, columns 1 to 4 show 4, 7, 2 and 5, and columns 5 and 6 stay blank.
  const auto digit = [](const std::string& number, int k) {
    return k <= static_cast<int>(number.size()) ? QString(QLatin1Char(number[static_cast<std::size_t>(k - 1)]))
                                                : QString();
  };
  for (int k = 1; k <= d; ++k) g.setText(CellRange(kDividendRow, k), digit(dividend, k));
  // The divisor fills the answer columns from the first one. With answer columns 3..4 and divisor
  // "18", column 3 shows 1 and column 4 shows 8.
  for (int k = 1; k <= cells.lastColumn() - cells.firstColumn() + 1; ++k)
    g.setText(CellRange(kDivisorRow, cells.firstColumn() - 1 + k), digit(divisor, k));
  // The whole answer row is blanked first, so no digit of the last question stays outside the
  // answer columns that showAnswer refills.
  g.setText(CellRange(kAnswerRow, 1, kAnswerRow, d), QString());
  showAnswer();
  stage_.focusAnswerGrid();
}

void AnswerGrid::showAnswer() {
  CellGrid& g = *stage_.gSoru();
  const AnswerCells& cells = stage_.model().cells();
  for (int col = cells.firstColumn(); col <= cells.lastColumn(); ++col) {
    const char ch = cells.at(col);
    g.setText(CellRange(kAnswerRow, col), ch == ' ' ? QString() : QString(QLatin1Char(ch)));
  }
  g.setCurrentCell(kAnswerRow, cells.cursor());
  colourAnswerCells();
  g.startEdit();
}

}  // namespace tessarin
