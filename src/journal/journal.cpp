#include "journal/journal.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include "facts/drill_facts.h"
#include "facts/user_text.h"
#include "journal/journal_schema.h"
#include "journal/stage_checks.h"

namespace tessarin {

namespace {

// The columns of a stage, in the order readFigures expects them from column `first` on.
#define TESSARIN_STAGE_COLUMNS                                                                             \
  "stages.id, recorded_utc, utc_offset, question_type, entry_direction, clock_shown, concentration_time, " \
  "stage_time, used_time, correct, score, ended, answers_given, stage_code, origin, first_play"

constexpr const char* kInsertStage =
    "INSERT INTO stages (recorded_utc, utc_offset, question_type, entry_direction, clock_shown, "
    "concentration_time, stage_time, used_time, correct, score, ended, answers_given, stage_key, stage_code, "
    "origin, first_play) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16)";
constexpr const char* kInsertQuestion =
    "INSERT INTO questions (stage_id, number, dividend, divisor, quotient, answer, is_right, answer_changed_at) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)";
constexpr const char* kFindKey = "SELECT id, first_play FROM stages WHERE stage_key = ?1";
// Whether a stage of the code is kept already (the second term lets the code's index be used).
constexpr const char* kCodeKept = "SELECT 1 FROM stages WHERE stage_code = ?1 AND stage_code <> '' LIMIT 1";
constexpr const char* kStagesOfType =
    "SELECT " TESSARIN_STAGE_COLUMNS " FROM stages WHERE question_type = ?1 ORDER BY recorded_utc DESC, id DESC";
constexpr const char* kOneStage = "SELECT " TESSARIN_STAGE_COLUMNS " FROM stages WHERE id = ?1";
constexpr const char* kQuestionsOfStage =
    "SELECT number, dividend, divisor, quotient, answer, is_right, answer_changed_at FROM questions "
    "WHERE stage_id = ?1 ORDER BY number";
// The stages alone are sorted (a join sorted as a whole takes seconds at a lifetime of stages);
// each stage's questions are then read by their key.
constexpr const char* kAllStages = "SELECT " TESSARIN_STAGE_COLUMNS " FROM stages ORDER BY recorded_utc, id";
constexpr const char* kCountStages = "SELECT count(*) FROM stages";
// Only first plays count for the best score: a stage whose questions were seen before does not.
constexpr const char* kBestScore = "SELECT max(score) FROM stages WHERE question_type = ?1 AND first_play = 1";
// ?2: the stage's recorded_utc, ?3: its id; the range of the type's index up to the stage.
constexpr const char* kBestScoreBefore =
    "SELECT max(score) FROM stages INDEXED BY stages_by_type WHERE question_type = ?1 AND recorded_utc <= ?2 "
    "AND NOT (recorded_utc = ?2 AND id >= ?3) AND first_play = 1";
// The usual case: no stage of the type is recorded after the given one, so the best before it is
// the best of the others, read from the end of the score index.
constexpr const char* kRecordedAt = "SELECT recorded_utc FROM stages WHERE id = ?1";
constexpr const char* kRecordedLater =
    "SELECT 1 FROM stages INDEXED BY stages_by_type WHERE question_type = ?1 AND recorded_utc >= ?2 AND id <> ?3 "
    "LIMIT 1";
constexpr const char* kBestOfOthers =
    "SELECT score FROM stages INDEXED BY stages_by_score WHERE question_type = ?1 AND id <> ?2 AND first_play = 1 "
    "ORDER BY score DESC LIMIT 1";

// What a damaged journal of any version still holds: the stage ids, then each stage and its
// questions; the change times only where the file has them.
constexpr const char* kSalvageIds = "SELECT id FROM stages ORDER BY id";
// The columns of readSummary, answers given (counted again) and codes (where the file has them) aside.
#define TESSARIN_SALVAGE_COLUMNS                                                                           \
  "SELECT id, recorded_utc, utc_offset, question_type, entry_direction, clock_shown, concentration_time, " \
  "stage_time, used_time, correct, score, ended, 0, "
constexpr const char* kSalvageStage = TESSARIN_SALVAGE_COLUMNS "'', 0, 1 FROM stages WHERE id = ?1";
constexpr const char* kSalvageStageWithCode =
    TESSARIN_SALVAGE_COLUMNS "stage_code, origin, first_play FROM stages WHERE id = ?1";
#undef TESSARIN_SALVAGE_COLUMNS
constexpr const char* kSalvageQuestions =
    "SELECT number, dividend, divisor, quotient, answer, is_right FROM questions WHERE stage_id = ?1 ORDER BY number";
constexpr const char* kHasChangeTimes =
    "SELECT count(*) FROM pragma_table_info('questions') WHERE name = 'answer_changed_at'";
constexpr const char* kHasCodes =
    "SELECT count(*) FROM pragma_table_info('stages') WHERE name IN ('stage_code', 'origin', 'first_play')";

// A whole number from the file that fits an int between low and high.
std::optional<int> smallInteger(const SqliteStatement& row, int column, int low, int high) {
  const std::optional<std::int64_t> value = row.integerIf(column);
  if (!value || *value < low || *value > high) return std::nullopt;
  return static_cast<int>(*value);
}

// A stage's figures from column 0 on (id first, then the columns of TESSARIN_STAGE_COLUMNS; the
// answers given are not read when `withAnswersGiven` is false); nothing when any value could not
// have been written by the program.
std::optional<StageSummary> readSummary(const SqliteStatement& row, bool withAnswersGiven = true) {
  StageSummary summary;
  const std::optional<std::int64_t> id = row.integerIf(0);
  const std::optional<std::int64_t> utc = row.integerIf(1);
  const std::optional<int> offset = smallInteger(row, 2, -86400, 86400);
  const std::optional<int> type = smallInteger(row, 3, 0, kQuestionTypeCount - 1);
  const std::optional<int> direction = smallInteger(row, 4, 0, 1);
  const std::optional<int> clock = smallInteger(row, 5, 0, 1);
  const std::optional<int> concentration = smallInteger(row, 6, 0, kLongestConcentrationTime);
  const std::optional<int> stageTime = smallInteger(row, 7, 1, kLongestStageTime);
  const std::optional<double> used = row.realIf(8);
  const std::optional<int> correct = smallInteger(row, 9, 0, kQuestionsPerStage);
  const std::optional<double> score = row.realIf(10);
  const std::optional<int> ended = smallInteger(row, 11, 0, 1);
  const std::optional<int> given =
      withAnswersGiven ? smallInteger(row, 12, 0, kQuestionsPerStage) : std::optional<int>(0);
  const std::optional<int> origin = smallInteger(row, 14, 0, static_cast<int>(StageOrigin::Practice));
  const std::optional<int> firstPlay = smallInteger(row, 15, 0, 1);
  if (!id || !utc || !offset || !type || !direction || !clock || !concentration || !stageTime || !used || !correct ||
      !score || !ended || !given || !origin || !firstPlay || row.isNull(13))
    return std::nullopt;
  // A double beyond a float's range would become infinite in the conversion: refused before it.
  if (!std::isfinite(*used) || !std::isfinite(*score) || std::fabs(*used) > 1e30 || std::fabs(*score) > 1e30)
    return std::nullopt;
  summary.id = *id;
  StageFigures& figures = summary.figures;
  figures.recordedAt = {*utc, *offset};
  figures.questionType = *type;
  figures.entryDirection = static_cast<EntryDirection>(*direction);
  figures.clockShown = *clock != 0;
  figures.concentrationTime = *concentration;
  figures.stageTime = *stageTime;
  figures.usedTime = static_cast<float>(*used);
  figures.correct = *correct;
  figures.score = static_cast<float>(*score);
  figures.ended = static_cast<StageEnd>(*ended);
  figures.stageCode = row.text(13);
  figures.origin = static_cast<StageOrigin>(*origin);
  summary.answersGiven = *given;
  summary.firstPlay = *firstPlay != 0;
  if (!plausibleFigures(figures)) return std::nullopt;
  if (withAnswersGiven && !plausibleAnswersGiven(summary.answersGiven, figures.correct)) return std::nullopt;
  return summary;
}

// Reads one question row from column `first` (number first) into its place in the stage and marks
// it present; false when a value could not have been written by the program.
bool readQuestion(const SqliteStatement& row, int first, StageRecord& stage, QuestionsPresent& present,
                  bool withChangeTime = true) {
  const std::optional<int> number = smallInteger(row, first, 1, kQuestionsPerStage);
  const std::optional<int> right = smallInteger(row, first + 5, 0, 1);
  if (!number || !right) return false;
  QuestionRecord& question = stage.questions[static_cast<std::size_t>(*number - 1)];
  question.dividend = row.text(first + 1);
  question.divisor = row.text(first + 2);
  question.quotient = row.text(first + 3);
  question.answer = row.text(first + 4);
  question.right = *right != 0;
  question.answerChangedAt.reset();
  if (withChangeTime && !row.isNull(first + 6)) {
    question.answerChangedAt = row.realIf(first + 6);
    if (!question.answerChangedAt) return false;
  }
  present[static_cast<std::size_t>(*number - 1)] = true;
  return plausibleQuestion(question);
}

// "20261213-051209": the local date and time, for file names.
std::string compactStamp(const LocalDateTime& time) {
  const std::string iso = isoText(time);  // "2026-12-13T05:12:09+01:00"
  return iso.substr(0, 4) + iso.substr(5, 2) + iso.substr(8, 2) + "-" + iso.substr(11, 2) + iso.substr(14, 2) +
         iso.substr(17, 2);
}

// SQLite reports a file it could not create with the error of its last try (opening it for
// reading, which finds no file); whether the folder takes new files tells the real reason.
void explainCannotOpen(JournalStatus& status, const std::filesystem::path& file) {
  if (status.problem != JournalProblem::CannotOpen) return;
  std::error_code error;
  if (std::filesystem::exists(file, error)) return;
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  if (!std::filesystem::is_directory(folder, error)) return;
  if (::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EROFS)) {
    status.problem = JournalProblem::ReadOnly;
  }
}

// Whether a file that exists starts as every SQLite database does. One that does not is damaged,
// and SQLite is never let at it: opening it would rewrite and then delete the -wal and -shm
// beside it, which go aside with it unchanged.
bool hasDatabaseHeader(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error) || std::filesystem::file_size(file, error) == 0) return true;
  std::ifstream in(file, std::ios::binary);
  std::array<char, 16> header{};
  in.read(header.data(), header.size());
  return in.gcount() == 16 &&
         std::string_view(header.data(), header.size()) == std::string_view("SQLite format 3\0", 16);
}

}  // namespace

