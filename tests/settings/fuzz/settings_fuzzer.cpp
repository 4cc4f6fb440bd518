// libFuzzer target for the settings file's whole path: load → read → store → save → reload.
// Any input is a settings.xml; the target aborts when one of these breaks:
// - loading never fails to save in a writable folder, and replaces only what it cannot use, by
//   exactly the default file; loading alone never writes a usable file;
// - the document's root is `Ayarlar` and the choices read from it are in range;
// - START changes the four choices only: every other node and byte stays;
// - the next start reads back the same document and choices;
// - save → load → save gives the same bytes; no stray file is left in the folder;
// - a read-only file is never replaced;
// - above the indented depth the text is what the XML library's own writer gives.
#include "settings/settings_file.h"
#include "settings/settings_text.h"
#include "settings/settings_tree.h"
#include "settings_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;
using tessarin::SettingsChoices;
using tessarin::test::entriesOf;
using tessarin::test::fileBytes;

void check(bool holds, const char* invariant) {
  if (!holds) {
    std::fprintf(stderr, "settings invariant broken: %s\n", invariant);
    std::abort();
  }
}

// One folder for the whole run, in memory where the system has /dev/shm so that saving (which
// syncs to disk) stays fast; removed at exit. Never destroyed, so the removal can still name it.
const fs::path& workFolder() {
  static const fs::path* const folder = [] {
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "tessarin-fuzz-XXXXXX").string();
    check(::mkdtemp(pattern.data()) != nullptr, "a work folder can be made");
    std::atexit([] {
      std::error_code ignored;
      fs::remove_all(workFolder(), ignored);
    });
    return new fs::path(pattern);
  }();
  return *folder;
}

void emptyFolder(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    fs::remove_all(entry.path());
  }
}

const std::string& defaultFile() {
  static const std::string bytes = [] {
    const fs::path folder = workFolder() / "defaults";
    fs::create_directory(folder);
    pugi::xml_document defaults;
    check(tessarin::createDefaultSettings(defaults, folder), "the defaults can be saved");
    std::string file = fileBytes(tessarin::settingsFilePath(folder));
    fs::remove_all(folder);
    return file;
  }();
  return bytes;
}

bool inRange(const SettingsChoices& choices) {
  const auto& times = tessarin::concentrationTimeTexts;
  return choices.entryDirection >= 0 && choices.entryDirection < 2 && choices.questionType >= 0 &&
         choices.questionType < 9 && choices.timer >= 0 && choices.timer < 2 &&
         std::find(times.begin(), times.end(), choices.concentrationTime) != times.end();
}

// The whole tree on one line, to compare documents node for node.
std::string treeText(const pugi::xml_node& node) {
  std::ostringstream out;
  node.print(out, "", pugi::format_raw | pugi::format_no_escapes, pugi::encoding_utf8);
  return out.str();
}

// The tree without the four choices (and without `Tessarin` when START had to add it).
// The choices element: the first child element named Tessarin (a processing instruction may
// carry the name too).
pugi::xml_node choicesElementOf(const pugi::xml_node& root) {
  for (pugi::xml_node node = root.child("Tessarin"); node; node = node.next_sibling("Tessarin")) {
    if (node.type() == pugi::node_element) return node;
  }
  return {};
}

std::string treeWithoutChoices(const pugi::xml_document& settingsDoc, bool dropChoicesElement) {
  pugi::xml_document copy;
  copy.reset(settingsDoc);
  pugi::xml_node choices = choicesElementOf(copy.document_element());
  if (dropChoicesElement) {
    copy.document_element().remove_child(choices);
  } else {
    for (const char* name : {"set01", "set02", "set03", "set04"}) {
      choices.remove_attribute(name);
    }
  }
  return treeText(copy);
}

