#pragma once
// The daily stage: for each question type one stage per UTC date, the same for every user.
//
// The rule (version 'A' codes). Let d be the UTC date as a count of days since 1970-01-01
// (d = floor(seconds since the epoch / 86400); 1970-01-02 is 1) and t the question type, 0
// to 8. Seed a std::mt19937_64 with the whole number 9 * d + t (taken modulo 2^64), take its
// first output and reduce it modulo 31^6: that is the seed s, and the day's stage of type t is
// the code {t, s} (formatStageCode). Only the UTC date counts: the local time zone, daylight
// saving and the hour of the day change nothing of which stage a date names.

#include <cstdint>
#include <string>

#include "engine/stage_code.h"

namespace tessarin {

// The UTC date of an instant as days since 1970-01-01 (earlier instants give negative days).
std::int64_t utcDayNumber(std::int64_t secondsSinceEpoch);

// The UTC date of an instant as "YYYY-MM-DD".
std::string utcDateText(std::int64_t secondsSinceEpoch);

// The daily stage of type t for the UTC date `utcDay` (days since 1970-01-01). Throws
// std::out_of_range for a type outside 0..8.
StageCode dailyStageCodeForDay(int questionType, std::int64_t utcDay);

// The daily stage of type t at an instant (seconds since 1970-01-01 UTC, such as
// TimeSource::wallClockSeconds rounded down).
StageCode dailyStageCode(int questionType, std::int64_t secondsSinceEpoch);

}  // namespace tessarin
