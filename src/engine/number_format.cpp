#include "engine/number_format.h"

#include <array>
#include <charconv>
#include <cmath>

namespace tessarin {

namespace {

constexpr std::array<double, 16> kPowersOfTen = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

double powerOfTen(int decimals) {
  if (decimals >= 0 && decimals < static_cast<int>(kPowersOfTen.size()))
    return kPowersOfTen[static_cast<std::size_t>(decimals)];
  return std::pow(10.0, decimals);
}

// Rounds value * scale to a whole number, halves to even. The product is rounded once by
// the multiplication; only when it lands exactly on a half does that matter, and then the
// exact remainder (from fma) tells on which side of the half the true product lies.
double roundScaledHalfEven(double value, double scale, double scaled) {
  const double below = std::floor(scaled);
  const double fraction = scaled - below;  // exact for every double
  if (fraction > 0.5) return below + 1.0;
  if (fraction < 0.5) return below;
  const double remainder = std::fma(value, scale, -scaled);
  if (remainder > 0.0) return below + 1.0;
  if (remainder < 0.0) return below;
  return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

std::optional<float> parseWith(std::string_view text, NumberFormat format) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);

  // Hand from_chars a copy that uses '.', and refuse every character that is not part
  // of a plain decimal number in this format.
  std::string plain;
  plain.reserve(text.size());
  bool separatorSeen = false;
  bool digitSeen = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digitSeen = true;
      plain += c;
    } else if (c == format.decimalSeparator && !separatorSeen) {
      separatorSeen = true;
      plain += '.';
    } else if (c == '-' && i == 0) {
      plain += c;
    } else {
      return std::nullopt;
    }
  }
  if (!digitSeen) return std::nullopt;
  float value{};
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value, std::chars_format::fixed);
  if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

double roundHalfEven(double value, int decimals) {
  if (!std::isfinite(value)) return value;
  const double scale = powerOfTen(decimals);
  const double scaled = value * scale;
  if (!std::isfinite(scaled) || std::fabs(scaled) >= 0x1p52) return value;  // no fraction left at this scale
  const double rounded = roundScaledHalfEven(value, scale, scaled) / scale;
  return rounded == 0.0 ? 0.0 : rounded;
}

int roundEven(double value) { return static_cast<int>(std::nearbyint(value)); }

std::string formatShortest(float value, NumberFormat format) {
  std::array<char, 64> buffer{};
  const auto [end, error] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
  if (error != std::errc()) return {};
  std::string text(buffer.data(), end);
  if (text == "-0") text.erase(0, 1);  // a negative zero reads as plain 0
  if (const auto dot = text.find('.'); dot != std::string::npos) text[dot] = format.decimalSeparator;
  return text;
}

std::string formatFixed(double value, int decimals, NumberFormat format) {
  if (decimals < 0) decimals = 0;
  const double rounded = roundHalfEven(value, decimals);
  std::array<char, 400> buffer{};
  const auto [end, error] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), rounded, std::chars_format::fixed, decimals);
  if (error != std::errc()) return {};
  std::string text(buffer.data(), end);
  if (const auto dot = text.find('.'); dot != std::string::npos) text[dot] = format.decimalSeparator;
  return text;
}

std::optional<float> parseDecimalSingle(std::string_view text, NumberFormat format) { return parseWith(text, format); }

}  // namespace tessarin
