// Where settings.xml lives: the decision table, and how an installed program is recognised.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/settings_place.h"
#include "support/file_permissions.h"

using namespace tessarin;
namespace fs = std::filesystem;

namespace {

const fs::path kProgram = "/home/ada/tessarin";
const fs::path kUserConfig = "/home/ada/.config/tessarin";

struct PlaceCase {
  const char* name;
  bool installed;
  bool writable;
  fs::path expected;
};

class ChooseSettingsFolder : public testing::TestWithParam<PlaceCase> {};

TEST_P(ChooseSettingsFolder, FollowsTheTable) {
  const PlaceCase& c = GetParam();
  EXPECT_EQ(chooseSettingsFolder({c.installed, c.writable, kProgram, kUserConfig}), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, ChooseSettingsFolder,
                         testing::Values(
                             // An installed program never writes into its folder, not even when it could (as root).
                             PlaceCase{"InstalledWritable", true, true, kUserConfig},
                             PlaceCase{"InstalledReadOnly", true, false, kUserConfig},
                             // A portable copy or a build tree keeps the file beside itself while it may write there.
                             PlaceCase{"PortableWritable", false, true, kProgram},
                             PlaceCase{"PortableReadOnly", false, false, kUserConfig}),
                         [](const testing::TestParamInfo<PlaceCase>& param) { return std::string(param.param.name); });

const fs::path kUserData = "/home/ada/.local/share/tessarin";

class ChooseJournalFolder : public testing::TestWithParam<PlaceCase> {};

TEST_P(ChooseJournalFolder, BesideTheSettingsOnlyWhenTheyAreBesideTheProgram) {
  const PlaceCase& c = GetParam();
  EXPECT_EQ(chooseJournalFolder({c.installed, c.writable, kProgram, kUserConfig}, kUserData), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, ChooseJournalFolder,
                         testing::Values(
                             // Installed: the settings go to the configuration folder, the journal to the data folder.
                             PlaceCase{"InstalledWritable", true, true, kUserData},
                             PlaceCase{"InstalledReadOnly", true, false, kUserData},
                             // A portable copy keeps its journal with its settings, beside itself.
                             PlaceCase{"PortableWritable", false, true, kProgram},
                             // A portable copy that may not write beside itself: the data folder, never the program's.
                             PlaceCase{"PortableReadOnly", false, false, kUserData}),
                         [](const testing::TestParamInfo<PlaceCase>& param) { return std::string(param.param.name); });

// A scratch folder with an installed layout (prefix/bin and the menu entry under
// prefix/share/applications) and a portable copy's folder.
class InstalledFolder : public testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("settings_place_test." + std::to_string(::getpid()));
    fs::create_directories(root / "prefix/bin");
    fs::create_directories(root / "prefix/share/applications");
    std::ofstream(root / "prefix/share/applications/tessarin.desktop") << "[Desktop Entry]\n";
    fs::create_directories(root / "portable");
    fs::create_directories(root / "other/bin");
    fs::create_directories(root / "other/share/applications/tessarin.desktop");  // a folder, not the entry
  }
  void TearDown() override {
    ::chmod((root / "portable").c_str(), 0755);
    fs::remove_all(root);
  }

  InstallLayout layoutBuiltFor(const fs::path& bindir) const {
    return {bindir, "../share/applications/tessarin.desktop"};
  }

  fs::path root;
};

TEST_F(InstalledFolder, TheBindirTheBuildWasMadeFor) {
  const InstallLayout layout = layoutBuiltFor(root / "portable");
  EXPECT_TRUE(isInstalledProgramFolder(root / "portable", layout));
  EXPECT_TRUE(isInstalledProgramFolder(root / "portable/", layout));
  EXPECT_TRUE(isInstalledProgramFolder(root / "prefix/../portable", layout));
  EXPECT_FALSE(isInstalledProgramFolder(root / "other/bin", layout));
}

TEST_F(InstalledFolder, AnyPrefixWithTheMenuEntryBesideTheBindir) {
  const InstallLayout layout = layoutBuiltFor("/nonexistent/bin");
  EXPECT_TRUE(isInstalledProgramFolder(root / "prefix/bin", layout));
  EXPECT_FALSE(isInstalledProgramFolder(root / "portable", layout));
  EXPECT_FALSE(isInstalledProgramFolder(root / "other/bin", layout)) << "a folder named like the entry is no entry";
}

TEST_F(InstalledFolder, SystemFoldersComponentByComponent) {
  const InstallLayout layout = layoutBuiltFor("/nonexistent/bin");
  for (const char* folder : {"/usr/bin", "/usr/local/bin", "/usr/games", "/opt/tessarin/bin", "/usr"})
    EXPECT_TRUE(isInstalledProgramFolder(folder, layout)) << folder;
  for (const char* folder : {"/usr2/bin", "/optional/bin", "/home/usr/bin", "/usr/../home/ada"})
    EXPECT_FALSE(isInstalledProgramFolder(folder, layout)) << folder;
}

TEST_F(InstalledFolder, ALinkIntoASystemFolderCountsWhereItLeads) {
  fs::create_directory_symlink("/usr/bin", root / "link");
  EXPECT_TRUE(isInstalledProgramFolder(root / "link", layoutBuiltFor("/nonexistent/bin")));
}

TEST_F(InstalledFolder, ObservedFactsForTheCurrentUser) {
  const InstallLayout layout = layoutBuiltFor("/nonexistent/bin");
  const SettingsPlaceFacts portable = observeSettingsPlace(root / "portable", layout, kUserConfig);
  EXPECT_FALSE(portable.installed);
  EXPECT_TRUE(portable.programFolderWritable);
  EXPECT_EQ(portable.programFolder, root / "portable");
  EXPECT_EQ(portable.userConfigFolder, kUserConfig);
  EXPECT_TRUE(observeSettingsPlace(root / "prefix/bin", layout, kUserConfig).installed);
  EXPECT_FALSE(observeSettingsPlace(root / "missing", layout, kUserConfig).programFolderWritable);
  if (::geteuid() == 0) GTEST_SKIP() << "root may write into any folder";
  ::chmod((root / "portable").c_str(), 0555);
  EXPECT_FALSE(observeSettingsPlace(root / "portable", layout, kUserConfig).programFolderWritable);
}

// A copy in a folder everyone may write (mode 1777), used by two people: whoever comes second
// finds the first one's files and keeps their own elsewhere. Handing files to another user needs
// root.
TEST_F(InstalledFolder, AnotherUsersFileMakesTheFolderSomeoneElses) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  const InstallLayout layout = layoutBuiltFor("/nonexistent/bin");
  const fs::path shared = root / "portable";
  ::chmod(shared.c_str(), 01777);
  for (const char* name : kProgramFileNames) {
    SCOPED_TRACE(name);
    std::ofstream(shared / name) << "x";
    EXPECT_TRUE(holdsNoOneElsesFiles(shared)) << "this user's own file";
    ASSERT_EQ(::chown((shared / name).c_str(), 64123, 64123), 0);
    EXPECT_FALSE(holdsNoOneElsesFiles(shared));
    const SettingsPlaceFacts facts = observeSettingsPlace(shared, layout, kUserConfig);
    EXPECT_FALSE(facts.programFolderWritable);
    EXPECT_EQ(chooseSettingsFolder(facts), kUserConfig);
    EXPECT_EQ(chooseJournalFolder(facts, kUserData), kUserData);
    fs::remove(shared / name);
  }
  std::ofstream(shared / "notes.txt") << "x";
  ASSERT_EQ(::chown((shared / "notes.txt").c_str(), 64123, 64123), 0);
  EXPECT_TRUE(holdsNoOneElsesFiles(shared)) << "files that are not the program's do not count";
}

