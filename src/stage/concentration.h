#pragma once

#include <QString>

namespace tessarin {

class StageWindow;

// The concentration countdown on screen: the model's countdown number, large over the stage,
// repainted on every 10 ms tick; at zero it hands over to the stage clock and the answer entry.
class Concentration {
 public:
  explicit Concentration(StageWindow& stage);

  // Paints the full time, places "CANCEL" and starts the 10 ms tick.
  void startConcentration();
  // One tick of the countdown (the timer's handler).
  void tick();

  // The number painted last.
  const QString& shownText() const { return shown_; }

 private:
  void paintNumber(const QString& text);

  StageWindow& stage_;
  QString shown_;
};

}  // namespace tessarin
