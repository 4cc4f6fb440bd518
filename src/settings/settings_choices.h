#pragma once

#include <array>
#include <string>
#include <string_view>

#include "facts/drill_facts.h"

namespace tessarin {

// The lists of the start screen: the entry direction (entryDirectionTexts), the question type
// (questionTypeTexts) and the concentration time (concentrationTimeTexts) are facts of the drill;
// the clock's list belongs to the settings alone.

// Entries of the "timer is enabled" list; the stored value is the position (0 shows the clock).
inline constexpr std::array<std::string_view, 2> timerTexts = {TESSARIN_USER_TEXT("Choices", "Yes"),
                                                               TESSARIN_USER_TEXT("Choices", "No")};

// The four choices of the start screen as kept in settings.xml.
// A default-constructed value holds the defaults written on first run.
struct SettingsChoices {
  int entryDirection = static_cast<int>(kDefaultEntryDirection);  // position in entryDirectionTexts (set01)
  int questionType = kDefaultQuestionType;                        // position in questionTypeTexts (set02)
  int timer = 0;                                                  // position in timerTexts (set03)
  std::string concentrationTime = std::string(kDefaultConcentrationTimeText);  // one of concentrationTimeTexts (set04)

  bool operator==(const SettingsChoices&) const = default;
};

}  // namespace tessarin
