#include "settings_test_support.h"

#include <chrono>
#include <fstream>
#include <string>

namespace tessarin::test {
namespace {

// Unknown content around the choices, repeated or nested to make the file large.
struct LargeFile {
  const char* what;
  std::string (*unknownContent)();
};

std::string nested(std::size_t depth, std::string_view open, std::string_view close) {
  std::string text;
  text.reserve(depth * (open.size() + close.size()));
  for (std::size_t level = 0; level < depth; ++level) {
    text += open;
  }
  for (std::size_t level = 0; level < depth; ++level) {
    text += close;
  }
  return text;
}

std::string repeated(std::size_t count, std::string_view piece) {
  std::string text;
  text.reserve(count * piece.size());
  for (std::size_t i = 0; i < count; ++i) {
    text += piece;
  }
  return text;
}

std::string fileWith(const std::string& unknownContent) {
  return "<?xml version=\"1.0\" encoding=\"iso-8859-9\"?>\n<Ayarlar language=\"1\">\n"
         "<Tessarin set01=\"0\" set02=\"7\" set03=\"1\" set04=\"15\"/>\n" +
         unknownContent + "\n</Ayarlar>\n";
}

// Memory of this process in KiB, read from /proc/self/status (VmRSS now, VmHWM its peak).
long memoryKiB(std::string_view field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with(field)) {
      return std::stol(line.substr(field.size() + 1));
    }
  }
  return -1;
}

// Starts a new peak of resident memory from now on; false where the system does not allow it.
bool resetMemoryPeak() {
  std::ofstream clearRefs("/proc/self/clear_refs");
  clearRefs << "5";
  clearRefs.flush();
  return clearRefs.good();
}

std::size_t nodeCount(const pugi::xml_node& root) {
  struct Counter : pugi::xml_tree_walker {
    std::size_t nodes = 0;
    bool for_each(pugi::xml_node&) override {
      ++nodes;
      return true;
    }
  } counter;
  const_cast<pugi::xml_node&>(root).traverse(counter);
  return counter.nodes;
}

class SettingsLargeFile : public testing::TestWithParam<LargeFile> {};

// START on a file that loaded: the save is as large as the file, not as its depth squared, it
// takes little time and memory, and the next start finds every node again.
TEST_P(SettingsLargeFile, StartSavesEveryNodeInLinearSpace) {
  TemporaryFolder folder;
  const std::string file = fileWith(GetParam().unknownContent());
  folder.writeSettingsFile(file);
  pugi::xml_document settingsDoc;
  ASSERT_FALSE(loadSettings(settingsDoc, folder.path()).defaultsCreated);
  EXPECT_EQ(readSettings(settingsDoc), (SettingsChoices{0, 7, 1, "15"}));

  const bool peakMeasured = resetMemoryPeak();
  const long residentBefore = memoryKiB("VmRSS:");
  const auto startTime = std::chrono::steady_clock::now();
  const bool stored = storeSettings(settingsDoc, {1, 2, 0, "30"}, folder.path());
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - startTime;
  const long growthKiB = memoryKiB("VmHWM:") - residentBefore;
  ASSERT_TRUE(stored);

  const std::size_t savedSize = std::filesystem::file_size(folder.settingsFile());
  RecordProperty("file_bytes", std::to_string(file.size()));
  RecordProperty("saved_bytes", std::to_string(savedSize));
  RecordProperty("start_ms", std::to_string(seconds.count() * 1000));
  RecordProperty("start_memory_growth_kib", std::to_string(growthKiB));
  EXPECT_LE(savedSize, 3 * file.size() + 4096);
  if (peakMeasured) {
    EXPECT_LE(growthKiB, static_cast<long>(2 * file.size() / 1024) + 16 * 1024) << "KiB more memory during START";
  }
  // The 100 ms goal is measured outside the tests; this bound only catches a save that has
  // become slow with the depth (seconds and more), with room for sanitizers and a busy machine.
  EXPECT_LT(seconds.count(), 2.0);

  pugi::xml_document nextStart;
  ASSERT_FALSE(loadSettings(nextStart, folder.path()).defaultsCreated);
  EXPECT_EQ(readSettings(nextStart), (SettingsChoices{1, 2, 0, "30"}));
  EXPECT_EQ(nodeCount(nextStart), nodeCount(settingsDoc));
  EXPECT_TRUE(compactText(nextStart) == compactText(settingsDoc)) << "a node changed between START and the next start";
  EXPECT_EQ(folder.entries(), std::set<std::string>{"settings.xml"});
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsLargeFile,
    testing::Values(
        LargeFile{"20000 levels", [] { return nested(20'000, "<x>", "</x>"); }},
        LargeFile{"1000000 levels", [] { return nested(1'000'000, "<x>", "</x>"); }},
        LargeFile{"100000 levels with attributes comments and text around",
                  [] { return nested(100'000, "<Seviye ad=\"\xDE\xFD\">metin<!-- c -->", "son</Seviye>"); }},
        LargeFile{"200000 siblings", [] { return repeated(200'000, "<Oge ad=\"1\">t</Oge>"); }},
        LargeFile{"one attribute of 8 MB", [] { return "<Uzun deger=\"" + std::string(8 << 20, 'a') + "\"/>"; }}),
    caseName<LargeFile>);

}  // namespace
}  // namespace tessarin::test
