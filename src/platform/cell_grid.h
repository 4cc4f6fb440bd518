#pragma once

#include <QBasicTimer>
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "platform/cell_grid_geometry.h"

namespace tessarin {

// A mouse press or move over a cell grid.
struct CellMouseEvent {
  CellPos cell;                           // the cell under the pointer, (-1, -1) outside the cells
  QPoint pos;                             // widget pixels
  Qt::MouseButton button = Qt::NoButton;  // the button that was pressed (NoButton for a move)
  Qt::MouseButtons buttons;               // the buttons held
  Qt::KeyboardModifiers modifiers;
};

// What a form hears from a cell grid. Every handler is optional and runs synchronously, so the
// form can refuse or change what the grid is about to do. Handlers may call back into the grid
// (move the current cell, start or end an edit, set texts and colours).
struct CellGridHandlers {
  // Before the current cell moves from `from` to `to`; return false to refuse.
  std::function<bool(CellPos from, CellPos to)> beforeCurrentChange;
  // After the current cell moved.
  std::function<void(CellPos from, CellPos to)> currentChanged;
  // Before an edit of the cell starts; return false to refuse.
  std::function<bool(CellPos cell)> beforeEdit;
  // A character typed into the cell being edited ('\b' for Backspace, '\r' for Enter), before it
  // is applied. The handler may replace it, or set it to QChar() to discard it.
  std::function<void(CellPos cell, QChar& ch)> characterTyped;
  // A typed character has been applied to the cell being edited (the text may be unchanged, as
  // when a digit is typed over the same digit). Not called for texts set by the program.
  std::function<void(CellPos cell)> textEdited;
  // A key went down while the grid had the keyboard, before the grid acts on it; `cell` is the
  // current cell, isEditing() tells whether it is being edited. Return true to consume the key.
  std::function<bool(CellPos cell, int key, Qt::KeyboardModifiers modifiers)> keyPressed;
  std::function<void(const CellMouseEvent& event)> mousePressed;
  std::function<void(const CellMouseEvent& event)> mouseMoved;  // also with no button held
  std::function<void()> focusReceived;
};

// A grid of cells drawn entirely by itself: fixed column widths and row heights, per-cell text,
// colours, font, hidden data and picture, border lines on cell edges, one current cell, and
// in-place editing of one character in the current cell. No scroll bars, headers or selection.
//
// Keys, in this order: handlers.keyPressed (may consume); then the arrow keys move the current
// cell by one; a printable character or Backspace, in an editable grid, starts an edit of the
// current cell if none runs (beforeEdit), then goes through characterTyped and lands in the cell
// (Backspace empties it), followed by textEdited; Enter ends a running edit.
// A left click on a cell makes it current and, in an editable grid, starts editing it.
// Moving the current cell ends a running edit; so does losing the keyboard focus.
//
// Screen readers see the grid as a list of items (CellGridAccessible): the cells that carry one
// hidden data value together make one item (a question's block), named by accessibleItemName or
// else by the texts of its cells. In a grid where no cell carries data, every cell that shows a
// text, and the current cell of an editable grid, is an item of its own named by its text.
class CellGrid : public QWidget {
  Q_OBJECT
 public:
  // Which edges of a range of cells setBorder() draws. Each line lies inside the cell whose edge
  // it is: a 2-pixel bottom edge of one row and a 2-pixel top edge of the next make one 4-pixel
  // rule. Inner lines lie on the bottom (right) edge of every row (column) of the range but the last.
  enum Edge {
    TopEdge = 0x01,
    BottomEdge = 0x02,
    LeftEdge = 0x04,
    RightEdge = 0x08,
    InnerHorizontal = 0x10,
    InnerVertical = 0x20,
    Outline = TopEdge | BottomEdge | LeftEdge | RightEdge,
  };
  Q_DECLARE_FLAGS(Edges, Edge)

  explicit CellGrid(QWidget* parent = nullptr);

  CellGridHandlers handlers;

  // The name screen readers hear for the item of the cells (their bounding range) that carry
  // `data`; unset, the item is named by its cells' texts, row by row, joined by blanks.
  std::function<QString(const CellGrid& grid, const CellRange& cells, const QVariant& data)> accessibleItemName;

