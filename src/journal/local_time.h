#pragma once
// Dates and times as the journal keeps them: an instant with the local time's offset from UTC,
// so every record shows the wall-clock time at which it was made, wherever it is read later.

#include <compare>
#include <cstdint>
#include <string>

namespace tessarin {

// A calendar date (proleptic Gregorian).
struct LocalDate {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to 31
  auto operator<=>(const LocalDate&) const = default;
};

// An instant and the local offset from UTC in force when it was taken.
struct LocalDateTime {
  std::int64_t utcSeconds = 0;  // seconds since 1970-01-01 00:00:00 UTC
  int utcOffsetSeconds = 0;     // local time minus UTC: 3600 for UTC+01:00, -18000 for UTC-05:00
  bool operator==(const LocalDateTime&) const = default;
};

// The instant whose local wall-clock time, at the given offset, is date hour:minute:second.
LocalDateTime localDateTime(LocalDate date, int hour, int minute, int second, int utcOffsetSeconds);

// The local calendar date of the instant, at its own offset.
LocalDate localDate(const LocalDateTime& time);

// ISO 8601 with the offset: "2026-12-14T09:30:05+01:00" ("+00:00" for UTC).
std::string isoText(const LocalDateTime& time);

// Days since 1970-01-01 (negative before it), and back.
std::int64_t daysSinceEpoch(LocalDate date);
LocalDate dateFromDays(std::int64_t days);

// The Monday that begins the ISO week holding the date (weeks run Monday to Sunday).
LocalDate weekMonday(LocalDate date);

// The instant utcSeconds with the offset the local time zone has at that instant.
LocalDateTime localDateTimeAt(std::int64_t utcSeconds);

// Now, from the system clock and the local time zone.
LocalDateTime currentLocalDateTime();

}  // namespace tessarin
