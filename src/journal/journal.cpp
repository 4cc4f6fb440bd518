#include "journal/journal.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "journal/journal_schema.h"

namespace tessarin {

namespace {

// The columns of a stage, in the order readFigures expects them from column `first` on.
#define TESSARIN_STAGE_COLUMNS                                                                             \
  "stages.id, recorded_utc, utc_offset, question_type, entry_direction, clock_shown, concentration_time, " \
  "stage_time, used_time, correct, score, ended, answers_given"

constexpr const char* kInsertStage =
    "INSERT INTO stages (recorded_utc, utc_offset, question_type, entry_direction, clock_shown, "
    "concentration_time, stage_time, used_time, correct, score, ended, answers_given) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)";
constexpr const char* kInsertQuestion =
    "INSERT INTO questions (stage_id, number, dividend, divisor, quotient, answer, is_right, answer_changed_at) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)";
constexpr const char* kStagesOfType =
    "SELECT " TESSARIN_STAGE_COLUMNS " FROM stages WHERE question_type = ?1 ORDER BY recorded_utc DESC, id DESC";
constexpr const char* kOneStage = "SELECT " TESSARIN_STAGE_COLUMNS " FROM stages WHERE id = ?1";
constexpr const char* kQuestionsOfStage =
    "SELECT number, dividend, divisor, quotient, answer, is_right, answer_changed_at FROM questions "
    "WHERE stage_id = ?1 ORDER BY number";
constexpr const char* kAllStages = "SELECT " TESSARIN_STAGE_COLUMNS
                                   ", number, dividend, divisor, quotient, answer, is_right, answer_changed_at "
                                   "FROM stages JOIN questions ON questions.stage_id = stages.id "
                                   "ORDER BY recorded_utc, stages.id, number";
constexpr const char* kBestScore = "SELECT max(score) FROM stages WHERE question_type = ?1";
constexpr int kQuestionColumns = 13;  // where the question's columns begin in kAllStages

StageSummary readSummary(const SqliteStatement& row) {
  StageSummary summary;
  summary.id = row.integer(0);
  StageFigures& figures = summary.figures;
  figures.recordedAt = {row.integer(1), static_cast<int>(row.integer(2))};
  figures.questionType = static_cast<int>(row.integer(3));
  figures.entryDirection = row.integer(4) == 0 ? EntryDirection::RightToLeft : EntryDirection::LeftToRight;
  figures.clockShown = row.integer(5) != 0;
  figures.concentrationTime = static_cast<int>(row.integer(6));
  figures.stageTime = static_cast<int>(row.integer(7));
  figures.usedTime = static_cast<float>(row.real(8));
  figures.correct = static_cast<int>(row.integer(9));
  figures.score = static_cast<float>(row.real(10));
  figures.ended = row.integer(11) == 0 ? StageEnd::FinishedByUser : StageEnd::TimeLimit;
  summary.answersGiven = static_cast<int>(row.integer(12));
  return summary;
}

// Reads one question row from column `first` (number first) into its place in the stage.
void readQuestion(const SqliteStatement& row, int first, StageRecord& stage) {
  const std::int64_t number = row.integer(first);
  if (number < 1 || number > kQuestionsPerStage) return;
  QuestionRecord& question = stage.questions[static_cast<std::size_t>(number - 1)];
  question.dividend = row.text(first + 1);
  question.divisor = row.text(first + 2);
  question.quotient = row.text(first + 3);
  question.answer = row.text(first + 4);
  question.right = row.integer(first + 5) != 0;
  question.answerChangedAt = row.optionalReal(first + 6);
}

bool validStage(const StageRecord& stage) {
  const StageFigures& figures = stage.figures;
  return isQuestionType(figures.questionType) && figures.correct >= 0 && figures.correct <= kQuestionsPerStage &&
         (figures.entryDirection == EntryDirection::RightToLeft ||
          figures.entryDirection == EntryDirection::LeftToRight) &&
         (figures.ended == StageEnd::FinishedByUser || figures.ended == StageEnd::TimeLimit);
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

}  // namespace

struct Journal::Statements {
  explicit Statements(SqliteConnection& connection)
      : insertStage(connection, kInsertStage), insertQuestion(connection, kInsertQuestion) {}
  SqliteStatement insertStage;
  SqliteStatement insertQuestion;
};

Journal::Journal(std::filesystem::path file, JournalOptions options)
    : file_(std::move(file)), options_(std::move(options)) {}

Journal::~Journal() { disconnect(); }

void Journal::disconnect() {
  statements_.reset();
  connection_.close();
  writable_ = false;
}

void Journal::connect() {
  // The user's data folder may not exist before the first stage; a failure shows in the open.
  std::error_code ignored;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ignored);
  connection_.open(file_);
  connection_.setBusyTimeout(options_.busyTimeoutMilliseconds);
  const std::string check = connection_.textOf("PRAGMA quick_check(1)");
  if (check != "ok") throw SqliteFailure{SQLITE_CORRUPT, 0, "quick_check: " + check};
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
  for (int copy = 2; std::filesystem::exists(target, error); ++copy) {
    std::string name = stem;
    name += "-";
    name += std::to_string(copy);
    name += extension;
    target = folder / name;
  }
  std::filesystem::rename(file_, target, error);
  if (error) return {};
  // The write-ahead log belongs to the damaged file and goes with it.
  for (const char* companion : {"-wal", "-shm"}) {
    std::filesystem::path from = file_;
    from += companion;
    std::filesystem::path to = target;
    to += companion;
    if (std::filesystem::exists(from, error)) std::filesystem::rename(from, to, error);
  }
  return target;
}

JournalStatus Journal::open() noexcept {
  if (connection_.isOpen()) return openStatus_;
  openStatus_ = {};
  std::filesystem::path movedAside;
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      connect();
      // The move is told once; later calls on the open journal report its state only.
      JournalStatus status = openStatus_;
      status.movedAside = movedAside;
      return status;
    } catch (const SqliteFailure& failure) {
      disconnect();
      openStatus_ = statusOf(failure);
      explainCannotOpen(openStatus_, file_);
    } catch (const std::exception& failure) {
      disconnect();
      openStatus_ = {JournalProblem::WriteFailed, failure.what(), {}};
    }
    if (openStatus_.problem != JournalProblem::Damaged || attempt > 0) break;
    movedAside = moveAside();
    if (movedAside.empty()) break;
  }
  openStatus_.movedAside = movedAside;
  return openStatus_;
}