// The journal's file refused: another program's, or not the program's schema. `claimsJournal`:
// it says it is a journal of the program (its application id or an early version's number).
struct NotAJournal {
  bool claimsJournal = false;
};

struct Journal::Statements {
  explicit Statements(SqliteConnection& connection)
      : insertStage(connection, kInsertStage),
        insertQuestion(connection, kInsertQuestion),
        findKey(connection, kFindKey),
        codeKept(connection, kCodeKept) {}
  SqliteStatement insertStage;
  SqliteStatement insertQuestion;
  SqliteStatement findKey;
  SqliteStatement codeKept;
};

Journal::Journal(std::filesystem::path file, JournalOptions options)
    : file_(std::move(file)), options_(std::move(options)), pendingFiles_(file_, options_.spareFolder) {}

Journal::~Journal() { disconnect(); }

void Journal::disconnect() {
  statements_.reset();
  connection_.close();
  writable_ = false;
}

void Journal::limitCall() {
  connection_.setDeadline(std::chrono::steady_clock::now() + std::chrono::milliseconds(options_.callLimitMilliseconds));
}

void Journal::connect() {
  // The user's data folder may not exist before the first stage; a failure shows in the open.
  std::error_code ignored;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ignored);
  if (!hasDatabaseHeader(file_)) throw SqliteFailure{SQLITE_NOTADB, 0, "not a database file"};
  connection_.open(file_);
  connection_.setBusyTimeout(options_.busyTimeoutMilliseconds);
  limitCall();
  if (options_.checkWholeFile && !wholeFileChecked_ && !checkLeft_) {
    wholeFileChecked_ = true;
    runQuickCheck();
  }
  const FileKind kind = journalFileKind(connection_);
  if (kind == FileKind::Foreign) {
    const std::int64_t id = connection_.integerOf("PRAGMA application_id");
    const std::int64_t version = connection_.integerOf("PRAGMA user_version");
    throw NotAJournal{id == kJournalApplicationId || (id == 0 && version >= 1 && version < kJournalSchemaVersion)};
  }
  if (kind == FileKind::Newer) {
    // Read only, so that not a byte of it changes.
    connection_.open(file_, SqliteConnection::Mode::ReadOnly);
    connection_.setBusyTimeout(options_.busyTimeoutMilliseconds);
    openStatus_ = {JournalProblem::NewerVersion, "opened for reading only", {}};
    return;
  }
  connection_.execute("PRAGMA foreign_keys = ON");
  if (connection_.readOnly()) {
    openStatus_.problem = JournalProblem::ReadOnly;
    openStatus_.detail = "opened for reading only";
    return;
  }
  switchToWal();
  connection_.execute("PRAGMA synchronous = NORMAL");
  if (options_.maxPageCount > 0) {
    // PRAGMA takes no parameters; the value is a number of the program's own.
    connection_.execute(("PRAGMA max_page_count = " + std::to_string(options_.maxPageCount)).c_str());
  }
  if (migrateJournal(connection_) == SchemaState::Newer) {
    openStatus_.problem = JournalProblem::NewerVersion;
    return;
  }
  statements_ = std::make_unique<Statements>(connection_);
  writable_ = true;
}

