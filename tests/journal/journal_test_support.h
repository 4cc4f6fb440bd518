#pragma once
// Fixtures of the journal's tests: a temporary folder, stages built from a few figures, and
// child processes for what one process cannot show (a second copy of the program, a crash,
// permissions that root would otherwise override).

#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>

#include "../support/file_permissions.h"
#include "journal/stage_record.h"

namespace tessarin::test {

// A fresh folder under the system's temporary directory, removed with everything in it.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tessarin-journal-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot create a temporary folder from " << pattern;
    path_ = pattern;
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path journalFile() const { return path_ / "journal.sqlite"; }

 private:
  std::filesystem::path path_;
};

inline std::string fileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The line about a stage that was not kept: `why` as its first sentence, then where the stage waits
// ("<journal stem>.pending-<key>.stage", a file that exists, or memory) and the journal's path.
inline std::string notKeptLine(const std::string& line, const std::string& why, const std::filesystem::path& journal) {
  const std::string first = "The last stage could not be kept: " + why + ".";
  if (line.rfind(first, 0) != 0) return "the line begins otherwise: " + line;
  const std::string tail = " until " + journal.string() + " can take it.";
  if (line.size() < first.size() + tail.size() || line.compare(line.size() - tail.size(), tail.size(), tail) != 0)
    return "the line does not name the journal: " + line;
  const std::string where = line.substr(first.size(), line.size() - first.size() - tail.size());
  if (where == " It waits in memory") return "";
  const std::string prefix = " It waits in " + journal.stem().string() + ".pending-";
  if (where.rfind(prefix, 0) != 0 || !where.ends_with(".stage")) return "no pending file named: " + line;
  if (!std::filesystem::exists(journal.parent_path() / where.substr(std::string(" It waits in ").size())))
    return "the pending file named is not there: " + line;
  return "";
}

// 2026-12-14 (a Monday) at hour:minute local time, UTC+01:00, plus `day` days.
inline LocalDateTime decemberDay(int day, int hour = 9, int minute = 0) {
  LocalDateTime time = localDateTime({2026, 12, 14}, hour, minute, 0, 3600);
  time.utcSeconds += static_cast<std::int64_t>(day) * 86400;
  return time;
}

// A stage of type 0 ("4 / 2") recorded at `when`, new and without a code (as stages were kept
// before codes existed, so each is a first play): the first `correct` questions answered right,
// the next `given - correct` answered wrong, the rest left empty. Question n divides
// (10 + n) * (20 + n) by 20 + n; answer n changed last at 4.5 * n seconds.
inline StageRecord sampleStage(LocalDateTime when, int correct, int given, float usedTime, float score) {
  StageRecord stage;
  stage.figures = {when,
                   0,
                   EntryDirection::RightToLeft,
                   true,
                   5,
                   60,
                   usedTime,
                   correct,
                   score,
                   usedTime >= 60.0f ? StageEnd::TimeLimit : StageEnd::FinishedByUser,
                   "",
                   StageOrigin::New};
  for (int n = 1; n <= kQuestionsPerStage; ++n) {
    QuestionRecord& question = stage.questions[static_cast<std::size_t>(n - 1)];
    question.dividend = std::to_string((10 + n) * (20 + n));
    question.divisor = std::to_string(20 + n);
    question.quotient = std::to_string(10 + n);
    if (n <= correct) {
      question.answer = question.quotient;
      question.right = true;
    } else if (n <= given) {
      question.answer = "99";
    }
    if (n <= given) question.answerChangedAt = 4.5 * n;
  }
  return stage;
}

// The start screen's choices of a stage, and the stage time that goes with them.
inline void setChoices(StageRecord& stage, int questionType, EntryDirection direction, bool clockShown,
                       int concentrationTime, int stageTime) {
  stage.figures.questionType = questionType;
  stage.figures.entryDirection = direction;
  stage.figures.clockShown = clockShown;
  stage.figures.concentrationTime = concentrationTime;
  stage.figures.stageTime = stageTime;
}

// What a child process reported: its words ("" when all went well) and how it ended.
struct ChildResult {
  std::string report;
  int status = 0;  // as waitpid gives it
  bool exitedNormally() const { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }
  bool killedBy(int signal) const { return WIFSIGNALED(status) && WTERMSIG(status) == signal; }
};

// A forked child that runs `body` and reports what it returns (a failure, or "" when all went
// well). The child ends with _exit, so nothing of the test framework runs twice. Fork only from
// the test's own thread.
class ChildProcess {
 public:
  explicit ChildProcess(const std::function<std::string()>& body) {
    if (::pipe(channel_) != 0) return;
    pid_ = ::fork();
    if (pid_ != 0) {
      ::close(channel_[1]);
      return;
    }
    ::close(channel_[0]);
    std::string report;
    try {
      report = body();
    } catch (...) {
      report = "the child threw";
    }
    std::size_t written = 0;
    while (written < report.size()) {
      const ssize_t n = ::write(channel_[1], report.data() + written, report.size() - written);
      if (n <= 0) break;
      written += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Reads the report and waits for the child to end.
  ChildResult wait() {
    if (pid_ <= 0) return {"could not start a child process", -1};
    ChildResult result;
    char buffer[512];
    for (ssize_t n; (n = ::read(channel_[0], buffer, sizeof buffer)) > 0;) {
      result.report.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(channel_[0]);
    ::waitpid(pid_, &result.status, 0);
    pid_ = 0;
    return result;
  }

 private:
  int channel_[2] = {-1, -1};
  pid_t pid_ = -1;
};

inline ChildResult inChildProcess(const std::function<std::string()>& body) { return ChildProcess(body).wait(); }

}  // namespace tessarin::test
