#include "stage/column_markers.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "assets/asset_names.h"
#include "design/colours.h"
#include "drill/stage_model.h"
#include "platform/cell_grid.h"
#include "skin/asset_picture.h"
#include "skin/hand_pointer.h"
#include "stage/stage_window.h"

namespace tessarin {

namespace {
const QColor kMarkerColour(colours::currentQuestion);
const QColor kHighlight(colours::chrome);
}  // namespace

MarkerBox::MarkerBox(QWidget* parent, int index) : QFrame(parent), index_(index) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kMarkerColour);
  setPalette(pal);
  setFocusPolicy(Qt::NoFocus);
  setCursor(handPointer());
  resize(32, 32);
}

void MarkerBox::setMarked(bool set) {
  if (set_ == set) return;
  set_ = set;
  update();
}

void MarkerBox::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (!set_) return;
  // The marker picture keeps clear of the edges, so it never covers the border; in a shrunk
  // marker it shrinks with the box. Each set is loaded once, when a box on a screen of its ratio
  // first shows a marker.
  static const QPixmap* plain = nullptr;
  static const QPixmap* doubled = nullptr;
  const qreal ratio = devicePixelRatioF();
  const QPixmap*& image = assets::pictureScale(ratio) == 1 ? plain : doubled;
  if (!image) image = new QPixmap(assetPixmap(assets::markerImage, ratio));
  QPainter p(this);
  const int side = std::min({assets::markerSize, width(), height()});
  if (side < assets::markerSize) p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawPixmap(QRect((width() - side) / 2, (height() - side) / 2, side, side), *image);
}

void MarkerBox::mousePressEvent(QMouseEvent* event) {
  QFrame::mousePressEvent(event);
  if (event->button() == Qt::LeftButton) pressed_ = true;
}

void MarkerBox::mouseReleaseEvent(QMouseEvent* event) {
  QFrame::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton) return;
  // A click: the left button pressed and released on the marker.
  const bool click = pressed_ && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click && onClick) onClick(index_);
}

ColumnMarkers::ColumnMarkers(StageWindow& stage) : stage_(stage) {}

void ColumnMarkers::create(int count) {
  for (MarkerBox* box : boxes_) delete box;
  boxes_.clear();
  size_ = static_cast<int>(std::floor(kSize * stage_.layoutScale()));
  for (int i = 0; i < count; ++i) {
    auto* box = new MarkerBox(stage_.pSoruAlt(), i);
    box->onClick = [this](int index) { stage_.render(stage_.model().clickMarker(index)); };
    box->show();
    boxes_.push_back(box);
  }
}

void ColumnMarkers::place() {
  const CellGrid& grid = *stage_.gSoru();
  const int top = grid.y() - 40 + (kSize - size_) / 2;
  for (MarkerBox* box : boxes_) {
    // Marker i stands over column D - i, the rightmost digit column for marker 0.
    const QRect column = grid.cellRect(1, count() - box->index());
    box->setGeometry(grid.x() + column.left() + (column.width() - size_) / 2, top, size_, size_);
  }
}

void ColumnMarkers::show() {
  const MarkerRow& row = stage_.model().markers();
  for (MarkerBox* box : boxes_) box->setMarked(row.isSet(box->index()));
  if (boxes_.empty()) return;
  CellGrid& g = *stage_.gSoru();
  g.setBackground(CellRange(1, 1, 4, count()), QColor());
  for (int column : row.highlightedColumns()) g.setBackground(CellRange(1, column, 4, column), kHighlight);
}

}  // namespace tessarin
