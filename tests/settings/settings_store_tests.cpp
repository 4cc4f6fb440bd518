/*
 * Tests storeSettings and saveSettings on a loaded document. Chosen entries are written as their
 * positions in the start screen's text tables, with set04 kept as text. A store replaces values
 * where they stand, appends missing ones, creates a missing Tessarin element under the root, and
 * leaves comments, the declared encoding and unknown content byte for byte. When the folder cannot
 * be written the store returns false, yet the new choices stay in memory. A save goes through a
 * temporary file beside settings.xml and, completed or interrupted, leaves only settings.xml.
 * Results are read back by loading the folder again, as the next start would.
 */
#include "settings_test_support.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

namespace tessarin::test {
namespace {

// Found by linear search; a text missing from the table gives N, one past the last position.
template <std::size_t N>
int positionOf(const std::array<std::string_view, N>& texts, std::string_view text) {
  return static_cast<int>(std::find(texts.begin(), texts.end(), text) - texts.begin());
}

// The four texts as chosen on the start screen, and the attributes expected in the saved Tessarin
// element, in that order.
struct StoreCase {
  const char* what;
  std::array<std::string_view, 4> shown;  // the entries chosen on the start screen
  Attributes stored;
};

class SettingsStore : public testing::TestWithParam<StoreCase> {};

TEST_P(SettingsStore, WritesPositionsAndTheConcentrationText) {
  const auto& [what, shown, stored] = GetParam();
  // For example "20 / 10" stands at position 8 of questionTypeTexts, so the last-entries row
  // stores set02 as "8"; the concentration text is passed through unchanged.
  const SettingsChoices choices{positionOf(entryDirectionTexts, shown[0]), positionOf(questionTypeTexts, shown[1]),
                                positionOf(timerTexts, shown[2]), std::string(shown[3])};
  TemporaryFolder folder;
  pugi::xml_document settingsDoc;
  // Loading the empty folder writes the defaults first, so the store updates an existing Tessarin
  // element instead of creating one.
  loadSettings(settingsDoc, folder.path());
  EXPECT_TRUE(storeSettings(settingsDoc, choices, folder.path()));

  pugi::xml_document nextStart;
  EXPECT_FALSE(loadSettings(nextStart, folder.path()).defaultsCreated);
  // Compared as an ordered list, so the saved element must keep set01 to set04 in the defaults'
  // order.
  EXPECT_EQ(attributesOf(nextStart.child("Ayarlar").child("Tessarin")), stored);
  EXPECT_STREQ(nextStart.child("Ayarlar").attribute("language").value(), "1");
  EXPECT_EQ(readSettings(nextStart), choices);
}

// Positions used: "right to left" 0 and "left to right" 1; "Yes" 0 and "No" 1; "4 / 2" 0, "10 / 5"
// 3 and "20 / 10" 8.
INSTANTIATE_TEST_SUITE_P(Choices, SettingsStore,
                         testing::Values(StoreCase{"middle entries",
                                                   {"left to right", "10 / 5", "Yes", "15"},
                                                   {{"set01", "1"}, {"set02", "3"}, {"set03", "0"}, {"set04", "15"}}},
                                         StoreCase{"last entries",
                                                   {"left to right", "20 / 10", "No", "60"},
                                                   {{"set01", "1"}, {"set02", "8"}, {"set03", "1"}, {"set04", "60"}}},
                                         StoreCase{"first entries",
                                                   {"right to left", "4 / 2", "Yes", "3"},
                                                   {{"set01", "0"}, {"set02", "0"}, {"set03", "0"}, {"set04", "3"}}}),
                         caseName<StoreCase>);

// The encoding name written into the declaration of a file that holds bytes outside ASCII.
struct ForeignContent {
  const char* what;
  const char* encoding;  // as declared by the file
};

class SettingsForeignContent : public testing::TestWithParam<ForeignContent> {};

// The file mixes a comment, an unknown root attribute, an unknown Tessarin attribute between two
// known ones and an unknown element, all holding bytes outside ASCII.
TEST_P(SettingsForeignContent, SurvivesStoreByteForByte) {
  TemporaryFolder folder;
  folder.writeSettingsFile(std::string("<?xml version=\"1.0\" encoding=\"") + GetParam().encoding +
                           "\"?>\n"
                           "<!-- kept comment -->\n"
                           "<Ayarlar language=\"7\" sehir=\"\xDE\xFD\">\n"
                           "\t<Tessarin set04=\"3\" not=\"n\xDE\" set01=\"0\" />\n"
                           "\t<Bilinmeyen ad=\"\xDE\xFD\">\xDE\xFDk metin</Bilinmeyen>\n"
                           "</Ayarlar>\n");
  pugi::xml_document settingsDoc;
  ASSERT_FALSE(loadSettings(settingsDoc, folder.path()).defaultsCreated);
  // set04 and set01 exist in the file and set02 and set03 do not, so the store has to do both:
  // replace in place and append.
  ASSERT_TRUE(storeSettings(settingsDoc, {1, 5, 1, "15"}, folder.path()));

  const std::string file = folder.settingsFileBytes();
  // The encoding name must come back as declared, case included; in the Tessarin element set04 and
  // set01 keep their places around the unknown attribute, and set02 and set03 follow it.
  for (const std::string_view kept :
       {std::string_view("encoding=\""), std::string_view(GetParam().encoding),
        std::string_view("<!-- kept comment -->"), std::string_view("<Ayarlar language=\"7\" sehir=\"\xDE\xFD\">"),
        // values replaced where they stand, missing ones appended
        std::string_view("<Tessarin set04=\"15\" not=\"n\xDE\" set01=\"1\" set02=\"5\" set03=\"1\" />"),
        std::string_view("<Bilinmeyen ad=\"\xDE\xFD\">\xDE\xFDk metin</Bilinmeyen>")}) {
    // The whole saved file is printed on a miss, so the log shows what changed.
    EXPECT_NE(file.find(kept), std::string::npos) << "missing from the saved file: " << kept << "\n" << file;
  }
}

INSTANTIATE_TEST_SUITE_P(Declarations, SettingsForeignContent,
                         testing::Values(ForeignContent{"Turkish", "iso-8859-9"},
                                         ForeignContent{"Latin 1", "ISO-8859-1"},
                                         ForeignContent{"Windows Turkish", "windows-1254"}),
                         caseName<ForeignContent>);

// The file has no declaration and no Tessarin element; the store must add the element without
// touching the root's attributes.
TEST(SettingsStoreMissingElement, CreatesTessarinUnderTheRoot) {
  TemporaryFolder folder;
  folder.writeSettingsFile("<Ayarlar language='2'><Other/></Ayarlar>");
  pugi::xml_document settingsDoc;
  ASSERT_FALSE(loadSettings(settingsDoc, folder.path()).defaultsCreated);
  ASSERT_TRUE(storeSettings(settingsDoc, {0, 1, 1, "5"}, folder.path()));

  pugi::xml_document nextStart;
  ASSERT_FALSE(loadSettings(nextStart, folder.path()).defaultsCreated);
  const pugi::xml_node root = nextStart.child("Ayarlar");
  EXPECT_EQ(attributesOf(root), (Attributes{{"language", "2"}}));
  EXPECT_STREQ(root.first_child().name(), "Other");
  // Looked up as the next sibling of Other: the new element is placed after the existing children.
  EXPECT_EQ(attributesOf(root.first_child().next_sibling("Tessarin")),
            (Attributes{{"set01", "0"}, {"set02", "1"}, {"set03", "1"}, {"set04", "5"}}));
}

// A processing instruction named Tessarin is not an element, so it holds no choices; the store
// adds a real element and the instruction stays the root's first child.
TEST(SettingsStoreMissingElement, AProcessingInstructionOfTheSameNameHoldsNoChoices) {
  TemporaryFolder folder;
  folder.writeSettingsFile("<Ayarlar><?Tessarin x?></Ayarlar>");
  pugi::xml_document settingsDoc;
  ASSERT_FALSE(loadSettings(settingsDoc, folder.path()).defaultsCreated);
  const SettingsChoices choices{0, 8, 1, "3"};
  ASSERT_TRUE(storeSettings(settingsDoc, choices, folder.path()));
  EXPECT_EQ(readSettings(settingsDoc), choices);

  pugi::xml_document nextStart;
  ASSERT_FALSE(loadSettings(nextStart, folder.path()).defaultsCreated);
  EXPECT_EQ(readSettings(nextStart), choices);
  EXPECT_EQ(nextStart.child("Ayarlar").first_child().type(), pugi::node_pi);
}

struct UnwritableFolder {
  const char* what;
  // Turns a loaded program folder into a folder that cannot be written; returns the folder to save to.
  std::function<std::filesystem::path(const std::filesystem::path& programFolder)> spoil;
};

class SettingsUnwritable : public testing::TestWithParam<UnwritableFolder> {};

TEST_P(SettingsUnwritable, SaveFailsAndMemoryKeepsTheChoices) {
  TemporaryFolder root;
  const std::filesystem::path programFolder = root.path() / "program";
  std::filesystem::create_directory(programFolder);
  // Only set01 is in the file, so after the failed store all four new choices can come only from
  // the in-memory document.
  std::ofstream(programFolder / "settings.xml") << "<Ayarlar language='1' kept='yes'><Tessarin set01='0'/></Ayarlar>";
  pugi::xml_document settingsDoc;
  ASSERT_FALSE(loadSettings(settingsDoc, programFolder).defaultsCreated);

  const std::filesystem::path unwritable = GetParam().spoil(programFolder);
  const SettingsChoices choices{0, 8, 1, "25"};
  EXPECT_FALSE(storeSettings(settingsDoc, choices, unwritable));
  // A failed save must not undo the choices nor drop the kept attribute.
  EXPECT_EQ(readSettings(settingsDoc), choices);
  EXPECT_STREQ(settingsDoc.child("Ayarlar").attribute("kept").value(), "yes");

  pugi::xml_document atStartUp;
  // At start up the unusable path has no file to read and no room to write one: the defaults are
  // built in memory with both flags set.
  const SettingsLoadResult result = loadSettings(atStartUp, unwritable);
  EXPECT_TRUE(result.defaultsCreated);
  EXPECT_TRUE(result.saveFailed);
  // SettingsChoices{} compares equal to the default choices.
  EXPECT_EQ(readSettings(atStartUp), SettingsChoices{});
  EXPECT_STREQ(atStartUp.child("Ayarlar").attribute("language").value(), "1");
}

// A path that runs through a plain file, and a program folder removed after the load.
INSTANTIATE_TEST_SUITE_P(Folders, SettingsUnwritable,
                         testing::Values(UnwritableFolder{"parent is a file",
                                                          [](const std::filesystem::path& programFolder) {
                                                            const auto file =
                                                                programFolder.parent_path() / "plain-file";
                                                            std::ofstream(file) << "not a folder";
                                                            return file / "program";
                                                          }},
                                         UnwritableFolder{"folder vanished",
                                                          [](const std::filesystem::path& programFolder) {
                                                            std::filesystem::remove_all(programFolder);
                                                            return programFolder;
                                                          }}),
                         caseName<UnwritableFolder>);

// true makes the commit step report an interruption.
class SettingsInterruptedSave : public testing::TestWithParam<bool> {};

TEST_P(SettingsInterruptedSave, LeavesTheOldFileOrTheNewOneAndNoTemporary) {
  const bool interrupted = GetParam();
  TemporaryFolder folder;
  pugi::xml_document settingsDoc;
  loadSettings(settingsDoc, folder.path());
  const std::string oldFile = folder.settingsFileBytes();
  // Only set04 changes, from the default "60" to "15", so the file on disk shows which version
  // won.
  settingsDoc.child("Ayarlar").child("Tessarin").attribute("set04").set_value("15");

  bool temporaryWasComplete = false;
  // The callback gets the temporary file's path, which must lie in the settings folder and already
  // hold the whole document; its return value decides whether the save completes, false standing
  // for an interruption.
  const bool saved = saveSettings(settingsDoc, folder.path(), [&](const std::filesystem::path& temporary) {
    EXPECT_EQ(temporary.parent_path(), folder.path());
    pugi::xml_document written;
    temporaryWasComplete = written.load_file(temporary.c_str(), pugi::parse_default | pugi::parse_declaration) &&
                           compactText(written) == compactText(settingsDoc);
    return !interrupted;
  });

  EXPECT_TRUE(temporaryWasComplete);
  EXPECT_EQ(saved, !interrupted);
  // Completed or interrupted, the temporary file is gone and only settings.xml remains.
  EXPECT_EQ(folder.entries(), std::set<std::string>{"settings.xml"});
  pugi::xml_document onDisk;
  ASSERT_FALSE(loadSettings(onDisk, folder.path()).defaultsCreated);
  EXPECT_EQ(readSettings(onDisk).concentrationTime, interrupted ? "60" : "15");
  if (interrupted) {
    // An interrupted save keeps the old file byte for byte.
    EXPECT_EQ(folder.settingsFileBytes(), oldFile);
  }
}

INSTANTIATE_TEST_SUITE_P(Saves, SettingsInterruptedSave, testing::Bool(), [](const testing::TestParamInfo<bool>& row) {
  return row.param ? "interrupted" : "completed";
});

}  // namespace
}  // namespace tessarin::test
