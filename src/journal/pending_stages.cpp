/*
 * Keeps stages the journal has not taken yet as small text files and reads them back. encode turns
 * a key and a stage into versioned text, and decode reads that text back, refusing anything that
 * is not whole. save writes the text through writeDurably into the first folder that takes it, the
 * journal's folder before the spare one. load scans every folder, decodes each file with a stage's
 * name, sorts the stages by recorded time and drops repeated keys; remove deletes a stage's file
 * from every folder. The prefix built in the constructor ties every file name to its journal.
 */
#include "journal/pending_stages.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <system_error>

#include "journal/stage_checks.h"

namespace tessarin {

namespace {

// Version 2 adds a line with the stage's code and origin after the figures; a file of version 1
// (written before stages had codes) still reads, as a new stage without a code.
constexpr std::string_view kFirstLine = "tessarin pending stage 2";
// decode accepts either first line, but only kFirstLine is ever written.
constexpr std::string_view kFirstLineBeforeCodes = "tessarin pending stage 1";
constexpr std::string_view kSuffix = ".stage";
// load skips a larger file before reading it, so a stray big file costs no memory.
constexpr std::size_t kLargestFile = 16384;  // a stage's file is well under 2 KB

// Numbers as the shortest text that reads back to the same value.
template <typename Number>
std::string numberText(Number value) {
  std::array<char, 64> text{};
  const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc()) return "x";  // never read back: the stage is refused
  return std::string(text.data(), result.ptr);
}

template <typename Number>
bool readNumber(std::istream& in, Number& value) {
  // Reads one whitespace-separated word and takes it only when the whole word is the number:
  // "12x", or "1.5" read as an integer, fails, so a damaged figure refuses the stage instead of
  // shifting the fields after it.
  std::string word;
  if (!(in >> word)) return false;
  const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
  return result.ec == std::errc() && result.ptr == word.data() + word.size();
}

// A text as a word of its own: its bytes in hexadecimal after an "x" (so the empty text is "x").
std::string word(const std::string& text) {
  // Each byte becomes two lowercase digits, high half first, so "Az" (0x41 0x7a) becomes "x417a".
  // Hex keeps spaces and newlines inside a text from breaking the line-and-word layout that decode
  // reads.
  static constexpr std::string_view kDigits = "0123456789abcdef";
  std::string hex = "x";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0xf];
  }
  return hex;
}

bool readWord(std::istream& in, std::string& text) {
  std::string hex;
  // An "x" followed by pairs of digits always has an odd length, so an even length means a cut or
  // damaged word.
  if (!(in >> hex) || hex.empty() || hex[0] != 'x' || hex.size() % 2 != 1) return false;
  text.clear();
  for (std::size_t i = 1; i < hex.size(); i += 2) {
    unsigned value = 0;
    // Each pair must be two hex digits; if from_chars stops early, as on "4g", the word is
    // refused.
    const auto result = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
    if (result.ec != std::errc() || result.ptr != hex.data() + i + 2) return false;
    text += static_cast<char>(value);
  }
  return true;
}

// Writes the whole text to a new file and makes it durable: written, synced, renamed, folder synced.
bool writeDurably(const std::filesystem::path& file, const std::string& text) {
  // The text goes to "<name>.tmp" first, so the real name never holds a partly written file;
  // O_TRUNC clears any temporary left by an earlier failed attempt.
  std::filesystem::path temporary = file;
  temporary += ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  std::size_t written = 0;
  bool ok = true;
  // write may write less than asked, so the loop goes on from where it stopped; a return of 0 or
  // -1 ends the loop as a failure rather than spinning.
  while (ok && written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    ok = n > 0;
    if (ok) written += static_cast<std::size_t>(n);
  }
  // The data reaches the disk before the rename. close runs even when an earlier step failed, so
  // the descriptor is never left open.
  ok = ok && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  // rename replaces a file of the same name in one step, so a reader sees either the old whole
  // file or the new whole one.
  ok = ok && ::rename(temporary.c_str(), file.c_str()) == 0;
  // On any failure the temporary is removed and save tries the next folder.
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  // Syncing the folder makes the rename itself durable. If the folder cannot be opened or synced,
  // the file is already whole under its name, and true is still returned.
  const int folder = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    (void)::fsync(folder);
    ::close(folder);
  }
  return true;
}

}  // namespace

