#include "drill/clock_text.h"

#include "engine/number_format.h"

namespace tessarin {

namespace {
// The rightmost two characters of "0" followed by the number. Written without joining strings:
// GCC 12 at -O3 with _FORTIFY_SOURCE warns (-Wrestrict) about the copy inside "0" + text.
std::string lastTwoDigits(long value) {
  const std::string digits = std::to_string(value);
  if (digits.size() >= 2) return digits.substr(digits.size() - 2);
  return {'0', digits.front()};
}
}  // namespace

std::string countdownText(int seconds) { return lastTwoDigits(seconds); }

long clockSecond(double seconds) { return seconds < 0 ? 0 : static_cast<long>(roundHalfEven(seconds)); }

std::string clockText(double seconds) {
  const long n = clockSecond(seconds);
  return lastTwoDigits(n / 60) + ":" + lastTwoDigits(n % 60);
}

}  // namespace tessarin
