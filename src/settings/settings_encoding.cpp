/*
 * Brings a settings document to ISO-8859-9 in two passes. A dry pass checks that every name and
 * value converts; only if all do does a second pass rewrite them, so a failure never leaves the
 * document half converted. Each string is decoded as strict UTF-8. Characters the encoding holds
 * become single bytes, the others become decimal character references where XML allows one, and
 * all-ASCII strings stay untouched.
 */
#include "settings/settings_encoding.h"

#include "settings/settings_tree.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace tessarin {
namespace {

using namespace std::string_view_literals;

// ISO-8859-9 is ISO-8859-1 with six Icelandic letters replaced by Turkish ones.
struct TurkishLetter {
  char32_t codePoint;
  unsigned char byte;
};
constexpr std::array<TurkishLetter, 6> turkishLetters = {
    {{0x011E, 0xD0}, {0x0130, 0xDD}, {0x015E, 0xDE}, {0x011F, 0xF0}, {0x0131, 0xFD}, {0x015F, 0xFE}}};

// A Unicode code point equal to one of the table's bytes has no byte of its own, since that byte
// now stands for a Turkish letter. Other code points below 0x100 keep their value, so U+00E9
// becomes byte 0xE9.
std::optional<unsigned char> usualEncodingByte(char32_t codePoint) {
  for (const TurkishLetter& letter : turkishLetters) {
    if (letter.codePoint == codePoint) {
      return letter.byte;
    }
    if (letter.byte == codePoint) {
      return std::nullopt;  // the Icelandic letter whose place the Turkish one took
    }
  }
  if (codePoint < 0x100) {
    return static_cast<unsigned char>(codePoint);
  }
  return std::nullopt;
}

// Takes the next character off strict UTF-8 text; nothing for an invalid sequence.
std::optional<char32_t> takeCodePoint(std::string_view& text) {
  // Callers must pass non-empty text. The view advances only on success.
  const auto lead = static_cast<unsigned char>(text.front());
  std::size_t length = 1;
  char32_t value = lead;
  char32_t smallest = 0;
  if (lead >= 0xF0 && lead < 0xF8) {
    length = 4;
    value = lead & 0x07U;
    smallest = 0x10000;
  } else if (lead >= 0xE0 && lead < 0xF0) {
    length = 3;
    value = lead & 0x0FU;
    smallest = 0x800;
  } else if (lead >= 0xC0 && lead < 0xE0) {
    length = 2;
    value = lead & 0x1FU;
    smallest = 0x80;
  } else if (lead >= 0x80) {
    return std::nullopt;
  }
  if (text.size() < length) {
    return std::nullopt;
  }
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0U) != 0x80U) {
      return std::nullopt;
    }
    // Example: E2 82 AC gives 0x2, then 0x82, then 0x20AC, which is 8364.
    value = (value << 6U) | (next & 0x3FU);
  }
  // This rejects overlong forms (C0 80 decodes to 0, below 0x80), values past U+10FFFF and
  // surrogates.
  if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return std::nullopt;
  }
  text.remove_prefix(length);
  return value;
}

enum class Place { referencesAllowed, literalOnly };

// The text in the usual encoding, or nothing when it cannot stand there with its meaning.
std::optional<std::string> inUsualEncoding(std::string_view text, Place place) {
  std::string result;
  result.reserve(text.size());
  while (!text.empty()) {
    const std::optional<char32_t> codePoint = takeCodePoint(text);
    if (!codePoint) {
      return std::nullopt;
    }
    if (const std::optional<unsigned char> byte = usualEncodingByte(*codePoint)) {
      result.push_back(static_cast<char>(*byte));
    } else if (place == Place::referencesAllowed) {
      result += "&#" + std::to_string(static_cast<std::uint32_t>(*codePoint)) + ";";
    } else {
      return std::nullopt;
    }
  }
  return result;
}

// Converts one name or value; with apply false it only tells whether it could.
template <typename Setter>
bool convertText(const char* text, Place place, bool apply, const Setter& set) {
  const std::string_view view(text);
  // ASCII bytes are the same in both encodings, so nothing is set.
  if (std::all_of(view.begin(), view.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    return true;
  }
  const std::optional<std::string> converted = inUsualEncoding(view, place);
  if (converted && apply) {
    set(converted->c_str());
  }
  return converted.has_value();
}

// Converts every name and value of the document; with apply false it only tells whether it could.
bool convertDocument(pugi::xml_document& settingsDoc, bool apply) {
  for (pugi::xml_node node = settingsDoc.first_child(); node; node = nextInDocumentOrder(node)) {
    const bool isText = node.type() == pugi::node_pcdata;
    // Only character data may take a reference. Other node values (comments, CDATA, processing
    // instructions) and all names must stay literal.
    const Place valuePlace = isText ? Place::referencesAllowed : Place::literalOnly;
    if (!convertText(node.name(), Place::literalOnly, apply, [&](const char* s) { node.set_name(s); }) ||
        !convertText(node.value(), valuePlace, apply, [&](const char* s) { node.set_value(s); })) {
      return false;
    }
    // The declaration's pseudo-attributes allow no references.
    const Place attributePlace = node.type() == pugi::node_declaration ? Place::literalOnly : Place::referencesAllowed;
    for (pugi::xml_attribute attribute : node.attributes()) {
      if (!convertText(attribute.name(), Place::literalOnly, apply, [&](const char* s) { attribute.set_name(s); }) ||
          !convertText(attribute.value(), attributePlace, apply, [&](const char* s) { attribute.set_value(s); })) {
        return false;
      }
    }
  }
  return true;
}

void declareEncoding(pugi::xml_document& settingsDoc, const char* encoding) {
  pugi::xml_node declaration = settingsDoc.first_child();
  if (declaration.type() != pugi::node_declaration) {
    // A missing declaration is added with version 1.0. The encoding then goes after version,
    // keeping the usual order.
    declaration = settingsDoc.prepend_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
  }
  pugi::xml_attribute attribute = declaration.attribute("encoding");
  if (!attribute) {
    const pugi::xml_attribute version = declaration.attribute("version");
    attribute =
        version ? declaration.insert_attribute_after("encoding", version) : declaration.prepend_attribute("encoding");
  }
  attribute.set_value(encoding);
}

}  // namespace

bool startsWithByteOrderMark(std::string_view bytes) {
  // The sv suffix keeps the embedded NUL bytes in the last mark. The UTF-16 LE mark also covers
  // UTF-32 LE, which starts with the same two bytes.
  constexpr std::array marks = {"\xEF\xBB\xBF"sv, "\xFF\xFE"sv, "\xFE\xFF"sv, "\0\0\xFE\xFF"sv};
  return std::any_of(marks.begin(), marks.end(), [bytes](std::string_view mark) { return bytes.starts_with(mark); });
}

void convertToUsualEncoding(pugi::xml_document& settingsDoc) {
  // The dry pass decides before anything is changed. If it fails, the document stays UTF-8 and its
  // declaration says so.
  if (convertDocument(settingsDoc, false)) {
    convertDocument(settingsDoc, true);
    declareEncoding(settingsDoc, usualSettingsEncoding);
  } else {
    declareEncoding(settingsDoc, "UTF-8");
  }
}

}  // namespace tessarin
