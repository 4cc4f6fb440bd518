/*
 * Records the text each paint drew, with its measured glyph bounds, but only while recording is
 * on. The list lives in a function-local static. Each entry holds its widget through a QPointer,
 * so entries whose widget was destroyed drop out whenever forget or placed runs.
 */
#include "platform/text_places.h"

#include <QFontMetrics>

namespace tessarin {

namespace {
bool& recordingFlag() {
  static bool on = false;
  return on;
}
std::vector<PlacedText>& texts() {
  static std::vector<PlacedText> texts;
  return texts;
}
}  // namespace

void TextPlaces::setRecording(bool on) {
  recordingFlag() = on;
  // Switching either way empties the list, so each recording starts fresh.
  texts().clear();
}

bool TextPlaces::recording() { return recordingFlag(); }

void TextPlaces::note(const QWidget& widget, const QRect& room, int flags, const QFont& font, const QString& text) {
  if (!recordingFlag() || text.isEmpty()) return;
  const QRect bounds = QFontMetrics(font).boundingRect(room, flags, text);
  texts().push_back({&widget, text, room, bounds});
}

void TextPlaces::forget(const QWidget& widget) {
  if (!recordingFlag()) return;
  std::erase_if(texts(), [&](const PlacedText& t) { return t.widget == &widget || t.widget.isNull(); });
}

std::vector<PlacedText> TextPlaces::placed() {
  std::erase_if(texts(), [](const PlacedText& t) { return t.widget.isNull(); });
  return texts();
}

}  // namespace tessarin
