// What the journal keeps of a finished stage, taken from the stage model and its scoring, and
// when a stage is a personal best.
#include <gtest/gtest.h>

#include <string>

#include "engine/scoring.h"
#include "engine/stage_document.h"
#include "keeping/personal_best.h"
#include "keeping/stage_entry.h"

namespace tessarin {
namespace {

// A type 0 stage ("4 / 2": two-digit quotients, 60 s), typed right to left, clock hidden, 3 s
// to concentrate; the countdown starts at 100 s, so the clock starts at 103 s.
struct PlayedStage {
  pugi::xml_document doc;
  StageModel model;

  PlayedStage() {
    createStageDocument(doc);
    model.setUp({.entryDirection = 0, .questionType = 0, .timer = 1, .concentrationTime = "3"}, doc, 1234);
    model.firstActivation(100.0);
    model.countdownTick(103.0);
  }
  std::string quotient(int n) const {
    return attributeText(questionElement(model.stageElement(), n), kCorrectAnswerAttribute);
  }
  // Types a two-digit answer for the current question, units first, at `now`.
  void typeAnswer(const std::string& answer, double now) {
    model.typeCharacter(answer[1], now);
    model.typeCharacter(answer[0], now);
  }
  // Finishes at `now` and scores as the results screen does.
  StageScore finish(double now) {
    const std::optional<float> used = model.finish(now);
    setAttributeText(model.stageElement(), kUsedTimeAttribute, formatShortest(used.value_or(0.0f), {'.'}));
    return scoreStage(model.stageElement(), {'.'});
  }
};

const LocalDateTime kRecordedAt = localDateTime({2026, 12, 13}, 9, 30, 5, 3600);

TEST(StageEntry, AStageFinishedByTheUser) {
  PlayedStage s;
  s.typeAnswer(s.quotient(1), 110.5);  // right, 7.5 s after the clock's start
  s.model.press(StageKey::Enter, 110.5);
  const std::string wrong = s.quotient(2) == "11" ? "12" : "11";
  s.typeAnswer(wrong, 120.25);  // wrong, at 17.25 s
  s.model.press(StageKey::Enter, 120.25);
  s.typeAnswer("00", 125.0);  // zeros only: scored as no answer, but changed at 22 s
  const StageRecord stage = stageEntry(s.model, s.finish(140.004), kRecordedAt);

  const StageFigures& f = stage.figures;
  EXPECT_EQ(f.recordedAt, kRecordedAt);
  EXPECT_EQ(f.questionType, 0);
  EXPECT_EQ(f.entryDirection, EntryDirection::RightToLeft);
  EXPECT_FALSE(f.clockShown);
  EXPECT_EQ(f.concentrationTime, 3);
  EXPECT_EQ(f.stageTime, 60);
  EXPECT_EQ(f.usedTime, 37.0f);  // 140.004 - 103, to hundredths
  EXPECT_EQ(f.correct, 1);
  EXPECT_EQ(f.score, 1.0f);
  EXPECT_EQ(f.ended, StageEnd::FinishedByUser);

  for (int n = 1; n <= 10; ++n) {
    SCOPED_TRACE(n);
    const QuestionRecord& q = stage.questions[static_cast<std::size_t>(n - 1)];
    const pugi::xml_node element = questionElement(s.model.stageElement(), n);
    EXPECT_EQ(q.dividend, attributeText(element, kDividendAttribute));
    EXPECT_EQ(q.divisor, attributeText(element, kDivisorAttribute));
    EXPECT_EQ(q.quotient, s.quotient(n));
    EXPECT_EQ(q.dividend.size(), 4u);
    EXPECT_EQ(q.divisor.size(), 2u);
  }
  EXPECT_EQ(stage.questions[0].answer, s.quotient(1));
  EXPECT_TRUE(stage.questions[0].right);
  EXPECT_EQ(stage.questions[0].answerChangedAt, 7.5);
  EXPECT_EQ(stage.questions[1].answer, wrong);
  EXPECT_FALSE(stage.questions[1].right);
  EXPECT_EQ(stage.questions[1].answerChangedAt, 17.25);
  EXPECT_EQ(stage.questions[2].answer, "");
  EXPECT_FALSE(stage.questions[2].right);
  EXPECT_EQ(stage.questions[2].answerChangedAt, 22.0);
  for (int n = 4; n <= 10; ++n) {
    EXPECT_EQ(stage.questions[static_cast<std::size_t>(n - 1)].answer, "") << n;
    EXPECT_EQ(stage.questions[static_cast<std::size_t>(n - 1)].answerChangedAt, std::nullopt) << n;
  }
}

TEST(StageEntry, AStageEndedAtTheTimeLimit) {
  PlayedStage s;
  s.typeAnswer(s.quotient(1), 103.0);  // at the clock's start: 0 s
  ASSERT_TRUE(s.model.clockTick(163.5, false).finish);
  const StageRecord stage = stageEntry(s.model, s.finish(163.5), kRecordedAt);
  EXPECT_EQ(stage.figures.ended, StageEnd::TimeLimit);
  EXPECT_EQ(stage.figures.usedTime, 60.0f);  // capped at the stage time
  EXPECT_EQ(stage.figures.correct, 1);
  EXPECT_EQ(stage.figures.score, 1.0f);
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
