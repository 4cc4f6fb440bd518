#include "journal/sqlite_connection.h"

#include <sqlite3.h>

namespace tessarin {

SqliteConnection::~SqliteConnection() { close(); }

namespace {
// How many virtual machine steps run between two looks at the deadline: well under a millisecond.
constexpr int kProgressSteps = 1000;
}  // namespace

int SqliteConnection::progress(void* connection) {
  const auto* self = static_cast<const SqliteConnection*>(connection);
  return self->stopped_.load() || std::chrono::steady_clock::now() > self->deadline_ ? 1 : 0;
}

void SqliteConnection::open(const std::filesystem::path& file, Mode mode) {
  close();
  // One thread at a time uses a connection (the journal hands itself from thread to thread, never
  // shares itself), so SQLite's own lock around every call is not needed: it cost a tenth of reading
  // a lifetime of stages. sqlite3_interrupt stays safe from any thread.
  const int flags = (mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) |
                    SQLITE_OPEN_NOMUTEX;
  sqlite3* db = nullptr;
  const int code = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
  {
    const std::lock_guard<std::mutex> lock(handleLock_);
    db_ = db;
  }
  if (code != SQLITE_OK) {
    SqliteFailure failure{db_ != nullptr ? sqlite3_extended_errcode(db_) : code,
                          db_ != nullptr ? sqlite3_system_errno(db_) : 0,
                          db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code)};
    close();
    throw failure;
  }
  sqlite3_extended_result_codes(db_, 1);
  // Nothing in the file runs as code of the program's: before the first statement reads it.
  for (const int option : {SQLITE_DBCONFIG_ENABLE_TRIGGER, SQLITE_DBCONFIG_ENABLE_VIEW, SQLITE_DBCONFIG_TRUSTED_SCHEMA,
                           SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION}) {
    sqlite3_db_config(db_, option, 0, nullptr);
  }
  sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_progress_handler(db_, kProgressSteps, &SqliteConnection::progress, this);
}

void SqliteConnection::close() {
  if (db_ == nullptr) return;
  // Statements are owned by the journal and finalised before it closes the connection.
  const std::lock_guard<std::mutex> lock(handleLock_);
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

void SqliteConnection::stop() {
  stopped_.store(true);
  // The whole-file check runs as one step of the virtual machine, which only an interrupt stops.
  const std::lock_guard<std::mutex> lock(handleLock_);
  if (db_ != nullptr) sqlite3_interrupt(db_);
}

bool SqliteConnection::readOnly() const { return sqlite3_db_readonly(db_, "main") == 1; }

void SqliteConnection::setBusyTimeout(int milliseconds) { sqlite3_busy_timeout(db_, milliseconds); }

void SqliteConnection::fail(int code) const {
  throw SqliteFailure{code, sqlite3_system_errno(db_), sqlite3_errmsg(db_)};
}

void SqliteConnection::execute(const char* sql) {
  const int code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) fail(code);
}

std::string SqliteConnection::textOf(const char* sql) {
  SqliteStatement statement(*this, sql);
  return statement.step() ? statement.text(0) : std::string();
}

std::int64_t SqliteConnection::integerOf(const char* sql) {
  SqliteStatement statement(*this, sql);
  return statement.step() ? statement.integer(0) : 0;
}

void SqliteConnection::rollbackQuietly() noexcept {
  if (db_ != nullptr && sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

SqliteStatement::SqliteStatement(SqliteConnection& connection, const char* sql) : connection_(connection) {
  const int code = sqlite3_prepare_v3(connection.handle(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement_, nullptr);
  if (code != SQLITE_OK) connection.fail(code);
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

void SqliteStatement::bind(int index, std::int64_t value) {
  const int code = sqlite3_bind_int64(statement_, index, value);
  if (code != SQLITE_OK) connection_.fail(code);
}

void SqliteStatement::bind(int index, double value) {
  const int code = sqlite3_bind_double(statement_, index, value);
  if (code != SQLITE_OK) connection_.fail(code);
}

void SqliteStatement::bind(int index, std::string_view text) {
  const int code = sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  if (code != SQLITE_OK) connection_.fail(code);
}

void SqliteStatement::bind(int index, std::optional<double> value) {
  if (value) {
    bind(index, *value);
    return;
  }
  const int code = sqlite3_bind_null(statement_, index);
  if (code != SQLITE_OK) connection_.fail(code);
}

bool SqliteStatement::step() {
  // A statement too short to reach the progress handler, started after stop(), stops too.
  if (connection_.stopRequested()) {
    sqlite3_reset(statement_);
    throw SqliteFailure{SQLITE_INTERRUPT, 0, "interrupted"};
  }
  const int code = sqlite3_step(statement_);
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  // The statement's own error code, kept before reset clears it.
  const int extended = sqlite3_extended_errcode(connection_.handle());
  SqliteFailure failure{extended, sqlite3_system_errno(connection_.handle()), sqlite3_errmsg(connection_.handle())};
  sqlite3_reset(statement_);
  throw failure;
}

void SqliteStatement::run() {
  while (step()) {
  }
  reset();
}

void SqliteStatement::reset() {
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

std::int64_t SqliteStatement::integer(int column) const { return sqlite3_column_int64(statement_, column); }

double SqliteStatement::real(int column) const { return sqlite3_column_double(statement_, column); }

std::string SqliteStatement::text(int column) const {
  const unsigned char* text = sqlite3_column_text(statement_, column);
  const int bytes = sqlite3_column_bytes(statement_, column);
  if (text == nullptr) return {};
  return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(bytes));
}

std::optional<double> SqliteStatement::optionalReal(int column) const {
  if (sqlite3_column_type(statement_, column) == SQLITE_NULL) return std::nullopt;
  return real(column);
}

std::optional<std::int64_t> SqliteStatement::integerIf(int column) const {
  if (sqlite3_column_type(statement_, column) != SQLITE_INTEGER) return std::nullopt;
  return integer(column);
}

std::optional<double> SqliteStatement::realIf(int column) const {
  const int type = sqlite3_column_type(statement_, column);
  if (type != SQLITE_INTEGER && type != SQLITE_FLOAT) return std::nullopt;
  return real(column);
}

bool SqliteStatement::isNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

}  // namespace tessarin
