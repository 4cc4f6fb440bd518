#include "stage/answer_grid.h"

#include <algorithm>

#include "engine/stage_document.h"
#include "platform/cell_grid.h"
#include "platform/fonts.h"
#include "skin/colours.h"
#include "stage/column_markers.h"
#include "stage/question_list.h"
#include "stage/stage_ending.h"
#include "stage/stage_window.h"

namespace tessarin {

namespace {
const QColor kGridColour(colours::list);
const QColor kAnswerColour(colours::screen);
const QColor kCurrentAnswerColour(colours::chrome);
constexpr int kDividendRow = 1;
constexpr int kDivisorRow = 4;
constexpr int kAnswerRow = 7;
}  // namespace

AnswerGrid::AnswerGrid(StageWindow& stage) : stage_(stage) { wireHandlers(); }

void AnswerGrid::setUp() {
  CellGrid& g = *stage_.gSoru();
  const int d = stage_.fields().dividendDigits();
  g.setColumnCount(d + 2);
  g.setRowCount(9);
  for (int c = 0; c < d + 2; ++c) {
    g.setColumnAlignment(c, Qt::AlignHCenter);
    g.setColumnWidth(c, 34);
  }
  for (int r = 0; r < 9; ++r) g.setRowHeight(r, 34);
  g.setColumnWidth(0, 6);
  g.setColumnWidth(d + 1, 6);
  for (int r : {0, 2, 3, 5, 6, 8}) g.setRowHeight(r, 6);
  g.setFont(makeFont(Face::Tahoma, 22, true));
  g.setDefaultTextColor(Qt::black);
  g.setDefaultBackground(kGridColour);
  g.setOutsideColor(kGridColour);
  g.setFrame(1, Qt::black);
  g.setEditable(true);
  g.setBorder(CellRange(3, 1, 3, d), CellGrid::TopEdge, 1, Qt::black);
  g.setBorder(CellRange(5, 1, 5, d), CellGrid::BottomEdge, 2, Qt::black);
  g.setBorder(CellRange(6, 1, 6, d), CellGrid::TopEdge, 2, Qt::black);
  g.setBackground(CellRange(8, 1, 8, d), kAnswerColour);
  const StageFields& f = stage_.fields();
  g.setBackground(CellRange(kAnswerRow, f.firstAnswerColumn(), kAnswerRow, f.lastAnswerColumn()), kAnswerColour);
}

bool AnswerGrid::isAnswerCell(const CellPos& cell) const {
  const StageFields& f = stage_.fields();
  return cell.row == kAnswerRow && cell.col >= f.firstAnswerColumn() && cell.col <= f.lastAnswerColumn();
}

void AnswerGrid::wireHandlers() {
  CellGrid& g = *stage_.gSoru();
  g.handlers.beforeCurrentChange = [this](CellPos, CellPos to) {
    if (stage_.fields().settingUp) return true;
    if (!isAnswerCell(to)) {
      stage_.gSoru()->startEdit();
      return false;
    }
    return true;
  };
  g.handlers.currentChanged = [this](CellPos, CellPos to) {
    if (stage_.fields().settingUp) return;
    if (to.col >= stage_.fields().firstAnswerColumn()) {
      colourAnswerCells();
      stage_.gSoru()->startEdit();
    }
  };
  g.handlers.beforeEdit = [this](CellPos cell) { return isAnswerCell(cell); };
  g.handlers.focusReceived = [this] { stage_.gSoru()->startEdit(); };
  g.handlers.characterTyped = [this](CellPos, QChar& ch) {
    if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) {
      moveAfterDigit_ = true;
    } else if (ch != QChar(8) && ch != QChar(10) && ch != QChar(13)) {
      ch = QChar();  // anything else is discarded
    }
  };
  g.handlers.textEdited = [this](CellPos cell) {
    storeAnswer();
    if (!moveAfterDigit_) return;
    moveAfterDigit_ = false;
    // The digit has landed; the cursor moves on one answer cell in the entry direction.
    const StageFields& f = stage_.fields();
    if (f.rightToLeft && cell.col != f.firstAnswerColumn()) stage_.gSoru()->setCurrentCell(kAnswerRow, cell.col - 1);
    if (!f.rightToLeft && cell.col != f.lastAnswerColumn()) stage_.gSoru()->setCurrentCell(kAnswerRow, cell.col + 1);
  };
  g.handlers.keyPressed = [this](CellPos cell, int key, Qt::KeyboardModifiers modifiers) {
    return keyPressed(cell, key, int(modifiers));
  };
}

void AnswerGrid::colourAnswerCells() {
  CellGrid& g = *stage_.gSoru();
  const StageFields& f = stage_.fields();
  g.setBackground(CellRange(kAnswerRow, f.firstAnswerColumn(), kAnswerRow, f.lastAnswerColumn()), kAnswerColour);
  const CellPos current = g.currentCell();
  g.setBackground(CellRange(current.row, current.col), kCurrentAnswerColour);
}

