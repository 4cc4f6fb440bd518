/*
 * Keeps column widths and row heights as fractional pixels and, after every change, rebuilds two
 * tables of whole-pixel edges from them. Every setter ends in rebuild(), so the edges always match
 * the sizes. Rectangle and hit-test queries read only the edge tables: rangeRect clips the range
 * to existing cells, then reads the edges, and cellAt binary-searches them.
 */
#include "platform/cell_grid_geometry.h"

#include <algorithm>
#include <cmath>

namespace tessarin {

void CellGridGeometry::setColumnCount(int count, double width) {
  // A negative count becomes zero and a negative size becomes zero; resize keeps existing entries
  // and fills only the new ones.
  widths_.resize(static_cast<size_t>(std::max(count, 0)), std::max(width, 0.0));
  rebuild();
}

void CellGridGeometry::setRowCount(int count, double height) {
  heights_.resize(static_cast<size_t>(std::max(count, 0)), std::max(height, 0.0));
  rebuild();
}

void CellGridGeometry::setColumnWidth(int col, double width) {
  if (col < 0 || col >= columnCount() || width < 0) return;
  widths_[static_cast<size_t>(col)] = width;
  rebuild();
}

void CellGridGeometry::setRowHeight(int row, double height) {
  if (row < 0 || row >= rowCount() || height < 0) return;
  heights_[static_cast<size_t>(row)] = height;
  rebuild();
}

double CellGridGeometry::columnWidth(int col) const {
  return col >= 0 && col < columnCount() ? widths_[static_cast<size_t>(col)] : 0.0;
}

double CellGridGeometry::rowHeight(int row) const {
  return row >= 0 && row < rowCount() ? heights_[static_cast<size_t>(row)] : 0.0;
}

void CellGridGeometry::setFrameWidth(int width) {
  frame_ = std::max(width, 0);
  rebuild();
}

// Both axes start at the frame, so edge 0 of each table is frame_, not 0.
void CellGridGeometry::rebuild() {
  rebuildEdges(widths_, frame_, xEdges_);
  rebuildEdges(heights_, frame_, yEdges_);
}

void CellGridGeometry::rebuildEdges(const std::vector<double>& sizes, int frame, std::vector<int>& edges) {
  // std::lrint rounds halves to the even neighbour in the default rounding mode.
  edges.assign(sizes.size() + 1, frame);
  double sum = 0;
  for (size_t i = 0; i < sizes.size(); ++i) {
    sum += sizes[i];
    edges[i + 1] = frame + static_cast<int>(std::lrint(sum));
  }
}

bool CellGridGeometry::contains(const CellPos& cell) const {
  return cell.row >= 0 && cell.row < rowCount() && cell.col >= 0 && cell.col < columnCount();
}

CellRange CellGridGeometry::clip(const CellRange& range) const {
  // For example, the range (-3, 2)-(5, 9) on a 4 x 4 grid becomes (0, 2)-(3, 3); on a grid with no
  // rows, bottom becomes -1 and the range is empty.
  CellRange r(std::max(range.top, 0), std::max(range.left, 0), std::min(range.bottom, rowCount() - 1),
              std::min(range.right, columnCount() - 1));
  if (r.bottom < r.top || r.right < r.left) return CellRange();
  return r;
}

QRect CellGridGeometry::cellRect(const CellPos& cell) const { return rangeRect(CellRange(cell.row, cell.col)); }

QRect CellGridGeometry::rangeRect(const CellRange& range) const {
  const CellRange r = clip(range);
  if (r.bottom < r.top) return QRect();
  const auto at = [](const std::vector<int>& edges, int i) { return edges[static_cast<size_t>(i)]; };
  // QRect's corner points are inclusive, so the far corner is the next edge minus one: the column
  // between edges 12 and 23 spans x 12..22.
  return QRect(QPoint(at(xEdges_, r.left), at(yEdges_, r.top)),
               QPoint(at(xEdges_, r.right + 1) - 1, at(yEdges_, r.bottom + 1) - 1));
}

// With edges {2, 12, 23, 34}, coordinate 12 finds edge index 2 and so column 1. Coordinate 1 finds
// begin() (the frame), and 34 finds end(); both give -1.
int CellGridGeometry::indexAt(const std::vector<int>& edges, int coordinate) {
  // The first edge beyond the coordinate closes the cell that holds it.
  const auto beyond = std::upper_bound(edges.begin(), edges.end(), coordinate);
  if (beyond == edges.begin() || beyond == edges.end()) return -1;
  return static_cast<int>(beyond - edges.begin()) - 1;
}

CellPos CellGridGeometry::cellAt(const QPoint& point) const {
  const int col = indexAt(xEdges_, point.x());
  const int row = indexAt(yEdges_, point.y());
  if (col < 0 || row < 0) return CellPos();
  return CellPos{row, col};
}

// back() always exists because each table holds count + 1 edges.
QSize CellGridGeometry::contentSize() const { return QSize(xEdges_.back() - frame_, yEdges_.back() - frame_); }

QSize CellGridGeometry::totalSize() const { return contentSize() + QSize(2 * frame_, 2 * frame_); }

}  // namespace tessarin
