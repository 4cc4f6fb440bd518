#pragma once
// Journals the benchmarks generate: stages of a type as a user would leave them, and a journal of
// many stages of mixed types recorded as the program records them.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>
#include <string>

#include "journal/journal.h"

namespace tessarin::bench {

inline constexpr int kCommonType = 3;  // half of the generated stages are "10 / 5"

inline std::string digits(std::mt19937& random, int count) {
  std::uniform_int_distribution<int> first('1', '9');
  std::uniform_int_distribution<int> other('0', '9');
  std::string text(1, static_cast<char>(first(random)));
  while (static_cast<int>(text.size()) < count) text += static_cast<char>(other(random));
  return text;
}

// A stage of the type as a user would leave it: mostly right, some wrong, a few empty.
inline StageRecord generatedStage(std::mt19937& random, int type, LocalDateTime when) {
  const int stageTimes[] = {60, 150, 240, 360, 510, 690, 900, 1140, 1410};
  StageRecord stage;
  StageFigures& figures = stage.figures;
  figures.recordedAt = when;
  figures.questionType = type;
  figures.concentrationTime = 10;
  figures.stageTime = stageTimes[type];
  std::uniform_real_distribution<double> share(0.0, 1.0);
  double changed = 0.0;
  for (QuestionRecord& question : stage.questions) {
    question.divisor = digits(random, type + 2);
    question.quotient = digits(random, type + 2);
    question.dividend = digits(random, 2 * (type + 2));
    const double roll = share(random);
    if (roll < 0.95) {
      changed += share(random) * figures.stageTime / 12.0;
      question.answerChangedAt = std::round(changed * 100.0) / 100.0;
      question.right = roll < 0.85;
      question.answer = question.right ? question.quotient : digits(random, type + 2);
    }
    figures.correct += question.right ? 1 : 0;
  }
  figures.usedTime = static_cast<float>(std::min(changed + 2.0, static_cast<double>(figures.stageTime)));
  figures.ended =
      figures.usedTime >= static_cast<float>(figures.stageTime) ? StageEnd::TimeLimit : StageEnd::FinishedByUser;
  figures.score = figures.correct < 10
                      ? static_cast<float>(figures.correct)
                      : static_cast<float>(figures.stageTime / static_cast<double>(figures.usedTime) * 10.0);
  return stage;
}

// `count` stages over about three years (one every 2.5 hours), half of type 3, the rest spread
// over the other types, each recorded in its own transaction.
inline void writeMixedJournal(const std::filesystem::path& path, int count) {
  Journal journal(path);
  std::mt19937 random(12);
  std::uniform_int_distribution<int> otherType(0, 7);
  LocalDateTime when = localDateTime({2024, 1, 1}, 7, 0, 0, 3600);
  for (int n = 0; n < count; ++n) {
    const int other = otherType(random);
    const int type = n % 2 == 0 ? kCommonType : (other >= kCommonType ? other + 1 : other);
    journal.record(generatedStage(random, type, when));
    when.utcSeconds += 9000;
  }
}

}  // namespace tessarin::bench
