/*
 * The locale's decimal point replaces NumberFormat's default separator only when it is a single
 * ASCII character.
 */
#include "platform/user_locale.h"

#include <QLocale>

namespace tessarin {

NumberFormat userNumberFormat() {
  const QString point = QLocale().decimalPoint();
  NumberFormat format;
  if (point.size() == 1 && point.at(0).unicode() < 0x80) format.decimalSeparator = point.at(0).toLatin1();
  return format;
}

}  // namespace tessarin
