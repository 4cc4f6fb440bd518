/*
 * Builds the in-memory XML stage document and reads and writes its parts. createStageDocument
 * resets the document and lays out the fixed tree of root, stage element and ten empty question
 * elements. The other functions find the stage and question elements by name and get or set
 * attribute text. Missing nodes yield null nodes, empty text or no change rather than errors.
 */
#include "engine/stage_document.h"

#include <charconv>

namespace tessarin {

namespace {

// "Soru_" + n, without leading zeros.
struct QuestionName {
  // The number is written after the 5 characters of "Soru_" and the last byte is kept for the
  // terminator, so 10 gives "Soru_10".
  char text[24] = "Soru_";
  explicit QuestionName(int n) { *std::to_chars(text + 5, text + sizeof text - 1, n).ptr = '\0'; }
};

}  // namespace

void createStageDocument(pugi::xml_document& stageDoc) {
  // Discards whatever an earlier stage left, so a reused document always starts from the same
  // tree.
  stageDoc.reset();
  pugi::xml_node declaration = stageDoc.append_child(pugi::node_declaration);
  declaration.append_attribute("version").set_value("1.0");
  declaration.append_attribute("encoding").set_value("iso-8859-9");

  pugi::xml_node stage = stageDoc.append_child(kRootElement).append_child(kStageElement);
  for (int n = 1; n <= kQuestionsPerStage; ++n) {
    pugi::xml_node question = stage.append_child(QuestionName(n).text);
    // The attributes are created empty in a fixed order; setAttributeText later reuses them in
    // place instead of appending new ones.
    for (const char* name : {kDividendAttribute, kDivisorAttribute, kCorrectAnswerAttribute, kAnswerAttribute})
      question.append_attribute(name).set_value("");
  }
}

pugi::xml_node stageElementOf(const pugi::xml_document& stageDoc) {
  return stageDoc.child(kRootElement).child(kStageElement);
}

pugi::xml_node questionElement(pugi::xml_node stageElement, int n) { return stageElement.child(QuestionName(n).text); }

std::string attributeText(pugi::xml_node element, const char* name) { return element.attribute(name).as_string(); }

void setAttributeText(pugi::xml_node element, const char* name, std::string_view value) {
  if (!element) return;
  pugi::xml_attribute attribute = element.attribute(name);
  if (!attribute) attribute = element.append_attribute(name);
  // Passing the length lets callers hand in text without a terminator, such as the stage time
  // written by to_chars.
  attribute.set_value(value.data(), value.size());
}

}  // namespace tessarin
