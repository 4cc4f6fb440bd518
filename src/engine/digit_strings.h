#pragma once
// Digit strings: non-negative whole numbers held as text of '0'..'9', most significant
// digit first, no sign and no separators. The only arithmetic on them is multiplication.

#include <string>

namespace tessarin {

// The longest operand multiplyDigitStrings accepts (the product's column count must fit
// a 16-bit signed counter).
inline constexpr std::size_t kMaxDigitStringOperand = 16383;

// Multiplies two digit strings by long multiplication, column by column.
// With n the length of the longer operand the result has exactly 2n - 1 characters, or 2n
// (the first not '0') when a carry remains after the last column. The result is not
// stripped: short operands or leading zeros give leading '0's ("1" x "47" -> "047",
// "100" x "1" -> "00100", "12" x "" -> "000", "" x "" -> "").
// Throws std::length_error when an operand is longer than kMaxDigitStringOperand, and
// std::invalid_argument naming the character when an operand holds a non-digit.
std::string multiplyDigitStrings(std::string first, std::string second);

// Removes every leading '0' ("00100" -> "100", "000" -> "").
void stripLeadingZeros(std::string& digits);

}  // namespace tessarin
