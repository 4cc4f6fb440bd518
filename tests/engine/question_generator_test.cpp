/*
 * Tests the division-question generator on pugixml stage documents. generateQuestions writes ten
 * questions into the stage element of a document made by createStageDocument. For type t, the
 * quotient and divisor have t + 2 digits, and the dividend, their product, has twice as many, with
 * no leading zero and no trailing "00". Further tests pin stageTimeForType's table,
 * isAcceptedProduct's rule and UniformSingle's range below 1. They also cover seeding, replacing
 * an earlier stage, and refusing bad input before anything is written.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/digit_strings.h"
#include "engine/question_generator.h"
#include "engine/random_source.h"
#include "engine/stage_document.h"
#include "int128_reference.h"

namespace tessarin {
namespace {

// Raw pugixml output without indentation, so two stages compare as exact text.
std::string serialised(const pugi::xml_node node) {
  std::ostringstream out;
  node.print(out, "", pugi::format_raw);
  return out.str();
}

// Also true for the empty string, since find_first_not_of then finds nothing.
bool allDigits(const std::string& text) { return text.find_first_not_of("0123456789") == std::string::npos; }

TEST(StageTimeForType, FollowsTheTable) {
  const int expected[] = {60, 150, 240, 360, 510, 690, 900, 1140, 1410};
  for (int t = 0; t < 9; ++t) EXPECT_EQ(stageTimeForType(t), expected[t]) << "type " << t;
  EXPECT_THROW(stageTimeForType(-1), std::out_of_range);
  EXPECT_THROW(stageTimeForType(9), std::out_of_range);
}

TEST(IsAcceptedProduct, WantsTheFullLengthAndNoTrailingDoubleZero) {
  const struct {
    const char* quotient;
    const char* divisor;
    bool accepted;
  } pairs[] = {
      {"10", "10", false},  // 100: one digit short
      {"25", "40", false},  // 1000: ends in 00
      {"32", "32", true},   // 1024
      {"25", "42", true},   // 1050: a single trailing zero is fine
      {"99", "99", true},   // 9801
  };
  for (const auto& p : pairs) {
    // The product is stripped first, so a product one digit short shows as fewer digits, not as a
    // leading zero; type 0 wants four digits.
    std::string product = multiplyDigitStrings(p.quotient, p.divisor);
    stripLeadingZeros(product);
    EXPECT_EQ(isAcceptedProduct(product, 0), p.accepted) << p.quotient << " x " << p.divisor;
  }
  // Type 8 wants a 20-digit product: a single trailing zero passes, while "00" or only 19 digits
  // fail.
  EXPECT_TRUE(isAcceptedProduct("10000000000000000010", 8));
  EXPECT_FALSE(isAcceptedProduct("10000000000000000100", 8));
  EXPECT_FALSE(isAcceptedProduct("1000000000000000001", 8));
}

TEST(UniformSingle, StaysBelowOne) {
  // All-zero bits give 0 and all-one bits stay below 1, so scaling by 9 never reaches 9.
  EXPECT_EQ(UniformSingle::fromBits(0), 0.0f);
  EXPECT_LT(UniformSingle::fromBits(~std::uint64_t{0}), 1.0f);
  EXPECT_LT(UniformSingle::fromBits(~std::uint64_t{0}) * 9.0, 9.0);
}

TEST(GenerateQuestions, EveryQuestionDividesExactlyWithTheRightDigitCounts) {
  pugi::xml_document doc;
  createStageDocument(doc);
  for (int t = 0; t < 9; ++t) {
    // Type 0 works with 2-digit quotients and divisors, and type 8 with 10-digit ones.
    const std::size_t digits = static_cast<std::size_t>(t) + 2;
    std::set<char> leadingDigits;
    std::set<char> otherDigits;
    bool singleTrailingZeroSeen = false;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
      // The document is reused, so each call overwrites the stage it returned before; the seed
      // changes with both the round and the type.
      const pugi::xml_node stage = generateQuestions(doc, t, stageTimeForType(t), seed * 7919 + t);
      ASSERT_EQ(stage, stageElementOf(doc));
      ASSERT_EQ(attributeText(stage, "etapSuresi"), std::to_string(stageTimeForType(t)));
      for (int q = 1; q <= 10; ++q) {
        const pugi::xml_node question = questionElement(stage, q);
        const std::string dividend = attributeText(question, "sayi_1");
        const std::string divisor = attributeText(question, "sayi_2");
        const std::string quotient = attributeText(question, "dogrucevap");
        SCOPED_TRACE("type " + std::to_string(t) + ": " + dividend + " / " + divisor + " = " + quotient);
        ASSERT_TRUE(allDigits(dividend) && allDigits(divisor) && allDigits(quotient));
        ASSERT_EQ(dividend.size(), 2 * digits);
        ASSERT_EQ(divisor.size(), digits);
        ASSERT_EQ(quotient.size(), digits);
        ASSERT_NE(dividend[0], '0');
        ASSERT_NE(divisor[0], '0');
        ASSERT_NE(quotient[0], '0');
        ASSERT_FALSE(dividend.ends_with("00"));
        // Exact division is checked on 128-bit integers, which hold even type 8's 20-digit
        // dividends.
        ASSERT_TRUE(test::wideFromDigits(quotient) * test::wideFromDigits(divisor) == test::wideFromDigits(dividend));
        ASSERT_EQ(attributeText(question, "cevap"), "");
        // Over 200 seeds, each digit 1-9 must appear first and each digit 0-9 elsewhere. At least
        // one dividend must end in a single zero, showing that the "00" rule does not reject every
        // trailing zero.
        leadingDigits.insert({quotient[0], divisor[0]});
        otherDigits.insert(quotient.begin() + 1, quotient.end());
        otherDigits.insert(divisor.begin() + 1, divisor.end());
        singleTrailingZeroSeen |= dividend.back() == '0';
      }
    }
    EXPECT_EQ(leadingDigits, (std::set<char>{'1', '2', '3', '4', '5', '6', '7', '8', '9'}));
    EXPECT_EQ(otherDigits, (std::set<char>{'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'}));
    EXPECT_TRUE(singleTrailingZeroSeen) << "type " << t;
  }
}

TEST(GenerateQuestions, ANewStageReplacesEverythingButTheUsedTime) {
  pugi::xml_document doc;
  createStageDocument(doc);
  const pugi::xml_node stage = generateQuestions(doc, 8, stageTimeForType(8), 42);
  // used_time and every "cevap" are filled so the next generation can be seen to keep used_time
  // while clearing the answers.
  setAttributeText(stage, "used_time", "12,34");
  for (int q = 1; q <= 10; ++q) setAttributeText(questionElement(stage, q), "cevap", "1 2");

  ASSERT_EQ(generateQuestions(doc, 0, stageTimeForType(0), 43), stage);
  EXPECT_EQ(attributeText(stage, "etapSuresi"), "60");
  EXPECT_EQ(attributeText(stage, "used_time"), "12,34");
  for (int q = 1; q <= 10; ++q) {
    const pugi::xml_node question = questionElement(stage, q);
    EXPECT_EQ(attributeText(question, "sayi_1").size(), 4u);
    EXPECT_EQ(attributeText(question, "sayi_2").size(), 2u);
    EXPECT_EQ(attributeText(question, "dogrucevap").size(), 2u);
    EXPECT_EQ(attributeText(question, "cevap"), "");
  }
}

TEST(GenerateQuestions, EqualSeedsRepeatAndUnseededCallsDiffer) {
  pugi::xml_document first;
  pugi::xml_document second;
  createStageDocument(first);
  createStageDocument(second);
  // Equal seed and type give identical stages in separate documents; two calls without a seed must
  // differ.
  EXPECT_EQ(serialised(generateQuestions(first, 3, 360, 99)), serialised(generateQuestions(second, 3, 360, 99)));

  const std::string earlier = serialised(generateQuestions(first, 3, 360));
  const std::string later = serialised(generateQuestions(first, 3, 360));
  EXPECT_NE(earlier, later);
}

TEST(GenerateQuestions, RefusesBadTypesAndDocumentsWithoutAStage) {
  pugi::xml_document doc;
  // Without a stage the call throws std::invalid_argument; a type outside 0-8 throws
  // std::out_of_range.
  EXPECT_THROW(generateQuestions(doc, 0, 60), std::invalid_argument);
  createStageDocument(doc);
  EXPECT_THROW(generateQuestions(doc, 9, 60), std::out_of_range);
  EXPECT_THROW(generateQuestions(doc, -1, 60), std::out_of_range);
  // A stage missing question 7 is refused, and the check comes before any writing, so question 1
  // stays empty.
  stageElementOf(doc).remove_child("Soru_7");
  EXPECT_THROW(generateQuestions(doc, 0, 60), std::invalid_argument);
  EXPECT_EQ(attributeText(questionElement(stageElementOf(doc), 1), "sayi_1"), "")
      << "nothing written when the document is incomplete";
}

}  // namespace
}  // namespace tessarin
