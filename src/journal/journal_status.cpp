#include "journal/journal_status.h"

#include <sqlite3.h>

#include <cerrno>

#include "journal/sqlite_connection.h"

namespace tessarin {

JournalStatus statusOf(const SqliteFailure& failure) {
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
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_PERM: {
      // A file operation failed: the system's errno says why.
      const int error = failure.systemError;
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
      return "the journal file cannot be opened";
    case JournalProblem::Locked:
      return "the journal is locked by another running copy of Tessarin";
    case JournalProblem::ReadOnly:
      return "the journal file or its folder is read-only";
    case JournalProblem::DiskFull:
      return "the disk is full";
    case JournalProblem::Damaged:
      return "the journal file is damaged and could not be moved aside";
    case JournalProblem::NewerVersion:
      return "the journal was written by a newer version of Tessarin";
    case JournalProblem::Invalid:
      return "its figures are not valid";
    case JournalProblem::WriteFailed:
      return "writing the journal failed";
  }
  return "";
}

std::string lastStageLine(const JournalStatus& status) {
  if (!status.ok()) return "The last stage could not be kept: " + problemText(status.problem) + ".";
  if (!status.movedAside.empty()) {
    return "A damaged journal was moved aside as " + status.movedAside.filename().string() + "; a new one was started.";
  }
  return "";
}

}  // namespace tessarin
