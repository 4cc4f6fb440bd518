#pragma once

#include <QString>

namespace tessarin {

class StageWindow;

// gTumSorular: all ten questions as small framed blocks in two rows of five, each with its
// dividend, divisor and the answer typed so far. It draws which question the model has current
// and hands clicks on a block to the model.
class QuestionList {
 public:
  explicit QuestionList(StageWindow& stage);

  // Column widths and font (shrunk by the stage's layout factor), row heights, the questions'
  // numbers, frames and colours; once per stage.
  void setUp();
  // Draws the block drawn as current until now as not current, and the model's current
  // question's block as current.
  void markCurrentQuestion();
  // The current question's answer cell, as typed (blanks kept).
  void showAnswer();

  // Top-left cell of question n's block: band offset R and column offset C.
  static int bandOffset(int n) { return 7 * ((n - 1) / 5); }
  static int columnOffset(int n) { return 4 * ((n - 1) % 5); }

  // Width of column c before any shrinking, for a dividend of d digits: margins 6, gaps 12,
  // block edges 6, text columns (180 - d) d / 15.
  static double columnWidth(int c, int d);
  // The list's width before any shrinking: the sum of its column widths.
  static double naturalWidth(int d);

 private:
  void wireHandlers();
  void colourBlock(int n, bool current);

  StageWindow& stage_;
  int marked_ = 0;  // the question whose block is drawn as current, 0 for none
  bool handShown_ = false;
};

}  // namespace tessarin
