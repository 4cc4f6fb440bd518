#include "platform/text_label.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "platform/fonts.h"

namespace tessarin {

void fitToText(QLabel& label) {
  label.ensurePolished();
  // The hint measures within a 2000-pixel box with the label's alignment, centring left out.
  const int flags = int(label.alignment()) & ~int(Qt::AlignVCenter | Qt::AlignHCenter);
  const QRect text = label.fontMetrics().boundingRect(0, 0, 2000, 2000, flags, label.text());
  label.resize(text.size());
}

void fitCaption(QPushButton& button) {
  const QFont base = button.parentWidget() != nullptr ? button.parentWidget()->font() : button.font();
  const int room = button.width() - 2 * button.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
  button.setFont(fittedFont(base, button.text(), room));
}

}  // namespace tessarin
