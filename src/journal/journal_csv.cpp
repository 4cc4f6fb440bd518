#include "journal/journal_csv.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>

#include "facts/drill_facts.h"

namespace tessarin {

namespace {

constexpr std::string_view kHeader =
    "stage,recorded_at,question_type,entry_direction,clock_shown,concentration_time,stage_time,used_time,correct,"
    "score,ended,question,dividend,divisor,quotient,answer,right,answer_changed_at,stage_code,origin\r\n";

// StageOrigin's words, by its number.
constexpr std::array<std::string_view, 5> kOriginWords = {"new", "daily", "typed", "again", "practice"};

// The length of the valid UTF-8 sequence at the start of `text`, 0 when it is not one.
std::size_t utf8SequenceLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead == 0) return 0;  // a NUL byte never reaches the file
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  if (byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

// The text as valid UTF-8, each byte that starts no valid sequence replaced by U+FFFD.
std::string validUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const std::size_t length = utf8SequenceLength(text);
    if (length == 0) {
      out += "\xEF\xBF\xBD";
      text.remove_prefix(1);
    } else {
      out += text.substr(0, length);
      text.remove_prefix(length);
    }
  }
  return out;
}

void appendField(std::string& row, std::string_view field) {
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
    row += field;
    return;
  }
  row += '"';
  for (char c : field) {
    if (c == '"') row += '"';
    row += c;
  }
  row += '"';
}

// A text that comes from the file: made valid UTF-8 and kept from being run as a formula.
void appendText(std::string& row, std::string_view text) {
  std::string safe = validUtf8(text);
  if (!safe.empty() && std::string_view("=+-@\t\r").find(safe.front()) != std::string_view::npos) {
    safe.insert(safe.begin(), '\'');
  }
  appendField(row, safe);
}

// The shortest fixed-point decimal that reads back to the value, with "."; empty for a value that
// is not finite or does not fit (the journal's checks keep such values from coming this far).
template <typename Number>
std::string decimal(Number value) {
  if (!std::isfinite(value)) return {};
  std::array<char, 400> text{};  // the longest double in fixed notation is 309 digits and more
  const auto result = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (result.ec != std::errc()) return {};
  return std::string(text.data(), result.ptr);
}

std::string whole(long long value) {
  std::array<char, 24> text{};
  const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc()) return {};
  return std::string(text.data(), result.ptr);
}

std::string_view yesNo(bool value) { return value ? "yes" : "no"; }

// The stage's columns, the same on each of its rows, comma included.
std::string stageColumns(std::size_t number, const StageFigures& figures) {
  std::string columns = whole(static_cast<long long>(number)) + ",";
  columns += isoText(figures.recordedAt) + ",";
  appendField(columns, isQuestionType(figures.questionType)
                           ? std::string(questionTypeTexts[static_cast<std::size_t>(figures.questionType)])
                           : whole(figures.questionType));
  columns += ',';
  columns += std::string(entryDirectionText(figures.entryDirection)) + ",";
  columns += std::string(yesNo(figures.clockShown)) + ",";
  columns += whole(figures.concentrationTime) + "," + whole(figures.stageTime) + ",";
  columns += decimal(figures.usedTime) + "," + whole(figures.correct) + "," + decimal(figures.score) + ",";
  columns += figures.ended == StageEnd::TimeLimit ? "time limit," : "finished,";
  return columns;
}

// The columns after the question's, comma first: the stage's code and how it came about.
std::string markColumns(const StageFigures& figures) {
  std::string columns = ",";
  appendText(columns, figures.stageCode);
  const auto origin = static_cast<std::size_t>(figures.origin);
  columns += ',';
  columns += origin < kOriginWords.size() ? kOriginWords[origin] : std::string_view();
  return columns + "\r\n";
}

}  // namespace

std::string_view journalCsvHeader() { return kHeader; }

std::string journalCsvRows(std::size_t number, const StageRecord& stage, const QuestionsPresent& present) {
  const std::string columns = stageColumns(number, stage.figures);
  const std::string marks = markColumns(stage.figures);
  std::string rows;
  for (std::size_t q = 0; q < stage.questions.size(); ++q) {
    if (!present[q]) continue;
    const QuestionRecord& question = stage.questions[q];
    rows += columns;
    rows += whole(static_cast<long long>(q) + 1) + ",";
    for (const std::string* text : {&question.dividend, &question.divisor, &question.quotient, &question.answer}) {
      appendText(rows, *text);
      rows += ',';
    }
    rows += std::string(yesNo(question.right)) + ",";
    if (question.answerChangedAt) rows += decimal(*question.answerChangedAt);
    rows += marks;
  }
  // A stage whose questions are lost keeps its own row, the seven question columns empty.
  if (rows.empty()) rows = columns + ",,,,,," + marks;
  return rows;
}

std::string journalCsv(std::span<const StageRecord> stages) {
  std::string csv(kHeader);
  QuestionsPresent all{};
  all.fill(true);
  for (std::size_t s = 0; s < stages.size(); ++s) csv += journalCsvRows(s + 1, stages[s], all);
  return csv;
}

}  // namespace tessarin
