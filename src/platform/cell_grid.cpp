/*
 * Implements a grid widget that draws itself: cell contents live in a flat row-by-row vector, and
 * a CellGridGeometry holds the sizes and maps between pixels and cells. Every change of shape goes
 * through shapeChanged, which keeps the current cell inside the grid and refreshes the size hint.
 * Setters change stored cells and repaint only the rectangle they touch. Keys, clicks and the
 * caret timer drive the current cell and the one-character edit, and each step first offers the
 * form's handlers a chance to refuse or alter it. Around each handler call, a QPointer detects
 * whether the grid was deleted, and state is checked again because handlers may move, reshape or
 * stop editing. Painting fills the outside colour, then the frame, then only the cells that meet
 * the dirty area.
 */
#include "platform/cell_grid.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleHints>

#include <algorithm>

#include "platform/accessible_factory.h"
#include "platform/cell_grid_accessible.h"
#include "platform/fonts.h"
#include "platform/text_places.h"

namespace tessarin {

namespace {
constexpr double kNewColumnWidth = 64;
constexpr double kNewRowHeight = 20;
constexpr int kTextPadding = 2;  // between the text and the cell edge it is aligned to
constexpr int kCaretWidth = 2;
}  // namespace

CellGrid::CellGrid(QWidget* parent) : QWidget(parent) {
  // paintEvent fills the whole dirty area with the outside colour first, so Qt can skip erasing
  // the background.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  // Tracking is needed so that mouseMoved also fires when no button is held.
  setMouseTracking(true);
  installPlatformAccessibility();
}

// ---- shape ----

void CellGrid::setRowCount(int rows) {
  rows = std::max(rows, 0);
  const int cols = columnCount();
  // The column count is read before resizing because the storage is row by row. Resizing the
  // vector then appends or drops whole rows at the end and leaves the others in place: a 3x4 grid
  // grown to 5 rows goes from 12 to 20 cells, and 8 new cells start empty.
  geometry_.setRowCount(rows, kNewRowHeight);
  cells_.resize(static_cast<size_t>(rows) * static_cast<size_t>(cols));
  shapeChanged();
}

void CellGrid::setColumnCount(int cols) {
  cols = std::max(cols, 0);
  const int oldCols = columnCount();
  // A new column count changes the row stride, so cells are copied into a fresh vector at their
  // new index. For example, with 2 rows, going from 3 to 2 columns moves cell (1,1) from index 4
  // to index 3, and column 2 is dropped.
  std::vector<Cell> cells(static_cast<size_t>(rowCount()) * static_cast<size_t>(cols));
  for (int r = 0; r < rowCount(); ++r) {
    for (int c = 0; c < std::min(cols, oldCols); ++c) {
      cells[static_cast<size_t>(r) * static_cast<size_t>(cols) + static_cast<size_t>(c)] =
          std::move(cells_[static_cast<size_t>(r) * static_cast<size_t>(oldCols) + static_cast<size_t>(c)]);
    }
  }
  cells_ = std::move(cells);
  geometry_.setColumnCount(cols, kNewColumnWidth);
  // New columns start left-aligned, and a shrink drops the alignments of the removed columns.
  alignments_.resize(static_cast<size_t>(cols), Qt::AlignLeft);
  shapeChanged();
}

void CellGrid::shapeChanged() {
  // An empty grid has no current cell and cannot be edited. Otherwise clamping pulls the current
  // cell back inside: (5,2) becomes (2,2) after the grid shrinks to 3 rows, and a position left
  // over from an empty grid comes back as (0,0).
  if (rowCount() == 0 || columnCount() == 0) {
    current_ = CellPos();
    editing_ = false;
    caretTimer_.stop();
  } else {
    current_.row = std::clamp(current_.row, 0, rowCount() - 1);
    current_.col = std::clamp(current_.col, 0, columnCount() - 1);
  }
  // sizeHint comes from the geometry's total size, so the layout must ask for it again.
  updateGeometry();
  update();
}

void CellGrid::setColumnWidth(int col, double width) {
  // A new width shifts every later column, which is why the whole widget is refreshed instead of a
  // single column.
  geometry_.setColumnWidth(col, width);
  shapeChanged();
}

void CellGrid::setRowHeight(int row, double height) {
  geometry_.setRowHeight(row, height);
  shapeChanged();
}

void CellGrid::setColumnAlignment(int col, Qt::Alignment horizontal) {
  if (col < 0 || col >= columnCount()) return;
  // Only the horizontal bits are kept, because text is always centred vertically. Only this
  // column's cells are repainted.
  alignments_[static_cast<size_t>(col)] = horizontal & Qt::AlignHorizontal_Mask;
  update(geometry_.rangeRect(CellRange(0, col, rowCount() - 1, col)));
}

Qt::Alignment CellGrid::columnAlignment(int col) const {
  return col >= 0 && col < columnCount() ? alignments_[static_cast<size_t>(col)] : Qt::AlignLeft;
}

void CellGrid::setFrame(int width, const QColor& colour) {
  // A new frame width moves every cell, so the shape is refreshed.
  geometry_.setFrameWidth(width);
  frameColour_ = colour;
  shapeChanged();
}

void CellGrid::setDefaultBackground(const QColor& colour) {
  defaultBackground_ = colour;
  update();
}

void CellGrid::setOutsideColor(const QColor& colour) {
  outside_ = colour;
  update();
}

void CellGrid::setDefaultTextColor(const QColor& colour) {
  defaultText_ = colour;
  update();
}

// ---- cell content ----

CellGrid::Cell* CellGrid::stored(int row, int col) {
  // Returns null for positions outside the grid. The index is row times columns plus column: in a
  // 4-column grid, (2,1) is cell 9.
  if (!geometry_.contains(CellPos{row, col})) return nullptr;
  return &cells_[static_cast<size_t>(row) * static_cast<size_t>(columnCount()) + static_cast<size_t>(col)];
}

// The const overload reuses the non-const lookup, which only computes an address and changes
// nothing.
const CellGrid::Cell* CellGrid::stored(int row, int col) const { return const_cast<CellGrid*>(this)->stored(row, col); }

void CellGrid::forEachCell(const CellRange& range, const std::function<void(Cell&)>& change) {
  // Clipping keeps every visited position inside the grid, so stored() never returns null in the
  // loop. Only the clipped range is repainted.
  const CellRange r = geometry_.clip(range);
  for (int row = r.top; row <= r.bottom; ++row) {
    for (int col = r.left; col <= r.right; ++col) change(*stored(row, col));
  }
  update(geometry_.rangeRect(r));
}

void CellGrid::setText(const CellRange& range, const QString& text) {
  forEachCell(range, [&](Cell& c) { c.text = text; });
}

void CellGrid::setData(const CellRange& range, const QVariant& data) {
  // Hidden data is never drawn, so nothing needs repainting.
  const CellRange r = geometry_.clip(range);
  for (int row = r.top; row <= r.bottom; ++row) {
    for (int col = r.left; col <= r.right; ++col) stored(row, col)->data = data;
  }
}

void CellGrid::setPicture(const CellRange& range, const QPixmap& picture) {
  forEachCell(range, [&](Cell& c) { c.picture = picture; });
}

void CellGrid::setBackground(const CellRange& range, const QColor& colour) {
  forEachCell(range, [&](Cell& c) { c.background = colour; });
}

void CellGrid::setTextColor(const CellRange& range, const QColor& colour) {
  forEachCell(range, [&](Cell& c) { c.textColour = colour; });
}

void CellGrid::setCellFont(const CellRange& range, const QFont& font) {
  forEachCell(range, [&](Cell& c) { c.font = font; });
}

void CellGrid::setBorder(const CellRange& range, Edges edges, int width, const QColor& colour) {
  const CellRange r = geometry_.clip(range);
  // A negative width becomes 0, and a 0-width line removes the edge, since painting skips it.
  const Line line{std::max(width, 0), colour};
  for (int row = r.top; row <= r.bottom; ++row) {
    for (int col = r.left; col <= r.right; ++col) {
      Cell& c = *stored(row, col);
      // Outer edges go only to the cells on the range's boundary. Inner edges go to the bottom or
      // right side of every row or column except the last. With rows 2..4 and
      // Outline|InnerHorizontal, row 2 gets a top line, rows 2 and 3 get a bottom line from the
      // inner flag, and row 4 gets one from BottomEdge.
      if ((edges & TopEdge) && row == r.top) c.top = line;
      if ((edges & BottomEdge) && row == r.bottom) c.bottom = line;
      if ((edges & LeftEdge) && col == r.left) c.left = line;
      if ((edges & RightEdge) && col == r.right) c.right = line;
      if ((edges & InnerHorizontal) && row < r.bottom) c.bottom = line;
      if ((edges & InnerVertical) && col < r.right) c.right = line;
    }
  }
  update(geometry_.rangeRect(r));
}

QString CellGrid::text(int row, int col) const {
  const Cell* c = stored(row, col);
  return c ? c->text : QString();
}

QVariant CellGrid::data(int row, int col) const {
  const Cell* c = stored(row, col);
  return c ? c->data : QVariant();
}

QPixmap CellGrid::picture(int row, int col) const {
  const Cell* c = stored(row, col);
  return c ? c->picture : QPixmap();
}

QColor CellGrid::background(int row, int col) const {
  const Cell* c = stored(row, col);
  // An invalid per-cell colour falls back to the grid default, which is how setting an invalid
  // colour restores the default.
  return c && c->background.isValid() ? c->background : defaultBackground_;
}

QColor CellGrid::textColor(int row, int col) const {
  const Cell* c = stored(row, col);
  return c && c->textColour.isValid() ? c->textColour : defaultText_;
}

QFont CellGrid::cellFont(int row, int col) const {
  const Cell* c = stored(row, col);
  // An unset cell font follows the widget's current font, so a later QWidget::setFont changes
  // these cells too.
  return c && c->font ? *c->font : font();
}

// ---- current cell and editing ----

bool CellGrid::setCurrentCell(int row, int col) {
  const CellPos to{row, col};
  // A target outside the grid is refused before any handler is asked.
  if (!geometry_.contains(to)) return false;
  // Staying on the same cell reports success without calling either handler.
  if (to == current_) return true;
  const CellPos from = current_;
  if (handlers.beforeCurrentChange) {
    // The handler may delete the grid; once it does, nothing of this object may be touched.
    QPointer<CellGrid> alive(this);
    const bool allowed = handlers.beforeCurrentChange(from, to);
    if (!alive) return false;
    // The handler may have moved the cell itself or reshaped the grid.
    if (!allowed || current_ != from || !geometry_.contains(to)) return current_ == to;
  }
  // The edit is ended before moving, so it belongs to the old cell and its repaint reaches that
  // cell.
  endEdit();
  current_ = to;
  updateCell(from);
  updateCell(to);
  // Screen readers are told of the move only while the grid has the keyboard focus.
  if (hasFocus()) CellGridAccessible::announce(*this, to, QAccessible::Focus);
  // This handler runs last, so it sees the grid already in its new state.
  if (handlers.currentChanged) handlers.currentChanged(from, to);
  return true;
}

void CellGrid::setShowCurrentCell(bool show) {
  showCurrent_ = show;
  updateCell(current_);
}

void CellGrid::setEditable(bool editable) {
  editable_ = editable;
  // Turning editing off also stops a running edit.
  if (!editable) endEdit();
}

bool CellGrid::startEdit() {
  if (!editable_ || !current_.isValid()) return false;
  if (editing_) return true;
  if (handlers.beforeEdit) {
    QPointer<CellGrid> alive(this);
    const bool allowed = handlers.beforeEdit(current_);
    if (!alive || !allowed) return false;
    // The handler may have started the edit itself, turned editing off or emptied the grid, so
    // these are checked again.
    if (editing_) return true;
    if (!editable_ || !current_.isValid()) return false;
  }
  editing_ = true;
  restartCaret();
  return true;
}

void CellGrid::endEdit() {
  if (!editing_) return;
  editing_ = false;
  caretTimer_.stop();
  updateCell(current_);
}

void CellGrid::restartCaret() {
  caretOn_ = true;
  // The flash time is a full on-off cycle, so the caret toggles every half of it: 1000 ms gives a
  // toggle every 500 ms. A value of 0 or less stops the timer, and the caret stays shown.
  const int flash = QGuiApplication::styleHints()->cursorFlashTime();
  if (flash > 0) {
    caretTimer_.start(flash / 2, this);
  } else {
    caretTimer_.stop();
  }
  updateCell(current_);
}

void CellGrid::timerEvent(QTimerEvent* event) {
  // Timers other than the caret's go to the base class.
  if (event->timerId() != caretTimer_.timerId()) {
    QWidget::timerEvent(event);
    return;
  }
  caretOn_ = !caretOn_;
  updateCell(current_);
}

// ---- input ----

void CellGrid::moveBy(int rows, int cols) {
  const CellPos to{current_.row + rows, current_.col + cols};
  // Moves that would leave the grid are ignored, so an arrow key at the border does nothing.
  // beforeCurrentChange can still refuse an inner move.
  if (geometry_.contains(to)) setCurrentCell(to.row, to.col);
}

void CellGrid::keyPressEvent(QKeyEvent* event) {
  // With no current cell, which means an empty grid, keys go straight to the base class.
  if (!current_.isValid()) {
    QWidget::keyPressEvent(event);
    return;
  }
  if (handlers.keyPressed) {
    QPointer<CellGrid> alive(this);
    const bool consumed = handlers.keyPressed(current_, event->key(), event->modifiers());
    if (!alive || consumed) return;
  }
  switch (event->key()) {
    case Qt::Key_Left:
      moveBy(0, -1);
      return;
    case Qt::Key_Right:
      moveBy(0, 1);
      return;
    case Qt::Key_Up:
      moveBy(-1, 0);
      return;
    case Qt::Key_Down:
      moveBy(1, 0);
      return;
    case Qt::Key_Backspace:
      // Backspace and Enter become control characters, so they pass through characterTyped like
      // typed text.
      typeCharacter(QChar('\b'));
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      typeCharacter(QChar('\r'));
      return;
    default:
      break;
  }
  const QString text = event->text();
  // Only a single printable character is typed into the cell; every other key is left to the base
  // class.
  if (text.size() == 1 && text[0].isPrint()) {
    typeCharacter(text[0]);
  } else {
    QWidget::keyPressEvent(event);
  }
}

void CellGrid::typeCharacter(QChar ch) {
  if (!editable_) return;
  // Enter never starts an edit. Any other character starts one when needed and is dropped if the
  // start is refused.
  if (!editing_ && (ch == QChar('\r') || !startEdit())) return;
  const CellPos at = current_;
  if (handlers.characterTyped) {
    QPointer<CellGrid> alive(this);
    handlers.characterTyped(at, ch);
    // The character is dropped if the grid is gone, the edit ended or the current cell moved
    // during the handler.
    if (!alive || !editing_ || current_ != at) return;
  }
  // A handler discards the character by setting it to QChar().
  if (ch.isNull()) return;
  // Enter, or a character a handler turned into a newline, ends the edit and leaves the text as it
  // was.
  if (ch == QChar('\r') || ch == QChar('\n')) {
    endEdit();
    return;
  }
  // A cell holds one character: typing "3" into a cell showing "7" gives "3", and Backspace
  // empties it.
  stored(at.row, at.col)->text = ch == QChar('\b') ? QString() : QString(ch);
  restartCaret();
  // The accessible item's name comes from the text, so screen readers are told it changed.
  CellGridAccessible::announce(*this, at, QAccessible::NameChanged);
  if (handlers.textEdited) handlers.textEdited(at);
}

CellMouseEvent CellGrid::mouseEvent(const QMouseEvent* event) const {
  const QPoint pos = event->position().toPoint();
  return CellMouseEvent{cellAt(pos), pos, event->button(), event->buttons(), event->modifiers()};
}

void CellGrid::mousePressEvent(QMouseEvent* event) {
  const CellMouseEvent m = mouseEvent(event);
  if (handlers.mousePressed) {
    QPointer<CellGrid> alive(this);
    handlers.mousePressed(m);
    if (!alive) return;
  }
  // Editing starts only after the move succeeded, because the && stops at a refused
  // setCurrentCell, and only in an editable grid.
  if (m.button == Qt::LeftButton && m.cell.isValid() && setCurrentCell(m.cell.row, m.cell.col) && editable_) {
    startEdit();
  }
}

void CellGrid::mouseMoveEvent(QMouseEvent* event) {
  if (handlers.mouseMoved) handlers.mouseMoved(mouseEvent(event));
}

// The base class repaints the whole widget on focus changes; the grid shows no focus itself.
void CellGrid::focusInEvent(QFocusEvent*) {
  if (handlers.focusReceived) handlers.focusReceived();
}

// The base class is not called, which avoids its full repaint; endEdit repaints only the current
// cell.
void CellGrid::focusOutEvent(QFocusEvent*) { endEdit(); }

// ---- painting ----

QRect CellGrid::textRect(const QRect& cellRect, Qt::Alignment alignment) const {
  // The padding applies only on the side the text is aligned to: a 64-pixel left-aligned cell gets
  // a 62-pixel text rectangle starting 2 pixels in. Centred text uses the whole cell.
  if (alignment & Qt::AlignLeft) return cellRect.adjusted(kTextPadding, 0, 0, 0);
  if (alignment & Qt::AlignRight) return cellRect.adjusted(0, 0, -kTextPadding, 0);
  return cellRect;
}

void CellGrid::paintCell(QPainter& p, const CellPos& pos, const QRect& r) const {
  const Cell& c = *stored(pos.row, pos.col);
  // Layers are drawn in order (background, picture, text, borders, current-cell box, caret), each
  // over the last. The clip keeps large pictures and long text inside the cell.
  p.setClipRect(r);
  p.fillRect(r, background(pos.row, pos.col));
  if (!c.picture.isNull()) {
    // The logical size centres high-DPI pictures correctly: a 16x16 picture in a 64x20 cell lands
    // 24 pixels from the left and 2 from the top.
    const QSize size = c.picture.deviceIndependentSize().toSize();
    p.drawPixmap(r.left() + (r.width() - size.width()) / 2, r.top() + (r.height() - size.height()) / 2, c.picture);
  }
  const Qt::Alignment align = columnAlignment(pos.col);
  if (!c.text.isEmpty()) {
    p.setFont(fittedFont(cellFont(pos.row, pos.col), c.text, textRect(r, align).width()));
    p.setPen(textColor(pos.row, pos.col));
    p.drawText(textRect(r, align), static_cast<int>(align | Qt::AlignVCenter), c.text);
    TextPlaces::note(*this, textRect(r, align), static_cast<int>(align | Qt::AlignVCenter), p.font(), c.text);
  }
  if (c.top.width > 0) p.fillRect(QRect(r.left(), r.top(), r.width(), c.top.width), c.top.colour);
  if (c.bottom.width > 0) {
    // Borders lie inside the cell. For a cell whose top is 20 and height 20, bottom() is 39, so a
    // 2-pixel bottom line covers rows 38 and 39.
    p.fillRect(QRect(r.left(), r.bottom() + 1 - c.bottom.width, r.width(), c.bottom.width), c.bottom.colour);
  }
  if (c.left.width > 0) p.fillRect(QRect(r.left(), r.top(), c.left.width, r.height()), c.left.colour);
  if (c.right.width > 0) {
    p.fillRect(QRect(r.right() + 1 - c.right.width, r.top(), c.right.width, r.height()), c.right.colour);
  }
  if (pos == current_ && showCurrent_) {
    // A one-pixel box on the cell's outermost pixels, filled so it stays whole at every device
    // pixel ratio.
    const QColor box = textColor(pos.row, pos.col);
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), box);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), box);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), box);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), box);
  }
  if (pos == current_ && editing_ && caretOn_) {
    // The caret stands right after the text, where the next character would go.
    const QFontMetrics metrics(cellFont(pos.row, pos.col));
    const int textWidth = c.text.isEmpty() ? 0 : metrics.horizontalAdvance(c.text);
    const QRect tr = textRect(r, align);
    // For centred text, x is where the text starts: with a 60-pixel text rectangle and 20-pixel
    // text, x is left+20 and the caret lands at left+40. For right alignment, the caret's right
    // edge meets the text rectangle's right edge.
    int x = tr.left() + (tr.width() - textWidth) / 2;
    if (align & Qt::AlignLeft) x = tr.left();
    if (align & Qt::AlignRight) x = tr.right() + 1 - textWidth - kCaretWidth;
    // The caret is as tall as the font, but no taller than the cell, and centred vertically.
    const int height = std::min(metrics.height(), r.height());
    p.fillRect(QRect(x + textWidth, r.top() + (r.height() - height) / 2, kCaretWidth, height),
               textColor(pos.row, pos.col));
  }
  // Clipping is turned off so the next cell sets its own clip.
  p.setClipping(false);
}

