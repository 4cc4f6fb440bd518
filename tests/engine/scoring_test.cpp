/*
 * Tests scoreStage, which normalises each typed answer, writes the normalised text back and
 * compares it as text with the correct answer. With all ten right, the score is 10 x stage time /
 * used time rounded to three decimals, for example 10 x 60 / 42.37 = 14.1609 giving 14.161; with
 * fewer right, it is their count. The used time is read in the user's decimal format, and anything
 * below 0.01 s counts as 0.01 s. The ScoringTest fixture builds a fresh stage with ten fixed
 * quotients before each test.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "engine/scoring.h"
#include "engine/stage_document.h"

namespace tessarin {
namespace {

// A stage whose ten quotients are 147, 258, ... with the given answers and times.
class ScoringTest : public ::testing::Test {
 protected:
  // Question q's quotient is entry q - 1; none has a leading zero, so a correct answer survives
  // normalising unchanged.
  static constexpr std::array<const char*, 10> kQuotients = {"147", "258", "369", "101", "202",
                                                             "303", "404", "505", "606", "707"};

  // Runs before each test: a new stage whose correct answers are set and whose typed answers are
  // empty.
  void SetUp() override {
    createStageDocument(doc);
    stage = stageElementOf(doc);
    for (int q = 1; q <= 10; ++q)
      setAttributeText(questionElement(stage, q), kCorrectAnswerAttribute, kQuotients[static_cast<std::size_t>(q - 1)]);
  }

  void answerAllCorrectly() {
    for (int q = 1; q <= 10; ++q)
      setAttributeText(questionElement(stage, q), kAnswerAttribute, kQuotients[static_cast<std::size_t>(q - 1)]);
  }

  void setTimes(const char* stageTime, const char* usedTime) {
    setAttributeText(stage, kStageTimeAttribute, stageTime);
    setAttributeText(stage, kUsedTimeAttribute, usedTime);
  }

  std::string answer(int q) { return attributeText(questionElement(stage, q), kAnswerAttribute); }

  // doc owns the nodes; stage is a pugixml handle into it and is valid only while doc keeps that
  // element.
  pugi::xml_document doc;
  pugi::xml_node stage;
};

TEST_F(ScoringTest, TenCorrectAnswersScoreBySpeed) {
  // 0.01 s used in a 360 s stage gives 10 x 360 / 0.01 = 360000. A stage time of 40000 or "sixty"
  // gives a score of 0 even with ten right.
  const struct {
    const char* stageTime;
    const char* usedTimeText;
    std::int16_t expectedStageTime;
    float expectedUsedTime;
    float expectedScore;
  } cases[] = {
      {"60", "37.5", 60, 37.5f, 16.0f},
      {"60", "42.37", 60, 42.37f, 14.161f},
      {"60", "60", 60, 60.0f, 10.0f},
      {"1410", "1410.00", 1410, 1410.0f, 10.0f},
      {"1410", "333.33", 1410, 333.33f, 42.3f},
      {"360", "0.01", 360, 0.01f, 360000.0f},
      // A stage time that is not a 16-bit whole number reads as 0.
      {"40000", "37.5", 0, 37.5f, 0.0f},
      {"sixty", "37.5", 0, 37.5f, 0.0f},
  };
  for (const auto& c : cases) {
    answerAllCorrectly();
    setTimes(c.stageTime, c.usedTimeText);
    const StageScore result = scoreStage(stage, {});
    EXPECT_EQ(result.correct(), 10);
    EXPECT_EQ(result.score, c.expectedScore) << c.stageTime << " / " << c.usedTimeText;
    EXPECT_EQ(result.usedTime, c.expectedUsedTime);
    EXPECT_EQ(result.stageTime, c.expectedStageTime);
  }
}

TEST_F(ScoringTest, AnswersAreNormalisedWrittenBackAndComparedAsText) {
  // All blanks go, then leading zeros: "047" becomes "47", which is wrong for 147, while "0505"
  // becomes "505", which is right. "0" and "0 0" become empty. With four right the score is 4,
  // whatever the times.
  const struct {
    const char* quotient;
    const char* typed;
    const char* normalised;
    bool right;
  } questions[] = {
      {"147", "147", "147", true},  {"147", "047", "47", false},  // cells 0, 4, 7: the zero goes
      {"147", "1 7", "17", false},                                // the inner blank goes
      {"147", "0", "", false},      {"258", "000", "", false},    {"258", "0 0", "", false},
      {"404", " 404", "404", true}, {"505", "0505", "505", true},  // right once the zero is gone
      {"707", "70 7", "707", true},                                // right once the blank is gone
      {"369", "", "", false},
  };
  for (int q = 1; q <= 10; ++q) {
    const pugi::xml_node question = questionElement(stage, q);
    setAttributeText(question, kCorrectAnswerAttribute, questions[q - 1].quotient);
    setAttributeText(question, kAnswerAttribute, questions[q - 1].typed);
  }
  setTimes("60", "1");

  const StageScore result = scoreStage(stage, {});
  EXPECT_EQ(result.score, 4.0f);
  EXPECT_EQ(result.correct(), 4);
  for (int q = 1; q <= 10; ++q) {
    EXPECT_EQ(answer(q), questions[q - 1].normalised) << "question " << q;
    EXPECT_EQ(result.right[static_cast<std::size_t>(q - 1)], questions[q - 1].right) << "question " << q;
  }
}

TEST_F(ScoringTest, NothingTypedScoresZeroAndNineCorrectScoreNine) {
  // With nothing typed, every answer is written back empty; nine right scores 9 no matter the 12.5
  // s used.
  setTimes("60", "12.5");
  EXPECT_EQ(scoreStage(stage, {}).score, 0.0f);
  for (int q = 1; q <= 10; ++q) EXPECT_EQ(answer(q), "");

  answerAllCorrectly();
  setAttributeText(questionElement(stage, 6), kAnswerAttribute, "3 3");
  const StageScore nine = scoreStage(stage, {});
  EXPECT_EQ(nine.score, 9.0f);
  EXPECT_EQ(nine.correct(), 9);
  EXPECT_FALSE(nine.right[5]);
}

TEST_F(ScoringTest, ReadsTheUsedTimeWithTheUsersSeparator) {
  answerAllCorrectly();
  setTimes("60", "42,37");
  // With ',' as the separator "42,37" reads as 42.37 s, and 10 x 60 / 42.37 rounds to 14.161.
  const StageScore comma = scoreStage(stage, {','});
  EXPECT_EQ(comma.usedTime, 42.37f);
  EXPECT_EQ(comma.score, 14.161f);

  // Written with the other separator it does not read, and counts as no time at all.
  EXPECT_EQ(scoreStage(stage, {'.'}).usedTime, 0.0f);
}

TEST_F(ScoringTest, ScoringAgainGivesTheSameResult) {
  answerAllCorrectly();
  // The first call writes back "258", so the second reads the already normalised answer and must
  // agree.
  setAttributeText(questionElement(stage, 2), kAnswerAttribute, "0 2 5 8");
  setTimes("60", "42,37");
  const StageScore first = scoreStage(stage, {','});
  const StageScore second = scoreStage(stage, {','});
  EXPECT_EQ(first.score, second.score);
  EXPECT_EQ(first.usedTime, second.usedTime);
  EXPECT_EQ(first.stageTime, second.stageTime);
  EXPECT_EQ(answer(2), "258");
}

TEST_F(ScoringTest, NoUsedTimeStillGivesAFiniteScore) {
  // Below the clock's 0.01 s the used time counts as 0.01 s: stage time x 1000.
  answerAllCorrectly();
  // Zero, negative, tiny, empty and unreadable used times all count as 0.01 s, giving 10 x 60 /
  // 0.01; so does a missing attribute.
  for (const char* usedTime : {"0", "0.00", "-3", "0.004", "", "garbage"}) {
    setTimes("60", usedTime);
    const StageScore result = scoreStage(stage, {});
    EXPECT_EQ(result.score, 60000.0f) << '"' << usedTime << '"';
    EXPECT_TRUE(std::isfinite(result.score));
  }
  stage.remove_attribute(kUsedTimeAttribute);
  EXPECT_EQ(scoreStage(stage, {}).score, 60000.0f);
}

// Blanks go before zeros, so "10 0" keeps its inner zeros as "100", while "0 0 1" becomes "1".
TEST(NormaliseAnswer, RemovesBlanksThenLeadingZeros) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"   ", ""}, {"0 0 1", "1"}, {"10 0", "100"}, {"7 ", "7"}};
  for (const auto& [typed, expected] : cases) EXPECT_EQ(normaliseAnswer(typed), expected) << '"' << typed << '"';
}

}  // namespace
}  // namespace tessarin
