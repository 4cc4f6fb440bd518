#pragma once
// A thin owner of an SQLite connection and its prepared statements. Every failure throws
// SqliteFailure, which the journal catches at its edge; values only ever reach SQL through
// bound parameters.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace tessarin {

// A failed SQLite call: its extended result code, the operating system's errno when the failure
// came from a file operation (0 otherwise), and SQLite's message.
struct SqliteFailure {
  int code = 0;
  int systemError = 0;
  std::string message;
};

class SqliteStatement;

// Every connection is opened defensively, whatever the file holds: no trigger or view runs, no
// function of the schema is trusted, no extension is loaded, the file's schema cannot be written
// directly, and a statement stops with SQLITE_INTERRUPT past the deadline or once stop() is asked.
class SqliteConnection {
 public:
  enum class Mode { ReadWrite, ReadOnly };

  SqliteConnection() = default;
  ~SqliteConnection();
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  // Opens the file. ReadWrite creates it when missing, and SQLite falls back to reading only
  // when the file cannot be written; ReadOnly never writes it.
  void open(const std::filesystem::path& file, Mode mode = Mode::ReadWrite);
  void close();
  bool isOpen() const { return db_ != nullptr; }
  // Whether the connection can only read.
  bool readOnly() const;

  void setBusyTimeout(int milliseconds);
  // Statements from now on stop at `deadline` (none when it is the time_point's maximum).
  void setDeadline(std::chrono::steady_clock::time_point deadline) { deadline_ = deadline; }
  // Stops the statement running now and every later one until allow(); safe from any thread.
  void stop();
  void allow() { stopped_.store(false); }
  bool stopRequested() const { return stopped_.load(); }
  // Runs SQL text that takes no values (schema, pragmas, transaction control).
  void execute(const char* sql);
  // The first column of the first row of a statement that takes no values.
  std::string textOf(const char* sql);
  std::int64_t integerOf(const char* sql);
  // Rolls back an open transaction, ignoring a failure (the connection may be broken).
  void rollbackQuietly() noexcept;

  sqlite3* handle() const { return db_; }
  // Throws the failure of the last call on this connection, with its code.
  [[noreturn]] void fail(int code) const;

 private:
  static int progress(void* connection);

  sqlite3* db_ = nullptr;
  std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::time_point::max();
  std::atomic<bool> stopped_{false};
  std::mutex handleLock_;  // stop() from another thread reaches the handle only while it is valid
};

// A prepared statement, reset and reused between runs.
class SqliteStatement {
 public:
  SqliteStatement(SqliteConnection& connection, const char* sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Parameters are numbered from 1.
  void bind(int index, std::int64_t value);
  void bind(int index, int value) { bind(index, static_cast<std::int64_t>(value)); }
  void bind(int index, double value);
  void bind(int index, std::string_view text);
  void bind(int index, std::optional<double> value);
  // One step: true while it yields a row, false when done.
  bool step();
  // Runs a statement that yields no rows, then resets it.
  void run();
  // Clears the bindings and rewinds the statement for the next run.
  void reset();

  // Columns are numbered from 0.
  std::int64_t integer(int column) const;
  double real(int column) const;
  std::string text(int column) const;
  std::optional<double> optionalReal(int column) const;
  // The value only when the column holds a whole number (or, for realIf, any number): text, a
  // blob or NULL in a number column is never taken for 0.
  std::optional<std::int64_t> integerIf(int column) const;
  std::optional<double> realIf(int column) const;
  bool isNull(int column) const;

 private:
  SqliteConnection& connection_;
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace tessarin