TEST_F(InstalledFolder, WhereFilesCanBeKept) {
  std::ofstream(root / "plain-file") << "x";
  struct Case {
    fs::path folder;
    bool expected;
  };
  for (const Case& c : {Case{root / "portable", true}, Case{root / "portable/not/made/yet", true},
                        Case{root / "plain-file", false}, Case{root / "plain-file/below", false}})
    EXPECT_EQ(canKeepFilesIn(c.folder), c.expected) << c.folder;
  // A read-only folder, and one still to be made below it: asked in a child process that obeys
  // file permissions even as root.
  ::chmod((root / "portable").c_str(), 0555);
  for (const fs::path& folder : {root / "portable", root / "portable/not/made/yet"}) {
    EXPECT_EXIT(
        {
          if (!test::obeyFilePermissions()) std::_Exit(3);
          std::_Exit(canKeepFilesIn(folder) ? 1 : 0);
        },
        testing::ExitedWithCode(0), "")
        << folder;
  }
}

struct LineCase {
  bool settingsWritable;
  bool journalWritable;
  const char* expected;
};

TEST(UnsavedFilesLine, NamesWhatLivesOnlyInMemory) {
  for (const LineCase& c :
       {LineCase{true, true, ""},
        LineCase{false, false, "Your choices and stages cannot be saved: they are kept only until Tessarin closes."},
        LineCase{false, true, "Your choices cannot be saved: they are kept only until Tessarin closes."},
        LineCase{true, false, "Your stages cannot be kept in the journal: they are kept only until Tessarin closes."}})
    EXPECT_EQ(unsavedFilesLine(c.settingsWritable, c.journalWritable), c.expected)
        << c.settingsWritable << c.journalWritable;
}

}  // namespace
