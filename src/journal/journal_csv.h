#pragma once
// The journal as CSV (RFC 4180): UTF-8 without a byte-order mark, lines ending in CR LF, a fixed
// header row, then one row per question with its stage's columns repeated. Decimal numbers are
// always written with "." whatever the user's number format, so no field ever holds the
// separator of another locale.
//
// Header: stage,recorded_at,question_type,entry_direction,clock_shown,concentration_time,
//         stage_time,used_time,correct,score,ended,question,dividend,divisor,quotient,answer,
//         right,answer_changed_at,stage_code,origin
//
// (stage_code and origin came last, after the columns that spreadsheets and scripts already rely on,
// which keep their order.)
// - stage numbers the stages of the export from 1; recorded_at is ISO 8601 with the offset.
// - question_type, entry_direction are the start screen's entries ("10 / 5", "right to left");
//   clock_shown and right are "yes" or "no"; ended is "finished" or "time limit".
// - used_time, score and answer_changed_at are the shortest decimals that read back to the kept
//   value (42.37, 16, 12.5); answer_changed_at is empty for an answer that never changed.
// - A field holding a comma, a double quote, CR or LF is quoted, its quotes doubled. A text field
//   read from the file that starts with "=", "+", "-", "@", tab or CR (which a spreadsheet would
//   run as a formula; the journal itself never writes one) gets a leading "'". Bytes that are not
//   UTF-8, and NUL bytes, become U+FFFD.
// - stage_code is the stage's code ("4-ADYK-U9JA"), empty for a practice stage and for stages kept
//   before codes; origin is how the stage came about: "new", "daily", "typed", "again" or
//   "practice".
// - A number that is not finite (which the journal never hands over) is written as an empty field.

#include <span>
#include <string>
#include <string_view>

#include "journal/stage_record.h"

namespace tessarin {

// The header row, CR LF included.
std::string_view journalCsvHeader();
// The rows of one stage, numbered `number` in the export: one per question the file held of it,
// or one with empty question columns when it held none. Written one stage at a time, an export
// needs the same memory whatever the journal's size.
std::string journalCsvRows(std::size_t number, const StageRecord& stage, const QuestionsPresent& present);
// The bytes of the export of the given stages, in the given order (oldest first as read).
std::string journalCsv(std::span<const StageRecord> stages);

}  // namespace tessarin
