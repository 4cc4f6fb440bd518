#include "platform/text_label.h"

#include <QFontMetrics>
#include <QLabel>

namespace tessarin {

void fitToText(QLabel& label) {
  label.ensurePolished();
  // The hint measures within a 2000-pixel box with the label's alignment, centring left out.
  const int flags = int(label.alignment()) & ~int(Qt::AlignVCenter | Qt::AlignHCenter);
  const QRect text = label.fontMetrics().boundingRect(0, 0, 2000, 2000, flags, label.text());
  label.resize(text.size());
}

}  // namespace tessarin