// For "data/journal.db" the prefix is "journal.pending-" and the first folder is "data"; a bare
// file name uses ".".
PendingStages::PendingStages(const std::filesystem::path& journalFile, std::filesystem::path spareFolder)
    : prefix_(journalFile.stem().string() + ".pending-") {
  folders_.push_back(journalFile.has_parent_path() ? journalFile.parent_path() : std::filesystem::path("."));
  // The spare folder is added only when one is given and its path differs from the journal's, so
  // the same path is not listed twice.
  if (!spareFolder.empty() && spareFolder != folders_.front()) folders_.push_back(std::move(spareFolder));
}

std::string PendingStages::newKey(const StageRecord& stage) {
  // Each thread has one generator, seeded once from random_device, so threads calling newKey share
  // no generator state.
  static thread_local std::mt19937_64 random{std::random_device{}()};
  std::array<char, 17> hex{};
  // Setting the top bit makes every value at least 0x8000000000000000, so its hex always has 16
  // digits; a stage recorded at second 120 gets a key such as "120-8000000000000000".
  const auto result = std::to_chars(hex.data(), hex.data() + hex.size(), random() | (1ULL << 63), 16);
  return numberText(stage.figures.recordedAt.utcSeconds) + "-" + std::string(hex.data(), result.ptr);
}

std::string PendingStages::encode(const std::string& key, const StageRecord& stage) {
  const StageFigures& f = stage.figures;
  std::ostringstream out;
  // The layout is: first line, key, one line of figures, one line of stage code and origin, one
  // line per question, then "end". decode reads the same order.
  out << kFirstLine << '\n' << key << '\n';
  out << f.recordedAt.utcSeconds << ' ' << f.recordedAt.utcOffsetSeconds << ' ' << f.questionType << ' '
      << static_cast<int>(f.entryDirection) << ' ' << (f.clockShown ? 1 : 0) << ' ' << f.concentrationTime << ' '
      << f.stageTime << ' ' << numberText(f.usedTime) << ' ' << f.correct << ' ' << numberText(f.score) << ' '
      << static_cast<int>(f.ended) << '\n';
  // decode reads this line only after kFirstLine.
  out << word(f.stageCode) << ' ' << static_cast<int>(f.origin) << '\n';
  for (const QuestionRecord& q : stage.questions) {
    // Texts go through word, so an empty answer is written "x". answerChangedAt is written "-"
    // when the answer never changed.
    out << word(q.dividend) << ' ' << word(q.divisor) << ' ' << word(q.quotient) << ' ' << word(q.answer) << ' '
        << (q.right ? 1 : 0) << ' ' << (q.answerChangedAt ? numberText(*q.answerChangedAt) : "-") << '\n';
  }
  out << "end\n";
  return out.str();
}

