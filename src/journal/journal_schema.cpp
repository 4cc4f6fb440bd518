#include "journal/journal_schema.h"

#include <array>
#include <string>

#include "journal/sqlite_connection.h"

namespace tessarin {

namespace {

// Step n takes a file of version n to version n + 1. A released step never changes. Its checks
// of the question type (0 to 8), the number right (0 to 10) and the question's number (1 to 10)
// stand for kQuestionTypeCount and kQuestionsPerStage; journal_schema_test holds them together.
constexpr std::array<const char*, kJournalSchemaVersion> kMigrations = {
    // 0 -> 1: the stages and their questions.
    R"sql(
      CREATE TABLE stages (
        id INTEGER PRIMARY KEY,
        recorded_utc INTEGER NOT NULL,
        utc_offset INTEGER NOT NULL,
        question_type INTEGER NOT NULL CHECK (question_type BETWEEN 0 AND 8),
        entry_direction INTEGER NOT NULL CHECK (entry_direction IN (0, 1)),
        clock_shown INTEGER NOT NULL CHECK (clock_shown IN (0, 1)),
        concentration_time INTEGER NOT NULL,
        stage_time INTEGER NOT NULL,
        used_time REAL NOT NULL,
        correct INTEGER NOT NULL CHECK (correct BETWEEN 0 AND 10),
        score REAL NOT NULL,
        ended INTEGER NOT NULL CHECK (ended IN (0, 1))
      );
      CREATE TABLE questions (
        stage_id INTEGER NOT NULL REFERENCES stages (id) ON DELETE CASCADE,
        number INTEGER NOT NULL CHECK (number BETWEEN 1 AND 10),
        dividend TEXT NOT NULL,
        divisor TEXT NOT NULL,
        quotient TEXT NOT NULL,
        answer TEXT NOT NULL,
        is_right INTEGER NOT NULL CHECK (is_right IN (0, 1)),
        PRIMARY KEY (stage_id, number)
      ) WITHOUT ROWID;
    )sql",
    // 1 -> 2: when each answer was last changed, the number of answers given per stage (filled
    // in for the stages already kept), and the index behind the history of one question type.
    R"sql(
      ALTER TABLE questions ADD COLUMN answer_changed_at REAL;
      ALTER TABLE stages ADD COLUMN answers_given INTEGER NOT NULL DEFAULT 0;
      UPDATE stages SET answers_given =
        (SELECT count(*) FROM questions WHERE questions.stage_id = stages.id AND questions.answer <> '');
      CREATE INDEX stages_by_type ON stages (question_type, recorded_utc, id);
    )sql",
};

}  // namespace

SchemaState migrateJournal(SqliteConnection& connection) {
  // A first look without a lock: the usual case, a current file, needs no write.
  std::int64_t version = connection.integerOf("PRAGMA user_version");
  if (version == kJournalSchemaVersion) return SchemaState::Current;
  if (version > kJournalSchemaVersion) return SchemaState::Newer;
  connection.execute("BEGIN IMMEDIATE");
  try {
    // Another copy may have migrated the file while this one waited for the lock.
    version = connection.integerOf("PRAGMA user_version");
    if (version > kJournalSchemaVersion) {
      connection.execute("ROLLBACK");
      return SchemaState::Newer;
    }
    for (std::int64_t step = version < 0 ? 0 : version; step < kJournalSchemaVersion; ++step) {
      connection.execute(kMigrations[static_cast<std::size_t>(step)]);
    }
    // PRAGMA takes no parameters; the version is the program's own constant.
    connection.execute(("PRAGMA user_version = " + std::to_string(kJournalSchemaVersion)).c_str());
    connection.execute("COMMIT");
  } catch (...) {
    connection.rollbackQuietly();
    throw;
  }
  return SchemaState::Current;
}

}  // namespace tessarin
