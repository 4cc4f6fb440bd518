/*
 * Decides where settings.xml and journal.sqlite live, and whether this user can write them there.
 * runningProgramFacts gathers the facts afresh on every call: the build's install layout, Qt's
 * application folder and its configuration location. observeSettingsPlace turns these into
 * SettingsPlaceFacts. chooseSettingsFolder and chooseJournalFolder depend only on those facts.
 * filePlaces either uses the running program's places or one folder given outright, then checks
 * that each place can be written. unsavedFilesLine turns the two answers into the line the user
 * sees.
 */
#include "platform/settings_place.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <system_error>

#include "facts/user_text.h"

namespace tessarin {

namespace {

// True when `folder` is `root` or lies inside it, compared component by component.
bool isWithin(const std::filesystem::path& folder, const std::filesystem::path& root) {
  // Walks both paths together. Example: folder /usr/local/bin against root /usr matches "/" and
  // "usr", so it is true. Folder /usrx fails because "usrx" is not "usr" as a whole component.
  auto f = folder.begin();
  for (auto r = root.begin(); r != root.end(); ++r, ++f) {
    if (r->empty()) continue;  // a trailing separator
    if (f == folder.end() || *f != *r) return false;
  }
  return true;
}

// The folder with links resolved as far as it exists, without "." and ".." or a trailing separator.
std::filesystem::path normalised(const std::filesystem::path& folder) {
  std::error_code error;
  // weakly_canonical resolves the part that exists and appends the rest. On error the folder is
  // used as given, though still lexically normalised.
  const std::filesystem::path canonical = std::filesystem::weakly_canonical(folder, error);
  std::filesystem::path result = (error ? folder : canonical).lexically_normal();
  // A path ending in a separator has an empty filename, so dropping it makes "/opt/app/" equal
  // "/opt/app". The root "/" has no relative path and is kept.
  if (!result.has_filename() && result.has_relative_path()) result = result.parent_path();
  return result;
}

}  // namespace

// Every file the program may keep in one folder, including SQLite's write-ahead log and
// shared-memory files that sit beside the journal.
const char* const kProgramFileNames[4] = {"settings.xml", "journal.sqlite", "journal.sqlite-wal", "journal.sqlite-shm"};

// lstat judges a symbolic link by its own owner rather than its target. Absent files pass, but any
// file owned by another effective user disqualifies the folder.
bool holdsNoOneElsesFiles(const std::filesystem::path& folder) {
  for (const char* name : kProgramFileNames) {
    struct stat facts {};
    if (::lstat((folder / name).c_str(), &facts) == 0 && facts.st_uid != ::geteuid()) return false;
  }
  return true;
}

// A missing folder can still be made, so the check climbs to the nearest existing ancestor and
// asks whether it is a directory this user may write into and enter. Example: if
// ~/.config/tessarin is missing, ~/.config is checked. A relative path whose every part is missing
// runs out of parents and gives false.
bool canKeepFilesIn(const std::filesystem::path& folder) {
  std::filesystem::path existing = folder.lexically_normal();
  std::error_code error;
  while (!std::filesystem::exists(existing, error)) {
    if (!existing.has_relative_path()) return false;
    existing = existing.parent_path();
  }
  return std::filesystem::is_directory(existing, error) && ::access(existing.c_str(), W_OK | X_OK) == 0;
}

std::filesystem::path chooseSettingsFolder(const SettingsPlaceFacts& facts) {
  // Only a copy outside an install keeps its settings beside itself, and only when it may write
  // there.
  if (!facts.installed && facts.programFolderWritable) return facts.programFolder;
  return facts.userConfigFolder;
}

std::filesystem::path chooseJournalFolder(const SettingsPlaceFacts& facts,
                                          const std::filesystem::path& userDataFolder) {
  // The journal follows the settings: it goes beside the program exactly when the settings went
  // there.
  if (chooseSettingsFolder(facts) == facts.programFolder) return facts.programFolder;
  return userDataFolder;
}

bool isInstalledProgramFolder(const std::filesystem::path& programFolder, const InstallLayout& layout) {
  // Both sides are normalised, so links, "." and a trailing separator cannot make one folder look
  // like two.
  const std::filesystem::path folder = normalised(programFolder);
  if (!layout.bindir.empty() && folder == normalised(layout.bindir)) return true;
  std::error_code error;
  // The entry is given relative to the bindir, so finding it from this folder means the folder
  // sits in an install prefix, whatever that prefix is.
  if (!layout.desktopFileFromBindir.empty() &&
      std::filesystem::is_regular_file(folder / layout.desktopFileFromBindir, error))
    return true;
  // Example: /opt/tessarin/bin is within /opt, but /optional/bin is not.
  return isWithin(folder, "/usr") || isWithin(folder, "/opt");
}

SettingsPlaceFacts observeSettingsPlace(const std::filesystem::path& programFolder, const InstallLayout& layout,
                                        const std::filesystem::path& userConfigFolder) {
  SettingsPlaceFacts facts;
  facts.installed = isInstalledProgramFolder(programFolder, layout);
  // Saving writes a temporary file beside settings.xml and renames it over the old one, so the
  // folder itself must be writable; a writable settings.xml in a read-only folder is not enough.
  facts.programFolderWritable =
      ::access(programFolder.c_str(), W_OK | X_OK) == 0 && holdsNoOneElsesFiles(programFolder);
  facts.programFolder = programFolder;
  facts.userConfigFolder = userConfigFolder;
  return facts;
}

namespace {
SettingsPlaceFacts runningProgramFacts() {
  const InstallLayout layout{TESSARIN_INSTALL_BINDIR, TESSARIN_DESKTOP_FILE_FROM_BINDIR};
  const std::filesystem::path programFolder(QCoreApplication::applicationDirPath().toStdString());
  const QString userConfig = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  return observeSettingsPlace(programFolder, layout, userConfig.toStdString());
}
}  // namespace

std::filesystem::path settingsFolder() {
  const SettingsPlaceFacts facts = runningProgramFacts();
  const std::filesystem::path& programFolder = facts.programFolder;
  std::filesystem::path folder = chooseSettingsFolder(facts);
  // A folder that cannot be made leaves the choices in memory, like any other failed save.
  if (folder != programFolder) QDir().mkpath(QString::fromStdString(folder.string()));
  return folder;
}

std::filesystem::path journalLeftBehind() {
  const SettingsPlaceFacts facts = runningProgramFacts();
  // Only a copy that is not installed, and whose folder can no longer be written, has a journal it
  // cannot use beside it. Otherwise the journal never lived there or still does.
  if (facts.installed || facts.programFolderWritable) return {};
  const std::filesystem::path file = facts.programFolder / "journal.sqlite";
  // Only the user's own: another user's journal in a shared folder was never this user's.
  struct stat owner {};
  // stat follows links here, unlike the lstat in holdsNoOneElsesFiles.
  return ::stat(file.c_str(), &owner) == 0 && owner.st_uid == ::geteuid() ? file : std::filesystem::path();
}

std::filesystem::path journalFile() {
  const QString userData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  return chooseJournalFolder(runningProgramFacts(), userData.toStdString()) / "journal.sqlite";
}

FilePlaces filePlaces(const std::filesystem::path& folder) {
  FilePlaces places;
  // An empty folder means the running program's own places. A folder given outright holds both
  // settings and journal, and is made absolute so a later change of working directory cannot move
  // it.
  if (folder.empty()) {
    places.settingsFolder = settingsFolder();
    places.journalFile = journalFile();
  } else {
    places.settingsFolder = std::filesystem::absolute(folder).lexically_normal();
    // Whether the folder could be made shows in settingsWritable below.
    QDir().mkpath(QString::fromStdString(places.settingsFolder.string()));
    places.journalFile = places.settingsFolder / "journal.sqlite";
  }
  places.settingsWritable = canKeepFilesIn(places.settingsFolder);
  const std::filesystem::path& journal = places.journalFile;
  places.journalWritable = canKeepFilesIn(journal.parent_path()) &&
                           (::access(journal.c_str(), F_OK) != 0 || ::access(journal.c_str(), W_OK) == 0);
  return places;
}

std::string unsavedFilesLine(bool settingsWritable, bool journalWritable) {
  // Empty when nothing is lost; otherwise one of three lines naming what stays only in memory.
  if (settingsWritable && journalWritable) return {};
  if (!settingsWritable && !journalWritable)
    return userText("StartWindow",
                    "Your choices and stages cannot be saved: they are kept only until Tessarin closes.");
  if (!settingsWritable)
    return userText("StartWindow", "Your choices cannot be saved: they are kept only until Tessarin closes.");
  return userText("StartWindow",
                  "Your stages cannot be kept in the journal: they are kept only until Tessarin closes.");
}

}  // namespace tessarin
