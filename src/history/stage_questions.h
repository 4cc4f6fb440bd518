#pragma once

#include <QString>
#include <optional>

#include "engine/number_format.h"
#include "journal/stage_record.h"

namespace tessarin {

class CellGrid;

// Fills the question grid with a recorded stage as the results screen shows a finished one (the
// ten blocks, the correct quotients, the answers with their check marks), and adds a time row to
// every block: the seconds the answer took, "SLOWEST" before it on the slowest question(s), the
// row in red on a wrong one and the block's outline red too. The grid is then 272 pixels high.
void fillStageQuestions(CellGrid& grid, const StageRecord& stage, int windowWidth, NumberFormat format);

// The time row's text of a question: "SLOWEST 41.20 s", "12.50 s", or "-" when its answer never
// changed.
QString questionTimeText(std::optional<double> timeTaken, bool slowest, NumberFormat format);

}  // namespace tessarin
