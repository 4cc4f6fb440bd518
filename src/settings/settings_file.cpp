#include "settings/settings_file.h"

#include "settings/settings_storage.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace tessarin {
namespace {

// Comments and processing instructions are kept too, so that a save writes them back.
constexpr unsigned int settingsParseOptions =
    pugi::parse_default | pugi::parse_declaration | pugi::parse_comments | pugi::parse_pi;

constexpr const char* rootName = "Ayarlar";
constexpr const char* choicesName = "Tessarin";

// A position written as plain decimal digits (no sign, no spaces) inside a list of `count` entries.
std::optional<int> readPosition(const pugi::xml_node& choices, const char* name, std::size_t count) {
  const std::string_view text = choices.attribute(name).value();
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
  declaration.append_attribute("encoding").set_value("iso-8859-9");
  pugi::xml_node root = settingsDoc.append_child(rootName);
  root.append_attribute("language").set_value("1");
  writeChoices(root.append_child(choicesName), SettingsChoices{});
}

bool hasSettingsRoot(const pugi::xml_document& settingsDoc) {
  return std::string_view(settingsDoc.document_element().name()) == rootName;
}

}  // namespace

std::filesystem::path settingsFilePath(const std::filesystem::path& folder) { return folder / "settings.xml"; }

SettingsLoadResult loadSettings(pugi::xml_document& settingsDoc, const std::filesystem::path& folder) {
  // The file is ISO-8859-9; parsing it as UTF-8 passes every byte through unconverted.
  const std::optional<std::string> bytes = readRegularFile(settingsFilePath(folder));
  if (bytes && settingsDoc.load_buffer(bytes->data(), bytes->size(), settingsParseOptions, pugi::encoding_utf8) &&
      hasSettingsRoot(settingsDoc)) {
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
  const pugi::xml_node choicesNode = settingsDoc.child(rootName).child(choicesName);
  choices.entryDirection =
      readPosition(choicesNode, "set01", entryDirectionTexts.size()).value_or(choices.entryDirection);
  choices.questionType = readPosition(choicesNode, "set02", questionTypeTexts.size()).value_or(choices.questionType);
  choices.timer = readPosition(choicesNode, "set03", timerTexts.size()).value_or(choices.timer);
  const std::string_view seconds = choicesNode.attribute("set04").value();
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
  pugi::xml_node choicesNode = root.child(choicesName);
  if (!choicesNode) {
    choicesNode = root.append_child(choicesName);
  }
  writeChoices(choicesNode, choices);
  return saveSettings(settingsDoc, folder);
}

}  // namespace tessarin
