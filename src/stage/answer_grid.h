#pragma once

#include <Qt>

namespace tessarin {

class StageWindow;
struct CellPos;

// gSoru: the current question as a written division, and the answer cells the quotient is
// typed into. It draws the stage model's question, cells and cursor, and hands the keys typed
// into it to the model.
class AnswerGrid {
 public:
  explicit AnswerGrid(StageWindow& stage);

  // Columns and font (shrunk by the stage's layout factor), rows, rules and backgrounds; once
  // per stage.
  void setUp();
  // Ends the edit, fills the division with the current question and shows its answer cells.
  void showQuestion();
  // Shows the answer cells and the cursor as the model has them, and goes on editing.
  void showAnswer();

  // Before any shrinking: the digit columns are 34 pixels wide, the two edge columns 6.
  static constexpr int kDigitWidth = 34;
  static constexpr int kEdgeWidth = 6;
  // Width of all d + 2 columns before any shrinking (the frame not included).
  static int naturalCellsWidth(int d) { return kDigitWidth * d + 2 * kEdgeWidth; }

 private:
  void wireHandlers();
  bool isAnswerCell(const CellPos& cell) const;
  bool keyPressed(int key, Qt::KeyboardModifiers modifiers);
  void colourAnswerCells();

  StageWindow& stage_;
};

}  // namespace tessarin
