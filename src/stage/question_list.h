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

  // Column widths, row heights, the questions' numbers, frames and colours; once per stage.
  void setUp();
  // Draws the block drawn as current until now as not current, and the model's current
  // question's block as current.
  void markCurrentQuestion();
  // The current question's answer cell, as typed (blanks kept).
  void showAnswer();

  // Top-left cell of question n's block: band offset R and column offset C.
  static int bandOffset(int n) { return 7 * ((n - 1) / 5); }
  static int columnOffset(int n) { return 4 * ((n - 1) % 5); }

 private:
  void wireHandlers();
  void colourBlock(int n, bool current);

  StageWindow& stage_;
  int marked_ = 0;  // the question whose block is drawn as current, 0 for none
  bool handShown_ = false;
};

}  // namespace tessarin
