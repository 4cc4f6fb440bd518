/*
 * Names the stage screen's clock, question list and answer grid for screen readers, and builds the
 * spoken name of each question block in the list from that block's cells. nameStageControls
 * installs questionItemName as the list's item-name function, so the grid names its blocks through
 * it.
 */
#include "stage/stage_accessibility.h"

#include <QCoreApplication>

#include "platform/cell_grid.h"
#include "stage/stage_window.h"

namespace tessarin {

// In the block's middle column, rows top+1, top+3 and top+4 hold the dividend, divisor and answer.
// Only the answer is trimmed, so a cell of spaces counts as no answer. The item data gives the
// question's number.
QString questionItemName(const CellGrid& g, const CellRange& block, const QVariant& data) {
  // The block's texts stand in its middle column: the dividend, the divisor and the answer.
  const int column = block.left + 1;
  const QString answer = g.text(block.top + 4, column).trimmed();
  const QString number = QString::number(data.toInt());
  const QString dividend = g.text(block.top + 1, column);
  const QString divisor = g.text(block.top + 3, column);
  return answer.isEmpty() ? QCoreApplication::translate("tessarin::StageWindow", "Question %1: %2 \u00F7 %3, no answer")
                                .arg(number, dividend, divisor)
                          : QCoreApplication::translate("tessarin::StageWindow", "Question %1: %2 \u00F7 %3, answer %4")
                                .arg(number, dividend, divisor, answer);
}

void nameStageControls(StageWindow& stage) {
  stage.picTime()->setAccessibleRole(QAccessible::Clock);
  stage.picTime()->setAccessibleName(QCoreApplication::translate("tessarin::StageWindow", "Clock"));
  stage.gTumSorular()->setAccessibleName(QCoreApplication::translate("tessarin::StageWindow", "Questions"));
  stage.gTumSorular()->accessibleItemName = questionItemName;
  stage.gSoru()->setAccessibleName(QCoreApplication::translate("tessarin::StageWindow", "Answer"));
}

}  // namespace tessarin
