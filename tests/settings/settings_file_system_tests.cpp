/*
 * Checks how loading and START treat settings.xml on disk when it is a symbolic link, has
 * particular permission bits or is read-only. Each test builds a temporary folder, writes a file,
 * loads, stores `startChoices`, then inspects the link, the target's bytes and mode, and the
 * folder entries. Links must keep their text while the write reaches the file they end at. A store
 * keeps the mode, and a read-only file keeps both its bytes and its mode, with this run's choices
 * held only in memory.
 */
#include "settings_test_support.h"

#include <sys/stat.h>

#include <functional>
#include <string>

namespace tessarin::test {
namespace {

namespace fs = std::filesystem;

// Loads without the defaults and holds exactly `fileChoices`.
const std::string validFile =
    "<?xml version=\"1.0\" encoding=\"iso-8859-9\"?>\n<Ayarlar language=\"1\">\n"
    "\t<Tessarin set01=\"0\" set02=\"7\" set03=\"1\" set04=\"15\" />\n</Ayarlar>\n";
const SettingsChoices fileChoices{0, 7, 1, "15"};
// Differs from `fileChoices` in every field, so a store visibly changes the file.
const SettingsChoices startChoices{1, 8, 0, "25"};

// Binary mode writes the bytes unchanged.
void writeFile(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// Keeps the permission, setuid, setgid and sticky bits and drops the file type, so the result
// compares with `chmod`'s argument. `stat` follows links, so through a link this is the target's
// mode.
unsigned modeOf(const fs::path& file) {
  struct stat status {};
  EXPECT_EQ(::stat(file.c_str(), &status), 0);
  return status.st_mode & 07777U;
}

struct LinkedFile {
  const char* what;
  // Lays out settings.xml as a link in `program`, with other folders under `root`; returns the
  // file the links end at. The link text of settings.xml must survive START.
  std::function<fs::path(const fs::path& root, const fs::path& program)> layOut;
  // False leaves the link dangling when loading runs.
  bool targetExists = true;
};

class SettingsLinkedFile : public testing::TestWithParam<LinkedFile> {};

TEST_P(SettingsLinkedFile, IsSavedThroughToItsTarget) {
  TemporaryFolder root;
  const fs::path program = root.path() / "program";
  fs::create_directory(program);
  const fs::path target = GetParam().layOut(root.path(), program);
  if (GetParam().targetExists) {
    writeFile(target, validFile);
  }
  const fs::path link = program / "settings.xml";
  // The link text and the folder entries are taken before loading, to compare with after START.
  const fs::path linkText = fs::read_symlink(link);
  const std::set<std::string> programEntries = entriesOf(program);

  pugi::xml_document settingsDoc;
  // A dangling link counts as no usable file, so the defaults are created and default-constructed
  // choices are read.
  EXPECT_EQ(loadSettings(settingsDoc, program).defaultsCreated, !GetParam().targetExists);
  EXPECT_EQ(readSettings(settingsDoc), GetParam().targetExists ? fileChoices : SettingsChoices{});
  ASSERT_TRUE(storeSettings(settingsDoc, startChoices, program));

  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fs::read_symlink(link), linkText);
  pugi::xml_document written;
  ASSERT_TRUE(written.load_file(target.c_str()));
  EXPECT_EQ(readSettings(written), startChoices);
  EXPECT_EQ(entriesOf(program), programEntries);
  // A file named as the target plus the process id and ".tmp" must not be left beside the target.
  EXPECT_EQ(
      entriesOf(target.parent_path()).count(target.filename().string() + "." + std::to_string(::getpid()) + ".tmp"),
      0U);
  // The target's folder holds only the target, or, when that folder is `program`, exactly the
  // entries it had before.
  EXPECT_EQ(entriesOf(target.parent_path()).size(), target.parent_path() == program ? programEntries.size() : 1U);
}

INSTANTIATE_TEST_SUITE_P(Links, SettingsLinkedFile,
                         testing::Values(LinkedFile{"relative link in the same folder",
                                                    [](const fs::path&, const fs::path& program) {
                                                      // Relative link text resolves from the link's own
                                                      // folder.
                                                      fs::create_symlink("real-settings.xml", program / "settings.xml");
                                                      return program / "real-settings.xml";
                                                    }},
                                         LinkedFile{"absolute link to another folder",
                                                    [](const fs::path& root, const fs::path& program) {
                                                      fs::create_directory(root / "config");
                                                      fs::create_symlink(root / "config" / "tessarin.xml",
                                                                         program / "settings.xml");
                                                      return root / "config" / "tessarin.xml";
                                                    }},
                                         LinkedFile{"chain of two links",
                                                    [](const fs::path& root, const fs::path& program) {
                                                      fs::create_directory(root / "a");
                                                      fs::create_directory(root / "b");
                                                      fs::create_symlink("../b/final.xml", root / "a" / "middle.xml");
                                                      // Each hop resolves from its own link's folder:
                                                      // program/../a/middle.xml leads to
                                                      // root/a/../b/final.xml.
                                                      fs::create_symlink("../a/middle.xml", program / "settings.xml");
                                                      return root / "b" / "final.xml";
                                                    }},
                                         LinkedFile{"link whose target is missing",
                                                    [](const fs::path& root, const fs::path& program) {
                                                      fs::create_directory(root / "config");
                                                      fs::create_symlink("../config/settings.xml",
                                                                         program / "settings.xml");
                                                      return root / "config" / "settings.xml";
                                                    },
                                                    false}),
                         caseName<LinkedFile>);

// The two links point at each other, so the file can be neither read nor written. Loading reports
// both the defaults and a failed save, and no file replaces the links.
TEST(SettingsLinkCircle, IsNeverReplaced) {
  TemporaryFolder folder;
  fs::create_symlink("other.xml", folder.settingsFile());
  fs::create_symlink("settings.xml", folder.path() / "other.xml");
  pugi::xml_document settingsDoc;
  const SettingsLoadResult result = loadSettings(settingsDoc, folder.path());
  EXPECT_TRUE(result.defaultsCreated);
  EXPECT_TRUE(result.saveFailed);
  EXPECT_TRUE(fs::is_symlink(folder.settingsFile()));
  EXPECT_EQ(folder.entries(), (std::set<std::string>{"other.xml", "settings.xml"}));
}

struct ModeCase {
  const char* what;
  unsigned mode;
  bool throughLink;
};

class SettingsFileMode : public testing::TestWithParam<ModeCase> {};

TEST_P(SettingsFileMode, IsKeptByStart) {
  TemporaryFolder folder;
  const fs::path file = GetParam().throughLink ? folder.path() / "real.xml" : folder.settingsFile();
  writeFile(file, validFile);
  // The mode is set before the link exists, so it applies to the real file.
  ASSERT_EQ(::chmod(file.c_str(), GetParam().mode), 0);
  if (GetParam().throughLink) {
    fs::create_symlink("real.xml", folder.settingsFile());
  }
  pugi::xml_document settingsDoc;
  ASSERT_FALSE(loadSettings(settingsDoc, folder.path()).defaultsCreated);
  ASSERT_TRUE(storeSettings(settingsDoc, startChoices, folder.path()));
  EXPECT_EQ(modeOf(file), GetParam().mode);
  // Changed bytes show the store did write while the mode stayed as set.
  EXPECT_NE(fileBytes(file), validFile);
}

INSTANTIATE_TEST_SUITE_P(Modes, SettingsFileMode,
                         testing::Values(ModeCase{"owner only", 0600, false}, ModeCase{"group reads", 0640, false},
                                         ModeCase{"group writes", 0660, false},
                                         ModeCase{"everyone writes", 0666, false},
                                         ModeCase{"owner only through a link", 0600, true}),
                         caseName<ModeCase>);

struct ReadOnlyCase {
  const char* what;
  unsigned mode;
  std::string bytes;
  bool throughLink;
};

class SettingsReadOnlyFile : public testing::TestWithParam<ReadOnlyCase> {};

// The user made the file read-only in a folder the program may write: the file is read and
// never replaced, and the choices of this run live on in memory.
TEST_P(SettingsReadOnlyFile, IsNeverReplaced) {
  const ReadOnlyCase& row = GetParam();
  TemporaryFolder folder;
  const fs::path file = row.throughLink ? folder.path() / "real.xml" : folder.settingsFile();
  writeFile(file, row.bytes);
  ASSERT_EQ(::chmod(file.c_str(), row.mode), 0);
  if (row.throughLink) {
    fs::create_symlink("real.xml", folder.settingsFile());
  }
  const std::set<std::string> entries = folder.entries();
  // Only `validFile` is well-formed among the rows, so the expected results switch on it.
  const bool wellFormed = row.bytes == validFile;

  pugi::xml_document settingsDoc;
  const SettingsLoadResult result = loadSettings(settingsDoc, folder.path());
  // For malformed bytes the defaults are made in memory and saving them fails; a well-formed file
  // loads as it is.
  EXPECT_EQ(result.defaultsCreated, !wellFormed);
  EXPECT_EQ(result.saveFailed, !wellFormed);
  EXPECT_EQ(readSettings(settingsDoc), wellFormed ? fileChoices : SettingsChoices{});
  // The store reports failure, yet the document in memory already holds `startChoices`.
  EXPECT_FALSE(storeSettings(settingsDoc, startChoices, folder.path()));
  EXPECT_EQ(readSettings(settingsDoc), startChoices);

  // Bytes, mode and folder entries are all as before, so nothing was replaced, rewritten or left
  // behind.
  EXPECT_EQ(fileBytes(file), row.bytes);
  EXPECT_EQ(modeOf(file), row.mode);
  EXPECT_EQ(folder.entries(), entries);
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsReadOnlyFile,
                         testing::Values(ReadOnlyCase{"readable by all", 0444, validFile, false},
                                         ReadOnlyCase{"owner reads only", 0400, validFile, false},
                                         ReadOnlyCase{"malformed", 0444, "<Ayarlar><Tessarin", false},
                                         ReadOnlyCase{"through a link", 0444, validFile, true}),
                         caseName<ReadOnlyCase>);

}  // namespace
}  // namespace tessarin::test
