#pragma once
// The facts of the drill that every part of the program shares: the question types with their
// list texts and digit counts, the typing directions, ten questions a stage, the stage time of
// each type, the concentration times and the defaults of a first run, and the windows of the
// history's averages. Plain C++, no Qt and no other library: every layer may include it.

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "facts/user_text.h"

namespace tessarin {

// A stage has ten questions, numbered 1 to 10.
inline constexpr int kQuestionsPerStage = 10;

// Question type t, 0 to 8: the entry "4 / 2" ... "20 / 10" of the question type list
// (dividend digits / divisor digits). The stored value is the position.
inline constexpr int kQuestionTypeCount = 9;
inline constexpr std::array<std::string_view, kQuestionTypeCount> questionTypeTexts = {
    "4 / 2", "6 / 3", "8 / 4", "10 / 5", "12 / 6", "14 / 7", "16 / 8", "18 / 9", "20 / 10"};

constexpr bool isQuestionType(int questionType) { return questionType >= 0 && questionType < kQuestionTypeCount; }

// Quotient and divisor of type t have t + 2 digits (the answer cells of a question), the dividend
// twice as many: 4 for type 0 up to 20 for type 8.
constexpr int quotientDigits(int questionType) { return questionType + 2; }
constexpr int divisorDigits(int questionType) { return quotientDigits(questionType); }
constexpr int dividendDigits(int questionType) { return 2 * quotientDigits(questionType); }

// The time in seconds for a whole stage of ten questions, by type.
inline constexpr std::array<int, kQuestionTypeCount> kStageTimes = {60, 150, 240, 360, 510, 690, 900, 1140, 1410};

// The longest stage time of any question type, in seconds.
inline constexpr int kLongestStageTime = kStageTimes.back();

// The stage time of type t. Throws std::out_of_range outside 0..8.
constexpr int stageTimeForType(int questionType) {
  if (!isQuestionType(questionType)) throw std::out_of_range("question type must be 0 to 8");
  return kStageTimes[static_cast<std::size_t>(questionType)];
}

// The direction in which answer digits are typed, numbered as the entries of its list.
enum class EntryDirection { RightToLeft = 0, LeftToRight = 1 };
inline constexpr std::array<std::string_view, 2> entryDirectionTexts = {TESSARIN_USER_TEXT("Choices", "right to left"),
                                                                        TESSARIN_USER_TEXT("Choices", "left to right")};

// The direction's text; any value other than RightToLeft reads as left to right.
constexpr std::string_view entryDirectionText(EntryDirection direction) {
  return entryDirectionTexts[direction == EntryDirection::RightToLeft ? 0 : 1];
}

// Whether the position chosen in the direction list types from right to left.
constexpr bool typesRightToLeft(int entryDirection) {
  return entryDirection == static_cast<int>(EntryDirection::RightToLeft);
}

// The concentration times in seconds that can be chosen; the stored value is the entry's text.
inline constexpr std::array<std::string_view, 11> concentrationTimeTexts = {"3",  "4",  "5",  "10", "15", "20",
                                                                            "25", "30", "40", "50", "60"};

// The longest concentration time, in seconds: the list's last entry.
inline constexpr int kLongestConcentrationTime = 60;
static_assert(concentrationTimeTexts.back() == "60");

// The choices of a first run: typed left to right, "10 / 5", 60 seconds to concentrate.
inline constexpr EntryDirection kDefaultEntryDirection = EntryDirection::LeftToRight;
inline constexpr int kDefaultQuestionType = 3;
inline constexpr int kDefaultConcentrationTime = 60;
inline constexpr std::string_view kDefaultConcentrationTimeText = "60";

// The history's moving average (and its "average of last 5") takes the scores of this many stages.
inline constexpr std::size_t kAverageWindow = 5;
// The history's longer average ("average of last 12") takes the scores of this many stages.
inline constexpr std::size_t kLongAverageWindow = 12;

}  // namespace tessarin
