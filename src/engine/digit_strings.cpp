#include "engine/digit_strings.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace tessarin {

namespace {

void requireDigits(std::string& operand) {
  for (char& c : operand) {
    if (c < '0' || c > '9') {
      const auto code = static_cast<unsigned char>(c);
      std::string name;
      if (code >= 0x20 && code < 0x7f) {
        name = std::string("'") + c + "'";
      } else {
        static constexpr char hex[] = "0123456789ABCDEF";
        name = std::string("character 0x") + hex[code >> 4] + hex[code & 0xf];
      }
      throw std::invalid_argument("multiplyDigitStrings: " + name + " is not a digit");
    }
    c = static_cast<char>(c - '0');  // from here on the operand holds digit values
  }
}

}  // namespace

std::string multiplyDigitStrings(std::string first, std::string second) {
  // The longer operand is A; at equal length the first one.
  std::string& a = first.size() < second.size() ? second : first;
  std::string& b = first.size() < second.size() ? first : second;
  if (a.size() > kMaxDigitStringOperand)
    throw std::length_error("multiplyDigitStrings: operand longer than 16383 digits");
  requireDigits(a);
  requireDigits(b);

  const std::size_t n = a.size();
  if (n == 0) return {};
  // Hold both operands units first, B padded with zero digits up to A's length.
  std::reverse(a.begin(), a.end());
  std::reverse(b.begin(), b.end());
  b.resize(n, '\0');

  // Column c (0 = units) takes the digit pairs whose places, counted from the units, add
  // up to c. Column sums stay below 81 * 16383 plus the carry, so they are exact.
  const std::size_t columns = 2 * n - 1;
  std::string result(columns + 1, '0');
  std::uint64_t carry = 0;
  for (std::size_t c = 0; c < columns; ++c) {
    std::uint64_t sum = carry;
    const std::size_t low = c >= n ? c - n + 1 : 0;
    const std::size_t high = std::min(c, n - 1);
    for (std::size_t i = low; i <= high; ++i)
      sum += std::uint64_t{static_cast<unsigned char>(a[i])} * std::uint64_t{static_cast<unsigned char>(b[c - i])};
    result[columns - c] = static_cast<char>('0' + sum % 10);
    carry = sum / 10;
  }
  // The product is below 10^(2n), so what remains is a single digit.
  if (carry > 0)
    result[0] = static_cast<char>('0' + carry);
  else
    result.erase(0, 1);
  return result;
}

void stripLeadingZeros(std::string& digits) { digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size())); }

}  // namespace tessarin