void CellGrid::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  const QRect dirty = event->rect();
  // Only a repaint of the whole widget clears what TextPlaces holds for it, because every cell's
  // text is then noted again by paintCell.
  if (dirty.contains(rect())) TextPlaces::forget(*this);
  // The outside colour fills the dirty area first; cells and frame then paint over their own
  // parts.
  p.fillRect(dirty, outside_);
  const int frame = geometry_.frameWidth();
  if (frame > 0) {
    // The frame lies along the inner edges of the total size, on top of the outside fill.
    const QRect all(QPoint(0, 0), geometry_.totalSize());
    p.fillRect(QRect(all.left(), all.top(), all.width(), frame), frameColour_);
    p.fillRect(QRect(all.left(), all.bottom() + 1 - frame, all.width(), frame), frameColour_);
    p.fillRect(QRect(all.left(), all.top(), frame, all.height()), frameColour_);
    p.fillRect(QRect(all.right() + 1 - frame, all.top(), frame, all.height()), frameColour_);
  }
  // Only the cells that meet the dirty area are drawn.
  const CellPos first = geometry_.cellAt(QPoint(std::max(dirty.left(), frame), std::max(dirty.top(), frame)));
  const int firstRow = first.isValid() ? first.row : 0;
  const int firstCol = first.isValid() ? first.col : 0;
  for (int row = firstRow; row < rowCount(); ++row) {
    const QRect rowRect = geometry_.rangeRect(CellRange(row, 0, row, columnCount() - 1));
    // Rows and columns increase in pixel position, so the loops stop once they pass the dirty
    // area.
    if (rowRect.top() > dirty.bottom()) break;
    for (int col = firstCol; col < columnCount(); ++col) {
      const QRect r = geometry_.cellRect(CellPos{row, col});
      if (r.left() > dirty.right()) break;
      if (r.intersects(dirty)) paintCell(p, CellPos{row, col}, r);
    }
  }
}

}  // namespace tessarin
