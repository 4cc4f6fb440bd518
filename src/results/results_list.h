#pragma once

#include <QString>
#include <QVariant>
#include <pugixml.hpp>

#include "platform/cell_grid_geometry.h"

namespace tessarin {

class CellGrid;

// Start windows at least this wide inside get the wide question blocks.
inline constexpr int kWideStartWindow = 1280;

// Fills the 21 x 21 question grid with the ten questions of the stage element: five blocks a
// row, each with the dividend, the divisor, the correct quotient and the user's answer (a check
// mark for a correct one), framed by dark and light lines. A start window at least 1280 pixels
// wide inside gets 194-pixel text columns, a narrower one 168-pixel columns and a smaller font.
// Column widths and fonts are then multiplied by `scale` (1 leaves them as they are).
void fillResultsList(CellGrid& grid, pugi::xml_node stageElement, bool wide, double scale);

// The grid's width before any scaling: 1164 pixels wide, 1034 narrow.
double resultsListWidth(bool wide);

// What a screen reader hears for a question's block: "Question 3: 12345678 ÷ 1234 = 10004,
// answer 10004", the answer being "correct" where the check mark stands and "none" when blank.
QString resultsItemName(const CellGrid& grid, const CellRange& block, const QVariant& data);

// A stored number shown as a whole number: a digit string without its leading zeros ("0" when
// nothing else is left); any other text unchanged.
QString wholeNumberText(const std::string& text);

}  // namespace tessarin
