#pragma once
// The training journal: every finished stage kept in an SQLite file, and read back for the
// history. Nothing here throws or waits long: a journal that cannot be used says why in a
// JournalStatus, and the stages it could not keep wait in memory for the next attempt.
//
// The file is opened lazily, at the first call that needs it. Opening checks it
// (PRAGMA quick_check); a file that is not a database or fails the check is renamed to
// "<name>.damaged-YYYYMMDD-HHMMSS<extension>" beside it (never deleted) and a new journal is
// started. The journal runs in WAL mode with synchronous NORMAL: a crash of the program loses at
// most the stage being written (a power cut may also undo the last stages written since the log
// was last synced, never more, and leaves the file whole), and readers never wait for a writer.
// Each stage is written in one transaction; a second copy of the program writing at the same
// moment waits up to the busy timeout for it. A missing folder of the file is created.
//
// One Journal is used by one thread at a time; it may be created on one thread and handed to
// another (to open it away from the user-interface thread).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "journal/journal_status.h"
#include "journal/sqlite_connection.h"
#include "journal/stage_record.h"

namespace tessarin {

struct JournalOptions {
  // How long a write waits for another copy of the program that holds the journal.
  int busyTimeoutMilliseconds = 200;
  // The time for the name of a damaged file moved aside; the system clock when empty.
  std::function<LocalDateTime()> now = {};
  // A limit on the file's size in database pages (0: SQLite's own); a full journal then behaves
  // like a full disk.
  std::int64_t maxPageCount = 0;
  // Called inside each stage's transaction just before it commits.
  std::function<void()> beforeCommit = {};
};

// What became of a stage handed to record().
struct RecordResult {
  bool kept = false;     // the stage is in the journal file
  JournalStatus status;  // why it is not, and whether a damaged file was moved aside
};

class Journal {
 public:
  explicit Journal(std::filesystem::path file, JournalOptions options = {});
  ~Journal();
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  const std::filesystem::path& file() const { return file_; }

  // Opens the journal unless it is open already; the result tells why it cannot be used. A
  // read-only journal stays open for reading and reports ReadOnly.
  JournalStatus open() noexcept;
  bool isOpen() const { return connection_.isOpen(); }

  // Keeps a finished stage. Stages that could not be written earlier are written first, in
  // their order; a stage that cannot be written now stays in memory for the next call.
  RecordResult record(const StageRecord& stage) noexcept;
  // Tries again to write the stages waiting in memory (when the history screen opens, or before
  // the program ends); `kept` tells whether none is left waiting.
  RecordResult writeWaiting() noexcept;
  // The result of the last record() or writeWaiting(), for the history screen's line.
  const RecordResult& lastRecord() const { return lastRecord_; }
  // Stages waiting in memory because they could not be written yet.
  std::size_t pendingStages() const { return pending_.size(); }

  // The stages of one question type, newest first (by the instant they were recorded).
  std::vector<StageSummary> stagesOfType(int questionType) noexcept;
  // One stage with its ten questions.
  std::optional<StageRecord> stage(std::int64_t id) noexcept;
  // Every stage with its questions, oldest first (for the export).
  std::vector<StageRecord> allStages() noexcept;
  // The best score recorded for the question type.
  std::optional<float> bestScore(int questionType) noexcept;
  // Whether the last query could read the journal, and why not.
  const JournalStatus& readStatus() const { return readStatus_; }

 private:
  struct Statements;

  void connect();
  void switchToWal();
  void disconnect();
  std::filesystem::path moveAside();
  void writeStage(const StageRecord& stage);
  void writePending(JournalStatus& status);
  template <typename Read>
  auto query(Read read, decltype(read()) empty) noexcept -> decltype(read());

  std::filesystem::path file_;
  JournalOptions options_;
  SqliteConnection connection_;
  std::unique_ptr<Statements> statements_;
  bool writable_ = false;
  JournalStatus openStatus_;
  std::vector<StageRecord> pending_;
  RecordResult lastRecord_;
  JournalStatus readStatus_;
};

}  // namespace tessarin
