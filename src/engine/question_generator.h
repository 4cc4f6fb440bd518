#pragma once
// Fills the stage document with ten exactly dividing questions for a question type.
//
// Question type t (0..8) is the entry "4 / 2", "6 / 3" ... "20 / 10", with its digit counts
// and stage time in facts/drill_facts.h. Each question draws a quotient N1 and a divisor N2
// (first digit 1..9, the others 0..9), multiplies them and keeps the pair when the product has
// exactly the dividend's digits and does not end in "00"; otherwise both are drawn anew.

#include <cstdint>
#include <pugixml.hpp>
#include <string_view>

#include "facts/drill_facts.h"

namespace tessarin {

// Whether a product (leading zeros already stripped) is kept for type t: exactly the
// dividend's digits and not ending in "00".
bool isAcceptedProduct(std::string_view product, int questionType);

// Generates a stage into a document made by createStageDocument and returns its stage
// element: sets etapSuresi to stageTime and, for Soru_1..Soru_10, sayi_1 = dividend,
// sayi_2 = divisor, dogrucevap = quotient, cevap = "". used_time is left as it is.
// Seeded afresh from the clock at every call. Throws std::out_of_range for a type outside
// 0..8 and std::invalid_argument when the document lacks its stage element.
pugi::xml_node generateQuestions(pugi::xml_document& stageDoc, int questionType, int stageTime);

// The same with a given seed: equal seeds give equal stages.
pugi::xml_node generateQuestions(pugi::xml_document& stageDoc, int questionType, int stageTime, std::uint64_t seed);

}  // namespace tessarin
