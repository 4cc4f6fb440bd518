#pragma once
// An independent reference for digit strings of up to 38 digits, on unsigned __int128.

#include <string>
#include <string_view>

namespace tessarin::test {

__extension__ typedef unsigned __int128 Wide;

inline Wide wideFromDigits(std::string_view digits) {
  Wide value = 0;
  for (const char c : digits) value = value * 10 + static_cast<unsigned>(c - '0');
  return value;
}

// Decimal text without leading zeros ("0" for zero).
inline std::string digitsFromWide(Wide value) {
  std::string text;
  do {
    text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
    value /= 10;
  } while (value != 0);
  return text;
}

}  // namespace tessarin::test
