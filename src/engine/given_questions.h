#pragma once
// A stage made of given questions (a practice stage's, drawn from the journal), the places left
// filled by generated ones.

#include <cstdint>
#include <pugixml.hpp>
#include <span>
#include <string>

namespace tessarin {

// A question as digit strings: quotient x divisor = dividend.
struct QuestionTexts {
  std::string dividend;
  std::string divisor;
  std::string quotient;
  bool operator==(const QuestionTexts&) const = default;
};

// Generates a stage of type t into a document made by createStageDocument, with the stage time of
// its type: the given questions (at most ten) in places 1, 2, ... in their order, the places after
// them filled with the questions the generator makes with `seed`, in their order, passing over
// any already in the stage (and taking seed + 1, ... should that leave too few), so no dividend and
// divisor pair is there twice.
// Returns the stage element. Throws std::out_of_range for a type outside 0..8 or more than ten
// questions, std::invalid_argument when the document lacks its stage element.
pugi::xml_node generateStageWith(pugi::xml_document& stageDoc, int questionType, std::span<const QuestionTexts> given,
                                 std::uint64_t seed);

}  // namespace tessarin
