/*
 * Serves the recorded stages to a Qt view as a flat table. setStages swaps in a whole newest-first
 * vector and number format under one model reset. data then turns each row's figures into text
 * column by column. Rows never have children, so only the invisible root reports rows and columns.
 */
#include "history/stage_list_model.h"

#include "history/history_text.h"

namespace tessarin {

StageListModel::StageListModel(QObject* parent) : QAbstractTableModel(parent) {}

// The vector is taken by value and moved in. Both members change between the begin and end of the
// reset, so views re-read every row afterwards.
void StageListModel::setStages(std::vector<StageSummary> newestFirst, NumberFormat format) {
  beginResetModel();
  stages_ = std::move(newestFirst);
  format_ = format;
  endResetModel();
}

int StageListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(stages_.size());
}

int StageListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant StageListModel::data(const QModelIndex& index, int role) const {
  // A stale index whose row is past the end gives an empty value instead of reading out of range.
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const StageFigures& figures = stages_[static_cast<std::size_t>(index.row())].figures;
  // Score and time are numbers and line up on the right; the other columns line up on the left.
  if (role == Qt::TextAlignmentRole)
    return QVariant::fromValue(index.column() == ScoreColumn || index.column() == TimeColumn
                                   ? Qt::AlignRight | Qt::AlignVCenter
                                   : Qt::AlignLeft | Qt::AlignVCenter);
  // Screen readers get the same text as the display, and any other role gets nothing.
  if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
  switch (index.column()) {
    case DateColumn:
      return historyDateTime(figures.recordedAt);
    case ScoreColumn:
      return historyScore(figures.score, format_);
    case TimeColumn:
      return historySeconds(figures.usedTime, format_);
    case MarkColumn:
      return originMark(figures.origin);
    case CodeColumn:
      return QString::fromStdString(figures.stageCode);
    default:
      return {};
  }
}

QVariant StageListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case DateColumn:
      return tr("DATE");
    case ScoreColumn:
      return tr("SCORE");
    case TimeColumn:
      return tr("TIME");
    case MarkColumn:
      return tr("PLAYED");
    case CodeColumn:
      return tr("CODE");
    default:
      return {};
  }
}

}  // namespace tessarin
