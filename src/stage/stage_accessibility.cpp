#include "stage/stage_accessibility.h"

#include "platform/cell_grid.h"
#include "stage/stage_window.h"

namespace tessarin {

QString questionItemName(const CellGrid& g, const CellRange& block, const QVariant& data) {
  // The block's texts stand in its middle column: the dividend, the divisor and the answer.
  const int column = block.left + 1;
  const QString answer = g.text(block.top + 4, column).trimmed();
  const QString start = QStringLiteral("Question %1: %2 \u00F7 %3")
                            .arg(data.toInt())
                            .arg(g.text(block.top + 1, column), g.text(block.top + 3, column));
  return answer.isEmpty() ? start + QStringLiteral(", no answer") : start + QStringLiteral(", answer ") + answer;
}

void nameStageControls(StageWindow& stage) {
  stage.picTime()->setAccessibleRole(QAccessible::Clock);
  stage.picTime()->setAccessibleName(QStringLiteral("Clock"));
  stage.gTumSorular()->setAccessibleName(QStringLiteral("Questions"));
  stage.gTumSorular()->accessibleItemName = questionItemName;
  stage.gSoru()->setAccessibleName(QStringLiteral("Answer"));
}

}  // namespace tessarin
