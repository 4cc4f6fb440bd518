/*
 * Checks multiplyDigitStrings and stripLeadingZeros against fixed tables, 20000 random operand
 * pairs checked against the unsigned __int128 reference, non-digit input and the length limit. The
 * product comes back unstripped: it is padded with zeros to 2n - 1 digits, or has 2n digits when
 * it needs them, n being the longer operand's length. stripLeadingZeros is the separate step that
 * removes that padding. The error test expects the message to quote the offending character.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>

#include "engine/digit_strings.h"
#include "int128_reference.h"

namespace tessarin {
namespace {

// One table row: both operands and the exact text expected back, padding zeros included.
struct Product {
  const char* first;
  const char* second;
  const char* expected;
};

TEST(MultiplyDigitStrings, GivesTheFixedLengthUnstrippedProduct) {
  // Worked: "1" x "47" has n = 2, so 3 digits and 47 becomes "047"; "99" x "99" needs the full 2n
  // = 4 digits for 9801. An empty operand acts as zero, so "12" x "" gives "000", and only two
  // empty operands give "".
  const Product cases[] = {
      {"12", "34", "408"},
      {"99", "99", "9801"},
      {"1", "47", "047"},
      {"47", "1", "047"},
      {"5", "12", "060"},
      {"100", "1", "00100"},
      {"10", "10", "100"},
      {"", "", ""},
      {"12", "", "000"},
      {"", "12", "000"},
      {"0", "0", "0"},
      {"007", "3", "00021"},
      {"9999999999", "9999999999", "99999999980000000001"},
      {"1000000000", "1000000000", "1000000000000000000"},
      {"31622776", "31622777", "999999993568952"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(multiplyDigitStrings(c.first, c.second), c.expected) << c.first << " x " << c.second;
}

// The result is the product written with 2n - 1 digits (zero-padded), or 2n when it
// needs them, n being the longer operand's length.
std::string expectedForm(const std::string& first, const std::string& second) {
  const std::size_t n = std::max(first.size(), second.size());
  if (n == 0) return "";
  // Operands of at most 19 digits keep the product below 10^38, inside the 128-bit reference's
  // range.
  std::string product = test::digitsFromWide(test::wideFromDigits(first) * test::wideFromDigits(second));
  // Pads only up to 2n - 1 digits; a product that already has 2n digits is left as it is.
  if (product.size() < 2 * n - 1) product.insert(0, 2 * n - 1 - product.size(), '0');
  return product;
}

TEST(MultiplyDigitStrings, AgreesWithWideIntegersOnRandomOperands) {
  std::mt19937 random(20240611);
  // The 0 to 19 length range is what keeps every pair checkable on the __int128 reference.
  std::uniform_int_distribution<int> length(0, 19);
  std::uniform_int_distribution<int> digit(0, 9);
  std::bernoulli_distribution leadingZeros(0.2);
  const auto draw = [&] {
    std::string digits(static_cast<std::size_t>(length(random)), '0');
    // One draw in five leaves the first half of its digits as '0', so leading zeros are exercised.
    const bool zeros = leadingZeros(random);
    for (std::size_t i = 0; i < digits.size(); ++i)
      if (!zeros || i >= digits.size() / 2) digits[i] = static_cast<char>('0' + digit(random));
    return digits;
  };
  for (int i = 0; i < 20000; ++i) {
    const std::string first = draw();
    // Every fourth pair multiplies an operand by its own first half, so the lengths differ and n
    // comes from the first operand.
    const std::string second = i % 4 == 0 ? first.substr(0, first.size() / 2) : draw();
    ASSERT_EQ(multiplyDigitStrings(first, second), expectedForm(first, second)) << first << " x " << second;
  }
}

TEST(MultiplyDigitStrings, NamesANonDigitCharacter) {
  const std::pair<const char*, const char*> cases[] = {{"1a", "2"}, {"12", "3a4"}, {"-5", "5"}, {"1 2", "34"}};
  for (const auto& [first, second] : cases) {
    try {
      multiplyDigitStrings(first, second);
      ADD_FAILURE() << first << " x " << second << " did not throw";
    } catch (const std::invalid_argument& error) {
      const std::string offending = std::string(first) + second;
      // The expected character is the first non-digit of the two operands read in order; each case
      // holds exactly one.
      const char bad = *std::find_if(offending.begin(), offending.end(), [](char c) { return c < '0' || c > '9'; });
      EXPECT_NE(std::string(error.what()).find(std::string("'") + bad + "'"), std::string::npos) << error.what();
    }
  }
}

TEST(MultiplyDigitStrings, RefusesOperandsLongerThan16383Digits) {
  // 16383 digits is the longest accepted operand, and multiplying it by "1" gives 2 x 16383 - 1
  // digits. At 16384, std::length_error is thrown from either side, even when the other operand is
  // empty.
  const std::string longest(16383, '0');
  const std::string tooLong(16384, '1');
  EXPECT_EQ(multiplyDigitStrings(longest, "1").size(), 2u * 16383 - 1);
  EXPECT_THROW(multiplyDigitStrings(tooLong, ""), std::length_error);
  EXPECT_THROW(multiplyDigitStrings("7", tooLong), std::length_error);
  // The length is refused before any digit is looked at.
  EXPECT_THROW(multiplyDigitStrings(std::string(16384, 'x'), "1"), std::length_error);
}

// Only leading zeros go: "000" becomes empty rather than "0", and inner or trailing zeros stay.
TEST(StripLeadingZeros, RemovesOnlyLeadingZeros) {
  const std::pair<const char*, const char*> cases[] = {
      {"00100", "100"}, {"047", "47"}, {"000", ""}, {"", ""}, {"305", "305"}};
  for (const auto& [digits, expected] : cases) {
    std::string text = digits;
    stripLeadingZeros(text);
    EXPECT_EQ(text, expected) << digits;
  }
}

}  // namespace
}  // namespace tessarin
