#include "platform/settings_place.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <system_error>

namespace tessarin {

namespace {

// True when `folder` is `root` or lies inside it, compared component by component.
bool isWithin(const std::filesystem::path& folder, const std::filesystem::path& root) {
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
  const std::filesystem::path canonical = std::filesystem::weakly_canonical(folder, error);
  std::filesystem::path result = (error ? folder : canonical).lexically_normal();
  if (!result.has_filename() && result.has_relative_path()) result = result.parent_path();
  return result;
}

}  // namespace

std::filesystem::path chooseSettingsFolder(const SettingsPlaceFacts& facts) {
  if (!facts.installed && facts.programFolderWritable) return facts.programFolder;
  return facts.userConfigFolder;
}

std::filesystem::path chooseJournalFolder(const SettingsPlaceFacts& facts,
                                          const std::filesystem::path& userDataFolder) {
  if (chooseSettingsFolder(facts) == facts.programFolder) return facts.programFolder;
  return userDataFolder;
}

bool isInstalledProgramFolder(const std::filesystem::path& programFolder, const InstallLayout& layout) {
  const std::filesystem::path folder = normalised(programFolder);
  if (!layout.bindir.empty() && folder == normalised(layout.bindir)) return true;
  std::error_code error;
  if (!layout.desktopFileFromBindir.empty() &&
      std::filesystem::is_regular_file(folder / layout.desktopFileFromBindir, error))
    return true;
  return isWithin(folder, "/usr") || isWithin(folder, "/opt");
}

SettingsPlaceFacts observeSettingsPlace(const std::filesystem::path& programFolder, const InstallLayout& layout,
                                        const std::filesystem::path& userConfigFolder) {
  SettingsPlaceFacts facts;
  facts.installed = isInstalledProgramFolder(programFolder, layout);
  // Saving writes a temporary file beside settings.xml and renames it over the old one, so the
  // folder itself must be writable; a writable settings.xml in a read-only folder is not enough.
  facts.programFolderWritable = ::access(programFolder.c_str(), W_OK | X_OK) == 0;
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
  if (facts.installed || facts.programFolderWritable) return {};
  const std::filesystem::path file = facts.programFolder / "journal.sqlite";
  std::error_code error;
  return std::filesystem::exists(file, error) ? file : std::filesystem::path();
}

std::filesystem::path journalFile() {
  const QString userData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  return chooseJournalFolder(runningProgramFacts(), userData.toStdString()) / "journal.sqlite";
}

}  // namespace tessarin
