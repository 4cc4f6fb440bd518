#pragma once

class QMouseEvent;
class QWidget;

namespace tessarin {

// A click is a press and a release of the left mouse button, both on the widget. Fed with a
// widget's presses and releases, this says which release makes one. Other buttons neither make
// nor break a click; a left release ends the click under way wherever it lies.
class LeftClick {
 public:
  // A press on the widget; the left button's starts a click.
  void press(const QMouseEvent& event);
  // A release, in the widget's own coordinates: true when the left button is released inside
  // `widget` after it was pressed on it.
  bool release(const QMouseEvent& event, const QWidget& widget);

 private:
  bool pressed_ = false;
};

}  // namespace tessarin
