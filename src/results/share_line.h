#pragma once
// The one-line result a user shares: plain text that survives chat programs and gives no answer
// away.

#include <QString>

#include "engine/number_format.h"
#include "engine/scoring.h"

namespace tessarin {

// How the finished stage is named: by its code, as the day's stage of a UTC date, or not at all
// (a practice stage of questions from the journal).
struct StageName {
  QString code;       // "T-VSSS-SSSC"; empty for a practice stage
  QString dailyDate;  // "YYYY-MM-DD" for the day's stage, else empty
  int questionType = 0;
};

// "Tessarin daily 2026-12-13 · 20 / 10 · 14.161 · 10 / 10 · 96.12 s": the program, "daily" and
// the date or the code (or "practice"), the question type, the score as the results show it, the
// right answers of ten and the used time with two decimals, numbers with the format's separator.
QString shareLine(const StageName& name, const StageScore& scored, NumberFormat format);

}  // namespace tessarin
