#pragma once
// The journal's tables and how an older file is brought up to date. The schema's version is kept
// in the file's user_version; each migration takes one version to the next.

#include <cstdint>

namespace tessarin {

class SqliteConnection;

// The version this program writes.
inline constexpr std::int64_t kJournalSchemaVersion = 4;
// The file's PRAGMA application_id: "Tsrn". Files of the first two versions carry none (0).
inline constexpr std::int64_t kJournalApplicationId = 0x5473726e;

// What migrateJournal found.
enum class SchemaState {
  Current,  // the file is (now) at kJournalSchemaVersion
  Newer,    // written by a newer program: left as it is, not written to
};

// What a file at the journal's place is, read from its header and schema without writing.
enum class FileKind {
  New,      // an empty database: no table, no version, no application id
  Own,      // the program's journal of this or an older version, exactly its schema
  Newer,    // the program's journal of a newer version (its application id, a higher version)
  Foreign,  // anything else: another program's database, or a journal with tables, columns,
            // indexes, triggers or views that the program never made
};

// Looks at the open file. Throws SqliteFailure (a file that is not a database: SQLITE_NOTADB).
FileKind journalFileKind(SqliteConnection& connection);

// Brings a new (version 0) or older file up to kJournalSchemaVersion, all steps in one
// transaction, so a file is either migrated completely or not at all. A second copy of the
// program migrating the same file at the same time waits for the first and then finds it current.
// Throws SqliteFailure.
SchemaState migrateJournal(SqliteConnection& connection);

}  // namespace tessarin
