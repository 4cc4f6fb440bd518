/*
 * Shows a CellGrid to screen readers as a list of items that is rebuilt from the grid on every
 * query. cellGridItems gathers cells sharing one hidden data value into one item, or, when no cell
 * carries data, makes one item per cell with text plus the current cell of an editable grid. Each
 * item has a string key, and child interfaces are obtained from items_ by that key, so a key stays
 * with its item while its index may shift. CellGridItemAccessible looks up its item again by key
 * on every call. announce lets the grid send events for the item that covers a given cell.
 */
#include "platform/cell_grid_accessible.h"

#include <algorithm>

#include "platform/cell_grid.h"

namespace tessarin {

namespace {
// Gives keys such as "c3,4" for row 3, column 4.
QString cellKey(int row, int col) { return QStringLiteral("c%1,%2").arg(row).arg(col); }

// The cells' texts, row by row, each trimmed, the blank ones left out, joined by blanks.
QString joinedTexts(const CellGrid& grid, const CellRange& cells) {
  QStringList texts;
  for (int r = cells.top; r <= cells.bottom; ++r)
    for (int c = cells.left; c <= cells.right; ++c)
      if (const QString t = grid.text(r, c).trimmed(); !t.isEmpty()) texts << t;
  return texts.join(QLatin1Char(' '));
}

QString itemName(const CellGrid& grid, const CellGridItem& item) {
  // An ungrouped item covers one cell and is named by that cell's text as it stands.
  if (!item.grouped()) return grid.text(item.cells.top, item.cells.left);
  if (grid.accessibleItemName) return grid.accessibleItemName(grid, item.cells, item.data);
  return joinedTexts(grid, item.cells);
}

QRect rangeRect(const CellGrid& grid, const CellRange& cells) {
  // The union of the corner cells' rectangles bounds the whole range.
  return grid.cellRect(cells.top, cells.left).united(grid.cellRect(cells.bottom, cells.right));
}
}  // namespace

std::vector<CellGridItem> cellGridItems(const CellGrid& grid) {
  std::vector<CellGridItem> items;
  std::vector<CellGridItem> cells;
  const CellPos current = grid.currentCell();
  for (int r = 0; r < grid.rowCount(); ++r) {
    for (int c = 0; c < grid.columnCount(); ++c) {
      const QVariant data = grid.data(r, c);
      if (!data.isNull()) {
        // Groups are matched by QVariant equality and grow to the bounding box of their cells: a
        // value on (1,0), (1,1) and (2,0) makes one item spanning (1,0) to (2,1). Items keep the
        // order in which their values first appear, row by row.
        const auto group =
            std::find_if(items.begin(), items.end(), [&](const CellGridItem& i) { return i.data == data; });
        if (group == items.end()) {
          items.push_back({QStringLiteral("d") + data.toString(), CellRange(r, c), data});
        } else {
          group->cells.top = std::min(group->cells.top, r);
          group->cells.left = std::min(group->cells.left, c);
          group->cells.bottom = std::max(group->cells.bottom, r);
          group->cells.right = std::max(group->cells.right, c);
        }
      } else if (!grid.text(r, c).trimmed().isEmpty() || (grid.isEditable() && current == CellPos{r, c})) {
        cells.push_back({cellKey(r, c), CellRange(r, c), QVariant()});
      }
    }
  }
  // If any cell carries data, the per-cell items are dropped entirely.
  return items.empty() ? cells : items;
}

CellGridAccessible::CellGridAccessible(CellGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}

CellGrid* CellGridAccessible::grid() const { return static_cast<CellGrid*>(widget()); }

void CellGridAccessible::announce(CellGrid& grid, const CellPos& cell, QAccessible::Event event) {
  if (!QAccessible::isActive()) return;
  // The cast succeeds only when the factory built this class for the grid.
  auto* self = dynamic_cast<CellGridAccessible*>(QAccessible::queryAccessibleInterface(&grid));
  const int index = self ? self->itemIndexAt(cell) : -1;
  if (index < 0) return;
  QAccessibleEvent e(self->child(index), event);
  QAccessible::updateAccessibility(&e);
}

QAccessible::Role CellGridAccessible::role() const {
  const auto items = cellGridItems(*grid());
  // The grid reads as a list when its items are data groups, and as a table otherwise.
  return !items.empty() && items.front().grouped() ? QAccessible::List : QAccessible::Table;
}

int CellGridAccessible::childCount() const { return static_cast<int>(cellGridItems(*grid()).size()); }

QAccessibleInterface* CellGridAccessible::child(int index) const {
  const auto items = cellGridItems(*grid());
  if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
  const QString key = items[static_cast<std::size_t>(index)].key;
  // The same key yields the same interface from items_, which indexOfChild relies on when it
  // compares pointers.
  return items_.get(key, [&] { return new CellGridItemAccessible(grid(), key); });
}

int CellGridAccessible::indexOfChild(const QAccessibleInterface* child) const {
  for (int i = 0; i < childCount(); ++i)
    if (CellGridAccessible::child(i) == child) return i;
  return -1;
}

int CellGridAccessible::itemIndexAt(const CellPos& cell) const {
  const auto items = cellGridItems(*grid());
  for (std::size_t i = 0; i < items.size(); ++i) {
    const CellRange& r = items[i].cells;
    // The first item in order whose range covers the cell wins.
    if (cell.row >= r.top && cell.row <= r.bottom && cell.col >= r.left && cell.col <= r.right)
      return static_cast<int>(i);
  }
  return -1;
}

QAccessibleInterface* CellGridAccessible::childAt(int x, int y) const {
  // Screen readers pass global coordinates, which are mapped into the widget before the cell
  // lookup.
  const int index = itemIndexAt(grid()->cellAt(grid()->mapFromGlobal(QPoint(x, y))));
  return index >= 0 ? child(index) : nullptr;
}

QAccessibleInterface* CellGridAccessible::focusChild() const {
  // Without the keyboard focus, no item reports itself as focused.
  if (!grid()->hasFocus()) return nullptr;
  const int index = itemIndexAt(grid()->currentCell());
  return index >= 0 ? child(index) : nullptr;
}

std::optional<CellGridItem> CellGridItemAccessible::item() const {
  // Returns nothing when grid_ is null or the key is no longer among the current items.
  if (!grid_) return std::nullopt;
  for (const CellGridItem& i : cellGridItems(*grid_))
    if (i.key == key_) return i;
  return std::nullopt;
}

CellGridItemAccessible::CellGridItemAccessible(CellGrid* grid, QString key)
    : AccessibleLeaf(grid), grid_(grid), key_(std::move(key)) {}

QString CellGridItemAccessible::text(QAccessible::Text t) const {
  const auto i = item();
  if (t != QAccessible::Name || !i) return {};
  return itemName(*grid_, *i);
}

QRect CellGridItemAccessible::rect() const {
  const auto i = item();
  if (!i) return {};
  const QRect local = rangeRect(*grid_, i->cells);
  return QRect(grid_->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::Role CellGridItemAccessible::role() const {
  const auto i = item();
  return i && i->grouped() ? QAccessible::ListItem : QAccessible::Cell;
}

QAccessible::State CellGridItemAccessible::state() const {
  QAccessible::State s;
  const auto i = item();
  // A vanished item, or a hidden grid, reports only invisibility.
  if (!i || !grid_->isVisible()) {
    s.invisible = true;
    return s;
  }
  // In an editable grid, only the single-cell item at the current cell is focusable and editable,
  // and it is focused only while the grid has focus. Group items and non-editable grids are
  // read-only.
  if (grid_->isEditable() && !i->grouped()) {
    const bool current = grid_->currentCell() == CellPos{i->cells.top, i->cells.left};
    s.focusable = current;
    s.focused = current && grid_->hasFocus();
    s.editable = current;
  } else {
    s.readOnly = true;
  }
  return s;
}

}  // namespace tessarin
