#pragma once
// The training journal: every finished stage kept in an SQLite file, and read back for the
// history. Nothing here throws or waits long: a journal that cannot be used says why in a
// JournalStatus, and a stage it cannot keep now waits in a pending file of its own
// (PendingStages) and is written, exactly once, at the next stage, the next writeWaiting() or the
// next open, in this run or a later one.
//
// The file is opened lazily, at the first call that needs it, and only the program's own files
// are ever written: the first open of a Journal may check the whole file (PRAGMA quick_check,
// JournalOptions::checkWholeFile); a file that is not a database, fails the check or a write, is
// another program's database or a journal with a schema the program never made (a table, column
// or index more or less, a trigger, a view) is renamed to
// "<name>.damaged-YYYYMMDD-HHMMSS<extension>" beside it with its -wal and -shm (never changed or
// deleted), the stages readable from a damaged one are carried into a new journal, and the new
// journal is started. A journal of a newer version is opened for reading only. Nothing in a file
// runs as the program's SQL (SqliteConnection's defensive settings), and every call stops at its
// time limit. The journal runs in WAL mode with synchronous NORMAL: a crash of the program loses at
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
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "journal/journal_status.h"
#include "journal/pending_stages.h"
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
  // Where a stage's pending file goes when the journal's folder takes none (the user's data
  // folder); none when empty.
  std::filesystem::path spareFolder = {};
  // A journal the program used before and cannot write any more (its folder became read-only);
  // the line about the journal says that stages are kept here instead.
  std::filesystem::path leftBehind = {};
  // Whether the first open checks the whole file (which takes long for a large journal).
  bool checkWholeFile = true;
  // The longest any one call may run its statements before they are stopped.
  int callLimitMilliseconds = 10000;
};

// What became of a stage handed to record().
struct RecordResult {
  bool kept = false;         // the stage is in the journal file
  JournalStatus status;      // why it is not, and whether a file was moved aside
  std::int64_t stageId = 0;  // the journal's number of the last stage written, 0 for none
  bool firstPlay = false;    // whether that stage was a first play (StageSummary::firstPlay)
};

class Journal {
 public:
  explicit Journal(std::filesystem::path file, JournalOptions options = {});
  ~Journal();
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  const std::filesystem::path& file() const { return file_; }

  // Opens the journal unless it is open already; the result tells why it cannot be used. A
  // read-only journal, or one of a newer version, stays open for reading and reports ReadOnly or
  // NewerVersion. Stages waiting in pending files (of this run or an earlier one) are listed.
  JournalStatus open() noexcept;
  bool isOpen() const { return connection_.isOpen(); }
  // Stops what the journal is doing on another thread (a whole-file check) as soon as it can;
  // the call stopped reports TooSlow. Safe from any thread; later calls run normally.
  void interrupt() { connection_.stop(); }
  // The next open leaves the whole-file check for later (a caller that must not wait for it).
  void skipWholeFileCheck() { checkLeft_ = true; }
  // Whether an open left the whole-file check for later.
  bool wholeFileCheckLeft() const { return checkLeft_; }
  // Runs the whole-file check an open left for later, by opening the journal afresh with it: a
  // file that fails it is moved aside as at an open. Stages waiting stay waiting. open() when
  // no check was left.
  JournalStatus checkWholeFile() noexcept;
  // Stops a whole-file check under way on another thread at once (safe from any thread): the open
  // goes on without it and leaves it for later, as skipWholeFileCheck() does. false forgets a
  // request that came after the check (the caller's work on the journal is over).
  void skipCheckUnderWay(bool skip = true);
  // Lets calls run again after interrupt(), on the journal's own thread once the stopped call ended.
  void allowAgain() { connection_.allow(); }

  // Keeps a finished stage. Stages that could not be written earlier are written first, in
  // their order; a stage that cannot be written now stays in memory for the next call. Whether a
  // stage is a first play is decided as it is written, in its transaction: not for a stage played
  // again or a practice stage, nor for one whose code the journal holds already.
  RecordResult record(const StageRecord& stage) noexcept;
  // Tries again to write the stages waiting in memory (when the history screen opens, or before
  // the program ends); `kept` tells whether none is left waiting.
  RecordResult writeWaiting() noexcept;
  // The result of the last record() or writeWaiting(), for the history screen's line.
  const RecordResult& lastRecord() const { return lastRecord_; }
  // Stages waiting because they could not be written yet.
  std::size_t pendingStages() const { return pending_.size(); }
  // The line the results and history screens show about the journal: the last stage's fate when
  // one was handed over, else what the open found; what was moved aside in this run stays in it.
  std::string noticeLine() const;

  // The stages of one question type, newest first (by the instant they were recorded).
  std::vector<StageSummary> stagesOfType(int questionType) noexcept;
  // One stage with its ten questions.
  std::optional<StageRecord> stage(std::int64_t id) noexcept;
  // Hands every stage with the questions the file holds of it to `take`, oldest first, one at a
  // time (the export: memory stays the same whatever the journal's size); `take` returns false to
  // stop. Stages with a value the program could not have written are left out and counted in
  // unreadableStages(). Returns the number of stages handed over.
  std::size_t forEachStage(const std::function<bool(const StageRecord&, const QuestionsPresent&)>& take) noexcept;
  // How many stages the file holds (the export's progress counts towards it); 0 when it cannot be read.
  std::size_t stageCount() noexcept;
  // Every stage with its questions, oldest first.
  std::vector<StageRecord> allStages() noexcept;
  // The best score of the first plays of the question type.
  std::optional<float> bestScore(int questionType) noexcept;
  // The best score of the first plays of the question type recorded before the given stage (by
  // the instant recorded, then the journal's number); nothing when there is none.
  std::optional<float> bestScoreBefore(int questionType, std::int64_t stageId) noexcept;
  // Stages left out of the last stagesOfType() or allStages() because a value could not be right.
  std::size_t unreadableStages() const { return unreadable_; }
  // Whether the last query could read the journal, and why not.
  const JournalStatus& readStatus() const { return readStatus_; }

 private:
  struct Statements;

  void connect();
  void runQuickCheck();
  void switchToWal();
  void disconnect();
  std::filesystem::path moveAside();
  void startAfresh(JournalStatus& status, AsideReason reason, bool salvage);
  int salvageFrom(const std::filesystem::path& aside);
  std::int64_t writeStage(const StageRecord& stage, const std::string& key);
  bool firstPlay(const StageFigures& figures);
  std::int64_t writeRows(const StageRecord& stage, const std::string& key);
  void writePending(RecordResult& result);
  void takePendingFiles();
  void limitCall();
  std::string stateLine() const;
  template <typename Read>
  auto query(Read read, decltype(read()) empty) noexcept -> decltype(read());

  std::filesystem::path file_;
  JournalOptions options_;
  SqliteConnection connection_;
  std::unique_ptr<Statements> statements_;
  PendingStages pendingFiles_;
  bool writable_ = false;
  bool wholeFileChecked_ = false;
  bool checkLeft_ = false;
  std::mutex checkLock_;   // guards the two below, which skipCheckUnderWay() reads from any thread
  bool checking_ = false;  // the whole-file check runs
  bool checkSkipped_ = false;
  bool stageHanded_ = false;
  JournalStatus openStatus_;
  JournalStatus movedInThisRun_;  // the last move aside, told on the screens for the whole run
  std::vector<PendingStage> pending_;
  RecordResult lastRecord_;
  JournalStatus readStatus_;
  std::size_t unreadable_ = 0;
  bool lastFirstPlay_ = false;  // of the last stage written
};

}  // namespace tessarin
