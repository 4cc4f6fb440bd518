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
    case SQLITE_INTERRUPT:
      status.problem = JournalProblem::TooSlow;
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
    case JournalProblem::Foreign:
      return "the file at the journal's place is not a Tessarin journal and could not be moved aside";
    case JournalProblem::TooSlow:
      return "the journal took too long to answer";
    case JournalProblem::WriteFailed:
      return "writing the journal failed";
  }
  return "";
}

namespace {

std::string movedAsideText(const JournalStatus& status) {
  std::string text = status.asideReason == AsideReason::Damaged
                         ? "A damaged journal was moved aside as "
                         : "The file at the journal's place was not a Tessarin journal; it was moved aside as ";
  text += status.movedAside.filename().string();
  text += status.asideReason == AsideReason::Damaged ? "; a new one was started" : " and a new journal started";
  if (status.salvaged > 0) {
    text += status.salvaged == 1 ? ", 1 stage saved from it"
                                 : ", " + std::to_string(status.salvaged) + " stages saved from it";
  }
  return text + ".";
}

}  // namespace

std::string lastStageLine(const JournalStatus& status) {
  std::string line;
  if (!status.movedAside.empty()) line = movedAsideText(status);
  if (status.ok()) return line;
  if (!line.empty()) line += ' ';
  line += "The last stage could not be kept: " + problemText(status.problem) + ".";
  if (status.file.empty() || status.problem == JournalProblem::Invalid) return line;
  line += " It waits in ";
  line += status.pendingFile.empty() ? std::string("memory") : status.pendingFile.filename().string();
  line += " until " + status.file.string() + " can take it.";
  return line;
}

}  // namespace tessarin

namespace tessarin {

std::string journalOpenLine(const JournalStatus& status) {
  std::string line;
  if (!status.movedAside.empty()) line = movedAsideText(status);
  if (status.ok()) return line;
  if (!line.empty()) line += ' ';
  line += "The journal cannot be written: " + problemText(status.problem);
  if (!status.file.empty()) line += " (" + status.file.string() + ")";
  return line + "; new stages wait beside it.";
}

}  // namespace tessarin
