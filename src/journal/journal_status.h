#pragma once
// What went wrong with the journal, in a form the history screen shows in one line.

#include <filesystem>
#include <string>
#include <utility>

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
  Foreign,       // the file is not a journal of the program and could not be moved aside
  TooSlow,       // a statement ran past its time and was stopped
  WriteFailed,   // any other failure of a read or write
};

// Why a file was moved aside.
enum class AsideReason {
  Damaged,     // not a database, or it failed the file check or a write
  NotJournal,  // another program's database, or a journal with a schema the program never made
};

struct JournalStatus {
  JournalStatus() = default;
  JournalStatus(JournalProblem why, std::string words, std::filesystem::path aside = {})
      : problem(why), detail(std::move(words)), movedAside(std::move(aside)) {}

  JournalProblem problem = JournalProblem::None;
  std::string detail;  // SQLite's or the system's own words, for the curious
  // Set when a file was moved aside (under this name) and a new journal started.
  std::filesystem::path movedAside;
  AsideReason asideReason = AsideReason::Damaged;
  int salvaged = 0;  // stages carried from the file moved aside into the new journal
  // The journal file, for the line that names it; and where a stage that could not be kept waits
  // (empty when no folder took its file and it waits in memory only).
  std::filesystem::path file;
  std::filesystem::path pendingFile;

  bool ok() const { return problem == JournalProblem::None; }
};

// Classifies a failed SQLite call by its result code and, for file errors, the system's errno.
JournalStatus statusOf(const SqliteFailure& failure);

// Why the journal failed, as a phrase: "the journal is locked by another running copy of Tessarin".
std::string problemText(JournalProblem problem);

// The results and history screens' line about the journal: "" when all is well; why the last
// stage could not be kept, naming the journal and where the stage waits, when it was not; what was
// moved aside (and how many stages were saved from it) when a file was; why the journal is only
// read, when it is.
std::string lastStageLine(const JournalStatus& status);
// The same line before any stage was handed to the journal: what was moved aside, and why the
// journal cannot be written ("The journal cannot be written: <why> (<file>).").
std::string journalOpenLine(const JournalStatus& status);

}  // namespace tessarin
