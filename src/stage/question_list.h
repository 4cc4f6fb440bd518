#pragma once

#include <QString>

namespace tessarin {

class StageWindow;

// gTumSorular: all ten questions as small framed blocks in two rows of five, each with its
// dividend, divisor and the answer typed so far. A click on a block makes that question current.
class QuestionList {
 public:
  explicit QuestionList(StageWindow& stage);

  // Column widths, row heights, the questions' numbers, frames and colours; once per stage.
  void setUp();
  // Draws the current question's block as not current (unmark) or as current (mark); marking
  // also shows the question in the answer grid.
  void markCurrentQuestion(bool unmark);
  // The answer cell of question n, as typed (blanks kept).
  void setAnswerText(int n, const QString& typed);

  // Top-left cell of question n's block: band offset R and column offset C.
  static int bandOffset(int n) { return 7 * ((n - 1) / 5); }
  static int columnOffset(int n) { return 4 * ((n - 1) % 5); }

 private:
  void wireHandlers();
  void colourBlock(int n, bool current);

  StageWindow& stage_;
  bool handShown_ = false;
};

}  // namespace tessarin
