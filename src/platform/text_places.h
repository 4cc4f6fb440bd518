#pragma once

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <vector>

namespace tessarin {

// Where the program's own painting put its texts: for the tests that check, in a language whose
// texts are longer, that every text stays whole within the room it was given and clear of the
// others. Off, and free, unless a test turns it on.
struct PlacedText {
  QPointer<const QWidget> widget;  // the widget painted on
  QString text;
  QRect room;    // the rectangle the text was given, in the widget's pixels
  QRect bounds;  // what the text's glyphs take, in the widget's pixels
};

class TextPlaces {
 public:
  static void setRecording(bool on);
  static bool recording();
  // Notes a line of text drawn on `widget` into `room` with the painter's `flags`, as `font`
  // measures it.
  static void note(const QWidget& widget, const QRect& room, int flags, const QFont& font, const QString& text);
  // The widget's picture was cleared, or is about to be painted whole: its texts are gone.
  static void forget(const QWidget& widget);
  // The texts on the widgets that still exist, in the order they were drawn.
  static std::vector<PlacedText> placed();
};

}  // namespace tessarin
