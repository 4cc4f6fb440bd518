#include "settings/settings_storage.h"

#include "settings/settings_file.h"
#include "settings/settings_text.h"

#include <cerrno>
#include <string>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace tessarin {
namespace {

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Writes the document into a new file and makes sure it is on disk before it is closed. The file
// gets the owner and mode of the file it will replace, when there is one. A file that could not
// be written completely is removed again.
bool writeDurably(const std::filesystem::path& file, const pugi::xml_document& settingsDoc,
                  const struct stat* replaced) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0) {
    return false;
  }
  bool written = true;
  if (replaced != nullptr) {
    // Another owner is kept where the system allows it (it does for root); the mode always.
    [[maybe_unused]] const int owned = ::fchown(fd, replaced->st_uid, replaced->st_gid);
    written = ::fchmod(fd, replaced->st_mode & 0777U) == 0;
  }
  written = written && writeSettingsText(settingsDoc, [fd](std::string_view piece) { return writeAll(fd, piece); }) &&
            ::fsync(fd) == 0;
  written = ::close(fd) == 0 && written;
  if (!written) {
    ::unlink(file.c_str());
  }
  return written;
}

// The file a save replaces: settings.xml itself or, when it is a symbolic link, the file at the
// end of its chain of links, so that the link stays. Nothing when the links run in a circle.
std::optional<std::filesystem::path> replacedFile(const std::filesystem::path& settingsFile) {
  constexpr int mostLinks = 40;
  std::filesystem::path file = settingsFile;
  for (int hop = 0; hop < mostLinks; ++hop) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file, error))) {
      return file;
    }
    const std::filesystem::path link = std::filesystem::read_symlink(file, error);
    if (error) {
      return std::nullopt;
    }
    file = link.is_absolute() ? link : file.parent_path() / link;
  }
  return std::nullopt;
}

// Whether the user made the file read-only. Root may write any file, so for root only a file
// without any write permission counts as read-only.
bool madeReadOnly(const std::filesystem::path& file, const struct stat& status) {
  if (::geteuid() == 0) {
    return (status.st_mode & 0222U) == 0;
  }
  return ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0;
}

// Makes the rename itself durable; a failure here leaves the new file in place all the same.
void syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

}  // namespace

std::optional<std::string> readRegularFile(const std::filesystem::path& file) {
  // Non-blocking, so that a pipe in the file's place cannot hang the start.
  const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  struct stat status {};
  if (fd.get() < 0 || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
    return std::nullopt;
  }
  std::string bytes;
  char chunk[4096];
  for (;;) {
    const ssize_t count = ::read(fd.get(), chunk, sizeof chunk);
    if (count == 0) {
      return bytes;
    }
    if (count < 0) {
      if (errno == EINTR) {
        continue;
      }
      return std::nullopt;
    }
    bytes.append(chunk, static_cast<std::size_t>(count));
  }
}

bool saveSettings(const pugi::xml_document& settingsDoc, const std::filesystem::path& folder) {
  return saveSettings(settingsDoc, folder, {});
}

bool saveSettings(const pugi::xml_document& settingsDoc, const std::filesystem::path& folder,
                  const BeforeReplaceSettings& beforeReplace) {
  const std::optional<std::filesystem::path> target = replacedFile(settingsFilePath(folder));
  if (!target) {
    return false;
  }
  struct stat status {};
  const bool replacing = ::stat(target->c_str(), &status) == 0;
  if (replacing && S_ISREG(status.st_mode) && madeReadOnly(*target, status)) {
    return false;  // the user's wish: the file stays as it is, the choices live in memory
  }
  // In the target's own folder, so that the rename replaces it in one step. One temporary name
  // per process, so two running copies never write into the same file.
  const std::filesystem::path temporary =
      target->parent_path() / (target->filename().string() + "." + std::to_string(::getpid()) + ".tmp");
  const bool keepsOwnerAndMode = replacing && S_ISREG(status.st_mode);
  if (!writeDurably(temporary, settingsDoc, keepsOwnerAndMode ? &status : nullptr)) {
    return false;
  }
  if ((beforeReplace && !beforeReplace(temporary)) || ::rename(temporary.c_str(), target->c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  syncFolder(target->parent_path());
  return true;
}

}  // namespace tessarin
