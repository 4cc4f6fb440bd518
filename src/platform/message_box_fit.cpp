#include "platform/message_box_fit.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QMessageBox>
#include <QSpacerItem>

namespace tessarin {

namespace {
// Room in a title bar beside the title: the window's icon, the close button and the margins.
constexpr int kTitleBarButtons = 120;
// Title bars often use a larger, bold face than the window's text.
constexpr double kTitleFontGrowth = 1.25;
}  // namespace

int widthForTitle(const QMessageBox& box) {
  QFont font = box.font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() * kTitleFontGrowth);
  return QFontMetrics(font).horizontalAdvance(box.windowTitle()) + kTitleBarButtons;
}

void fitMessageBox(QMessageBox& box, const QIcon& icon) {
  // A title bar with a close button only; the box sizes itself to its text when it is shown and
  // then keeps that size, so window managers offer no maximise either.
  box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  if (!icon.isNull()) box.setWindowIcon(icon);
  // The box takes no minimum width of its own; a spacer across its grid holds it wide enough.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(new QSpacerItem(widthForTitle(box), 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0,
                  1, grid->columnCount());
}

}  // namespace tessarin
