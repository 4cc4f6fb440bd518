#pragma once

// Reading files and folders back in the settings tests and the settings fuzzer (no test framework).

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace tessarin::test {

inline std::string fileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Names of everything in the folder, to see that no temporary file stayed behind.
inline std::set<std::string> entriesOf(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

}  // namespace tessarin::test
