#pragma once

namespace tessarin {

class StageWindow;
struct CellPos;

// gSoru: the current question as a written division, and the answer cells the quotient is
// typed into, digit by digit, right to left or left to right. Every change of an answer cell is
// stored at once as the question's answer and echoed in the question list.
class AnswerGrid {
 public:
  explicit AnswerGrid(StageWindow& stage);

  // Columns, rows, rules, fonts and backgrounds; once per stage.
  void setUp();
  // Fills the grid with the current question and its stored answer and starts editing.
  void showQuestion();
  // Copies the answer cells into the question's answer and into the question list.
  void storeAnswer();
  // True when every question has an answer.
  bool allAnswered() const;
  // Makes question n current: ends the edit, unmarks the old block, marks and shows the new one.
  void switchToQuestion(int n);

 private:
  void wireHandlers();
  bool isAnswerCell(const CellPos& cell) const;
  bool keyPressed(const CellPos& cell, int key, int modifiers);
  void enterPressed();
  void colourAnswerCells();

  StageWindow& stage_;
  bool moveAfterDigit_ = false;
};

}  // namespace tessarin
