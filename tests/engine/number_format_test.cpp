/*
 * Tests the number formatting used for stage times and scores: roundHalfEven to a number of
 * decimals and roundEven to a whole int. It also covers formatFixed and formatShortest with a
 * chosen decimal separator, and parseDecimalSingle, which turns text back into a float only when
 * it is a plain number in that separator. The last test writes every used time up to 1410 s, in
 * steps of 0.07 s, and requires each to read back unchanged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/number_format.h"

namespace tessarin {
namespace {

TEST(RoundHalfEven, SendsHalvesToTheEvenNeighbour) {
  // Ties are judged on the stored double: 0.0625 is an exact binary half and goes to the even
  // 0.062. 2.675 is stored just below the half, so it goes down to 2.67, not to the even 2.68.
  const struct {
    double value;
    int decimals;
    double expected;
  } cases[] = {
      {4.5, 0, 4.0},      {422.5, 0, 422.0},  {181.5, 0, 182.0},
      {-2.5, 0, -2.0},    {-3.5, 0, -4.0},    {2.4999, 0, 2.0},
      {2.5001, 0, 3.0},   {0.0625, 3, 0.062},  // true binary halves
      {0.1875, 3, 0.188}, {2.675, 2, 2.67},    // stored just below the half
      {1.005, 2, 1.0},    {0.125, 2, 0.12},   {static_cast<double>(600.0f / 42.37f), 3, 14.161},
      {16.0, 3, 16.0},    {-0.4, 0, 0.0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(roundHalfEven(c.value, c.decimals), c.expected) << c.value << " at " << c.decimals;
  // A negative value that rounds to zero gives +0, not -0, and infinity passes through unchanged.
  EXPECT_FALSE(std::signbit(roundHalfEven(-0.4)));
  EXPECT_TRUE(std::isinf(roundHalfEven(std::numeric_limits<double>::infinity(), 3)));
}

// Pixel positions: the layouts centre with halves, e.g. (1280 - 435) / 2 = 422.5.
TEST(RoundEven, GivesTheNearestWholeNumberWithHalvesToEven) {
  // Worked: 422.5 goes to the even 422 while 423.5 goes to 424, and -0.5 gives 0 rather than -1.
  const struct {
    double value;
    int expected;
  } cases[] = {
      {422.5, 422}, {423.5, 424}, {181.5, 182}, {4.5, 4},     {0.5, 0},       {-0.5, 0},  {-1.5, -2},
      {-2.5, -2},   {2.4999, 2},  {2.5001, 3},  {630.0, 630}, {1239.6, 1240}, {-3.7, -4},
  };
  for (const auto& c : cases) EXPECT_EQ(roundEven(c.value), c.expected) << c.value;
}

// The separator is passed as a one-character braced value; -0.004 at two decimals is written
// "0.00", with no minus sign.
TEST(FormatFixed, WritesTheDecimalsWithTheUsersSeparator) {
  const struct {
    double value;
    int decimals;
    char separator;
    const char* expected;
  } cases[] = {
      {37.5, 2, '.', "37.50"}, {37.5, 2, ',', "37,50"},  {14.1609, 3, ',', "14,161"}, {0.0625, 3, '.', "0.062"},
      {2.5, 0, ',', "2"},      {1410.0, 0, '.', "1410"}, {-0.004, 2, '.', "0.00"},    {0.01, 2, ',', "0,01"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatFixed(c.value, c.decimals, {c.separator}), c.expected) << c.value;
}

TEST(FormatShortest, WritesTheShortestFormThatReadsBack) {
  const struct {
    float value;
    char separator;
    const char* expected;
  } cases[] = {
      {60.0f, '.', "60"},       {42.37f, '.', "42.37"}, {42.37f, ',', "42,37"},   {0.5f, '.', "0.5"},
      {14.161f, '.', "14.161"}, {1410.0f, ',', "1410"}, {239.99f, '.', "239.99"}, {-0.0f, '.', "0"},
  };
  for (const auto& c : cases) {
    // Each text must parse back, with the same separator, to exactly the same float; -0.0f is
    // written "0".
    const std::string text = formatShortest(c.value, {c.separator});
    EXPECT_EQ(text, c.expected) << c.value;
    EXPECT_EQ(parseDecimalSingle(text, {c.separator}), c.value) << text;
  }
}

// Accepted: blanks around the number, an optional minus, digits, and at most one separator of the
// given kind, which may lead as in ",5". The other separator, exponents, '+', inf, nan, trailing
// letters, and a lone "-" or separator all give nullopt.
TEST(ParseDecimalSingle, ReadsOnlyPlainNumbersInTheGivenFormat) {
  const struct {
    const char* text;
    char separator;
    std::optional<float> expected;
  } cases[] = {
      {"42.37", '.', 42.37f},
      {"42,37", ',', 42.37f},
      {" 60 ", '.', 60.0f},
      {"-0.5", '.', -0.5f},
      {",5", ',', 0.5f},
      {"42.37", ',', std::nullopt},
      {"42,37", '.', std::nullopt},
      {"1,234.5", '.', std::nullopt},
      {"1.2.3", '.', std::nullopt},
      {"1e3", '.', std::nullopt},
      {"inf", '.', std::nullopt},
      {"nan", '.', std::nullopt},
      {"+5", '.', std::nullopt},
      {"12s", '.', std::nullopt},
      {"", '.', std::nullopt},
      {"-", '.', std::nullopt},
      {".", '.', std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parseDecimalSingle(c.text, {c.separator}), c.expected) << '"' << c.text << '"';
  }
}

// The stage writes its used time (hundredths, at most 1410 s) with formatShortest and scoring
// reads it back: every such time comes back unchanged, with either separator.
TEST(ParseDecimalSingle, ReadsBackEveryUsedTimeAsWritten) {
  for (const char separator : {'.', ','})
    for (int hundredths = 0; hundredths <= 141000; hundredths += 7) {
      // The division is done in double and then narrowed, so each value is the float nearest that
      // many hundredths of a second.
      const auto value = static_cast<float>(hundredths / 100.0);
      const std::string text = formatShortest(value, {separator});
      EXPECT_EQ(parseDecimalSingle(text, {separator}), value) << text;
    }
}

}  // namespace
}  // namespace tessarin
