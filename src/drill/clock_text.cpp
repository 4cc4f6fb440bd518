#include "drill/clock_text.h"

#include "engine/number_format.h"

namespace tessarin {

namespace {
std::string lastTwoDigits(long value) {
  const std::string text = "0" + std::to_string(value);
  return text.substr(text.size() - 2);
}
}  // namespace

std::string countdownText(int seconds) { return lastTwoDigits(seconds); }

long clockSecond(double seconds) { return seconds < 0 ? 0 : static_cast<long>(roundHalfEven(seconds)); }

std::string clockText(double seconds) {
  const long n = clockSecond(seconds);
  return lastTwoDigits(n / 60) + ":" + lastTwoDigits(n % 60);
}

}  // namespace tessarin
