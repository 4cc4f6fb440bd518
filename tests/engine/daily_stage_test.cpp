#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "../support/time_zone.h"
#include "engine/daily_stage.h"

namespace tessarin {
namespace {

// Instants of UTC midnights, from the day counts of Python's datetime (date - 1970-01-01) * 86400.
constexpr std::int64_t k2026_03_29 = 1'774'742'400;  // day 20541
constexpr std::int64_t k2026_12_13 = 1'797'120'000;  // day 20800
constexpr std::int64_t k2026_12_14 = k2026_12_13 + 86'400;
constexpr std::int64_t k2038_01_19 = 2'147'472'000;  // day 24855, 2^31 seconds are 03:14:08 that day
constexpr std::int64_t kHour = 3'600;

using DayCodes = std::array<const char*, 9>;

// The daily codes of every type, made by tests/engine/stage_code_reference.py (written apart
// from the program) with the published rule; never to be changed, like the pinned stage table.
const DayCodes kCodes1970_01_01 = {"2-A9DZ-7QE8", "3-AJZ6-M6MH", "4-AX5G-QYKG", "5-AUUA-5DF9", "6-AHQN-D34U",
                                   "7-A4GW-B2ZE", "8-APJK-TQZY", "9-A72J-HYBY", "A-AUDV-Z3UZ"};
const DayCodes kCodes2026_03_29 = {"2-A5PS-HARN", "3-AJWA-F8AD", "4-AWGC-666S", "5-AGUY-DX3Y", "6-AHW5-X5SC",
                                   "7-AHZV-RJ8R", "8-ADQ9-A3B3", "9-A47K-X4NC", "A-APGF-B7BD"};
const DayCodes kCodes2026_12_13 = {"2-A9DU-TYV7", "3-ADKR-RDYY", "4-ADYK-U9JA", "5-AZZC-GAKQ", "6-AHH4-HSAE",
                                   "7-AZ2Z-KRSR", "8-AAA8-SWHQ", "9-AQPH-S8FG", "A-A4P2-CYZM"};
const DayCodes kCodes2026_12_14 = {"2-AV9V-8WRK", "3-AMNB-7M3N", "4-AUES-FR32", "5-AJYM-4BXV", "6-A2SB-73AS",
                                   "7-A323-E8S7", "8-ANGQ-TV3E", "9-AQE2-F6FC", "A-AUMD-X9HW"};
const DayCodes kCodes2038_01_19 = {"2-A523-XM5F", "3-AFAH-PBCU", "4-A6ZJ-XK8F", "5-AJ5Y-9J8U", "6-A9DX-7GKM",
                                   "7-AT8S-88ZU", "8-AM6A-45CQ", "9-ADTN-P2AQ", "A-AFKB-Q2JX"};

void expectDay(std::int64_t instant, const DayCodes& codes) {
  for (int t = 0; t < 9; ++t)
    EXPECT_EQ(formatStageCode(dailyStageCode(t, instant)), codes[static_cast<std::size_t>(t)])
        << "type " << t << " at " << instant << " (TZ " << (std::getenv("TZ") ? std::getenv("TZ") : "unset") << ")";
}

TEST(UtcDay, RoundsDownToTheUtcDate) {
  const struct {
    std::int64_t seconds;
    std::int64_t day;
    const char* date;
  } cases[] = {
      {0, 0, "1970-01-01"},
      {86'399, 0, "1970-01-01"},
      {86'400, 1, "1970-01-02"},
      {-1, -1, "1969-12-31"},
      {-86'400, -1, "1969-12-31"},
      {-86'401, -2, "1969-12-30"},
      {951'782'400, 11'016, "2000-02-29"},
      {k2026_12_13 - 1, 20'799, "2026-12-12"},
      {k2026_12_13, 20'800, "2026-12-13"},
      {k2038_01_19 + 86'399, 24'855, "2038-01-19"},  // past the last second of a 32-bit time_t
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utcDayNumber(c.seconds), c.day) << c.seconds;
    EXPECT_EQ(utcDateText(c.seconds), c.date) << c.seconds;
  }
}

TEST(DailyStage, EachTypeHasItsPublishedCodeForADate) {
  expectDay(0, kCodes1970_01_01);
  expectDay(k2026_03_29, kCodes2026_03_29);
  expectDay(k2026_12_13, kCodes2026_12_13);
  expectDay(k2026_12_14, kCodes2026_12_14);
  expectDay(k2038_01_19, kCodes2038_01_19);
  EXPECT_EQ(dailyStageCodeForDay(8, 20'800), (readStageCode("A-A4P2-CYZM").code));
  EXPECT_THROW(dailyStageCodeForDay(9, 20'800), std::out_of_range);
  EXPECT_THROW(dailyStageCode(-1, 0), std::out_of_range);
}

// Runs each case under a time zone of its own and puts the previous one back afterwards.
class DailyStageUnderTimeZones : public ::testing::Test {
 protected:
  static void useZone(const char* tz) { test::TimeZones::use(tz); }
  static std::tm local(std::int64_t instant) { return test::TimeZones::local(instant); }

 private:
  test::TimeZones zones_;
};

// POSIX zone rules need no zone database on the machine.
constexpr const char* kZones[] = {
    "UTC0",
    "<+14>-14",                             // Kiritimati: a day ahead of UTC for most of it
    "<-12>12",                              // a day behind for most of it
    "EST5EDT,M3.2.0,M11.1.0",               // New York
    "CET-1CEST,M3.5.0,M10.5.0/3",           // Berlin
    "<+1030>-10:30<+11>-11,M10.1.0,M4.1.0"  // Lord Howe: half an hour of daylight saving
};

TEST_F(DailyStageUnderTimeZones, UtcMidnightAloneChangesTheStage) {
  for (const char* zone : kZones) {
    useZone(zone);
    expectDay(k2026_12_13, kCodes2026_12_13);
    expectDay(k2026_12_13 + 12 * kHour, kCodes2026_12_13);
    expectDay(k2026_12_14 - 1, kCodes2026_12_13);
    expectDay(k2026_12_14, kCodes2026_12_14);
  }
  // The zones really differ: at noon UTC on the 13th it is already the 14th in Kiritimati and
  // still the 12th at UTC-12 late in the evening before.
  useZone("<+14>-14");
  EXPECT_EQ(local(k2026_12_13 + 12 * kHour).tm_mday, 14);
  useZone("<-12>12");
  EXPECT_EQ(local(k2026_12_13 + 11 * kHour).tm_mday, 12);
}

TEST_F(DailyStageUnderTimeZones, ADaylightSavingChangeChangesNothing) {
  // Berlin: at 01:00 UTC on 2026-03-29 the clocks go from 02:00 CET to 03:00 CEST.
  useZone("CET-1CEST,M3.5.0,M10.5.0/3");
  const std::int64_t change = k2026_03_29 + kHour;
  ASSERT_EQ(local(change - 1).tm_isdst, 0);
  ASSERT_EQ(local(change).tm_isdst, 1);
  expectDay(change - 1, kCodes2026_03_29);
  expectDay(change, kCodes2026_03_29);
  // Half an hour after the previous UTC midnight, Berlin's date is already the 29th; the stage
  // is still the 28th's.
  ASSERT_EQ(local(k2026_03_29 - kHour / 2).tm_mday, 29);
  for (int t = 0; t < 9; ++t)
    EXPECT_NE(formatStageCode(dailyStageCode(t, k2026_03_29 - kHour / 2)),
              kCodes2026_03_29[static_cast<std::size_t>(t)]);

  // New York: at 07:00 UTC on 2026-03-08 the clocks go from 02:00 EST to 03:00 EDT.
  useZone("EST5EDT,M3.2.0,M11.1.0");
  const std::int64_t usChange = 1'772'928'000 + 7 * kHour;
  ASSERT_EQ(local(usChange - 1).tm_isdst, 0);
  ASSERT_EQ(local(usChange).tm_isdst, 1);
  for (int t = 0; t < 9; ++t) EXPECT_EQ(dailyStageCode(t, usChange - 1), dailyStageCode(t, usChange));
}

TEST_F(DailyStageUnderTimeZones, AChangeOfTimeZoneBetweenTwoStagesChangesNothing) {
  // One stage at 23:00 UTC in Berlin (already the 14th there), the next a minute later after a
  // move to UTC-12 (still the 13th, late morning).
  const std::int64_t first = k2026_12_14 - kHour;
  useZone("CET-1CEST,M3.5.0,M10.5.0/3");
  ASSERT_EQ(local(first).tm_mday, 14);
  expectDay(first, kCodes2026_12_13);
  useZone("<-12>12");
  ASSERT_EQ(local(first + 60).tm_mday, 13);
  expectDay(first + 60, kCodes2026_12_13);
}

}  // namespace
}  // namespace tessarin
