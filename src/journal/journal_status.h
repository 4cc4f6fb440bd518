#pragma once
// What went wrong with the journal, in a form the history screen shows in one line.

#include <filesystem>
#include <string>

namespace tessarin {

struct SqliteFailure;

enum class JournalProblem {
  None,
  CannotOpen,    // the file or its folder cannot be opened or created
  Locked,        // another running copy held the journal past the busy timeout
  ReadOnly,      // the file or its folder cannot be written
  DiskFull,      // the disk (or the journal's size limit) is full
  Damaged,       // the file is damaged and could not be moved aside
  NewerVersion,  // written by a newer version of the program; left untouched
  Invalid,       // the stage's figures are out of range (a fault of the caller); never kept
  WriteFailed,   // any other failure of a read or write
};

struct JournalStatus {
  JournalProblem problem = JournalProblem::None;
  std::string detail;  // SQLite's or the system's own words, for the curious
  // Set when a damaged file was moved aside (under this name) and a new journal started.
  std::filesystem::path movedAside;

  bool ok() const { return problem == JournalProblem::None; }
};

// Classifies a failed SQLite call by its result code and, for file errors, the system's errno.
JournalStatus statusOf(const SqliteFailure& failure);

// Why the journal failed, as a phrase: "the journal is locked by another running copy of Tessarin".
std::string problemText(JournalProblem problem);

// The history screen's line about the last stage: "" when it was kept and nothing else happened;
// "The last stage could not be kept: <why>." when it was not; a note when a damaged journal was
// moved aside.
std::string lastStageLine(const JournalStatus& status);

}  // namespace tessarin