void Journal::runQuickCheck() {
  // Asked to stop: the check is left for later, as when it was skipped from the start.
  const auto leave = [this] {
    checkSkipped_ = false;
    checkLeft_ = true;
    wholeFileChecked_ = false;
  };
  {
    const std::lock_guard<std::mutex> lock(checkLock_);
    if (checkSkipped_) {
      leave();
      return;
    }
    checking_ = true;
  }
  std::string check;
  try {
    check = connection_.textOf("PRAGMA quick_check(1)");
  } catch (const SqliteFailure&) {
    const std::lock_guard<std::mutex> lock(checkLock_);
    checking_ = false;
    if (!checkSkipped_) throw;
  }
  {
    const std::lock_guard<std::mutex> lock(checkLock_);
    checking_ = false;
    // Stopped, or asked to stop just as it ended: the open goes on.
    if (checkSkipped_) {
      connection_.allow();
      leave();
      return;
    }
  }
  if (check != "ok") throw SqliteFailure{SQLITE_CORRUPT, 0, "quick_check: " + check};
}

void Journal::skipCheckUnderWay(bool skip) {
  const std::lock_guard<std::mutex> lock(checkLock_);
  checkSkipped_ = skip;
  if (skip && checking_) connection_.stop();
}

void Journal::switchToWal() {
  // Switching a new file to WAL needs it to itself for a moment, and SQLite answers "busy" at
  // once instead of waiting through the busy timeout when another copy is switching it too.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(options_.busyTimeoutMilliseconds);
  for (;;) {
    try {
      connection_.execute("PRAGMA journal_mode = WAL");
      return;
    } catch (const SqliteFailure& failure) {
      if ((failure.code & 0xff) != SQLITE_BUSY || std::chrono::steady_clock::now() >= deadline) throw;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

std::filesystem::path Journal::moveAside() {
  const LocalDateTime now = options_.now ? options_.now() : currentLocalDateTime();
  const std::filesystem::path folder = file_.parent_path();
  const std::string stem = file_.stem().string() + ".damaged-" + compactStamp(now);
  const std::string extension = file_.extension().string();
  std::error_code error;
  std::filesystem::path target = folder / (stem + extension);
  for (int copy = 2; std::filesystem::exists(target, error) || std::filesystem::is_symlink(target, error); ++copy) {
    std::string name = stem;
    name += "-";
    name += std::to_string(copy);
    name += extension;
    target = folder / name;
  }
  std::filesystem::rename(file_, target, error);
  if (error) return {};
  // The write-ahead log and its index belong to the damaged file and go with it.
  for (const char* companion : {"-wal", "-shm"}) {
    std::filesystem::path from = file_;
    from += companion;
    std::filesystem::path to = target;
    to += companion;
    std::error_code missing;
    std::filesystem::rename(from, to, missing);
  }
  return target;
}

int Journal::salvageFrom(const std::filesystem::path& aside) {
  if (!hasDatabaseHeader(aside)) return 0;
  // Read from a copy: even reading would rewrite the -shm beside the damaged file (and reading
  // its log needs one), and the file moved aside stays as it was found.
  std::filesystem::path copy = aside;
  copy += ".reading";
  const auto companion = [](std::filesystem::path file, const char* suffix) { return file += suffix; };
  const auto removeCopy = [&] {
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
      std::filesystem::remove(companion(copy, suffix), ignored);
  };
  removeCopy();
  std::error_code copied;
  std::filesystem::copy_file(aside, copy, copied);
  if (copied) return 0;
  std::error_code noLog;
  std::filesystem::copy_file(companion(aside, "-wal"), companion(copy, "-wal"), noLog);
  std::vector<StageRecord> saved;
  try {
    SqliteConnection old;
    old.open(copy, SqliteConnection::Mode::ReadOnly);
    old.setDeadline(std::chrono::steady_clock::now() + std::chrono::milliseconds(options_.callLimitMilliseconds));
    std::vector<std::int64_t> ids;
    try {
      SqliteStatement select(old, kSalvageIds);
      while (select.step()) ids.push_back(select.integer(0));
    } catch (const SqliteFailure&) {
      // Keep the ids read before the damage.
    }
    bool withTimes = false;
    bool withCodes = false;
    try {
      withTimes = old.integerOf(kHasChangeTimes) == 1;
      withCodes = old.integerOf(kHasCodes) == 3;
    } catch (const SqliteFailure&) {
    }
    for (const std::int64_t id : ids) {
      try {
        SqliteStatement one(old, withCodes ? kSalvageStageWithCode : kSalvageStage);
        one.bind(1, id);
        if (!one.step()) continue;
        const std::optional<StageSummary> summary = readSummary(one, false);
        if (!summary) continue;
        StageRecord stage{summary->figures, {}};
        QuestionsPresent present{};
        bool whole = true;
        SqliteStatement questions(old, withTimes ? kQuestionsOfStage : kSalvageQuestions);
        questions.bind(1, id);
        while (questions.step()) whole = readQuestion(questions, 0, stage, present, withTimes) && whole;
        if (whole && plausibleStage(stage)) saved.push_back(std::move(stage));
      } catch (const SqliteFailure&) {
        // This stage is unreadable; the next may not be.
      }
    }
  } catch (const SqliteFailure&) {
    // What was read before the failure is kept.
  }
  removeCopy();
  if (saved.empty() || !writable_) return 0;
  try {
    connection_.execute("BEGIN IMMEDIATE");
    for (const StageRecord& stage : saved) writeRows(stage, {});
    connection_.execute("COMMIT");
  } catch (...) {
    connection_.rollbackQuietly();
    return 0;
  }
  return static_cast<int>(saved.size());
}

// Moves the file aside and opens a new journal in its place; `status` tells what happened.
void Journal::startAfresh(JournalStatus& status, AsideReason reason, bool salvage) {
  disconnect();
  const std::filesystem::path aside = moveAside();
  if (aside.empty()) return;
  openStatus_ = {};
  connect();
  status = openStatus_;
  status.movedAside = aside;
  status.asideReason = reason;
  if (salvage) status.salvaged = salvageFrom(aside);
  movedInThisRun_ = status;
  movedInThisRun_.problem = JournalProblem::None;
}

JournalStatus Journal::open() noexcept {
  if (connection_.isOpen()) return openStatus_;
  openStatus_ = {};
  JournalStatus moved;
  try {
    try {
      connect();
    } catch (const NotAJournal& refused) {
      JournalStatus status = {JournalProblem::Foreign, "not a journal of this program", {}};
      startAfresh(status, AsideReason::NotJournal, refused.claimsJournal);
      openStatus_ = status.movedAside.empty() ? status : openStatus_;
      moved = status;
    } catch (const SqliteFailure& failure) {
      JournalStatus status = statusOf(failure);
      if (status.problem != JournalProblem::Damaged) throw;
      startAfresh(status, AsideReason::Damaged, true);
      if (status.movedAside.empty()) openStatus_ = status;
      moved = status;
    }
  } catch (const SqliteFailure& failure) {
    disconnect();
    openStatus_ = statusOf(failure);
    explainCannotOpen(openStatus_, file_);
  } catch (const NotAJournal&) {
    disconnect();
    openStatus_ = {JournalProblem::Foreign, "the new file is not a journal either", {}};
  } catch (const std::exception& failure) {
    disconnect();
    openStatus_ = {JournalProblem::WriteFailed, failure.what(), {}};
  }
  takePendingFiles();
  openStatus_.file = file_;
  // The move is told once; later calls on the open journal report its state only.
  JournalStatus status = openStatus_;
  status.movedAside = moved.movedAside;
  status.asideReason = moved.asideReason;
  status.salvaged = moved.salvaged;
  return status;
}

JournalStatus Journal::checkWholeFile() noexcept {
  if (checkLeft_) {
    checkLeft_ = false;
    disconnect();
  }
  return open();
}

void Journal::takePendingFiles() {
  try {
    for (PendingStage& found : pendingFiles_.load()) {
      bool known = false;
      for (const PendingStage& waiting : pending_) known = known || waiting.key == found.key;
      if (!known) pending_.push_back(std::move(found));
    }
    std::stable_sort(pending_.begin(), pending_.end(), [](const PendingStage& a, const PendingStage& b) {
      return a.stage.figures.recordedAt.utcSeconds < b.stage.figures.recordedAt.utcSeconds;
    });
  } catch (const std::exception&) {
    // The files stay for the next try.
  }
}

bool Journal::firstPlay(const StageFigures& figures) {
  if (figures.origin == StageOrigin::Again || figures.origin == StageOrigin::Practice) return false;
  if (figures.stageCode.empty()) return true;
  SqliteStatement& codeKept = statements_->codeKept;
  codeKept.bind(1, std::string_view(figures.stageCode));
  const bool seen = codeKept.step();
  codeKept.reset();
  return !seen;
}

std::int64_t Journal::writeRows(const StageRecord& stage, const std::string& key) {
  const StageFigures& figures = stage.figures;
  // Decided inside the stage's transaction: a stage waiting behind another of the same code
  // finds it kept.
  lastFirstPlay_ = firstPlay(figures);
  SqliteStatement& insertStage = statements_->insertStage;
  insertStage.bind(1, figures.recordedAt.utcSeconds);
  insertStage.bind(2, figures.recordedAt.utcOffsetSeconds);
  insertStage.bind(3, figures.questionType);
  insertStage.bind(4, static_cast<int>(figures.entryDirection));
  insertStage.bind(5, figures.clockShown ? 1 : 0);
  insertStage.bind(6, figures.concentrationTime);
  insertStage.bind(7, figures.stageTime);
  insertStage.bind(8, static_cast<double>(figures.usedTime));
  insertStage.bind(9, figures.correct);
  insertStage.bind(10, static_cast<double>(figures.score));
  insertStage.bind(11, static_cast<int>(figures.ended));
  insertStage.bind(12, answersGiven(stage));
  if (!key.empty()) insertStage.bind(13, std::string_view(key));
  insertStage.bind(14, std::string_view(figures.stageCode));
  insertStage.bind(15, static_cast<int>(figures.origin));
  insertStage.bind(16, lastFirstPlay_ ? 1 : 0);
  insertStage.run();
  const std::int64_t id = sqlite3_last_insert_rowid(connection_.handle());
  SqliteStatement& insertQuestion = statements_->insertQuestion;
  for (int number = 1; number <= kQuestionsPerStage; ++number) {
    const QuestionRecord& question = stage.questions[static_cast<std::size_t>(number - 1)];
    insertQuestion.bind(1, id);
    insertQuestion.bind(2, number);
    insertQuestion.bind(3, question.dividend);
    insertQuestion.bind(4, question.divisor);
    insertQuestion.bind(5, question.quotient);
    insertQuestion.bind(6, question.answer);
    insertQuestion.bind(7, question.right ? 1 : 0);
    insertQuestion.bind(8, question.answerChangedAt);
    insertQuestion.run();
  }
  return id;
}

std::int64_t Journal::writeStage(const StageRecord& stage, const std::string& key) {
  connection_.execute("BEGIN IMMEDIATE");
  try {
    // A stage already kept (its pending file outlived the commit) is not kept twice.
    SqliteStatement& findKey = statements_->findKey;
    findKey.bind(1, std::string_view(key));
    const std::int64_t existing = findKey.step() ? findKey.integer(0) : 0;
    if (existing != 0) lastFirstPlay_ = findKey.integer(1) != 0;
    findKey.reset();
    const std::int64_t id = existing != 0 ? existing : writeRows(stage, key);
    if (options_.beforeCommit) options_.beforeCommit();
    connection_.execute("COMMIT");
    return id;
  } catch (...) {
    connection_.rollbackQuietly();
    throw;
  }
}

// Writes the waiting stages in order until one fails; `result.status` says why it failed.
void Journal::writePending(RecordResult& result) {
  JournalStatus& status = result.status;
  while (!pending_.empty()) {
    try {
      result.stageId = writeStage(pending_.front().stage, pending_.front().key);
      result.firstPlay = lastFirstPlay_;
      pendingFiles_.remove(pending_.front());
      pending_.erase(pending_.begin());
      status.problem = JournalProblem::None;
      status.detail.clear();
      continue;
    } catch (const SqliteFailure& failure) {
      JournalStatus failed = statusOf(failure);
      status.problem = failed.problem;
      status.detail = failed.detail;
    } catch (const std::exception& failure) {
      status.problem = JournalProblem::WriteFailed;
      status.detail = failure.what();
    }
    if (status.problem != JournalProblem::Invalid) return;
    // A stage the tables refuse never fits; it must not block the ones behind it.
    pendingFiles_.remove(pending_.front());
    pending_.erase(pending_.begin());
  }
}

RecordResult Journal::record(const StageRecord& stage) noexcept {
  stageHanded_ = true;
  if (!plausibleStage(stage)) {
    lastRecord_ = {false, {JournalProblem::Invalid, "a figure or question out of range", {}}, 0};
    lastRecord_.status.file = file_;
    return lastRecord_;
  }
  try {
    pending_.push_back({PendingStages::newKey(stage), stage, {}});
  } catch (const std::exception& failure) {
    lastRecord_ = {false, {JournalProblem::WriteFailed, failure.what(), {}}, 0};
    return lastRecord_;
  }
  return writeWaiting();
}

RecordResult Journal::writeWaiting() noexcept {
  RecordResult result;
  result.status = open();
  limitCall();
  if (writable_) {
    takePendingFiles();
    writePending(result);
    if (!pending_.empty() && result.status.problem == JournalProblem::Damaged) {
      // Damage found while writing: start a new journal and write the waiting stages there.
      try {
        startAfresh(result.status, AsideReason::Damaged, true);
        if (writable_) writePending(result);
      } catch (const SqliteFailure& failure) {
        disconnect();
        result.status.problem = statusOf(failure).problem;
      } catch (const NotAJournal&) {
        disconnect();
      }
    }
  }
  if (!writable_ && result.status.ok()) result.status = openStatus_;
  if (result.status.problem != JournalProblem::Locked && result.status.problem != JournalProblem::DiskFull &&
      !result.status.ok()) {
    // Open afresh next time: the cause may have gone (a folder made writable, a file replaced).
    disconnect();
  }
  // What could not be written now waits in a file of its own, where a crash cannot take it.
  for (PendingStage& waiting : pending_) {
    if (waiting.file.empty()) waiting.file = pendingFiles_.save(waiting.key, waiting.stage);
  }
  result.status.file = file_;
  result.status.pendingFile = pending_.empty() ? std::filesystem::path() : pending_.back().file;
  // Stages are written in order and a failure stops the writing, so the last stage waiting is
  // written exactly when none is left waiting and the last write worked.
  result.kept = pending_.empty() && result.status.ok();
  if (!result.kept) result.stageId = 0;
  lastRecord_ = result;
  return lastRecord_;
}

std::string Journal::noticeLine() const {
  std::string line = stateLine();
  if (options_.leftBehind.empty()) return line;
  std::error_code error;
  if (!std::filesystem::exists(options_.leftBehind, error)) return line;
  if (!line.empty()) line += ' ';
  return line + fillIn(userText("Journal",
                                "The journal %1 cannot be written (its folder is read-only); stages are kept in %2 "
                                "instead."),
                       {options_.leftBehind.string(), file_.string()});
}

std::string Journal::stateLine() const {
  if (stageHanded_) {
    JournalStatus status = lastRecord_.status;
    if (status.movedAside.empty()) {
      status.movedAside = movedInThisRun_.movedAside;
      status.asideReason = movedInThisRun_.asideReason;
      status.salvaged = movedInThisRun_.salvaged;
    }
    return lastStageLine(status);
  }
  JournalStatus status = openStatus_;
  status.movedAside = movedInThisRun_.movedAside;
  status.asideReason = movedInThisRun_.asideReason;
  status.salvaged = movedInThisRun_.salvaged;
  return journalOpenLine(status);
}

template <typename Read>
auto Journal::query(Read read, decltype(read()) empty) noexcept -> decltype(read()) {
  readStatus_ = {};
  try {
    const JournalStatus status = open();
    if (!isOpen()) {
      readStatus_ = status;
      return empty;
    }
    limitCall();
    return read();
  } catch (const SqliteFailure& failure) {
    readStatus_ = statusOf(failure);
  } catch (const std::exception& failure) {
    readStatus_ = {JournalProblem::WriteFailed, failure.what(), {}};
  }
  return empty;
}

std::vector<StageSummary> Journal::stagesOfType(int questionType) noexcept {
  unreadable_ = 0;
  return query(
      [&] {
        std::vector<StageSummary> stages;
        SqliteStatement select(connection_, kStagesOfType);
        select.bind(1, questionType);
        while (select.step()) {
          std::optional<StageSummary> summary = readSummary(select);
          if (summary) {
            stages.push_back(*summary);
          } else {
            ++unreadable_;
          }
        }
        return stages;
      },
      {});
}

std::optional<StageRecord> Journal::stage(std::int64_t id) noexcept {
  return query(
      [&]() -> std::optional<StageRecord> {
        SqliteStatement select(connection_, kOneStage);
        select.bind(1, id);
        if (!select.step()) return std::nullopt;
        const std::optional<StageSummary> summary = readSummary(select);
        if (!summary) return std::nullopt;
        StageRecord stage;
        stage.figures = summary->figures;
        QuestionsPresent present{};
        SqliteStatement questions(connection_, kQuestionsOfStage);
        questions.bind(1, id);
        bool whole = true;
        while (questions.step()) whole = readQuestion(questions, 0, stage, present) && whole;
        if (!whole) return std::nullopt;
        return stage;
      },
      std::nullopt);
}

std::size_t Journal::forEachStage(
    const std::function<bool(const StageRecord&, const QuestionsPresent&)>& take) noexcept {
  unreadable_ = 0;
  return query(
      [&]() -> std::size_t {
        std::size_t count = 0;
        SqliteStatement select(connection_, kAllStages);
        SqliteStatement questions(connection_, kQuestionsOfStage);
        while (select.step()) {
          const std::optional<StageSummary> summary = readSummary(select);
          StageRecord stage;
          QuestionsPresent present{};
          bool whole = summary.has_value();
          if (whole) {
            stage.figures = summary->figures;
            questions.bind(1, summary->id);
            while (questions.step()) whole = readQuestion(questions, 0, stage, present) && whole;
            questions.reset();
          }
          if (!whole) {
            ++unreadable_;
            continue;
          }
          ++count;
          if (!take(stage, present)) break;
          // Each stage has its own time: an export of a lifetime of stages is long, not stuck.
          limitCall();
        }
        return count;
      },
      0);
}

std::size_t Journal::stageCount() noexcept {
  return query([&] { return static_cast<std::size_t>(std::max<std::int64_t>(0, connection_.integerOf(kCountStages))); },
               std::size_t{0});
}

std::vector<StageRecord> Journal::allStages() noexcept {
  std::vector<StageRecord> stages;
  forEachStage([&](const StageRecord& stage, const QuestionsPresent&) {
    stages.push_back(stage);
    return true;
  });
  return stages;
}

std::optional<float> Journal::bestScore(int questionType) noexcept {
  return query(
      [&]() -> std::optional<float> {
        SqliteStatement select(connection_, kBestScore);
        select.bind(1, questionType);
        if (!select.step() || !select.realIf(0)) return std::nullopt;
        return static_cast<float>(select.real(0));
      },
      std::nullopt);
}

std::optional<float> Journal::bestScoreBefore(int questionType, std::int64_t stageId) noexcept {
  return query(
      [&]() -> std::optional<float> {
        SqliteStatement recorded(connection_, kRecordedAt);
        recorded.bind(1, stageId);
        if (!recorded.step()) return std::nullopt;
        SqliteStatement later(connection_, kRecordedLater);
        later.bind(1, questionType);
        later.bind(2, recorded.integer(0));
        later.bind(3, stageId);
        const bool newest = !later.step();
        SqliteStatement select(connection_, newest ? kBestOfOthers : kBestScoreBefore);
        select.bind(1, questionType);
        if (newest) {
          select.bind(2, stageId);
        } else {
          select.bind(2, recorded.integer(0));
          select.bind(3, stageId);
        }
        if (!select.step() || !select.realIf(0)) return std::nullopt;
        return static_cast<float>(select.real(0));
      },
      std::nullopt);
}

}  // namespace tessarin

#undef TESSARIN_STAGE_COLUMNS
