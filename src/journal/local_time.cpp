/*
 * Converts between calendar dates and day counts with era arithmetic, and between instants with
 * offsets and their local dates and ISO text. Every conversion from an instant adds its offset to
 * utcSeconds first and splits the sum with floorDiv, so times before 1970 still land on the right
 * day. Only localDateTimeAt asks the system for an offset.
 */
#include "journal/local_time.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace tessarin {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// Floor division, also for negative dividends.
std::int64_t floorDiv(std::int64_t value, std::int64_t divisor) {
  std::int64_t quotient = value / divisor;
  // Truncating division rounds toward zero, so an inexact quotient of mixed signs is stepped down
  // once. floorDiv(-1, 86400) is -1, which puts the last second of 1969 on 1969-12-31.
  if (value % divisor != 0 && (value < 0) != (divisor < 0)) --quotient;
  return quotient;
}

}  // namespace

// The civil-calendar conversions count in eras of 400 years (146097 days), which repeat exactly.
std::int64_t daysSinceEpoch(LocalDate date) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // falls at the end of the year.
  const std::int64_t year = date.year - (date.month <= 2 ? 1 : 0);
  const std::int64_t era = floorDiv(year, 400);
  const std::int64_t yearOfEra = year - era * 400;
  const std::int64_t monthFromMarch = (date.month + 9) % 12;
  // (153 * m + 2) / 5 is the number of days before month m of the March-based year: 155 / 5 = 31
  // for April (m = 1).
  const std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

LocalDate dateFromDays(std::int64_t days) {
  const std::int64_t shifted = days + 719468;
  const std::int64_t era = floorDiv(shifted, 146097);
  const std::int64_t dayOfEra = shifted - era * 146097;
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
  const std::int64_t day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
  const std::int64_t month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
  // Traced for days = 0: era 4, dayOfEra 135080, yearOfEra 369, dayOfYear 306 and monthFromMarch
  // 10. This gives month 1, day 1 and year 369 + 1600 + 1 = 1970.
  const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  return {static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
}

LocalDateTime localDateTime(LocalDate date, int hour, int minute, int second, int utcOffsetSeconds) {
  const std::int64_t local =
      daysSinceEpoch(date) * kSecondsPerDay + std::int64_t{hour} * 3600 + std::int64_t{minute} * 60 + second;
  return {local - utcOffsetSeconds, utcOffsetSeconds};
}

LocalDate localDate(const LocalDateTime& time) {
  return dateFromDays(floorDiv(time.utcSeconds + time.utcOffsetSeconds, kSecondsPerDay));
}

std::string isoText(const LocalDateTime& time) {
  const std::int64_t local = time.utcSeconds + time.utcOffsetSeconds;
  const LocalDate date = dateFromDays(floorDiv(local, kSecondsPerDay));
  const std::int64_t ofDay = local - floorDiv(local, kSecondsPerDay) * kSecondsPerDay;
  const int offsetMinutes = std::abs(time.utcOffsetSeconds) / 60;
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", date.year, date.month, date.day,
                static_cast<int>(ofDay / 3600), static_cast<int>(ofDay / 60 % 60), static_cast<int>(ofDay % 60),
                time.utcOffsetSeconds < 0 ? '-' : '+', offsetMinutes / 60, offsetMinutes % 60);
  return text;
}

LocalDate weekMonday(LocalDate date) {
  const std::int64_t days = daysSinceEpoch(date);
  // 1970-01-01 was a Thursday: three days after a Monday.
  const std::int64_t sinceMonday = days + 3 - floorDiv(days + 3, 7) * 7;
  return dateFromDays(days - sinceMonday);
}

LocalDateTime localDateTimeAt(std::int64_t utcSeconds) {
  const auto instant = static_cast<std::time_t>(utcSeconds);
  std::tm local{};
  // When the system cannot convert the instant, the offset falls back to 0 and the time is shown
  // as UTC.
  if (localtime_r(&instant, &local) == nullptr) return {utcSeconds, 0};
  return {utcSeconds, static_cast<int>(local.tm_gmtoff)};
}

LocalDateTime currentLocalDateTime() { return localDateTimeAt(static_cast<std::int64_t>(std::time(nullptr))); }

}  // namespace tessarin
