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
    // 2 -> 3: each stage's own key, so that a stage kept twice (a crash between writing it and
    // removing its pending file) is written once; stages kept before have none. The index behind
    // a type's best score, read for every stage kept.
    R"sql(
      ALTER TABLE stages ADD COLUMN stage_key TEXT;
      CREATE UNIQUE INDEX stages_by_key ON stages (stage_key);
      CREATE INDEX stages_by_score ON stages (question_type, score);
    )sql",
    // 3 -> 4: the stage's code ('' for a practice stage and for the stages kept before), how the
    // stage came about (StageOrigin: 0 new, 1 daily, 2 typed, 3 again, 4 practice) and whether it
    // was a first play of its questions (the stages kept before were: each had fresh questions).
    // The index finds whether a code was played before, for every stage kept.
    R"sql(
      ALTER TABLE stages ADD COLUMN stage_code TEXT NOT NULL DEFAULT '';
      ALTER TABLE stages ADD COLUMN origin INTEGER NOT NULL DEFAULT 0 CHECK (origin BETWEEN 0 AND 4);
      ALTER TABLE stages ADD COLUMN first_play INTEGER NOT NULL DEFAULT 1 CHECK (first_play IN (0, 1));
      CREATE INDEX stages_by_code ON stages (stage_code) WHERE stage_code <> '';
    )sql",
};

// The file's tables with their columns, and its indexes with theirs, in one text: what the schema
// is, whatever words made it. Triggers and views show as such and never match.
constexpr const char* kSchemaShape = R"sql(
  SELECT group_concat(shape, ';') FROM (
    SELECT m.type || ' ' || m.name || ' ' || m.tbl_name || ' ' ||
           coalesce((SELECT group_concat(c.name || ':' || c.type || ':' || c."notnull" || ':' ||
                                         coalesce(c.dflt_value, '') || ':' || c.pk, ',')
                     FROM pragma_table_xinfo(m.name) AS c WHERE m.type = 'table'), '') ||
           coalesce((SELECT group_concat(i.name || ':' || i.seqno, ',')
                     FROM pragma_index_info(m.name) AS i WHERE m.type = 'index'), '') AS shape
    FROM sqlite_schema AS m ORDER BY m.type, m.name))sql";

std::string schemaShape(SqliteConnection& connection) { return connection.textOf(kSchemaShape); }

void runMigrations(SqliteConnection& connection, std::int64_t from, std::int64_t to) {
  for (std::int64_t step = from < 0 ? 0 : from; step < to; ++step) {
    connection.execute(kMigrations[static_cast<std::size_t>(step)]);
  }
}

// The shape of a journal of `version`, as the migrations make it in memory.
std::string expectedShape(std::int64_t version) {
  SqliteConnection model;
  model.open(":memory:");
  runMigrations(model, 0, version);
  return schemaShape(model);
}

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
    runMigrations(connection, version, kJournalSchemaVersion);
    // PRAGMA takes no parameters; version and id are the program's own constants.
    connection.execute(("PRAGMA user_version = " + std::to_string(kJournalSchemaVersion)).c_str());
    connection.execute(("PRAGMA application_id = " + std::to_string(kJournalApplicationId)).c_str());
    connection.execute("COMMIT");
  } catch (...) {
    connection.rollbackQuietly();
    throw;
  }
  return SchemaState::Current;
}

FileKind journalFileKind(SqliteConnection& connection) {
  const std::int64_t id = connection.integerOf("PRAGMA application_id");
  const std::int64_t version = connection.integerOf("PRAGMA user_version");
  const bool empty = connection.integerOf("SELECT count(*) FROM sqlite_schema") == 0;
  if (id == 0 && version == 0 && empty) return FileKind::New;
  if (id != 0 && id != kJournalApplicationId) return FileKind::Foreign;
  if (version > kJournalSchemaVersion) return id == kJournalApplicationId ? FileKind::Newer : FileKind::Foreign;
  if (version < 1) return FileKind::Foreign;
  // The first versions carried no application id; from this one on a journal always does.
  if (id == 0 && version == kJournalSchemaVersion) return FileKind::Foreign;
  return schemaShape(connection) == expectedShape(version) ? FileKind::Own : FileKind::Foreign;
}

}  // namespace tessarin
