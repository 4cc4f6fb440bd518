/*
 * Draws how far an export has come as a bar. setProgress keeps the counts and asks for a repaint
 * only when one of them changes, and paintEvent fills the written share over the frame colour with
 * the locale-formatted counts centred on it.
 */
#include "history/export_progress.h"

#include <QLocale>
#include <QPainter>
#include <algorithm>

#include "design/colours.h"
#include "platform/fonts.h"

namespace tessarin {

ExportProgress::ExportProgress(QWidget* parent) : QWidget(parent) {
  setFont(makeFont(Face::Tahoma, 8, true));
  setAccessibleName(tr("Export"));
}

void ExportProgress::setProgress(std::size_t written, std::size_t all) {
  if (written == written_ && all == all_) return;
  written_ = written;
  all_ = all;
  setAccessibleDescription(QStringLiteral("%1 / %2").arg(written_).arg(all_));
  update();
}

void ExportProgress::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(colours::chrome));
  // With no stages known yet the bar stays empty instead of dividing by zero, and a written count
  // above all is held to a full bar.
  const double share = all_ == 0 ? 0.0 : std::min(1.0, static_cast<double>(written_) / static_cast<double>(all_));
  p.fillRect(QRectF(0, 0, width() * share, height()), QColor(colours::answerCell));
  p.setPen(QColor(colours::clockText));
  const QLocale locale = QLocale();
  p.drawText(rect(), Qt::AlignCenter,
             QStringLiteral("%1 / %2").arg(locale.toString(static_cast<qulonglong>(written_)),
                                           locale.toString(static_cast<qulonglong>(all_))));
}

}  // namespace tessarin
