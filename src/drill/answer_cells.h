#pragma once

#include <string>
#include <string_view>

namespace tessarin {

// The answer cells of the question being shown and the cursor among them. For question type t
// there are t + 2 cells, numbered by their columns in the written division: from F = t + 3 to
// L = 2 (t + 2), under the dividend's last digits. Digits are typed right to left or left to
// right; an empty cell holds a blank.
class AnswerCells {
 public:
  // Empty cells for question type t, the cursor on no cell, not yet lit.
  void reset(int questionType, bool rightToLeft);

  int firstColumn() const { return first_; }
  int lastColumn() const { return last_; }
  bool isAnswerColumn(int column) const { return column >= first_ && column <= last_; }
  bool rightToLeft() const { return rightToLeft_; }

  // One character per cell from F to L, a blank for an empty cell: the answer as typed.
  const std::string& typed() const { return cells_; }
  // The answer as stored: the typed text without leading and trailing blanks.
  std::string trimmed() const;
  // The character in a column, a blank for an empty cell or a column outside the cells.
  char at(int column) const;

  // The column of the cursor (0 before the first question is shown).
  int cursor() const { return cursor_; }
  // Whether the cursor's cell is drawn lit: from the first move of the cursor after the stage's
  // first question was shown.
  bool cursorLit() const { return lit_; }

  // Shows a stored answer: right to left it ends in the last cell, left to right it begins in
  // the first; a blank leaves its cell empty. The cursor goes to the first empty cell after the
  // typed digits in the entry direction, or to the first cell of the entry (L or F) when every
  // cell is used. `quietly` moves the cursor without lighting it (the stage's first question).
  void load(std::string_view stored, bool quietly);

  // A digit replaces the cursor's cell; the cursor moves one cell on in the entry direction
  // unless it is on the entry's last cell (F right to left, L left to right).
  void typeDigit(char digit);
  // Backspace empties the cursor's cell; the cursor stays.
  void erase();
  // Left and Right: to the neighbouring cell, never beyond F or L. False when it cannot move.
  bool moveLeft() { return moveTo(cursor_ - 1); }
  bool moveRight() { return moveTo(cursor_ + 1); }
  // Puts the cursor on a column; refused (false) outside the answer cells.
  bool moveTo(int column);

 private:
  void place(int column, bool quietly);
  std::size_t index(int column) const { return static_cast<std::size_t>(column - first_); }

  int first_ = 0;
  int last_ = -1;
  bool rightToLeft_ = false;
  std::string cells_;
  int cursor_ = 0;
  bool lit_ = false;
};

}  // namespace tessarin
