/*
 * Turns a SQLite failure into a JournalProblem and builds the user-facing sentences of the history
 * and results screens from a JournalStatus. statusOf classifies the failure, and problemText gives
 * the phrase for a problem. lastStageLine and journalOpenLine each start with the sentence from
 * movedAsideText when a file was moved aside, then append the failure, if any. All wording goes
 * through userText and fillIn, with %1 and %2 filled from the status.
 */
#include "journal/journal_status.h"

#include <sqlite3.h>

#include <cerrno>

#include "facts/user_text.h"
#include "journal/sqlite_connection.h"

namespace tessarin {

JournalStatus statusOf(const SqliteFailure& failure) {
  // Any code not matched below stays WriteFailed. The mask keeps the primary result code of an
  // extended one, so SQLITE_IOERR_WRITE is handled as SQLITE_IOERR.
  JournalStatus status{JournalProblem::WriteFailed, failure.message, {}};
  switch (failure.code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      status.problem = JournalProblem::Locked;
      break;
    case SQLITE_READONLY:
      status.problem = JournalProblem::ReadOnly;
      break;
    case SQLITE_FULL:
      status.problem = JournalProblem::DiskFull;
      break;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      status.problem = JournalProblem::Damaged;
      break;
    case SQLITE_CONSTRAINT:
      status.problem = JournalProblem::Invalid;
      break;
    case SQLITE_INTERRUPT:
      status.problem = JournalProblem::TooSlow;
      break;
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_PERM: {
      // A file operation failed: the system's errno says why.
      const int error = failure.systemError;
      // Whichever of the three codes came, running out of space or quota is DiskFull, and a
      // refused permission or read-only file system is ReadOnly. Other errno values leave
      // SQLITE_IOERR as WriteFailed and make SQLITE_CANTOPEN or SQLITE_PERM CannotOpen.
      if (error == ENOSPC || error == EDQUOT) {
        status.problem = JournalProblem::DiskFull;
      } else if (error == EACCES || error == EPERM || error == EROFS) {
        status.problem = JournalProblem::ReadOnly;
      } else if ((failure.code & 0xff) != SQLITE_IOERR) {
        status.problem = JournalProblem::CannotOpen;
      }
      break;
    }
    default:
      break;
  }
  return status;
}

std::string problemText(JournalProblem problem) {
  switch (problem) {
    case JournalProblem::None:
      return "";
    case JournalProblem::CannotOpen:
      return userText("Journal", "the journal file cannot be opened");
    case JournalProblem::Locked:
      return userText("Journal", "the journal is locked by another running copy of Tessarin");
    case JournalProblem::ReadOnly:
      return userText("Journal", "the journal file or its folder is read-only");
    case JournalProblem::DiskFull:
      return userText("Journal", "the disk is full");
    case JournalProblem::Damaged:
      return userText("Journal", "the journal file is damaged and could not be moved aside");
    case JournalProblem::NewerVersion:
      return userText("Journal", "the journal was written by a newer version of Tessarin");
    case JournalProblem::Invalid:
      return userText("Journal", "its figures are not valid");
    case JournalProblem::Foreign:
      return userText("Journal",
                      "the file at the journal's place is not a Tessarin journal and could not be moved aside");
    case JournalProblem::TooSlow:
      return userText("Journal", "the journal took too long to answer");
    case JournalProblem::WriteFailed:
      return userText("Journal", "writing the journal failed");
  }
  // Reached only for a value outside the enumerators, which the switch does not cover.
  return "";
}

namespace {

std::string movedAsideText(const JournalStatus& status) {
  const std::string aside = status.movedAside.filename().string();
  const bool damaged = status.asideReason == AsideReason::Damaged;
  // Each reason has three wordings so the count reads naturally: none saved, exactly one stage,
  // and %2 stages for any other count.
  if (status.salvaged == 0) {
    return fillIn(damaged ? userText("Journal", "A damaged journal was moved aside as %1; a new one was started.")
                          : userText("Journal",
                                     "The file at the journal's place was not a Tessarin journal; it was moved aside "
                                     "as %1 and a new journal started."),
                  {aside});
  }
  if (status.salvaged == 1) {
    return fillIn(damaged ? userText("Journal",
                                     "A damaged journal was moved aside as %1; a new one was started, 1 stage saved "
                                     "from it.")
                          : userText("Journal",
                                     "The file at the journal's place was not a Tessarin journal; it was moved aside "
                                     "as %1 and a new journal started, 1 stage saved from it."),
                  {aside});
  }
  return fillIn(damaged ? userText("Journal",
                                   "A damaged journal was moved aside as %1; a new one was started, %2 stages saved "
                                   "from it.")
                        : userText("Journal",
                                   "The file at the journal's place was not a Tessarin journal; it was moved aside as "
                                   "%1 and a new journal started, %2 stages saved from it."),
                {aside, std::to_string(status.salvaged)});
}

}  // namespace

std::string lastStageLine(const JournalStatus& status) {
  std::string line;
  // The moved-aside sentence comes first and is kept even when all else is well. A good status
  // with nothing moved aside yields an empty line.
  if (!status.movedAside.empty()) line = movedAsideText(status);
  if (status.ok()) return line;
  if (!line.empty()) line += ' ';
  line += fillIn(userText("Journal", "The last stage could not be kept: %1."), {problemText(status.problem)});
  // There is no waiting sentence without a journal file to name, and none for Invalid, whose stage
  // is never kept.
  if (status.file.empty() || status.problem == JournalProblem::Invalid) return line;
  const std::string waiting =
      status.pendingFile.empty() ? userText("Journal", "memory") : status.pendingFile.filename().string();
  return line + ' ' +
         fillIn(userText("Journal", "It waits in %1 until %2 can take it."), {waiting, status.file.string()});
}

}  // namespace tessarin

namespace tessarin {

std::string journalOpenLine(const JournalStatus& status) {
  std::string line;
  if (!status.movedAside.empty()) line = movedAsideText(status);
  if (status.ok()) return line;
  if (!line.empty()) line += ' ';
  const std::string problem = problemText(status.problem);
  // The journal's path is put in parentheses only when it is known.
  return line +
         (status.file.empty()
              ? fillIn(userText("Journal", "The journal cannot be written: %1; new stages wait beside it."), {problem})
              : fillIn(userText("Journal", "The journal cannot be written: %1 (%2); new stages wait beside it."),
                       {problem, status.file.string()}));
}

}  // namespace tessarin
