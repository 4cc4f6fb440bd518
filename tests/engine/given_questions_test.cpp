// A stage of given questions, the places after them filled by the generator without repeating a
// question.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/given_questions.h"
#include "engine/question_generator.h"
#include "engine/stage_document.h"
#include "facts/drill_facts.h"

namespace tessarin {
namespace {

std::vector<QuestionTexts> questionsOf(pugi::xml_node stage) {
  std::vector<QuestionTexts> questions;
  for (int n = 1; n <= kQuestionsPerStage; ++n) {
    const pugi::xml_node element = questionElement(stage, n);
    questions.push_back({attributeText(element, kDividendAttribute), attributeText(element, kDivisorAttribute),
                         attributeText(element, kCorrectAnswerAttribute)});
  }
  return questions;
}

// The generator's own stage of type 0 for a seed.
std::vector<QuestionTexts> generated(std::uint64_t seed) {
  pugi::xml_document doc;
  createStageDocument(doc);
  return questionsOf(generateQuestions(doc, 0, stageTimeForType(0), seed));
}

struct GivenCase {
  const char* name;
  std::vector<QuestionTexts> given;
  std::vector<int> generatedPlaces;  // the seed's questions that follow the given ones, by number
};

// Questions of type 0 ("4 / 2") worked out by hand: 32 x 32 = 1024, 25 x 42 = 1050.
const QuestionTexts kA{"1024", "32", "32"};
const QuestionTexts kB{"1050", "42", "25"};

TEST(GivenQuestions, GivenFirstThenTheGeneratorsInOrderNeverTwice) {
  const std::uint64_t seed = 1234;
  const std::vector<QuestionTexts> own = generated(seed);
  const std::vector<GivenCase> cases = {
      {"NoneGivenIsTheGeneratorsStage", {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"TwoGiven", {kA, kB}, {1, 2, 3, 4, 5, 6, 7, 8}},
      // The seed's second question given first: the fill passes over it.
      {"AGeneratedQuestionAlreadyGiven", {own[1]}, {1, 3, 4, 5, 6, 7, 8, 9, 10}},
  };
  for (const GivenCase& row : cases) {
    SCOPED_TRACE(row.name);
    pugi::xml_document doc;
    createStageDocument(doc);
    const pugi::xml_node stage = generateStageWith(doc, 0, row.given, seed);
    std::vector<QuestionTexts> expected = row.given;
    for (const int n : row.generatedPlaces) expected.push_back(own[static_cast<std::size_t>(n - 1)]);
    EXPECT_EQ(questionsOf(stage), expected);
    EXPECT_EQ(attributeText(stage, kStageTimeAttribute), std::to_string(stageTimeForType(0)));
  }
}

TEST(GivenQuestions, TenGivenFillTheStageAndElevenAreRefused) {
  const std::uint64_t seed = 99;
  std::vector<QuestionTexts> ten = generated(seed + 1);
  pugi::xml_document doc;
  createStageDocument(doc);
  EXPECT_EQ(questionsOf(generateStageWith(doc, 0, ten, seed)), ten);
  // The seed's first nine given: the fill passes over them and takes its tenth.
  const std::vector<QuestionTexts> own = generated(seed);
  std::vector<QuestionTexts> nine(own.begin(), own.begin() + 9);
  createStageDocument(doc);
  const std::vector<QuestionTexts> filled = questionsOf(generateStageWith(doc, 0, nine, seed));
  EXPECT_EQ(filled[9], own[9]);
  ten.push_back(kA);
  createStageDocument(doc);
  EXPECT_THROW(generateStageWith(doc, 0, ten, seed), std::out_of_range);
}

}  // namespace
}  // namespace tessarin