bool AnswerGrid::keyPressed(const CellPos& cell, int key, int modifiers) {
  StageFields& f = stage_.fields();
  const bool keypad = (modifiers & Qt::KeypadModifier) != 0;
  CellGrid& g = *stage_.gSoru();
  if (keypad && key == Qt::Key_Asterisk) {
    stage_.markers().toggleMarker(-1);
    return true;
  }
  if (keypad && key == Qt::Key_Plus) {
    if (f.currentQuestion < 10) switchToQuestion(f.currentQuestion + 1);
    return true;
  }
  if (keypad && key == Qt::Key_Minus) {
    if (f.currentQuestion > 1) switchToQuestion(f.currentQuestion - 1);
    return true;
  }
  if (key == Qt::Key_Left || key == Qt::Key_Right) {
    // Always to the neighbouring answer cell, never beyond the first or last one.
    const int step = key == Qt::Key_Left ? -1 : 1;
    const int to = cell.col + step;
    if (to >= f.firstAnswerColumn() && to <= f.lastAnswerColumn()) g.setCurrentCell(kAnswerRow, to);
    return true;
  }
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    enterPressed();
    return true;
  }
  return false;
}

void AnswerGrid::enterPressed() {
  StageFields& f = stage_.fields();
  stage_.gSoru()->endEdit();
  if (allAnswered()) {
    stage_.ending().confirmFinish();
    return;
  }
  stage_.questionList().markCurrentQuestion(true);
  f.currentQuestion = f.currentQuestion == 10 ? 1 : f.currentQuestion + 1;
  stage_.questionList().markCurrentQuestion(false);
}

void AnswerGrid::showQuestion() {
  CellGrid& g = *stage_.gSoru();
  const StageFields& f = stage_.fields();
  const int d = f.dividendDigits();
  const int first = f.firstAnswerColumn();
  const int last = f.lastAnswerColumn();
  const pugi::xml_node q = questionElement(f.stageElement, f.currentQuestion);
  const std::string dividend = attributeText(q, kDividendAttribute);
  const std::string divisor = attributeText(q, kDivisorAttribute);
  for (int k = 1; k <= d; ++k)
    g.setText(CellRange(kDividendRow, k),
              k <= int(dividend.size()) ? QString(QLatin1Char(dividend[k - 1])) : QString());
  for (int k = 1; k <= last - first + 1; ++k)
    g.setText(CellRange(kDivisorRow, first - 1 + k),
              k <= int(divisor.size()) ? QString(QLatin1Char(divisor[k - 1])) : QString());

  const std::string answer = attributeText(q, kAnswerAttribute);
  const int n = static_cast<int>(answer.size());
  g.setText(CellRange(kAnswerRow, 1, kAnswerRow, d), QString());
  for (int k = 1; k <= n; ++k) {
    const int col = f.rightToLeft ? last - (n - k) : first + k - 1;
    const char ch = answer[static_cast<std::size_t>(k - 1)];
    if (ch != ' ' && col >= first && col <= last) g.setText(CellRange(kAnswerRow, col), QString(QLatin1Char(ch)));
  }
  const int cells = last - first + 1;
  const int start = f.rightToLeft ? (n == cells ? last : last - n) : (n == cells ? first : first + n);
  g.setCurrentCell(kAnswerRow, std::clamp(start, first, last));

  stage_.markers().clear();
  g.startEdit();
  stage_.focusAnswerGrid();
}

void AnswerGrid::storeAnswer() {
  const CellGrid& g = *stage_.gSoru();
  const StageFields& f = stage_.fields();
  QString typed;
  for (int col = f.firstAnswerColumn(); col <= f.lastAnswerColumn(); ++col) {
    const QString cell = g.text(kAnswerRow, col);
    typed += cell.isEmpty() ? QStringLiteral(" ") : cell.left(1);
  }
  const pugi::xml_node q = questionElement(f.stageElement, f.currentQuestion);
  setAttributeText(q, kAnswerAttribute, typed.trimmed().toStdString());
  stage_.questionList().setAnswerText(f.currentQuestion, typed);
}

bool AnswerGrid::allAnswered() const {
  for (int n = 1; n <= 10; ++n)
    if (attributeText(questionElement(stage_.fields().stageElement, n), kAnswerAttribute).empty()) return false;
  return true;
}

void AnswerGrid::switchToQuestion(int n) {
  stage_.gSoru()->endEdit();
  stage_.questionList().markCurrentQuestion(true);
  stage_.fields().currentQuestion = static_cast<std::int16_t>(n);
  stage_.questionList().markCurrentQuestion(false);
}

}  // namespace tessarin
