/*
 * Holds one character per answer cell and the cursor's column for the current question. reset
 * sizes the cells from the question type, load fills them from a stored answer, and typing and
 * moves go through place, which lights the cursor on any real move that is not quiet. A column
 * maps to its string position by subtracting the first column.
 */
#include "drill/answer_cells.h"

#include <algorithm>

#include "facts/drill_facts.h"

namespace tessarin {

void AnswerCells::reset(int questionType, bool rightToLeft) {
  // The cells stand under the dividend's last digits, one per digit of the quotient.
  last_ = dividendDigits(questionType);
  // Example: type 1 gives L = 6 and F = 6 - 3 + 1 = 4, three cells, as the header's F = t + 3 and
  // L = 2 (t + 2) give.
  first_ = last_ - quotientDigits(questionType) + 1;
  rightToLeft_ = rightToLeft;
  const int count = last_ - first_ + 1;
  cells_.assign(static_cast<std::size_t>(count), ' ');
  cursor_ = 0;
  lit_ = false;
}

std::string AnswerCells::trimmed() const {
  const auto begin = cells_.find_first_not_of(' ');
  if (begin == std::string::npos) return {};
  return cells_.substr(begin, cells_.find_last_not_of(' ') - begin + 1);
}

char AnswerCells::at(int column) const { return isAnswerColumn(column) ? cells_[index(column)] : ' '; }

void AnswerCells::place(int column, bool quietly) {
  if (column == cursor_) return;
  cursor_ = column;
  if (!quietly) lit_ = true;
}

void AnswerCells::load(std::string_view stored, bool quietly) {
  std::fill(cells_.begin(), cells_.end(), ' ');
  const int n = static_cast<int>(stored.size());
  for (int k = 1; k <= n; ++k) {
    // Right to left into cells 4..6, "12" lands in columns 5 and 6 and the cursor starts at 6 - 2
    // = 4; left to right it fills 4 and 5 and the cursor starts at 6. Characters beyond the cells
    // are dropped, and the clamp keeps the cursor inside.
    const int column = rightToLeft_ ? last_ - (n - k) : first_ + k - 1;
    if (isAnswerColumn(column)) cells_[index(column)] = stored[static_cast<std::size_t>(k - 1)];
  }
  const int count = last_ - first_ + 1;
  const int start = rightToLeft_ ? (n == count ? last_ : last_ - n) : (n == count ? first_ : first_ + n);
  place(std::clamp(start, first_, last_), quietly);
}

void AnswerCells::typeDigit(char digit) {
  if (!isAnswerColumn(cursor_)) return;
  cells_[index(cursor_)] = digit;
  if (rightToLeft_ && cursor_ != first_) place(cursor_ - 1, false);
  if (!rightToLeft_ && cursor_ != last_) place(cursor_ + 1, false);
}

void AnswerCells::erase() {
  if (isAnswerColumn(cursor_)) cells_[index(cursor_)] = ' ';
}

bool AnswerCells::moveTo(int column) {
  if (!isAnswerColumn(column)) return false;
  place(column, false);
  return true;
}

}  // namespace tessarin
