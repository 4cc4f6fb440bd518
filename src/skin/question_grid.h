#pragma once

#include <QString>
#include <QVariant>
#include <span>
#include <string>

#include "platform/cell_grid_geometry.h"

namespace tessarin {

class CellGrid;

// One question of a stage as the question grid shows it: the texts as stored and whether the
// answer is right.
struct QuestionRow {
  std::string dividend;  // sayi_1
  std::string divisor;   // sayi_2
  std::string quotient;  // dogrucevap, the correct quotient
  std::string answer;    // cevap, the user's answer; empty when none was given
  bool right = false;    // the answer is the correct quotient: a check mark stands in for it
};

// Fills the 21 x 21 question grid that the results and the history screens show with the ten
// questions of a stage: five blocks a row, each with the dividend, the divisor, the correct
// quotient and the user's answer (a check mark for a right one), framed by dark and light lines.
// A window at least kStartWindowWidth wide gets 194-pixel text columns, a narrower one 168-pixel
// columns and a smaller font, and there the columns and fonts shrink further (resultsFit) so that
// the grid stands whole in the window.
void fillQuestionGrid(CellGrid& grid, std::span<const QuestionRow> questions, int windowWidth);

// Where question n (1 to 10) stands in the grid, five blocks a row: it fills rows
// questionBlockRow(n) + 1 to + 9 (dividend, divisor, quotient and answer on the even ones, row + 9 left
// for a screen's own line) and columns questionBlockColumn(n) + 1 to + 3 (the texts in + 2).
int questionBlockRow(int n);
int questionBlockColumn(int n);

// What a screen reader hears for a question's block: "Question 3: 12345678 ÷ 1234 = 10004,
// answer 10004", the answer being "correct" where the check mark stands and "none" when blank.
QString questionGridItemName(const CellGrid& grid, const CellRange& block, const QVariant& data);

// A stored number shown as a whole number: a digit string without its leading zeros ("0" when
// nothing else is left); any other text unchanged.
QString wholeNumberText(const std::string& text);

}  // namespace tessarin
