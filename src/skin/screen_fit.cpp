#include "skin/screen_fit.h"

#include <algorithm>

namespace tessarin {

namespace {
// Beside the answer grid's cells: its 1-pixel frame on both sides and the answer area's 4-pixel
// insets; then BACK and FINISH, 150 pixels each, 30 pixels away from the area.
constexpr int kAnswerAreaFixed = 2 + 8;
constexpr int kStageButtons = 2 * (150 + 30);
}  // namespace

double fitFactor(int windowWidth, double scalable, int fixed) {
  const double room = windowWidth - 2 * kSideMargin - fixed;
  if (scalable <= room) return 1.0;
  return std::max(kSmallestFit, room / scalable);
}

double stageFit(int windowWidth, double listWidth, double answerCellsWidth) {
  return std::min(fitFactor(windowWidth, listWidth, 0),
                  fitFactor(windowWidth, answerCellsWidth, kAnswerAreaFixed + kStageButtons));
}

double resultsFit(int windowWidth, double listWidth) { return fitFactor(windowWidth, listWidth, 0); }

}  // namespace tessarin
