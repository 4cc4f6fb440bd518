/*
 * Checks that createStageDocument replaces whatever the document held with a fixed skeleton: a
 * declaration of version 1.0 and encoding iso-8859-9, a Quorvel root holding one attribute-free
 * Tessarin element, and under it Soru_1 to Soru_10 in order, each with the four empty attributes
 * sayi_1, sayi_2, dogrucevap and cevap. It also checks how setAttributeText and attributeText
 * behave on those elements.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/stage_document.h"

namespace tessarin {
namespace {

// Names of the direct children in document order, so each comparison checks order as well as
// presence; pugixml names the declaration node "xml".
std::vector<std::string> childNames(pugi::xml_node node) {
  std::vector<std::string> names;
  for (const pugi::xml_node child : node.children()) names.emplace_back(child.name());
  return names;
}

TEST(StageDocument, FreshDocumentHasTheFixedStructureInOrder) {
  pugi::xml_document doc;
  // If createStageDocument appended instead of replacing, childNames(doc) would hold three names
  // and the check below would fail.
  doc.append_child("Leftover");  // whatever was there before is replaced
  createStageDocument(doc);

  const pugi::xml_node declaration = doc.first_child();
  ASSERT_EQ(declaration.type(), pugi::node_declaration);
  EXPECT_STREQ(declaration.first_attribute().name(), "version");
  EXPECT_STREQ(declaration.first_attribute().value(), "1.0");
  EXPECT_STREQ(declaration.last_attribute().name(), "encoding");
  EXPECT_STREQ(declaration.last_attribute().value(), "iso-8859-9");
  EXPECT_EQ(childNames(doc), (std::vector<std::string>{"xml", "Quorvel"}));

  const pugi::xml_node root = doc.child("Quorvel");
  EXPECT_EQ(childNames(root), std::vector<std::string>{"Tessarin"});
  const pugi::xml_node stage = stageElementOf(doc);
  ASSERT_EQ(stage, root.child("Tessarin"));
  EXPECT_FALSE(stage.first_attribute());

  std::vector<std::string> expectedQuestions;
  for (int n = 1; n <= 10; ++n) expectedQuestions.push_back("Soru_" + std::to_string(n));
  EXPECT_EQ(childNames(stage), expectedQuestions);

  for (int n = 1; n <= 10; ++n) {
    const pugi::xml_node question = questionElement(stage, n);
    // Question n sits at index n - 1, so n = 1 must be named "Soru_1".
    ASSERT_STREQ(question.name(), expectedQuestions[static_cast<std::size_t>(n - 1)].c_str());
    EXPECT_FALSE(question.first_child());
    std::vector<std::string> attributes;
    for (const pugi::xml_attribute attribute : question.attributes()) {
      attributes.emplace_back(attribute.name());
      EXPECT_STREQ(attribute.value(), "");
    }
    EXPECT_EQ(attributes, (std::vector<std::string>{"sayi_1", "sayi_2", "dogrucevap", "cevap"}));
  }
  // Numbers outside 1 to 10 give a null node, which converts to false.
  EXPECT_FALSE(questionElement(stage, 0));
  EXPECT_FALSE(questionElement(stage, 11));
}

TEST(StageDocument, SetCreatesMissingAttributesAndOverwritesExistingOnes) {
  pugi::xml_document doc;
  createStageDocument(doc);
  const pugi::xml_node stage = stageElementOf(doc);

  EXPECT_EQ(attributeText(stage, "used_time"), "");
  setAttributeText(stage, "used_time", "12,5");
  setAttributeText(stage, "etapSuresi", "60");
  setAttributeText(stage, "used_time", "37,5");
  EXPECT_EQ(attributeText(stage, "used_time"), "37,5");
  // Overwriting used_time keeps its first place, while the new etapSuresi is appended after it.
  EXPECT_STREQ(stage.first_attribute().name(), "used_time");
  EXPECT_STREQ(stage.last_attribute().name(), "etapSuresi");

  const pugi::xml_node question = questionElement(stage, 10);
  setAttributeText(question, "cevap", "4 7");
  EXPECT_EQ(attributeText(question, "cevap"), "4 7");
  EXPECT_STREQ(question.last_attribute().name(), "cevap");

  // A null element is ignored, not a crash.
  setAttributeText(pugi::xml_node(), "cevap", "1");
  EXPECT_EQ(attributeText(pugi::xml_node(), "cevap"), "");
}

}  // namespace
}  // namespace tessarin
