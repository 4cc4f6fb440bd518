#pragma once

#include <filesystem>

namespace tessarin {

// What decides which folder holds settings.xml.
struct SettingsPlaceFacts {
  bool installed = false;              // the program runs from the folder it was installed into
  bool programFolderWritable = false;  // this user may create and replace files in the program's folder
  std::filesystem::path programFolder;
  std::filesystem::path userConfigFolder;  // the user's own configuration folder for the program
};

// The folder for settings.xml. An installed program never writes into its own folder: it uses
// the user's configuration folder, so each user has their own choices. Any other copy (a portable
// copy, a build tree) keeps the file beside itself when it may write there, and otherwise also
// uses the user's configuration folder.
std::filesystem::path chooseSettingsFolder(const SettingsPlaceFacts& facts);

// The folder for the training journal: beside settings.xml when the settings live beside the
// program (a portable copy, a build tree), otherwise the user's own data folder.
std::filesystem::path chooseJournalFolder(const SettingsPlaceFacts& facts, const std::filesystem::path& userDataFolder);

// Where this build expects to be installed: its bindir, and the path of its menu entry relative
// to that bindir (e.g. "../share/applications/<id>.desktop").
struct InstallLayout {
  std::filesystem::path bindir;
  std::filesystem::path desktopFileFromBindir;
};

// A program folder counts as installed when it is the bindir the build was made for, when the
// menu entry stands where an install puts it relative to the folder (any prefix given to
// `cmake --install` or a package), or when it lies under /usr or /opt, where only packaged or
// installed software lives.
bool isInstalledProgramFolder(const std::filesystem::path& programFolder, const InstallLayout& layout);

// The facts about a program in programFolder for the current user.
SettingsPlaceFacts observeSettingsPlace(const std::filesystem::path& programFolder, const InstallLayout& layout,
                                        const std::filesystem::path& userConfigFolder);

// The settings folder of the running program. When it is the user's configuration folder
// (QStandardPaths::AppConfigLocation, which follows XDG_CONFIG_HOME), the folder is created.
std::filesystem::path settingsFolder();

// The journal file of the running program, "journal.sqlite" in the folder chooseJournalFolder
// gives (the user's data folder is QStandardPaths::AppDataLocation, which follows XDG_DATA_HOME).
// Its folder is made when the journal is first opened, not here.
std::filesystem::path journalFile();
// A journal the program used before and no longer can: "journal.sqlite" beside a program that is
// not installed, in a folder that has become read-only (the journal then lives in the user's data
// folder). Empty when there is none.
std::filesystem::path journalLeftBehind();

}  // namespace tessarin