void Journal::writeStage(const StageRecord& stage) {
  const StageFigures& figures = stage.figures;
  connection_.execute("BEGIN IMMEDIATE");
  try {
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
    if (options_.beforeCommit) options_.beforeCommit();
    connection_.execute("COMMIT");
  } catch (...) {
    connection_.rollbackQuietly();
    throw;
  }
}

// Writes the waiting stages in order until one fails; `status` says why it failed.
void Journal::writePending(JournalStatus& status) {
  while (!pending_.empty()) {
    try {
      writeStage(pending_.front());
      pending_.erase(pending_.begin());
      status.problem = JournalProblem::None;
      status.detail.clear();
      continue;
    } catch (const SqliteFailure& failure) {
      const std::filesystem::path movedAside = status.movedAside;
      status = statusOf(failure);
      status.movedAside = movedAside;
    } catch (const std::exception& failure) {
      status = {JournalProblem::WriteFailed, failure.what(), status.movedAside};
    }
    if (status.problem != JournalProblem::Invalid) return;
    // A stage the tables refuse never fits; it must not block the ones behind it.
    pending_.erase(pending_.begin());
  }
}

RecordResult Journal::record(const StageRecord& stage) noexcept {
  if (!validStage(stage)) {
    lastRecord_ = {false, {JournalProblem::Invalid, "question type, count or ending out of range", {}}};
    return lastRecord_;
  }
  try {
    pending_.push_back(stage);
  } catch (const std::exception& failure) {
    lastRecord_ = {false, {JournalProblem::WriteFailed, failure.what(), {}}};
    return lastRecord_;
  }
  return writeWaiting();
}

RecordResult Journal::writeWaiting() noexcept {
  RecordResult result;
  for (int attempt = 0; attempt < 2; ++attempt) {
    const std::filesystem::path movedAside = result.status.movedAside;
    result.status = open();
    if (result.status.movedAside.empty()) result.status.movedAside = movedAside;
    if (!writable_) break;
    writePending(result.status);
    if (pending_.empty() || result.status.problem != JournalProblem::Damaged) break;
    // Damage found while writing: start a new journal and write the waiting stages there.
    disconnect();
    const std::filesystem::path aside = moveAside();
    if (aside.empty()) break;
    result.status.movedAside = aside;
  }
  if (result.status.problem != JournalProblem::Locked && result.status.problem != JournalProblem::DiskFull &&
      !result.status.ok()) {
    // Open afresh next time: the cause may have gone (a folder made writable, a file replaced).
    disconnect();
  }
  // Stages are written in order and a failure stops the writing, so the last stage waiting is
  // written exactly when none is left waiting and the last write worked.
  result.kept = pending_.empty() && result.status.ok();
  lastRecord_ = result;
  return lastRecord_;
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
    return read();
  } catch (const SqliteFailure& failure) {
    readStatus_ = statusOf(failure);
  } catch (const std::exception& failure) {
    readStatus_ = {JournalProblem::WriteFailed, failure.what(), {}};
  }
  return empty;
}

std::vector<StageSummary> Journal::stagesOfType(int questionType) noexcept {
  return query(
      [&] {
        std::vector<StageSummary> stages;
        SqliteStatement select(connection_, kStagesOfType);
        select.bind(1, questionType);
        while (select.step()) stages.push_back(readSummary(select));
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
        StageRecord stage;
        stage.figures = readSummary(select).figures;
        SqliteStatement questions(connection_, kQuestionsOfStage);
        questions.bind(1, id);
        while (questions.step()) readQuestion(questions, 0, stage);
        return stage;
      },
      std::nullopt);
}

std::vector<StageRecord> Journal::allStages() noexcept {
  return query(
      [&] {
        std::vector<StageRecord> stages;
        SqliteStatement select(connection_, kAllStages);
        std::int64_t currentId = 0;
        while (select.step()) {
          const std::int64_t id = select.integer(0);
          if (stages.empty() || id != currentId) {
            stages.push_back({readSummary(select).figures, {}});
            currentId = id;
          }
          readQuestion(select, kQuestionColumns, stages.back());
        }
        return stages;
      },
      {});
}

std::optional<float> Journal::bestScore(int questionType) noexcept {
  return query(
      [&]() -> std::optional<float> {
        SqliteStatement select(connection_, kBestScore);
        select.bind(1, questionType);
        if (!select.step() || !select.optionalReal(0)) return std::nullopt;
        return static_cast<float>(select.real(0));
      },
      std::nullopt);
}

}  // namespace tessarin

#undef TESSARIN_STAGE_COLUMNS
