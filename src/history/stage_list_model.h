#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "engine/number_format.h"
#include "journal/stage_record.h"

namespace tessarin {

// The recorded stages of one question type as the history screen lists them, newest first: date
// and time, score and used time, how the stage came about and its code, one row each.
class StageListModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Column { DateColumn, ScoreColumn, TimeColumn, MarkColumn, CodeColumn, ColumnCount };

  explicit StageListModel(QObject* parent = nullptr);

  void setStages(std::vector<StageSummary> newestFirst, NumberFormat format);
  const std::vector<StageSummary>& stages() const { return stages_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::vector<StageSummary> stages_;
  NumberFormat format_;
};

}  // namespace tessarin