std::optional<PendingStage> PendingStages::decode(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  PendingStage pending;
  // The first line picks the version. A key line that is missing or empty refuses the file.
  if (!std::getline(in, line) || (line != kFirstLine && line != kFirstLineBeforeCodes) ||
      !std::getline(in, pending.key) || pending.key.empty())
    return std::nullopt;
  const bool withCode = line == kFirstLine;
  // Only '-', digits and lowercase hex letters are allowed, the characters newKey produces. This
  // also keeps '/' and '.' out of the file names that load and remove build from the key.
  for (const char c : pending.key) {
    if (!(c == '-' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return std::nullopt;
  }
  StageFigures& f = pending.stage.figures;
  int direction = 0;
  int clock = 0;
  int ended = 0;
  // Eleven figures are read in the order encode wrote them; any missing or malformed one refuses
  // the stage.
  if (!readNumber(in, f.recordedAt.utcSeconds) || !readNumber(in, f.recordedAt.utcOffsetSeconds) ||
      !readNumber(in, f.questionType) || !readNumber(in, direction) || !readNumber(in, clock) ||
      !readNumber(in, f.concentrationTime) || !readNumber(in, f.stageTime) || !readNumber(in, f.usedTime) ||
      !readNumber(in, f.correct) || !readNumber(in, f.score) || !readNumber(in, ended))
    return std::nullopt;
  // Each of the three flags must be 0 or 1, the only values encode writes for them.
  if ((clock != 0 && clock != 1) || (direction != 0 && direction != 1) || (ended != 0 && ended != 1))
    return std::nullopt;
  f.entryDirection = static_cast<EntryDirection>(direction);
  f.clockShown = clock == 1;
  f.ended = static_cast<StageEnd>(ended);
  // A version 1 file has no code line, so origin stays New and the stage code keeps its default.
  int origin = static_cast<int>(StageOrigin::New);
  if (withCode && (!readWord(in, f.stageCode) || !readNumber(in, origin))) return std::nullopt;
  // Any number is taken here; plausibleStage refuses one that names no origin.
  f.origin = static_cast<StageOrigin>(origin);
  // One question line is read for each element that the default record's questions hold.
  for (QuestionRecord& q : pending.stage.questions) {
    int right = 0;
    std::string changed;
    if (!readWord(in, q.dividend) || !readWord(in, q.divisor) || !readWord(in, q.quotient) || !readWord(in, q.answer) ||
        !readNumber(in, right) || !(in >> changed) || (right != 0 && right != 1))
      return std::nullopt;
    q.right = right == 1;
    // A time must parse as a whole double word, the same rule readNumber applies.
    if (changed != "-") {
      double value = 0.0;
      const auto result = std::from_chars(changed.data(), changed.data() + changed.size(), value);
      if (result.ec != std::errc() || result.ptr != changed.data() + changed.size()) return std::nullopt;
      q.answerChangedAt = value;
    }
  }
  std::string end;
  // The word after the questions must be "end", and nothing may follow it, so a file with extra
  // lines is refused as not whole.
  if (!(in >> end) || end != "end" || (in >> end)) return std::nullopt;
  // Even a well-formed file must pass plausibleStage before it is returned.
  if (!plausibleStage(pending.stage)) return std::nullopt;
  return pending;
}

std::filesystem::path PendingStages::save(const std::string& key, const StageRecord& stage) const {
  // The text is encoded once, then offered to each folder in order; the spare folder is tried only
  // when the journal's folder fails.
  const std::string text = encode(key, stage);
  for (const std::filesystem::path& folder : folders_) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // The name is prefix, key and suffix, which load checks against the key inside the file.
    std::filesystem::path file = folder / (prefix_ + key + std::string(kSuffix));
    if (writeDurably(file, text)) return file;
  }
  // An empty path tells the caller that the stage waits in memory only.
  return {};
}

std::vector<PendingStage> PendingStages::load() const {
  std::vector<PendingStage> stages;
  for (const std::filesystem::path& folder : folders_) {
    std::error_code error;
    // A folder that is missing or unreadable sets error and quietly ends its scan; the other
    // folder is still read.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
      const std::string name = entry->path().filename().string();
      if (!isStageFileName(name)) continue;
      std::error_code ignored;
      // On error, is_regular_file gives false and file_size gives the largest uintmax_t, so a file
      // that cannot be checked is skipped like one that is too big.
      if (!entry->is_regular_file(ignored) || entry->file_size(ignored) > kLargestFile) continue;
      std::ifstream in(entry->path(), std::ios::binary);
      const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      std::optional<PendingStage> pending = decode(text);
      // The name must be the key's own, so that one stage's file is never taken for another's.
      if (!pending || name != prefix_ + pending->key + std::string(kSuffix)) continue;
      pending->file = entry->path();
      stages.push_back(std::move(*pending));
    }
  }
  // Sorting puts the oldest first and breaks equal times by key, which brings copies of one stage
  // together; unique below drops only neighbouring repeats.
  std::sort(stages.begin(), stages.end(), [](const PendingStage& a, const PendingStage& b) {
    const std::int64_t ta = a.stage.figures.recordedAt.utcSeconds;
    const std::int64_t tb = b.stage.figures.recordedAt.utcSeconds;
    return ta != tb ? ta < tb : a.key < b.key;
  });
  // The same stage in both folders (a folder that became writable again) is one stage.
  stages.erase(std::unique(stages.begin(), stages.end(),
                           [](const PendingStage& a, const PendingStage& b) { return a.key == b.key; }),
               stages.end());
  return stages;
}

// Any matching name counts, even one that load would refuse, so a true answer can still be
// followed by an empty load.
bool PendingStages::anyWaiting() const {
  for (const std::filesystem::path& folder : folders_) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
      if (isStageFileName(entry->path().filename().string())) return true;
    }
  }
  return false;
}

// The test looks at the name only: "journal.pending-120-8000000000000000.stage" passes for the
// prefix "journal.pending-".
bool PendingStages::isStageFileName(const std::string& name) const {
  return name.starts_with(prefix_) && name.ends_with(kSuffix);
}

void PendingStages::remove(const PendingStage& pending) const {
  // A stage that waits in memory only has no file to remove.
  if (pending.file.empty()) return;
  for (const std::filesystem::path& folder : folders_) {
    std::error_code ignored;
    // The name is removed from every folder, so a copy in the other folder goes too; a missing
    // file is not treated as an error.
    std::filesystem::remove(folder / (prefix_ + pending.key + std::string(kSuffix)), ignored);
  }
}

}  // namespace tessarin
