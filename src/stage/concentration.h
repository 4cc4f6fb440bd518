#pragma once

#include <QString>

#include "stage/shadowed_text_picture.h"

namespace tessarin {

class StageWindow;

// The concentration countdown on screen: the model's countdown number, large over the stage; at
// zero it hands over to the stage clock and the answer entry.
//
// The model is asked every 10 ms from the moment the number can change next (`quietUntil`) until
// it has; before that moment the timer sleeps, so a number costs a few ticks, not a hundred. The
// area changes only when the number does: the digits are drawn once per number into a picture of
// their box, and only the old and the new box are copied and shown again. What the area shows is
// at every tick the same as a full repaint.
class Concentration {
 public:
  explicit Concentration(StageWindow& stage);

  // Paints the full time, places "CANCEL" and starts the tick.
  void startConcentration();
  // One tick of the countdown (the timer's handler).
  void tick();

  // The number painted last.
  const QString& shownText() const { return shown_; }

 private:
  void paintNumber(const QString& text);
  // Starts the timer for the next tick: at the moment the number can next change, or in 10 ms
  // when that moment is as near.
  void scheduleTick();

  StageWindow& stage_;
  QString shown_;
  ShadowedTextPicture digits_;
};

}  // namespace tessarin
