#pragma once

#include <QColor>
#include <QString>
#include <cstdint>
#include <pugixml.hpp>

namespace tessarin {

// The form-level fields of the stage screen. The stage screen is one object for the whole run:
// its window and controls go when a stage ends, these fields stay, and each stage's set-up gives
// new values to those it needs.
struct StageFields {
  bool settingUp = false;              // from the start of set-up until the first activation is over
  std::uint8_t questionType = 0;       // 0 to 8: quotient and divisor have questionType + 2 digits
  bool rightToLeft = false;            // answer digits are typed from right to left
  bool timerEnabled = false;           // the clock is shown
  std::int16_t concentrationTime = 0;  // seconds of the countdown
  std::int16_t stageTime = 0;          // the stage's time limit in seconds
  bool showRemaining = false;          // the clock shows the remaining time rather than the elapsed
  std::int16_t currentQuestion = 0;    // 1 to 10: the question shown in the answer grid
  pugi::xml_node stageElement;         // the stage element of the stage document
  std::int16_t listGridWidth = 0;      // size of the question list
  std::int16_t questionGridWidth = 0;  // size of the answer grid
  std::int16_t questionGridHeight = 0;
  QColor normalQuestionColour;
  QColor currentQuestionColour;
  float startTime = 0.0f;    // time of day the countdown, later the clock, started
  float elapsedTime = 0.0f;  // seconds since the clock started, rounded to hundredths
  QString lastClockText;     // the candidate text of the clock's last repaint

  // The dividend's digit count D, the leftmost answer column F and the rightmost L.
  int dividendDigits() const { return 2 * (questionType + 2); }
  int firstAnswerColumn() const { return questionType + 3; }
  int lastAnswerColumn() const { return dividendDigits(); }
};

}  // namespace tessarin
