#include "settings/settings_storage.h"

#include "settings/settings_file.h"

#include <cerrno>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace tessarin {
namespace {

class StringWriter final : public pugi::xml_writer {
 public:
  explicit StringWriter(std::string& bytes) : bytes_(bytes) {}
  void write(const void* data, std::size_t size) override { bytes_.append(static_cast<const char*>(data), size); }

 private:
  std::string& bytes_;
};

std::string serialize(const pugi::xml_document& settingsDoc) {
  std::string bytes;
  StringWriter writer(bytes);
  // No encoding conversion: the bytes of the document go out exactly as they came in.
  // The document writes its own declaration; none is invented for a file that had none.
  settingsDoc.save(writer, "\t", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
  return bytes;
}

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

// Writes the bytes to the file and makes sure they are on disk before it is closed.
// A file that could not be written completely is removed again.
bool writeDurably(const std::filesystem::path& file, std::string_view bytes) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0) {
    return false;
  }
  bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
  written = ::close(fd) == 0 && written;
  if (!written) {
    ::unlink(file.c_str());
  }
  return written;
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
  const std::filesystem::path target = settingsFilePath(folder);
  // One temporary name per process, so two running copies never write into the same file.
  const std::filesystem::path temporary = folder / ("settings.xml." + std::to_string(::getpid()) + ".tmp");
  if (!writeDurably(temporary, serialize(settingsDoc))) {
    return false;
  }
  if ((beforeReplace && !beforeReplace(temporary)) || ::rename(temporary.c_str(), target.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  syncFolder(folder);
  return true;
}

}  // namespace tessarin
