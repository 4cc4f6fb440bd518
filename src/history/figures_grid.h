#pragma once

#include "engine/number_format.h"
#include "journal/journal_statistics.h"

namespace tessarin {

class CellGrid;

// The figures a competitor quotes, six rows of label, value and detail on white, 315 x 216
// pixels: best score (and its date), best time with ten correct (and its date), average of the
// last 5 and of the last 12, accuracy (and right / given), stages this week. "-" stands for a
// figure there is no stage for yet.
void fillFiguresGrid(CellGrid& grid, const HistoryFigures& figures, NumberFormat format);

}  // namespace tessarin
