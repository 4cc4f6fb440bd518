#pragma once
// Stages written into a journal by hand for the history screen's tests. Question n of every stage
// divides 20000 + n into (20000 + n) x (30000 + 7 n); its answer last changed n x n seconds after
// the clock started, so it took 2 n - 1 seconds and question 10 is the slowest. The first
// `correct` questions are right, the others answered "1".

#include <array>

#include "journal/journal.h"

namespace tessarin::testing {

struct KnownQuestion {
  const char* dividend;
  const char* divisor;
  const char* quotient;
};
inline constexpr std::array<KnownQuestion, 10> kKnownQuestions = {{
    {"600170007", "20001", "30007"},
    {"600340028", "20002", "30014"},
    {"600510063", "20003", "30021"},
    {"600680112", "20004", "30028"},
    {"600850175", "20005", "30035"},
    {"601020252", "20006", "30042"},
    {"601190343", "20007", "30049"},
    {"601360448", "20008", "30056"},
    {"601530567", "20009", "30063"},
    {"601700700", "20010", "30070"},
}};

// A stage of question type `type` recorded at the local time `when` (offset +01:00), typed right
// to left with the clock shown, 10 seconds to concentrate and a 360-second stage time.
inline StageRecord knownStage(LocalDate day, int hour, int minute, int type, int correct, float usedTime, float score) {
  StageRecord stage;
  StageFigures& f = stage.figures;
  f.recordedAt = localDateTime(day, hour, minute, 0, 3600);
  f.questionType = type;
  f.entryDirection = EntryDirection::RightToLeft;
  f.clockShown = true;
  f.concentrationTime = 10;
  f.stageTime = 360;
  f.usedTime = usedTime;
  f.correct = correct;
  f.score = score;
  f.ended = StageEnd::FinishedByUser;
  for (int n = 1; n <= 10; ++n) {
    QuestionRecord& q = stage.questions[static_cast<std::size_t>(n - 1)];
    const KnownQuestion& known = kKnownQuestions[static_cast<std::size_t>(n - 1)];
    q.dividend = known.dividend;
    q.divisor = known.divisor;
    q.quotient = known.quotient;
    q.right = n <= correct;
    q.answer = q.right ? known.quotient : "1";
    q.answerChangedAt = double(n * n);
  }
  return stage;
}

}  // namespace tessarin::testing
