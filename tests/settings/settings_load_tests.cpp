/*
 * Tests how loadSettings turns what lies in the program folder into a settings document. A missing
 * file yields the default file, both on disk and in memory. An unusable file, or a folder named
 * settings.xml, is replaced by those same defaults. A file with a proper root is used as it
 * stands, and readSettings falls back to the default for each bad choice value on its own. Each
 * test works in its own TemporaryFolder, compares documents through compactText and attributesOf,
 * and checks the folder's entries so that no temporary file remains.
 */
#include "settings_test_support.h"

#include <string>
#include <string_view>

namespace tessarin::test {
namespace {

// The empty folder has no settings.xml. defaultsCreated with saveFailed false means the defaults
// were both built and written.
TEST(SettingsFirstRun, CreatesTheDefaultFile) {
  TemporaryFolder folder;
  pugi::xml_document settingsDoc;
  const SettingsLoadResult result = loadSettings(settingsDoc, folder.path());
  EXPECT_TRUE(result.defaultsCreated);
  EXPECT_FALSE(result.saveFailed);

  pugi::xml_document written;
  // parse_declaration keeps the XML declaration as a node; without it first_child would be the
  // Ayarlar root and the declaration could not be checked.
  ASSERT_TRUE(written.load_file(folder.settingsFile().c_str(), pugi::parse_default | pugi::parse_declaration));
  const pugi::xml_node declaration = written.first_child();
  ASSERT_EQ(declaration.type(), pugi::node_declaration);
  EXPECT_EQ(attributesOf(declaration), (Attributes{{"version", "1.0"}, {"encoding", "iso-8859-9"}}));
  const pugi::xml_node root = declaration.next_sibling();
  EXPECT_STREQ(root.name(), "Ayarlar");
  EXPECT_EQ(attributesOf(root), (Attributes{{"language", "1"}}));
  EXPECT_FALSE(root.next_sibling());
  const pugi::xml_node choices = root.first_child();
  EXPECT_STREQ(choices.name(), "Tessarin");
  // These defaults are positions in the text tables, except set04, which is kept as text; the same
  // values return as the fallbacks in the mend cases below.
  EXPECT_EQ(attributesOf(choices), (Attributes{{"set01", "1"}, {"set02", "3"}, {"set03", "0"}, {"set04", "60"}}));
  EXPECT_FALSE(choices.first_child());
  EXPECT_FALSE(choices.next_sibling());

  // The start screen shows these entries on first run.
  const SettingsChoices shown = readSettings(settingsDoc);
  // at() throws on a position outside its table, so a bad default fails the test instead of
  // reading past the end.
  EXPECT_EQ(entryDirectionTexts.at(shown.entryDirection), "left to right");
  EXPECT_EQ(questionTypeTexts.at(shown.questionType), "10 / 5");
  EXPECT_EQ(timerTexts.at(shown.timer), "Yes");
  EXPECT_EQ(shown.concentrationTime, "60");

  // A second load must find the file just written rather than create defaults again, and must hold
  // the same document.
  pugi::xml_document nextStart;
  EXPECT_FALSE(loadSettings(nextStart, folder.path()).defaultsCreated);
  EXPECT_EQ(compactText(nextStart), compactText(settingsDoc));
}

// One kind of file that loadSettings cannot use; bytes becomes settings.xml unless isFolder is
// set.
struct UnusableFile {
  const char* what;
  std::string bytes;
  bool isFolder = false;  // settings.xml is a folder: nothing can replace it
};

class SettingsUnusableFile : public testing::TestWithParam<UnusableFile> {};

// The reference folder holds the defaults as written into an empty folder; every unusable case
// must end with exactly these, in memory and on disk.
TEST_P(SettingsUnusableFile, IsReplacedByTheDefaults) {
  TemporaryFolder reference;
  pugi::xml_document defaults;
  ASSERT_TRUE(createDefaultSettings(defaults, reference.path()));

  TemporaryFolder folder;
  if (GetParam().isFolder) {
    // A directory in place of settings.xml can neither be parsed nor replaced, so the defaults
    // live in memory only.
    std::filesystem::create_directory(folder.settingsFile());
  } else {
    folder.writeSettingsFile(GetParam().bytes);
  }
  pugi::xml_document settingsDoc;
  const SettingsLoadResult result = loadSettings(settingsDoc, folder.path());

  EXPECT_TRUE(result.defaultsCreated);
  // saveFailed is expected exactly when settings.xml is a folder.
  EXPECT_EQ(result.saveFailed, GetParam().isFolder);
  EXPECT_EQ(compactText(settingsDoc), compactText(defaults)) << "nothing of the bad file may stay in memory";
  if (!GetParam().isFolder) {
    // Bytes are compared only where a file exists; the folder case has none to read.
    EXPECT_EQ(folder.settingsFileBytes(), reference.settingsFileBytes());
  }
  EXPECT_EQ(folder.entries(), std::set<std::string>{"settings.xml"});
}

// A root other than Ayarlar, an unclosed element, zero bytes, bytes with a NUL, text without
// markup and a file cut off inside a second Tessarin element are each treated like a missing file.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsUnusableFile,
    testing::Values(UnusableFile{"another root",
                                 "<?xml version='1.0'?><Settings language='1'><Tessarin set01='0'/></Settings>"},
                    UnusableFile{"malformed", "<Ayarlar language='1'><Tessarin set01='0'></Ayarlar>"},
                    UnusableFile{"empty", ""}, UnusableFile{"binary", std::string("\0\x01\xFF\xFE<\x80\x90", 7)},
                    UnusableFile{"plain text", "set01=0\nset02=7\n"},
                    UnusableFile{"truncated",
                                 "<?xml version='1.0' encoding='iso-8859-9'?>\n<Ayarlar language='5'>\n"
                                 "\t<Tessarin set01='0' set02='7' set03='1' set04='15'/>\n\t<Tessarin set0"},
                    UnusableFile{"a folder", "", true}),
    caseName<UnusableFile>);

// A Tessarin element placed into an otherwise valid file, with the choices readSettings must
// return for it; an empty expected value means all four defaults.
struct MendCase {
  const char* what;
  const char* choicesElement;  // the Tessarin element as it stands in the file
  SettingsChoices expected;
};

class SettingsMend : public testing::TestWithParam<MendCase> {};

// The extra root attribute and the Other element let the test see that mending a value leaves the
// rest of the document alone.
TEST_P(SettingsMend, FallsBackForThatValueAlone) {
  TemporaryFolder folder;
  const std::string file = std::string(
                               "<?xml version='1.0' encoding='iso-8859-9'?>\n"
                               "<Ayarlar language='1' kept='yes'>\n") +
                           GetParam().choicesElement + "\n<Other>text</Other>\n</Ayarlar>\n";
  folder.writeSettingsFile(file);

  pugi::xml_document settingsDoc;
  EXPECT_FALSE(loadSettings(settingsDoc, folder.path()).defaultsCreated);
  EXPECT_EQ(readSettings(settingsDoc), GetParam().expected);
  EXPECT_STREQ(settingsDoc.child("Ayarlar").attribute("kept").value(), "yes");
  EXPECT_STREQ(settingsDoc.child("Ayarlar").child("Other").text().get(), "text");
  // Compared byte for byte after the load: mending happens only in memory.
  EXPECT_EQ(folder.settingsFileBytes(), file) << "loading alone never writes the file";
}

// Each bad field falls back to its own default (1, 3, 0, "60") while the others keep their values.
// A number must be plain decimal digits: "07" passes, while "-0", "+7", "7.0", " 7" and one beyond
// int fall back. Character references are resolved before the check. set04 is compared as text
// against accepted values, so "015" and "7" fall back to "60" but "4" stays. A Tessarin element
// not directly under the root counts as missing.
INSTANTIATE_TEST_SUITE_P(
    Values, SettingsMend,
    testing::Values(
        MendCase{"all valid", "<Tessarin set01='0' set02='7' set03='1' set04='15'/>", {0, 7, 1, "15"}},
        MendCase{"any layout",
                 "<Tessarin\r\n  set01 = \"0\"\tset02=\"7\"\n set03='1'   set04 = \"15\" ></Tessarin>",
                 {0, 7, 1, "15"}},
        MendCase{"character references",
                 "<Tessarin set01='&#48;' set02='&#x37;' set03=\"1\" set04='1&#53;'/>",
                 {0, 7, 1, "15"}},
        MendCase{"leading zero", "<Tessarin set01='0' set02='07' set03='1' set04='15'/>", {0, 7, 1, "15"}},
        MendCase{"no Tessarin", "", {}},
        MendCase{"Tessarin not under the root",
                 "<Elsewhere><Tessarin set01='0' set02='7' set03='1' set04='15'/></Elsewhere>",
                 {}},
        MendCase{"set01 missing", "<Tessarin set02='7' set03='1' set04='15'/>", {1, 7, 1, "15"}},
        MendCase{"set02 missing", "<Tessarin set01='0' set03='1' set04='15'/>", {0, 3, 1, "15"}},
        MendCase{"set03 missing", "<Tessarin set01='0' set02='7' set04='15'/>", {0, 7, 0, "15"}},
        MendCase{"set04 missing", "<Tessarin set01='0' set02='7' set03='1'/>", {0, 7, 1, "60"}},
        MendCase{"set01 not a number", "<Tessarin set01='x' set02='7' set03='1' set04='15'/>", {1, 7, 1, "15"}},
        MendCase{"set01 out of range", "<Tessarin set01='2' set02='7' set03='1' set04='15'/>", {1, 7, 1, "15"}},
        MendCase{"set02 empty", "<Tessarin set01='0' set02='' set03='1' set04='15'/>", {0, 3, 1, "15"}},
        MendCase{"set02 negative", "<Tessarin set01='0' set02='-1' set03='1' set04='15'/>", {0, 3, 1, "15"}},
        MendCase{"set01 minus zero", "<Tessarin set01='-0' set02='7' set03='1' set04='15'/>", {1, 7, 1, "15"}},
        MendCase{"set02 with a sign", "<Tessarin set01='0' set02='+7' set03='1' set04='15'/>", {0, 3, 1, "15"}},
        MendCase{"set02 with a fraction", "<Tessarin set01='0' set02='7.0' set03='1' set04='15'/>", {0, 3, 1, "15"}},
        MendCase{"set02 with a space", "<Tessarin set01='0' set02=' 7' set03='1' set04='15'/>", {0, 3, 1, "15"}},
        MendCase{"set02 out of range", "<Tessarin set01='0' set02='9' set03='1' set04='15'/>", {0, 3, 1, "15"}},
        MendCase{"set02 beyond int", "<Tessarin set01='0' set02='99999999999' set03='1' set04='15'/>", {0, 3, 1, "15"}},
        MendCase{"set03 out of range", "<Tessarin set01='0' set02='7' set03='2' set04='15'/>", {0, 7, 0, "15"}},
        MendCase{"set04 not in the list", "<Tessarin set01='0' set02='7' set03='1' set04='7'/>", {0, 7, 1, "60"}},
        MendCase{"set04 with a leading zero", "<Tessarin set01='0' set02='7' set03='1' set04='015'/>", {0, 7, 1, "60"}},
        MendCase{"set04 read as text", "<Tessarin set01='0' set02='7' set03='1' set04='4'/>", {0, 7, 1, "4"}}),
    caseName<MendCase>);

}  // namespace
}  // namespace tessarin::test
