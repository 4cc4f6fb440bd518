// The drill's shared facts: each question type's list text names its own digit counts.
#include <gtest/gtest.h>

#include <string>

#include "facts/drill_facts.h"

namespace tessarin {
namespace {

TEST(QuestionTypes, TextsAndDigitCounts) {
  const struct {
    int type;
    const char* text;
    int quotient;
    int dividend;
  } cases[] = {{0, "4 / 2", 2, 4}, {3, "10 / 5", 5, 10}, {7, "18 / 9", 9, 18}, {8, "20 / 10", 10, 20}};
  for (const auto& c : cases) {
    EXPECT_EQ(questionTypeTexts.at(static_cast<std::size_t>(c.type)), c.text);
    EXPECT_EQ(quotientDigits(c.type), c.quotient) << c.text;
    EXPECT_EQ(divisorDigits(c.type), c.quotient) << c.text;
    EXPECT_EQ(dividendDigits(c.type), c.dividend) << c.text;
  }
  // Every entry reads "dividend digits / divisor digits".
  for (int t = 0; t < kQuestionTypeCount; ++t) {
    EXPECT_EQ(questionTypeTexts.at(static_cast<std::size_t>(t)),
              std::to_string(dividendDigits(t)) + " / " + std::to_string(divisorDigits(t)));
  }
  // Question types run from 0 to 8; -1 and 9 both fall outside.
  EXPECT_TRUE(isQuestionType(0));
  EXPECT_TRUE(isQuestionType(8));
  EXPECT_FALSE(isQuestionType(-1));
  EXPECT_FALSE(isQuestionType(9));
}

TEST(EntryDirections, PositionsAndTexts) {
  // Only types 0 and 1 are checked for direction here: type 0 enters right to left and type 1 does
  // not.
  EXPECT_TRUE(typesRightToLeft(0));
  EXPECT_FALSE(typesRightToLeft(1));
  EXPECT_EQ(entryDirectionText(EntryDirection::RightToLeft), "right to left");
  EXPECT_EQ(entryDirectionText(EntryDirection::LeftToRight), "left to right");
}

}  // namespace
}  // namespace tessarin
