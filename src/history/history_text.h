#pragma once

#include <QString>
#include <optional>

#include "engine/number_format.h"
#include "journal/local_time.h"
#include "journal/stage_record.h"

namespace tessarin {

// How the history screen writes dates and figures. Dates are written year first with their own
// wall-clock time ("2026-12-13", "2026-12-13 09:30"); numbers use the user's decimal separator.

QString historyDate(const LocalDateTime& when);
QString historyDateTime(const LocalDateTime& when);
// Seconds with two decimals: "42.37".
QString historySeconds(double seconds, NumberFormat format);
// A score as the results screen shows it: 9, 14.161.
QString historyScore(double score, NumberFormat format);
// An average of scores, to three decimals: "11.082"; "-" when there is none.
QString historyAverage(std::optional<double> average, NumberFormat format);
// How a stage came about, as the stage list marks it: "new", "daily", "typed", "again", "practice".
QString originMark(StageOrigin origin);
// A share as a percentage with one decimal: "87.5 %"; "-" when there is none.
QString historyPercent(std::optional<double> share, NumberFormat format);

}  // namespace tessarin
