#pragma once

#include "settings/settings_file.h"
#include "settings_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessarin {

inline void PrintTo(const SettingsChoices& choices, std::ostream* out) {
  *out << "{set01 " << choices.entryDirection << ", set02 " << choices.questionType << ", set03 " << choices.timer
       << ", set04 \"" << choices.concentrationTime << "\"}";
}

}  // namespace tessarin

namespace tessarin::test {

using Attributes = std::vector<std::pair<std::string, std::string>>;

// The attributes of a node, names and values in document order.
inline Attributes attributesOf(const pugi::xml_node& node) {
  Attributes attributes;
  for (const pugi::xml_attribute& attribute : node.attributes()) {
    attributes.emplace_back(attribute.name(), attribute.value());
  }
  return attributes;
}

// The whole document on one line, to compare two documents node for node.
inline std::string compactText(const pugi::xml_document& doc) {
  std::ostringstream out;
  doc.save(out, "", pugi::format_raw);
  return out.str();
}

// Test name from a table row's `what`, every character other than a letter or digit turned
// into an underscore.
template <typename Row>
std::string caseName(const testing::TestParamInfo<Row>& info) {
  std::string name = info.param.what;
  std::replace_if(
      name.begin(), name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) == 0; }, '_');
  return name;
}

// A fresh folder under the system's temporary directory, removed with everything in it.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tessarin-settings-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      ADD_FAILURE() << "cannot create a temporary folder from " << pattern;
    }
    path_ = pattern;
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path settingsFile() const { return path_ / "settings.xml"; }

  void writeSettingsFile(std::string_view bytes) const {
    std::ofstream out(settingsFile(), std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good());
  }

  std::string settingsFileBytes() const { return fileBytes(settingsFile()); }
  std::set<std::string> entries() const { return entriesOf(path_); }

 private:
  std::filesystem::path path_;
};

}  // namespace tessarin::test
