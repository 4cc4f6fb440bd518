#include "settings/settings_file.h"

#include "settings/settings_encoding.h"
#include "settings/settings_storage.h"
#include "settings/settings_tree.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace tessarin {
namespace {

// Comments, processing instructions and the DOCTYPE are kept too, so that a save writes them
// back. References are not expanded: text and attribute values keep the very bytes of the file,
// `&#286;` and `&name;` included, and nothing from a DOCTYPE is ever expanded or fetched.
constexpr unsigned int settingsParseOptions = (pugi::parse_default & ~pugi::parse_escapes) | pugi::parse_declaration |
                                              pugi::parse_comments | pugi::parse_pi | pugi::parse_doctype;

constexpr const char* rootName = "Ayarlar";
constexpr const char* choicesName = "Tessarin";

// An attribute's value with its references expanded (the document keeps them as written).
std::string attributeText(const pugi::xml_node& node, const char* name) {
  std::string value = node.attribute(name).value();
  if (value.find('&') == std::string::npos) {
    return value;
  }
  const char quote = value.find('"') == std::string::npos ? '"' : '\'';
  const std::string element = std::string("<v v=") + quote + value + quote + "/>";
  pugi::xml_document expanded;
  if (!expanded.load_buffer(element.data(), element.size(), pugi::parse_default, pugi::encoding_utf8)) {
    return value;
  }
  return expanded.first_child().attribute("v").value();
}

// A position written as plain decimal digits (no sign, no spaces) inside a list of `count` entries.
std::optional<int> readPosition(const pugi::xml_node& choices, const char* name, std::size_t count) {
  const std::string text = attributeText(choices, name);
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value >= count) {
    return std::nullopt;
  }
  return static_cast<int>(value);
}

// Replaces the value of an existing attribute where it stands, or appends the attribute.
void setAttribute(pugi::xml_node& node, const char* name, const std::string& value) {
  pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute) {
    attribute = node.append_attribute(name);
  }
  attribute.set_value(value.c_str());
}

void writeChoices(pugi::xml_node choicesNode, const SettingsChoices& choices) {
  setAttribute(choicesNode, "set01", std::to_string(choices.entryDirection));
  setAttribute(choicesNode, "set02", std::to_string(choices.questionType));
  setAttribute(choicesNode, "set03", std::to_string(choices.timer));
  setAttribute(choicesNode, "set04", choices.concentrationTime);
}

// The default document, in the order its nodes are written.
void buildDefaultDocument(pugi::xml_document& settingsDoc) {
  settingsDoc.reset();
  pugi::xml_node declaration = settingsDoc.append_child(pugi::node_declaration);
  declaration.append_attribute("version").set_value("1.0");
  declaration.append_attribute("encoding").set_value(usualSettingsEncoding);
  pugi::xml_node root = settingsDoc.append_child(rootName);
  root.append_attribute("language").set_value("1");
  writeChoices(root.append_child(choicesName), SettingsChoices{});
}

// Attribute values are kept as they would stand between double quotes: the `"` of a value that
// the file quoted with `'` becomes `&quot;`, which means the same.
void quoteValuesForDoubleQuotes(pugi::xml_document& settingsDoc) {
  for (pugi::xml_node node = settingsDoc.first_child(); node; node = nextInDocumentOrder(node)) {
    for (pugi::xml_attribute attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute()) {
      std::string_view value = attribute.value();
      if (value.find('"') == std::string_view::npos) {
        continue;
      }
      std::string quoted;
      for (const char c : value) {
        quoted += c == '"' ? std::string_view("&quot;") : std::string_view(&c, 1);
      }
      attribute.set_value(quoted.c_str());
    }
  }
}

// The choices element under the root. Processing instructions are kept in the document, and one
// may carry the element's name; only an element holds the choices.
pugi::xml_node choicesElement(const pugi::xml_node& root) {
  for (pugi::xml_node node = root.child(choicesName); node; node = node.next_sibling(choicesName)) {
    if (node.type() == pugi::node_element) {
      return node;
    }
  }
  return {};
}

bool hasSettingsRoot(const pugi::xml_document& settingsDoc) {
  return std::string_view(settingsDoc.document_element().name()) == rootName;
}

}  // namespace

std::filesystem::path settingsFilePath(const std::filesystem::path& folder) { return folder / "settings.xml"; }

SettingsLoadResult loadSettings(pugi::xml_document& settingsDoc, const std::filesystem::path& folder) {
  const std::optional<std::string> bytes = readRegularFile(settingsFilePath(folder));
  // The file is ISO-8859-9; parsing it as UTF-8 passes every byte through unconverted. A file
  // with a byte-order mark is Unicode: it is decoded and brought into the usual encoding.
  const bool unicode = bytes && startsWithByteOrderMark(*bytes);
  if (bytes &&
      settingsDoc.load_buffer(bytes->data(), bytes->size(), settingsParseOptions,
                              unicode ? pugi::encoding_auto : pugi::encoding_utf8) &&
      hasSettingsRoot(settingsDoc)) {
    if (bytes->find('\'') != std::string::npos) {
      quoteValuesForDoubleQuotes(settingsDoc);  // a value quoted with ' may hold a "
    }
    if (unicode) {
      convertToUsualEncoding(settingsDoc);
    }
    return {};
  }
  // A failed parse leaves a partial tree behind; the defaults start from an empty document.
  const bool saved = createDefaultSettings(settingsDoc, folder);
  return {.defaultsCreated = true, .saveFailed = !saved};
}

bool createDefaultSettings(pugi::xml_document& settingsDoc, const std::filesystem::path& folder) {
  buildDefaultDocument(settingsDoc);
  return saveSettings(settingsDoc, folder);
}

SettingsChoices readSettings(const pugi::xml_document& settingsDoc) {
  SettingsChoices choices;
  const pugi::xml_node root = settingsDoc.document_element();
  const pugi::xml_node choicesNode =
      std::string_view(root.name()) == rootName ? choicesElement(root) : pugi::xml_node();
  choices.entryDirection =
      readPosition(choicesNode, "set01", entryDirectionTexts.size()).value_or(choices.entryDirection);
  choices.questionType = readPosition(choicesNode, "set02", questionTypeTexts.size()).value_or(choices.questionType);
  choices.timer = readPosition(choicesNode, "set03", timerTexts.size()).value_or(choices.timer);
  const std::string seconds = attributeText(choicesNode, "set04");
  if (std::find(concentrationTimeTexts.begin(), concentrationTimeTexts.end(), seconds) !=
      concentrationTimeTexts.end()) {
    choices.concentrationTime = seconds;
  }
  return choices;
}

bool storeSettings(pugi::xml_document& settingsDoc, const SettingsChoices& choices,
                   const std::filesystem::path& folder) {
  if (!hasSettingsRoot(settingsDoc)) {
    buildDefaultDocument(settingsDoc);  // only a document that never went through loadSettings
  }
  pugi::xml_node root = settingsDoc.document_element();
  pugi::xml_node choicesNode = choicesElement(root);
  if (!choicesNode) {
    choicesNode = root.append_child(choicesName);
  }
  writeChoices(choicesNode, choices);
  return saveSettings(settingsDoc, folder);
}

}  // namespace tessarin
