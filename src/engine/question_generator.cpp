/*
 * Fills the ten question elements of a stage document with exactly dividing problems. For each
 * question it draws a quotient and a divisor digit by digit from a seeded uniform source and
 * multiplies them as digit strings. It redraws both until the product has the dividend's digit
 * count and does not end in "00". The seeded overload does all the work; the other only supplies a
 * fresh seed, so equal seeds replay the same draws in the same order. Every question element is
 * looked up before anything is written, so a document missing one throws unchanged.
 */
#include "engine/question_generator.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/digit_strings.h"
#include "engine/random_source.h"
#include "engine/stage_document.h"

namespace tessarin {

namespace {

void requireQuestionType(int questionType) {
  if (!isQuestionType(questionType)) throw std::out_of_range("question type must be 0 to 8");
}

// Example: r = 0.5 and count 9 gives floor(4.5) = 4, so the leading digit is '5'; the largest r, 1
// - 2^-24, with count 10 gives 9.
int digitBelow(float r, int count) {
  // In double the product is exact, so r < 1 keeps the digit below `count`.
  return static_cast<int>(std::floor(static_cast<double>(r) * count));
}

// A number of `digits` digits, most significant first and never '0'.
std::string drawNumber(UniformSingle& random, int digits) {
  std::string number;
  // The first digit is '1' plus 0..8, so it is 1 to 9 and the number always has exactly `digits`
  // digits.
  number += static_cast<char>('1' + digitBelow(random.next(), 9));
  for (int k = 2; k <= digits; ++k) number += static_cast<char>('0' + digitBelow(random.next(), 10));
  return number;
}

}  // namespace

// Example for type 0 (2-digit factors, 4-digit dividend): 10 * 10 = 100 has 3 digits and is
// refused, 50 * 20 = 1000 ends in "00" and is refused, 99 * 99 = 9801 is kept.
bool isAcceptedProduct(std::string_view product, int questionType) {
  return product.size() == static_cast<std::size_t>(dividendDigits(questionType)) && !product.ends_with("00");
}

pugi::xml_node generateQuestions(pugi::xml_document& stageDoc, int questionType, int stageTime) {
  return generateQuestions(stageDoc, questionType, stageTime, freshSeed());
}

pugi::xml_node generateQuestions(pugi::xml_document& stageDoc, int questionType, int stageTime, std::uint64_t seed) {
  requireQuestionType(questionType);
  const pugi::xml_node stage = stageElementOf(stageDoc);
  if (!stage) throw std::invalid_argument("the stage document has no Quorvel/Tessarin element");

  // Collecting all ten elements first means the stage time is only written once the whole document
  // is known to be usable.
  std::array<pugi::xml_node, kQuestionsPerStage> questions;
  for (int q = 1; q <= kQuestionsPerStage; ++q) {
    questions[static_cast<std::size_t>(q - 1)] = questionElement(stage, q);
    if (!questions[static_cast<std::size_t>(q - 1)])
      throw std::invalid_argument("the stage document lacks a question element");
  }

  UniformSingle random(seed);
  char timeText[16];
  // to_chars writes no terminator, so its end pointer gives the length passed as a string_view
  // below.
  const auto timeEnd = std::to_chars(timeText, timeText + sizeof timeText, stageTime).ptr;
  setAttributeText(stage, kStageTimeAttribute,
                   std::string_view(timeText, static_cast<std::size_t>(timeEnd - timeText)));

  for (const pugi::xml_node& question : questions) {
    std::string quotient;
    std::string divisor;
    std::string product;
    // Every attempt draws the quotient's digits, then the divisor's, and refused attempts use up
    // draws too. Changing this order or the acceptance rule changes the stage that every seed, and
    // so every stage code, produces.
    do {
      // The running product starts at "1"; each multiplication pads with zeros,
      // which are stripped again.
      quotient = drawNumber(random, quotientDigits(questionType));
      product = multiplyDigitStrings("1", quotient);
      stripLeadingZeros(product);
      divisor = drawNumber(random, divisorDigits(questionType));
      product = multiplyDigitStrings(std::move(product), divisor);
      stripLeadingZeros(product);
    } while (!isAcceptedProduct(product, questionType));

    setAttributeText(question, kDividendAttribute, product);
    setAttributeText(question, kDivisorAttribute, divisor);
    setAttributeText(question, kCorrectAnswerAttribute, quotient);
    // Clears any answer left from an earlier stage in the same document.
    setAttributeText(question, kAnswerAttribute, "");
  }
  return stage;
}

}  // namespace tessarin
