#pragma once

#include "settings/settings_choices.h"

#include <pugixml.hpp>

#include <filesystem>
#include <functional>

namespace tessarin {

// The settings file inside the given folder: folder/"settings.xml".
std::filesystem::path settingsFilePath(const std::filesystem::path& folder);

// What loadSettings had to do.
struct SettingsLoadResult {
  bool defaultsCreated = false;  // the file was missing or unusable and was replaced by the defaults
  bool saveFailed = false;       // the defaults could not be written; they live in memory only
};

// Loads folder/settings.xml into settingsDoc, bytes kept as they are: references and entity
// names stay unexpanded and the DOCTYPE stays. A file with a byte-order mark (UTF-8, UTF-16,
// UTF-32) is decoded and kept in the usual encoding ISO-8859-9 from then on. A file that cannot
// be read, is not well-formed or has a root other than `Ayarlar` is replaced by the defaults,
// which are saved at once (unless the file is read-only, see saveSettings).
SettingsLoadResult loadSettings(pugi::xml_document& settingsDoc, const std::filesystem::path& folder);

// Replaces settingsDoc by the default document (declaration, `Ayarlar language="1"`,
// `Tessarin set01="1" set02="3" set03="0" set04="60"`) and saves it. Returns whether saving worked.
bool createDefaultSettings(pugi::xml_document& settingsDoc, const std::filesystem::path& folder);

// Reads the four choices from `Ayarlar`/`Tessarin`. A missing element, a missing attribute or a
// value that is not a valid position or list entry gives that value's default alone.
SettingsChoices readSettings(const pugi::xml_document& settingsDoc);

// Writes the choices into `Tessarin` (set01..set03 as positions, set04 as the entry's text),
// replacing values in place and leaving the rest of the document as it is, then saves.
// Returns whether saving worked; settingsDoc holds the choices either way.
bool storeSettings(pugi::xml_document& settingsDoc, const SettingsChoices& choices,
                   const std::filesystem::path& folder);

// Writes the whole document to folder/settings.xml through a temporary file in the same folder
// that replaces the old file only once it is complete on disk. When settings.xml is a symbolic
// link, the file it leads to is replaced that way, in that file's folder, and the link stays.
// The replaced file's mode (and owner, where allowed) carries over. A file the user made
// read-only (its mode denies writing) is never replaced: the result is false. On any failure the
// old file stays as it was, no temporary file is left and the result is false.
bool saveSettings(const pugi::xml_document& settingsDoc, const std::filesystem::path& folder);

// Called with the complete temporary file just before it replaces settings.xml;
// returning false abandons the save as if it had been interrupted there.
using BeforeReplaceSettings = std::function<bool(const std::filesystem::path& temporaryFile)>;

// saveSettings with a hook between writing the temporary file and replacing settings.xml.
bool saveSettings(const pugi::xml_document& settingsDoc, const std::filesystem::path& folder,
                  const BeforeReplaceSettings& beforeReplace);

}  // namespace tessarin