  // Shape. New columns are 64 pixels wide and left-aligned, new rows 20 pixels high; existing
  // cells keep their content when the counts change.
  void setRowCount(int rows);
  void setColumnCount(int cols);
  int rowCount() const { return geometry_.rowCount(); }
  int columnCount() const { return geometry_.columnCount(); }
  // Sizes in pixels, fractions allowed (see CellGridGeometry).
  void setColumnWidth(int col, double width);
  void setRowHeight(int row, double height);
  double columnWidth(int col) const { return geometry_.columnWidth(col); }
  double rowHeight(int row) const { return geometry_.rowHeight(row); }
  // Qt::AlignLeft, AlignHCenter or AlignRight; text is always centred vertically.
  void setColumnAlignment(int col, Qt::Alignment horizontal);
  Qt::Alignment columnAlignment(int col) const;
  // A line of the given width around all cells (0, the default, for none).
  void setFrame(int width, const QColor& colour = Qt::black);
  // Width and height of the cells without the frame; the rounded sums of widths and heights.
  QSize contentSize() const { return geometry_.contentSize(); }
  QSize sizeHint() const override { return geometry_.totalSize(); }

  // Grid-wide defaults; the default font is the widget's font (QWidget::setFont).
  void setDefaultBackground(const QColor& colour);  // cells without a background of their own
  void setOutsideColor(const QColor& colour);       // the area beyond the cells
  void setDefaultTextColor(const QColor& colour);

  // Cell content over a range of cells; cells outside the grid are ignored. An invalid colour
  // gives the cells the grid's default again.
  void setText(const CellRange& range, const QString& text);
  void setData(const CellRange& range, const QVariant& data);
  void setPicture(const CellRange& range, const QPixmap& picture);  // drawn centred; null for none
  void setBackground(const CellRange& range, const QColor& colour);
  void setTextColor(const CellRange& range, const QColor& colour);
  void setCellFont(const CellRange& range, const QFont& font);
  // Sets the chosen edges of the range to a line of the width and colour (width 0 removes them).
  void setBorder(const CellRange& range, Edges edges, int width, const QColor& colour);

  // What a cell shows; for a missing cell, empty values and the defaults.
  QString text(int row, int col) const;
  QVariant data(int row, int col) const;
  QPixmap picture(int row, int col) const;
  QColor background(int row, int col) const;
  QColor textColor(int row, int col) const;
  QFont cellFont(int row, int col) const;

  // Geometry in widget pixels.
  QRect cellRect(int row, int col) const { return geometry_.cellRect(CellPos{row, col}); }
  CellPos cellAt(const QPoint& point) const { return geometry_.cellAt(point); }

  // The current cell: (0, 0) once the grid has cells. setCurrentCell asks beforeCurrentChange,
  // ends a running edit, moves and calls currentChanged; it returns true when the cell is current
  // afterwards. Moving to the cell that is already current does nothing.
  CellPos currentCell() const { return current_; }
  bool setCurrentCell(int row, int col);
  // Draws a 1-pixel frame in the text colour inside the current cell (off by default).
  void setShowCurrentCell(bool show);

  // Editing: only an editable grid edits, and only its current cell. startEdit asks beforeEdit
  // unless an edit already runs and returns whether one runs afterwards. The cell being edited
  // shows a blinking caret after its text.
  void setEditable(bool editable);
  bool isEditable() const { return editable_; }
  bool startEdit();
  void endEdit();
  bool isEditing() const { return editing_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  struct Line {
    int width = 0;
    QColor colour;
  };
  struct Cell {
    QString text;
    QVariant data;
    QPixmap picture;
    QColor background;  // invalid: the grid's default
    QColor textColour;  // invalid: the grid's default
    std::optional<QFont> font;
    Line top, bottom, left, right;
  };

  Cell* stored(int row, int col);
  const Cell* stored(int row, int col) const;
  void forEachCell(const CellRange& range, const std::function<void(Cell&)>& change);
  void shapeChanged();
  void moveBy(int rows, int cols);
  void typeCharacter(QChar ch);
  void restartCaret();
  void updateCell(const CellPos& cell) { update(geometry_.cellRect(cell)); }
  void paintCell(QPainter& painter, const CellPos& pos, const QRect& rect) const;
  QRect textRect(const QRect& cellRect, Qt::Alignment alignment) const;
  CellMouseEvent mouseEvent(const QMouseEvent* event) const;

  CellGridGeometry geometry_;
  std::vector<Cell> cells_;  // row by row
  std::vector<Qt::Alignment> alignments_;
  QColor frameColour_{Qt::black};
  QColor defaultBackground_{Qt::white};
  QColor outside_{Qt::white};
  QColor defaultText_{Qt::black};
  CellPos current_;
  bool showCurrent_ = false;
  bool editable_ = false;
  bool editing_ = false;
  bool caretOn_ = false;
  QBasicTimer caretTimer_;
};

}  // namespace tessarin

Q_DECLARE_OPERATORS_FOR_FLAGS(tessarin::CellGrid::Edges)
