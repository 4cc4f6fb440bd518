#pragma once

#include <QString>
#include <pugixml.hpp>

namespace tessarin {

class CellGrid;

// Fills the 21 x 21 question grid with the ten questions of the stage element: five blocks a
// row, each with the dividend, the divisor, the correct quotient and the user's answer (a check
// mark for a correct one), framed by dark and light lines. A start window at least 1280 pixels
// wide inside gets 194-pixel text columns, a narrower one 168-pixel columns and a smaller font.
void fillResultsList(CellGrid& grid, pugi::xml_node stageElement, bool wide);

// A stored number shown as a whole number: a digit string without its leading zeros ("0" when
// nothing else is left); any other text unchanged.
QString wholeNumberText(const std::string& text);

}  // namespace tessarin
