#pragma once

#include <QString>
#include <QVariant>

#include "platform/cell_grid_geometry.h"

namespace tessarin {

class CellGrid;
class StageWindow;

// Names and roles of the stage screen's controls for screen readers: the clock (whose value is
// the time it shows), the question list, whose blocks are named by questionItemName, and the
// answer grid. The buttons are named by their captions.
void nameStageControls(StageWindow& stage);

// A question's block in the list as a screen reader hears it: "Question 3: 12345678 ÷ 1234,
// answer 10004", or "..., no answer" while nothing is typed.
QString questionItemName(const CellGrid& grid, const CellRange& block, const QVariant& data);

}  // namespace tessarin
