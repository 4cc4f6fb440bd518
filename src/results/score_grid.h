#pragma once

#include <QString>

#include "engine/number_format.h"
#include "engine/scoring.h"

namespace tessarin {

class CellGrid;

// Fills the 2 x 3 score grid: "SCORE" and the score in red on the left, the maximum and the
// used time with their labels on the right; 700 x 140 pixels of cells on white.
void fillScoreGrid(CellGrid& grid, const StageScore& scored, NumberFormat format);

// The score in its shortest form with the format's separator: 7, 10, 14.161.
QString scoreText(float score, NumberFormat format);

}  // namespace tessarin
