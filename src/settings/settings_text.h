#pragma once

#include <pugixml.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace tessarin {

// Nodes nested deeper than this are written without line breaks or indentation, so that the
// written text grows with the number of nodes and never with the square of their depth.
inline constexpr unsigned settingsIndentedDepth = 32;

// Receives the text in pieces of a few kilobytes; returning false stops the writing.
using SettingsTextSink = std::function<bool(std::string_view piece)>;

// Writes the settings document as settings.xml holds it: one node per line, indented by one tab
// per level down to settingsIndentedDepth, attribute values in double quotes. Text and attribute
// values go out exactly as they stand in the document, which holds them as the file wrote them
// (references and entity names unexpanded), so no value may hold a `"`: loadSettings turns the
// `"` of a value that the file quoted with `'` into `&quot;`.
// Returns false when the sink stopped the writing.
bool writeSettingsText(const pugi::xml_document& settingsDoc, const SettingsTextSink& sink);

// The whole text at once.
std::string settingsText(const pugi::xml_document& settingsDoc);

}  // namespace tessarin
