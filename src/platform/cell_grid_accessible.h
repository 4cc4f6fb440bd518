#pragma once

#include <QAccessibleWidget>
#include <QPointer>
#include <QVariant>
#include <optional>
#include <vector>

#include "platform/accessible_child_cache.h"
#include "platform/accessible_leaf.h"
#include "platform/cell_grid_geometry.h"

namespace tessarin {

class CellGrid;

// One item of a cell grid as screen readers see it: a group of cells that carry one hidden data
// value, or a single cell.
struct CellGridItem {
  QString key;      // stays the same while the item exists
  CellRange cells;  // the group's bounding range, or the one cell
  QVariant data;    // the group's data; null for a single cell
  bool grouped() const { return !data.isNull(); }
};

// The items of a grid in reading order (by their first cell, row by row). A grid where some
// cells carry hidden data has one item per data value (the cells without data, such as labels,
// are left out); any other grid has one item per cell with a text that is not blank, and one for
// the current cell of an editable grid.
std::vector<CellGridItem> cellGridItems(const CellGrid& grid);

// What a screen reader sees of a CellGrid: a list of its items (a table of cells when no cell
// carries data), the current cell's item as the focused child.
class CellGridAccessible : public QAccessibleWidget {
 public:
  explicit CellGridAccessible(CellGrid* grid);

  // Tells screen readers about an event on the item holding the cell; costs nothing while none
  // listens.
  static void announce(CellGrid& grid, const CellPos& cell, QAccessible::Event event);

  QAccessible::Role role() const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

 private:
  CellGrid* grid() const;
  // The index of the item that holds the cell, -1 when none does.
  int itemIndexAt(const CellPos& cell) const;

  mutable AccessibleChildCache items_;
};

// One item of a cell grid: its name, place and whether it is the current cell.
class CellGridItemAccessible : public AccessibleLeaf {
 public:
  CellGridItemAccessible(CellGrid* grid, QString key);

  bool isValid() const override { return grid_ && item(); }
  QString text(QAccessible::Text t) const override;
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;

 private:
  std::optional<CellGridItem> item() const;

  QPointer<CellGrid> grid_;
  QString key_;
};

}  // namespace tessarin
