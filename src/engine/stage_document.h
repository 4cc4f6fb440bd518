#pragma once
// The stage document: the in-memory XML document with the ten questions of a stage, the
// answers, the stage time and the used time. It is never written to disk.
//
//   <?xml version="1.0" encoding="iso-8859-9"?>
//   <Quorvel>
//     <Tessarin etapSuresi="..." used_time="...">
//       <Soru_1 sayi_1="" sayi_2="" dogrucevap="" cevap=""/>  ... up to Soru_10
//
// All values are text: sayi_1 dividend, sayi_2 divisor, dogrucevap quotient, cevap the
// typed answer, etapSuresi the stage time in seconds, used_time the seconds used.

#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "facts/drill_facts.h"

namespace tessarin {

inline constexpr const char* kRootElement = "Quorvel";
inline constexpr const char* kStageElement = "Tessarin";
inline constexpr const char* kStageTimeAttribute = "etapSuresi";
inline constexpr const char* kUsedTimeAttribute = "used_time";
inline constexpr const char* kDividendAttribute = "sayi_1";
inline constexpr const char* kDivisorAttribute = "sayi_2";
inline constexpr const char* kCorrectAnswerAttribute = "dogrucevap";
inline constexpr const char* kAnswerAttribute = "cevap";

// Empties `stageDoc` and builds the fresh document: the declaration, Quorvel, Tessarin
// without attributes, Soru_1..Soru_10 each with sayi_1, sayi_2, dogrucevap and cevap empty.
void createStageDocument(pugi::xml_document& stageDoc);

// The Tessarin element (child Quorvel, then its child Tessarin); a null node if missing.
pugi::xml_node stageElementOf(const pugi::xml_document& stageDoc);

// The element Soru_n of the stage element, n from 1 to 10; a null node if missing.
pugi::xml_node questionElement(pugi::xml_node stageElement, int n);

// The attribute's text; the empty string when the element or attribute is missing.
std::string attributeText(pugi::xml_node element, const char* name);

// Sets the attribute's text, creating the attribute (at the end) when it is missing.
// Does nothing on a null element.
void setAttributeText(pugi::xml_node element, const char* name, std::string_view value);

}  // namespace tessarin