unsigned deepestLevel(const pugi::xml_document& settingsDoc) {
  unsigned deepest = 0;
  for (pugi::xml_node node = settingsDoc.first_child(); node; node = tessarin::nextInDocumentOrder(node)) {
    unsigned depth = 0;
    for (pugi::xml_node up = node.parent(); up != settingsDoc && depth <= tessarin::settingsIndentedDepth;
         up = up.parent()) {
      ++depth;
    }
    deepest = std::max(deepest, depth);
    if (deepest >= tessarin::settingsIndentedDepth) {
      break;
    }
  }
  return deepest;
}

// The choices START stores, drawn from the input so that all of them occur.
SettingsChoices choicesFor(std::string_view input) {
  std::uint32_t hash = 2166136261U;
  for (const char c : input) {
    hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
  }
  const auto& times = tessarin::concentrationTimeTexts;
  return {static_cast<int>(hash % 2), static_cast<int>((hash >> 1U) % 9), static_cast<int>((hash >> 5U) % 2),
          std::string(times[(hash >> 6U) % times.size()])};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const fs::path& folder = workFolder();
  const fs::path file = tessarin::settingsFilePath(folder);
  const std::string& defaults = defaultFile();
  emptyFolder(folder);
  std::ofstream(file, std::ios::binary) << input;
  const SettingsChoices choices = choicesFor(input);
  const bool readOnly = choices.concentrationTime == "3" && choices.timer == 1;
  if (readOnly) {
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  }

  pugi::xml_document settingsDoc;
  const tessarin::SettingsLoadResult loaded = tessarin::loadSettings(settingsDoc, folder);
  check(std::string_view(settingsDoc.document_element().name()) == "Ayarlar", "the root is Ayarlar");
  check(inRange(tessarin::readSettings(settingsDoc)), "the choices read are in range");
  check(entriesOf(folder) == std::set<std::string>{"settings.xml"}, "no stray file after loading");
  if (readOnly) {
    check(loaded.saveFailed == loaded.defaultsCreated, "a read-only file is never replaced by the defaults");
    check(fileBytes(file) == input, "a read-only file stays as it was");
    check(!tessarin::storeSettings(settingsDoc, choices, folder), "START does not replace a read-only file");
    check(tessarin::readSettings(settingsDoc) == choices, "START keeps the choices in memory");
    check(fileBytes(file) == input, "a read-only file stays as it was after START");
    return 0;
  }
  check(!loaded.saveFailed, "saving in a writable folder works");
  check(fileBytes(file) == (loaded.defaultsCreated ? defaults : input), "loading writes nothing but the defaults");

  const bool hadChoicesElement = choicesElementOf(settingsDoc.document_element());
  const std::string unknownBefore = treeWithoutChoices(settingsDoc, false);
  check(tessarin::storeSettings(settingsDoc, choices, folder), "START saves");
  check(tessarin::readSettings(settingsDoc) == choices, "START stores the choices");
  check(treeWithoutChoices(settingsDoc, !hadChoicesElement) == unknownBefore, "START changes the choices only");
  check(entriesOf(folder) == std::set<std::string>{"settings.xml"}, "no stray file after START");
  const std::string saved = fileBytes(file);

  pugi::xml_document nextStart;
  check(!tessarin::loadSettings(nextStart, folder).defaultsCreated, "the saved file loads");
  check(tessarin::readSettings(nextStart) == choices, "the next start reads the stored choices");
  check(treeText(nextStart) == treeText(settingsDoc), "the next start reads the same document");
  check(tessarin::saveSettings(nextStart, folder), "saving again works");
  check(fileBytes(file) == saved, "save, load and save give the same bytes");
  check(entriesOf(folder) == std::set<std::string>{"settings.xml"}, "no stray file after saving again");

  if (deepestLevel(settingsDoc) < tessarin::settingsIndentedDepth) {
    std::ostringstream library;
    settingsDoc.save(library, "\t", pugi::format_indent | pugi::format_no_escapes | pugi::format_no_declaration,
                     pugi::encoding_utf8);
    check(tessarin::settingsText(settingsDoc) == library.str(), "the layout is the XML library's");
  }
  return 0;
}
