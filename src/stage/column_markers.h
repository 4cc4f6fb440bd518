#pragma once

#include <QFrame>
#include <functional>
#include <vector>

namespace tessarin {

class StageWindow;

// One marker box above a dividend column: 32 x 32, sunken border, empty or showing the marker.
class MarkerBox : public QFrame {
  Q_OBJECT
 public:
  MarkerBox(QWidget* parent, int index);
  bool isSet() const { return set_; }
  void setMarked(bool set);
  int index() const { return index_; }
  std::function<void(int index)> onClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int index_;
  bool set_ = false;
  bool pressed_ = false;  // the left button went down on this marker
};

// pIsaret: one marker above each dividend column, marker i above column D - i of the answer
// grid. It draws the stage model's markers (a set marker highlights its column from the
// dividend row down to the divisor row) and hands clicks on them to the model.
class ColumnMarkers {
 public:
  explicit ColumnMarkers(StageWindow& stage);

  // Creates the D markers (once per stage) and shows them; they are 32 pixels square, shrunk by
  // the stage's layout factor.
  void create(int count);
  // Places each marker centred over its digit column of the answer grid, 10 pixels below the
  // answer area's top (a shrunk marker keeps the same centre).
  void place();
  // Draws the markers and the column highlights as the model has them.
  void show();

  int count() const { return static_cast<int>(boxes_.size()); }
  MarkerBox* marker(int index) const { return boxes_.at(static_cast<std::size_t>(index)); }

 private:
  StageWindow& stage_;
  static constexpr int kSize = 32;
  std::vector<MarkerBox*> boxes_;
  int size_ = kSize;
};

}  // namespace tessarin
