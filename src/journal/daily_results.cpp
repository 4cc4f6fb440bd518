#include "journal/daily_results.h"

#include <algorithm>
#include <map>

#include "engine/daily_stage.h"
#include "engine/stage_code.h"
#include "facts/drill_facts.h"

namespace tessarin {

namespace {
constexpr std::int64_t kSecondsPerDay = 86'400;
}  // namespace

std::optional<std::int64_t> dailyStageDay(const StageFigures& figures) {
  if (figures.origin != StageOrigin::Daily || !isQuestionType(figures.questionType)) return std::nullopt;
  const std::int64_t recorded = utcDayNumber(figures.recordedAt.utcSeconds);
  // The longest stage with its countdown is far shorter than a day: it began on the day it was
  // recorded or the day before.
  for (const std::int64_t day : {recorded, recorded - 1}) {
    if (formatStageCode(dailyStageCodeForDay(figures.questionType, day)) == figures.stageCode) return day;
  }
  return std::nullopt;
}

DailyHistory dailyHistory(std::span<const StageSummary> stages, std::int64_t todayUtcDay) {
  std::map<std::int64_t, DailyResult> byDay;
  // The first attempt of each day: recorded earliest, then the lower journal number.
  std::map<std::int64_t, std::pair<std::int64_t, std::int64_t>> firstAt;
  for (const StageSummary& stage : stages) {
    const std::optional<std::int64_t> day = dailyStageDay(stage.figures);
    if (!day) continue;
    DailyResult& result = byDay[*day];
    ++result.attempts;
    const std::pair<std::int64_t, std::int64_t> at{stage.figures.recordedAt.utcSeconds, stage.id};
    const auto first = firstAt.find(*day);
    if (first != firstAt.end() && first->second <= at) continue;
    firstAt[*day] = at;
    result.utcDay = *day;
    result.date = utcDateText(*day * kSecondsPerDay);
    result.stageCode = stage.figures.stageCode;
    result.score = stage.figures.score;
    result.stageId = stage.id;
  }
  DailyHistory history;
  for (auto day = byDay.rbegin(); day != byDay.rend(); ++day) history.days.push_back(day->second);
  // Ending today, or yesterday while today's stage is still to be played.
  std::int64_t expected = byDay.contains(todayUtcDay) ? todayUtcDay : todayUtcDay - 1;
  for (const DailyResult& result : history.days) {
    if (result.utcDay > expected) continue;  // a day after today (a clock set back): not in the run
    if (result.utcDay != expected) break;
    ++history.streak;
    --expected;
  }
  return history;
}

}  // namespace tessarin
