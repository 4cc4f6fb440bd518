#pragma once
// Rounding and the user's number format for numbers written as text and read back.
// Nothing here reads the process locale: the decimal separator is always passed in.

#include <optional>
#include <string>
#include <string_view>

namespace tessarin {

// How numbers are written for the user. The program fills it from the user's settings.
struct NumberFormat {
  char decimalSeparator = '.';
};

// Rounds to `decimals` decimal places (0 gives a whole number), halves to the even
// neighbour: 4.5 -> 4, 422.5 -> 422, 181.5 -> 182, 0.0625 at 3 places -> 0.062.
// The exact binary value decides, so 2.675 (stored just below it) gives 2.67, while
// 0.0625 is a true half. Exact for 0 to 15 decimals. Returns the double nearest the
// rounded decimal; non-finite values come back unchanged, a zero result is never negative.
double roundHalfEven(double value, int decimals = 0);

// Nearest whole number as an int, halves to the even neighbour: 422.5 -> 422, 423.5 -> 424,
// -2.5 -> -2. For pixel positions and sizes, well inside the range of int.
int roundEven(double value);

// Writes `value` rounded (halves to even) with exactly `decimals` decimals, using the
// format's separator: formatFixed(37.5, 2, {','}) -> "37,50". Decimals 0 writes no separator.
std::string formatFixed(double value, int decimals, NumberFormat format);

// Writes a single-precision value in its shortest decimal form that reads back to the same
// value: no exponent, no trailing zeros (60, 42.37, 0.5), with the format's separator.
std::string formatShortest(float value, NumberFormat format);

// Reads decimal text written with the format's separator into single precision: an optional
// '-', digits and at most one separator ("42,37", "-0.5", ",5"). Blanks around the number are
// ignored. Returns nothing for anything else: the other separator, exponents, "inf", "nan",
// group separators, trailing text, an empty text.
std::optional<float> parseDecimalSingle(std::string_view text, NumberFormat format);

}  // namespace tessarin
