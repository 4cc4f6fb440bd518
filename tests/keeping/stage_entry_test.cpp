// What the journal keeps of a finished stage, taken from the stage model and its scoring, and
// when a stage is a personal best.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/scoring.h"
#include "engine/stage_document.h"
#include "keeping/personal_best.h"
#include "keeping/stage_entry.h"

namespace tessarin {
namespace {

// Ten type 0 questions ("4 / 2": two-digit quotients, 60 s), worked out by hand:
// quotient x divisor = dividend.
struct Question {
  const char* dividend;
  const char* divisor;
  const char* quotient;
};
const Question kQuestions[] = {
    {"1024", "32", "32"}, {"1050", "42", "25"}, {"2491", "53", "47"}, {"5994", "81", "74"}, {"9801", "99", "99"},
    {"1020", "85", "12"}, {"1122", "17", "66"}, {"1798", "31", "58"}, {"1012", "44", "23"}, {"1001", "11", "91"},
};

// The stage above, typed right to left, clock hidden, 3 s to concentrate; the countdown starts at
// 100 s, so the clock starts at 103 s.
struct PlayedStage {
  pugi::xml_document doc;
  StageModel model;

  PlayedStage() {
    createStageDocument(doc);
    model.setUp({.entryDirection = 0, .questionType = 0, .timer = 1, .concentrationTime = "3"}, doc, 1234);
    for (int n = 1; n <= 10; ++n) {
      const Question& q = kQuestions[n - 1];
      const pugi::xml_node element = questionElement(model.stageElement(), n);
      setAttributeText(element, kDividendAttribute, q.dividend);
      setAttributeText(element, kDivisorAttribute, q.divisor);
      setAttributeText(element, kCorrectAnswerAttribute, q.quotient);
    }
    model.firstActivation(100.0);
    model.countdownTick(103.0);
  }
  // Types a two-digit answer for the current question, units first, at `now`.
  void typeAnswer(const std::string& answer, double now) {
    model.typeCharacter(answer[1], now);
    model.typeCharacter(answer[0], now);
  }
  // Scores as the results screen does, with the used time the stage wrote.
  StageScore score(const char* usedTime) {
    setAttributeText(model.stageElement(), kUsedTimeAttribute, usedTime);
    return scoreStage(model.stageElement(), {'.'});
  }
};

const LocalDateTime kRecordedAt = localDateTime({2026, 12, 13}, 9, 30, 5, 3600);

TEST(StageEntry, AStageFinishedByTheUser) {
  PlayedStage s;
  s.typeAnswer("32", 110.5);  // right, 7.5 s after the clock's start
  s.model.press(StageKey::Enter, 110.5);
  s.typeAnswer("11", 120.25);  // wrong (25), at 17.25 s
  s.model.press(StageKey::Enter, 120.25);
  s.typeAnswer("00", 125.0);  // zeros only: scored as no answer, but changed at 22 s
  ASSERT_EQ(s.model.finish(140.004), 37.0f);
  const StageRecord stage = stageEntry(s.model, s.score("37"), kRecordedAt, StageOrigin::Typed);

  const StageFigures& f = stage.figures;
  EXPECT_EQ(f.recordedAt, kRecordedAt);
  EXPECT_EQ(f.questionType, 0);
  EXPECT_EQ(f.entryDirection, EntryDirection::RightToLeft);
  EXPECT_FALSE(f.clockShown);
  EXPECT_EQ(f.concentrationTime, 3);
  EXPECT_EQ(f.stageTime, 60);
  EXPECT_EQ(f.usedTime, 37.0f);
  EXPECT_EQ(f.correct, 1);
  EXPECT_EQ(f.score, 1.0f);
  EXPECT_EQ(f.ended, StageEnd::FinishedByUser);
  // Type 0 is '2', version 'A', seed 1234 = 1 * 31^2 + 8 * 31 + 25 is "2223AU"; the weighted
  // sum 2*8 + 6*1 + 7*8 + 8*25 = 278 = 30 mod 31, and 9 * 7 = 63 = 1 mod 31 makes 31: '9'.
  EXPECT_EQ(f.stageCode, "2-A222-3AU9");
  EXPECT_EQ(f.origin, StageOrigin::Typed);

  // Questions 4 to 10 were never typed into.
  struct Typed {
    const char* answer = "";
    bool right = false;
    std::optional<double> changedAt;
  };
  const Typed expected[10] = {{"32", true, 7.5}, {"11", false, 17.25}, {"", false, 22.0}};
  for (int n = 1; n <= 10; ++n) {
    SCOPED_TRACE(n);
    const QuestionRecord& q = stage.questions[static_cast<std::size_t>(n - 1)];
    EXPECT_EQ(q.dividend, kQuestions[n - 1].dividend);
    EXPECT_EQ(q.divisor, kQuestions[n - 1].divisor);
    EXPECT_EQ(q.quotient, kQuestions[n - 1].quotient);
    EXPECT_EQ(q.answer, expected[n - 1].answer);
    EXPECT_EQ(q.right, expected[n - 1].right);
    EXPECT_EQ(q.answerChangedAt, expected[n - 1].changedAt);
  }
}

TEST(StageEntry, AStageEndedAtTheTimeLimit) {
  PlayedStage s;
  s.typeAnswer("32", 103.0);  // right, at the clock's start: 0 s
  ASSERT_TRUE(s.model.clockTick(163.5, false).finish);
  ASSERT_EQ(s.model.finish(163.5), 60.0f);  // capped at the stage time
  const StageRecord stage = stageEntry(s.model, s.score("60"), kRecordedAt, StageOrigin::Practice);
  EXPECT_EQ(stage.figures.ended, StageEnd::TimeLimit);
  EXPECT_EQ(stage.figures.stageCode, "");  // no code names a practice stage
  EXPECT_EQ(stage.figures.origin, StageOrigin::Practice);
  EXPECT_EQ(stage.figures.usedTime, 60.0f);
  EXPECT_EQ(stage.figures.correct, 1);
  EXPECT_EQ(stage.figures.score, 1.0f);
  EXPECT_TRUE(stage.questions[0].right);
  EXPECT_EQ(stage.questions[0].answerChangedAt, 0.0);
}

struct BestCase {
  const char* name;
  std::optional<float> earlierBest;
  float score;
  bool best;
};

const BestCase kBests[] = {
    {"FirstOfItsType", std::nullopt, 7.0f, true},
    {"FirstOfItsTypeScoringNothing", std::nullopt, 0.0f, true},
    {"Beaten", 9.0f, 10.0f, true},
    {"BeatenByAThousandth", 14.161f, 14.162f, true},
    {"TiedIsNotANewBest", 14.161f, 14.161f, false},
    {"Below", 10.0f, 9.0f, false},
};

class PersonalBest : public ::testing::TestWithParam<BestCase> {};

TEST_P(PersonalBest, BeatsEveryEarlierStageOfItsType) {
  EXPECT_EQ(isPersonalBest(GetParam().earlierBest, GetParam().score), GetParam().best);
}

INSTANTIATE_TEST_SUITE_P(Table, PersonalBest, ::testing::ValuesIn(kBests),
                         [](const ::testing::TestParamInfo<BestCase>& param) { return std::string(param.param.name); });

TEST(PersonalBestLine, NamesTheQuestionType) {
  EXPECT_EQ(personalBestLine(0), "New personal best for 4 / 2");
  EXPECT_EQ(personalBestLine(8), "New personal best for 20 / 10");
}

}  // namespace
}  // namespace tessarin
