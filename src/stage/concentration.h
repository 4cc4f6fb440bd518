#pragma once

#include <QString>

namespace tessarin {

class StageWindow;

// The concentration countdown: a large two-digit number over the stage that counts the chosen
// time down to "00", then hands over to the stage clock and to the answer entry.
class Concentration {
 public:
  explicit Concentration(StageWindow& stage);

  // Paints the full time, places "CANCEL" and starts the 10 ms tick.
  void startConcentration();
  // One tick of the countdown (the timer's handler).
  void tick();

  // The number painted last.
  const QString& shownText() const { return shown_; }

  // The rightmost two characters of "0" followed by the number: 3 gives "03", 60 gives "60".
  static QString countdownText(int seconds);

 private:
  void paintNumber(const QString& text);

  StageWindow& stage_;
  QString shown_;
};

}  // namespace tessarin
