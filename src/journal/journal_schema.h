#pragma once
// The journal's tables and how an older file is brought up to date. The schema's version is kept
// in the file's user_version; each migration takes one version to the next.

#include <cstdint>

namespace tessarin {

class SqliteConnection;

// The version this program writes.
inline constexpr std::int64_t kJournalSchemaVersion = 2;

// What migrateJournal found.
enum class SchemaState {
  Current,  // the file is (now) at kJournalSchemaVersion
  Newer,    // written by a newer program: left as it is, not written to
};

// Brings a new (version 0) or older file up to kJournalSchemaVersion, all steps in one
// transaction, so a file is either migrated completely or not at all. A second copy of the
// program migrating the same file at the same time waits for the first and then finds it current.
// Throws SqliteFailure.
SchemaState migrateJournal(SqliteConnection& connection);

}  // namespace tessarin
