#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tessarin {

// Entries of the answer entry direction list; the stored value is the position.
inline constexpr std::array<std::string_view, 2> entryDirectionTexts = {"right to left", "left to right"};

// Entries of the question type list (dividend digits / divisor digits); the stored value is the position.
inline constexpr std::array<std::string_view, 9> questionTypeTexts = {"4 / 2",  "6 / 3",  "8 / 4",  "10 / 5", "12 / 6",
                                                                      "14 / 7", "16 / 8", "18 / 9", "20 / 10"};

// Entries of the "timer is enabled" list; the stored value is the position (0 shows the clock).
inline constexpr std::array<std::string_view, 2> timerTexts = {"Yes", "No"};

// Entries of the concentration time list in seconds; the stored value is the entry's own text.
inline constexpr std::array<std::string_view, 11> concentrationTimeTexts = {"3",  "4",  "5",  "10", "15", "20",
                                                                            "25", "30", "40", "50", "60"};

// The four choices of the start screen as kept in settings.xml.
// A default-constructed value holds the defaults written on first run.
struct SettingsChoices {
  int entryDirection = 1;                // position in entryDirectionTexts (set01)
  int questionType = 3;                  // position in questionTypeTexts (set02)
  int timer = 0;                         // position in timerTexts (set03)
  std::string concentrationTime = "60";  // one of concentrationTimeTexts (set04)

  bool operator==(const SettingsChoices&) const = default;
};

}  // namespace tessarin
