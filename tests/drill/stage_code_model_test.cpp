/*
 * Checks how a stage model is set up from a stage code, a bare seed or a list of given questions,
 * by reading the questions it writes into its stage document. Each setUp takes the player's
 * choices, a document made by createStageDocument and one of these sources. A code or a
 * given-question plan overrides the type in the choices, while the concentration time still comes
 * from the choices. A code read back from a fresh stage replays the same ten questions, and a
 * practice stage reports no code.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "drill/stage_model.h"
#include "engine/stage_code.h"
#include "engine/stage_document.h"

namespace tessarin {
namespace {

// Only the type and the concentration time are set; every other choice keeps its default, and "5"
// is what concentrationTime() later reports as 5.
SettingsChoices choicesOfType(int type) {
  SettingsChoices choices;
  choices.questionType = type;
  choices.concentrationTime = "5";
  return choices;
}

// Renders question n, counted from 1, as "dividend / divisor = correct answer" from its element's
// attributes, so two stages can be compared question by question as text.
std::string question(const StageModel& model, int n) {
  const pugi::xml_node q = questionElement(model.stageElement(), n);
  return attributeText(q, kDividendAttribute) + " / " + attributeText(q, kDivisorAttribute) + " = " +
         attributeText(q, kCorrectAnswerAttribute);
}

TEST(StageModelWithACode, PlaysTheCodesStageAndTypeWhateverTheChoices) {
  pugi::xml_document doc;
  createStageDocument(doc);
  StageModel model;
  // "2-A222-222E" is type 0 ("4 / 2"), seed 0; its first and last questions are in the pinned
  // table of the engine's tests.
  model.setUp(choicesOfType(8), doc, *readStageCode("2-A222-222E").code);
  // The choices asked for type 8, yet the model reports the code's type 0 with its 60 s stage,
  // four-digit dividends and four markers.
  EXPECT_EQ(model.questionType(), 0);
  EXPECT_EQ(model.stageTime(), 60);
  EXPECT_EQ(model.dividendDigits(), 4);
  EXPECT_EQ(model.markers().count(), 4);
  EXPECT_EQ(model.concentrationTime(), 5);
  EXPECT_EQ(question(model, 1), "4094 / 46 = 89");
  EXPECT_EQ(question(model, 10), "2805 / 51 = 55");
  // The model's code formats back to the very text it was read from.
  EXPECT_EQ(formatStageCode(model.stageCode()), "2-A222-222E");
}

TEST(StageModelWithACode, AGivenSeedTakesTheChosenType) {
  pugi::xml_document doc;
  createStageDocument(doc);
  StageModel model;
  model.setUp(choicesOfType(0), doc, 1);
  EXPECT_EQ(formatStageCode(model.stageCode()), "2-A222-223M");
  // A seed equal to kStageSeedCount is past the seed range, and setUp throws std::out_of_range.
  EXPECT_THROW(model.setUp(choicesOfType(0), doc, kStageSeedCount), std::out_of_range);
}

TEST(StageModelWithACode, AFreshStageHasTheCodeThatPlaysItAgain) {
  for (int type = 0; type < 9; ++type) {
    pugi::xml_document doc;
    createStageDocument(doc);
    StageModel fresh;
    // No seed or code is passed, so the model picks the stage itself and must still report a code
    // that carries the chosen type.
    fresh.setUp(choicesOfType(type), doc);
    EXPECT_EQ(fresh.stageCode().questionType, type);

    // A separate document keeps the replay's setUp from overwriting the questions the fresh stage
    // wrote.
    pugi::xml_document againDoc;
    createStageDocument(againDoc);
    StageModel again;
    // The replay's choices name another type, (type + 4) % 9, so 5 becomes 0; the code alone must
    // then decide the type and all ten questions.
    again.setUp(choicesOfType((type + 4) % 9), againDoc, *readStageCode(formatStageCode(fresh.stageCode())).code);
    EXPECT_EQ(again.questionType(), type);
    for (int n = 1; n <= 10; ++n)
      EXPECT_EQ(question(again, n), question(fresh, n)) << "type " << type << ", question " << n;
  }
}

// A practice stage: the given questions in their places, a repeat asked once, fresh questions of
// the type in the places left, and no code.
TEST(StageModelWithGivenQuestions, AsksThemInOrderAndFillsThePlacesLeft) {
  const std::vector<GivenQuestion> given = {
      {"4094", "46", "89"}, {"2805", "51", "55"}, {"4094", "46", "89"}, {"1221", "11", "111"}};
  pugi::xml_document doc;
  createStageDocument(doc);
  StageModel model;
  // The 0 passed with the questions is what questionType() reports, not the 5 in the choices.
  model.setUp(choicesOfType(5), doc, 0, given);
  EXPECT_FALSE(model.hasStageCode());
  EXPECT_EQ(model.questionType(), 0);
  EXPECT_EQ(model.stageTime(), 60);
  EXPECT_EQ(model.concentrationTime(), 5);
  EXPECT_EQ(question(model, 1), "4094 / 46 = 89");
  EXPECT_EQ(question(model, 2), "2805 / 51 = 55");
  // The third given question repeats the first and is skipped, so 1221 / 11 moves up to place 3.
  EXPECT_EQ(question(model, 3), "1221 / 11 = 111");
  std::set<std::string> seen;
  for (int n = 1; n <= 10; ++n) {
    EXPECT_TRUE(seen.insert(question(model, n)).second) << "question " << n << " asked twice";
    const pugi::xml_node q = questionElement(model.stageElement(), n);
    EXPECT_EQ(attributeText(q, kAnswerAttribute), "");
    if (n > 3) {
      // Places 4 to 10 get fresh type 0 questions, whose dividends have four digits.
      EXPECT_EQ(attributeText(q, kDividendAttribute).size(), 4U) << "question " << n;
    }
  }
}

TEST(StageModelWithGivenQuestions, TakesTheFirstTenAndNoneIsNoCodeEither) {
  std::vector<GivenQuestion> twelve;
  for (int i = 0; i < 12; ++i) {
    const std::string q = std::to_string(10 + i);
    // Question i is (10 + i) * 20 / 20 = 10 + i: i = 0 gives 200 / 20 = 10 and i = 9 gives 380 /
    // 20 = 19; the entries for i = 10 and 11 are never asked.
    twelve.push_back({std::to_string((10 + i) * 20), "20", q});
  }
  pugi::xml_document doc;
  createStageDocument(doc);
  StageModel model;
  model.setUp(choicesOfType(0), doc, StagePlan::ofQuestions(0, twelve));
  EXPECT_EQ(question(model, 1), "200 / 20 = 10");
  EXPECT_EQ(question(model, 10), "380 / 20 = 19");

  // The same document is set up again; an empty list fills all ten places with fresh type 8
  // questions, whose dividends have twenty digits.
  model.setUp(choicesOfType(0), doc, StagePlan::ofQuestions(8, {}));
  EXPECT_EQ(model.questionType(), 8);
  EXPECT_EQ(attributeText(questionElement(model.stageElement(), 10), kDividendAttribute).size(), 20U);
  EXPECT_FALSE(model.hasStageCode());
  // With given questions, 9 lies outside the types 0 to 8 and setUp throws.
  EXPECT_THROW(model.setUp(choicesOfType(0), doc, 9, {}), std::out_of_range);

  // A code played after a practice stage has its code again.
  model.setUp(choicesOfType(0), doc, StagePlan::ofCode(*readStageCode("2-A222-222E").code));
  EXPECT_TRUE(model.hasStageCode());
  EXPECT_EQ(question(model, 1), "4094 / 46 = 89");
}

}  // namespace
}  // namespace tessarin
