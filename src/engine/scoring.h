#pragma once
// Scoring of a finished stage.
//
// Every typed answer (cevap) is normalised, written back, and compared with the correct
// quotient (dogrucevap) as text. The score is the number of correct answers; with all ten
// correct it is etapSuresi / used_time * 10, rounded to three decimals (halves to even):
// 10 when the whole stage time was used, more the faster the stage was finished.
//
// Times that cannot be used as they are:
// - A used time below 0.01 s (the smallest the stage clock records), 0 or negative
//   included, counts as 0.01 s in the division, so ten correct answers then score
//   etapSuresi * 1000 and the score is always finite. usedTime still reports the value read.
// - A used_time that is missing or does not read as a decimal number in the given format
//   reads as 0; an etapSuresi that is missing or not a whole number from -32768 to 32767
//   reads as 0.

#include <array>
#include <cstdint>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "engine/number_format.h"
#include "facts/drill_facts.h"

namespace tessarin {

struct StageScore {
  float usedTime = 0.0f;       // seconds used, read from used_time
  std::int16_t stageTime = 0;  // the stage time limit, read from etapSuresi
  float score = 0.0f;
  // Whether question n's normalised answer equals its quotient, at n - 1.
  std::array<bool, kQuestionsPerStage> right{};

  // The number of right answers, 0 to 10.
  int correct() const;
};

// Scores the stage held by the Tessarin element and rewrites every cevap in its normalised
// form, so scoring the same stage again gives the same result. used_time is read with the
// separator of `format`.
StageScore scoreStage(pugi::xml_node stageElement, NumberFormat format);

// An answer as scoring sees it: every blank removed, then every leading '0'
// ("0 47" -> "47", "1 7" -> "17", "000" -> "").
std::string normaliseAnswer(std::string_view typed);

}  // namespace tessarin
