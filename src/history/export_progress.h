#pragma once

#include <QWidget>
#include <cstddef>

namespace tessarin {

// How far the export has come, in the screen's look: a bar of the answer cells' blue over the
// frame's face, filled as far as the stages written go towards all the stages, with "written /
// all" on it.
class ExportProgress : public QWidget {
  Q_OBJECT
 public:
  explicit ExportProgress(QWidget* parent = nullptr);

  void setProgress(std::size_t written, std::size_t all);
  std::size_t written() const { return written_; }
  std::size_t all() const { return all_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::size_t written_ = 0;
  std::size_t all_ = 0;
};

}  // namespace tessarin
