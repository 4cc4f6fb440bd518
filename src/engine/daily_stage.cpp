/*
 * Turns an instant or a UTC day number into the day's stage code and date text: the day comes from
 * flooring seconds by 86400, the stage from the first output of a 64-bit Mersenne Twister seeded
 * with nine times the day plus the type.
 */
#include "engine/daily_stage.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <stdexcept>

#include "facts/drill_facts.h"

namespace tessarin {

namespace {
constexpr std::int64_t kSecondsPerDay = 86'400;
}  // namespace

std::int64_t utcDayNumber(std::int64_t secondsSinceEpoch) {
  // Rounded down, so the second before midnight UTC still belongs to its day, also before 1970.
  std::int64_t day = secondsSinceEpoch / kSecondsPerDay;
  // Division truncates toward zero, so -1 gives quotient 0 and remainder -1, and the day becomes
  // -1.
  if (secondsSinceEpoch % kSecondsPerDay < 0) --day;
  return day;
}

std::string utcDateText(std::int64_t secondsSinceEpoch) {
  const std::chrono::sys_days day{std::chrono::days{utcDayNumber(secondsSinceEpoch)}};
  const std::chrono::year_month_day date{day};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()));
  return text;
}

StageCode dailyStageCodeForDay(int questionType, std::int64_t utcDay) {
  if (!isQuestionType(questionType)) throw std::out_of_range("question type must be 0 to 8");
  // Unsigned arithmetic wraps modulo 2^64, so a negative day still gives a defined seed.
  const auto start = static_cast<std::uint64_t>(utcDay) * 9 + static_cast<std::uint64_t>(questionType);
  std::mt19937_64 engine(start);
  return StageCode{questionType, static_cast<std::uint32_t>(engine() % kStageSeedCount)};
}

StageCode dailyStageCode(int questionType, std::int64_t secondsSinceEpoch) {
  return dailyStageCodeForDay(questionType, utcDayNumber(secondsSinceEpoch));
}

}  // namespace tessarin
