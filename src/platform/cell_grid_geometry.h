#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

namespace tessarin {

// One cell of a grid by row and column; (-1, -1) stands for "no cell".
struct CellPos {
  int row = -1;
  int col = -1;
  bool isValid() const { return row >= 0 && col >= 0; }
  friend bool operator==(const CellPos&, const CellPos&) = default;
};

// A rectangle of cells, rows top to bottom and columns left to right, both inclusive.
// {row, col} is a single cell.
struct CellRange {
  int top = 0;
  int left = 0;
  int bottom = -1;
  int right = -1;
  CellRange() = default;
  CellRange(int row, int col) : top(row), left(col), bottom(row), right(col) {}
  CellRange(int topRow, int leftColumn, int bottomRow, int rightColumn)
      : top(topRow), left(leftColumn), bottom(bottomRow), right(rightColumn) {}
};

// The column widths and row heights of a cell grid and the pixel positions that follow from
// them. Sizes may be fractional: every cell edge sits at the running sum rounded to a whole pixel
// (halves to the even neighbour), so the cells together are exactly as wide as the rounded sum
// of all widths. Cells start inside a frame of frameWidth() pixels.
class CellGridGeometry {
 public:
  // Sets the counts; new columns and rows get the given size, existing ones keep theirs.
  void setColumnCount(int count, double width);
  void setRowCount(int count, double height);
  int columnCount() const { return static_cast<int>(widths_.size()); }
  int rowCount() const { return static_cast<int>(heights_.size()); }

  // Sizes in pixels; out-of-range indexes and negative sizes are ignored.
  void setColumnWidth(int col, double width);
  void setRowHeight(int row, double height);
  double columnWidth(int col) const;
  double rowHeight(int row) const;

  void setFrameWidth(int width);
  int frameWidth() const { return frame_; }

  bool contains(const CellPos& cell) const;
  // The cells of the range that exist; empty (bottom < top) when none does.
  CellRange clip(const CellRange& range) const;

  // The cell's rectangle in widget pixels; an empty rectangle for a cell that does not exist.
  QRect cellRect(const CellPos& cell) const;
  // The rectangle covering every existing cell of the range; empty when none exists.
  QRect rangeRect(const CellRange& range) const;
  // The cell whose rectangle holds the point (left and top edges belong to a cell, right and
  // bottom edges to the next); (-1, -1) on the frame and outside the cells.
  CellPos cellAt(const QPoint& point) const;

  // Width and height of all cells together, without the frame.
  QSize contentSize() const;
  // The whole grid: the cells and the frame on every side.
  QSize totalSize() const;

 private:
  void rebuild();
  static void rebuildEdges(const std::vector<double>& sizes, int frame, std::vector<int>& edges);
  static int indexAt(const std::vector<int>& edges, int coordinate);

  std::vector<double> widths_;
  std::vector<double> heights_;
  std::vector<int> xEdges_{0};  // xEdges_[c] is the left edge of column c, xEdges_[count] the right end
  std::vector<int> yEdges_{0};
  int frame_ = 0;
};

}  // namespace tessarin
