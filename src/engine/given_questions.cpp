/*
 * Builds a stage that starts with given questions: it generates a full stage with the seed,
 * overwrites its first places with the given questions, then refills the later places from stages
 * generated into a scratch document, skipping any dividend and divisor pair already placed.
 */
#include "engine/given_questions.h"

#include <set>
#include <stdexcept>
#include <utility>

#include "engine/question_generator.h"
#include "engine/stage_document.h"
#include "facts/drill_facts.h"

namespace tessarin {

namespace {

void writeQuestion(pugi::xml_node element, const QuestionTexts& question) {
  setAttributeText(element, kDividendAttribute, question.dividend);
  setAttributeText(element, kDivisorAttribute, question.divisor);
  setAttributeText(element, kCorrectAnswerAttribute, question.quotient);
  // The answer is cleared so a written question keeps no answer from the place it overwrites.
  setAttributeText(element, kAnswerAttribute, "");
}

QuestionTexts readQuestion(pugi::xml_node element) {
  return {attributeText(element, kDividendAttribute), attributeText(element, kDivisorAttribute),
          attributeText(element, kCorrectAnswerAttribute)};
}

}  // namespace

pugi::xml_node generateStageWith(pugi::xml_document& stageDoc, int questionType, std::span<const QuestionTexts> given,
                                 std::uint64_t seed) {
  if (given.size() > static_cast<std::size_t>(kQuestionsPerStage)) throw std::out_of_range("at most ten questions");
  const pugi::xml_node stage = generateQuestions(stageDoc, questionType, stageTimeForType(questionType), seed);
  std::set<std::pair<std::string, std::string>> inStage;
  int place = 1;
  for (const QuestionTexts& question : given) {
    writeQuestion(questionElement(stage, place++), question);
    inStage.insert({question.dividend, question.divisor});
  }
  // The generated questions in their order, from further seeds while one repeats a question.
  pugi::xml_document spare;
  // Starting at the same seed rereads the stage's own generated questions, which are rewritten in
  // order after the given ones, moved up over any repeats.
  for (std::uint64_t next = seed; place <= kQuestionsPerStage; ++next) {
    createStageDocument(spare);
    const pugi::xml_node generated = generateQuestions(spare, questionType, stageTimeForType(questionType), next);
    for (int n = 1; n <= kQuestionsPerStage && place <= kQuestionsPerStage; ++n) {
      const QuestionTexts question = readQuestion(questionElement(generated, n));
      // The second member of insert's result tells whether the pair was new, so repeats inside one
      // generated stage are skipped too.
      if (inStage.insert({question.dividend, question.divisor}).second) {
        writeQuestion(questionElement(stage, place++), question);
      }
    }
  }
  return stage;
}

}  // namespace tessarin
