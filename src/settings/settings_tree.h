#pragma once

#include <pugixml.hpp>

namespace tessarin {

// The node after `node` in document order (its first child, else the next sibling of it or of
// its nearest ancestor that has one), or an empty node at the end. Walks any depth without
// recursion.
inline pugi::xml_node nextInDocumentOrder(pugi::xml_node node) {
  if (node.first_child()) {
    return node.first_child();
  }
  while (node && !node.next_sibling()) {
    node = node.parent();
  }
  return node ? node.next_sibling() : pugi::xml_node();
}

}  // namespace tessarin
