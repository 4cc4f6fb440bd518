// Texts a user reads that the layers without Qt compose (the journal's lines, the personal-best
// line, the choices' words, the stage code's refusals). They are written in English; once the
// program has loaded the catalogue of the user's language, `userText` hands each one to it.
// The catalogue tools find the texts by the names `userText` and `TESSARIN_USER_TEXT`, so both
// take string literals.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tessarin {

// Looks a text up in the loaded catalogue: (context, English text) -> the text to show, UTF-8.
using TextTranslator = std::string (*)(const char* context, const char* text);

// The program's translator; none (the English text) until the program installs one.
inline TextTranslator& textTranslator() {
  static TextTranslator translator = nullptr;
  return translator;
}

// The text in the user's language.
inline std::string userText(const char* context, const char* text) {
  const TextTranslator translator = textTranslator();
  return translator ? translator(context, text) : std::string(text);
}

// The pattern with %1, %2, ... replaced by the values in order, as translated patterns carry them
// (a translation may move a value within its sentence). A % not followed by a value's number stays.
inline std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    const auto index = static_cast<std::size_t>(next - '1');
    if (pattern[i] == '%' && next >= '1' && next <= '9' && index < values.size()) {
      text += *(values.begin() + index);
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

}  // namespace tessarin

// Marks a literal kept in a table for translation where it is shown, through `userText` with the
// same context (the macro gives the literal itself).
#define TESSARIN_USER_TEXT(context, text) text
