#pragma once
// The daily stages a user played, one question type at a time, and the streak of days in a row.
//
// A daily stage is a kept stage whose origin is StageOrigin::Daily. The day it counts for is the
// UTC date its code names (dailyStageCodeForDay): the day d of the stage's recording, or the day
// before, whose daily code of the stage's type is the stage's code. So a stage begun before UTC
// midnight and finished after it counts for the day it was begun on, and neither the local time
// zone, nor a daylight-saving change, nor a change of zone between two stages moves a stage to
// another day: only UTC seconds are read. A stage whose code is no daily code of either day (an
// edited file) counts for none. A code the user typed counts for no day even when it is a daily
// code: the day's stage is the one the program handed out for it.
//
// The day's score is the score of its first attempt (the earliest recorded daily stage of that
// day); later attempts are plays again. The streak is the number of UTC days in a row, ending
// today or yesterday, each with a daily stage kept; a day without one ends it. Yesterday counts
// while today's stage is still to be played, so the streak does not drop at UTC midnight.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "journal/stage_record.h"

namespace tessarin {

// One UTC day's daily stage as played.
struct DailyResult {
  std::int64_t utcDay = 0;  // days since 1970-01-01
  std::string date;         // the UTC date, "YYYY-MM-DD"
  std::string stageCode;
  float score = 0.0f;        // of the day's first attempt
  std::int64_t stageId = 0;  // the first attempt's number in the journal
  int attempts = 0;          // daily stages kept for the day, the first included
  bool operator==(const DailyResult&) const = default;
};

struct DailyHistory {
  std::vector<DailyResult> days;  // newest first
  int streak = 0;
  bool operator==(const DailyHistory&) const = default;
};

// The UTC day a daily stage counts for (see above); nothing for a stage that is not a daily stage
// or whose code no day near its recording names.
std::optional<std::int64_t> dailyStageDay(const StageFigures& figures);

// The daily stages among `stages` (every stage of one question type, in any order; the history's
// list with StageFilter::All will do) and the streak as of the UTC day `todayUtcDay`
// (utcDayNumber of the time now).
DailyHistory dailyHistory(std::span<const StageSummary> stages, std::int64_t todayUtcDay);

}  // namespace tessarin
