#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tessarin {

// The bytes of a regular file, or nothing when it is missing, not a regular file or unreadable.
std::optional<std::string> readRegularFile(const std::filesystem::path& file);

}  // namespace tessarin
