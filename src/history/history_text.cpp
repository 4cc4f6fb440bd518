/*
 * Turns stage dates, times and figures into the history screen's strings. Numbers go through the
 * shared number formatting with the given separator, and an optional value that is missing becomes
 * a dash.
 */
#include "history/history_text.h"

#include <QCoreApplication>

namespace tessarin {

namespace {
QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }
const QString kNone = QStringLiteral("-");
}  // namespace

QString historyDate(const LocalDateTime& when) {
  const LocalDate date = localDate(when);
  return QStringLiteral("%1-%2-%3")
      .arg(date.year, 4, 10, QLatin1Char('0'))
      .arg(twoDigits(date.month), twoDigits(date.day));
}

QString historyDateTime(const LocalDateTime& when) {
  const std::int64_t local = when.utcSeconds + when.utcOffsetSeconds;
  // The double modulo keeps the second of the day between 0 and 86399 even before the epoch: a
  // local time of -60 gives ((-60 % 86400) + 86400) % 86400 = 86340, written 23:59.
  const std::int64_t ofDay = ((local % 86400) + 86400) % 86400;
  return historyDate(when) + QLatin1Char(' ') + twoDigits(static_cast<int>(ofDay / 3600)) + QLatin1Char(':') +
         twoDigits(static_cast<int>(ofDay % 3600 / 60));
}

QString historySeconds(double seconds, NumberFormat format) {
  return QString::fromStdString(formatFixed(seconds, 2, format));
}

QString historyScore(double score, NumberFormat format) {
  // The score is narrowed to float before its shortest form is taken, so the digits are chosen for
  // the float value.
  return QString::fromStdString(formatShortest(static_cast<float>(score), format));
}

QString historyAverage(std::optional<double> average, NumberFormat format) {
  return average ? QString::fromStdString(formatFixed(*average, 3, format)) : kNone;
}

QString historyPercent(std::optional<double> share, NumberFormat format) {
  // A share of 0.875 is scaled to 87.5 before formatting, and " %" is added after.
  return share ? QString::fromStdString(formatFixed(*share * 100.0, 1, format)) + QStringLiteral(" %") : kNone;
}

QString originMark(StageOrigin origin) {
  switch (origin) {
    case StageOrigin::New:
      return QCoreApplication::translate("tessarin::StageListModel", "new");
    case StageOrigin::Daily:
      return QCoreApplication::translate("tessarin::StageListModel", "daily");
    case StageOrigin::Typed:
      return QCoreApplication::translate("tessarin::StageListModel", "typed");
    case StageOrigin::Again:
      return QCoreApplication::translate("tessarin::StageListModel", "again");
    case StageOrigin::Practice:
      return QCoreApplication::translate("tessarin::StageListModel", "practice");
  }
  // Reached only for a value outside the five named origins, which gives an empty mark.
  return {};
}

}  // namespace tessarin
