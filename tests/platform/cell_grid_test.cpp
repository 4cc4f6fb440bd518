// The cell grid: geometry, painting, the current cell, one-character editing and the order in
// which a form hears about keys, characters, edits and mouse actions.
#include <QApplication>
#include <QPaintEvent>
#include <QtTest>

#include <memory>

#include "platform/cell_grid.h"

using namespace tessarin;

namespace tessarin {
// QCOMPARE prints a CellPos that differs as "(row,col)" through this overload. It sits in the
// namespace of CellPos so the test library finds it by argument-dependent lookup, and it returns
// the heap string that QTest::toString makes, which the test library frees after printing.
char* toString(const CellPos& c) { return QTest::toString(QString("(%1,%2)").arg(c.row).arg(c.col)); }
}  // namespace tessarin

namespace {

// Formats a cell as "row,col" without parentheses, the form every Recorder entry and expected list
// uses; {0,1} becomes "0,1".
QString pos(CellPos c) { return QString("%1,%2").arg(c.row).arg(c.col); }

// Renders the whole widget on each call, so a pixel read right after a setter shows that setter's
// effect. Colours are compared exactly.
QColor pixel(QWidget& w, int x, int y) { return w.grab().toImage().pixelColor(x, y); }

// A shown grid of equal cells.
std::unique_ptr<CellGrid> makeGrid(int rows, int cols, int size) {
  // Every row and column gets the same size and every column is centred. The widget is resized to
  // its sizeHint, so it covers the cells plus any frame and leaves no outside area.
  auto grid = std::make_unique<CellGrid>();
  grid->setRowCount(rows);
  grid->setColumnCount(cols);
  for (int c = 0; c < cols; ++c) {
    grid->setColumnWidth(c, size);
    grid->setColumnAlignment(c, Qt::AlignHCenter);
  }
  for (int r = 0; r < rows; ++r) grid->setRowHeight(r, size);
  grid->resize(grid->sizeHint());
  grid->show();
  return grid;
}

// Records what the grid tells a form, in order.
struct Recorder {
  // Entries in the order the handlers fired, each in the fixed text form of its handler.
  QStringList log;
  void attach(CellGrid& grid) {
    // Returning false leaves the key unconsumed, so the grid goes on to its own handling of it.
    grid.handlers.keyPressed = [this](CellPos c, int key, Qt::KeyboardModifiers) {
      log << QString("key %1 %2").arg(pos(c)).arg(key);
      return false;
    };
    // Allows every edit; typedCharacter replaces this handler to refuse some.
    grid.handlers.beforeEdit = [this](CellPos c) {
      log << "before-edit " + pos(c);
      return true;
    };
    // The character arrives by reference so a handler can change or clear it. This one only logs
    // its code and leaves it unchanged.
    grid.handlers.characterTyped = [this](CellPos c, QChar& ch) {
      log << QString("char %1 %2").arg(pos(c)).arg(ch.unicode());
    };
    grid.handlers.textEdited = [this](CellPos c) { log << "edited " + pos(c); };
    // Allows every move; currentCellChange replaces this handler with one that allows only row 1.
    grid.handlers.beforeCurrentChange = [this](CellPos from, CellPos to) {
      log << "before-move " + pos(from) + " " + pos(to);
      return true;
    };
    // Logged only for a move that happened, as "moved from to".
    grid.handlers.currentChanged = [this](CellPos from, CellPos to) { log << "moved " + pos(from) + " " + pos(to); };
  }
};

// Answer-cell rules: digits and the control characters pass, a chosen digit may be replaced,
// everything else is dropped.
void answerCharacterRule(QChar& ch, QChar replaceFive) {
  // With replaceFive '9', a typed '5' becomes '9', which is why the "digit replaced" row expects
  // the cell to read "9". A null replaceFive leaves '5' alone.
  if (ch == QChar('5') && !replaceFive.isNull()) ch = replaceFive;
  // A null QChar drops the character. Backspace (8) and carriage return pass so that they still
  // act; 'a' or ' ' becomes null and the cell keeps its old text.
  if (!ch.isDigit() && ch != QChar('\b') && ch != QChar('\r')) ch = QChar();
}

// Columns 6, 10.5, 10.5, 10.5 wide, rows 6, 34, 6 high, a 1-pixel frame.
void shapeSample(CellGrid& grid) {
  // The fractional widths make cell edges fall on half pixels, which exercises the rounding of the
  // running sums.
  grid.setRowCount(3);
  grid.setColumnCount(4);
  const double widths[] = {6, 10.5, 10.5, 10.5};
  const double heights[] = {6, 34, 6};
  for (int c = 0; c < 4; ++c) grid.setColumnWidth(c, widths[c]);
  for (int r = 0; r < 3; ++r) grid.setRowHeight(r, heights[r]);
  // The frame adds one pixel on each side: contentSize 38 × 46 gives sizeHint 40 × 48.
  grid.setFrame(1);
}

}  // namespace

// Each private slot is one test. A slot named x_data supplies the rows that QFETCH reads in slot
// x.
class CellGridTest : public QObject {
  Q_OBJECT
 private slots:
  // Columns 6, 10.5, 10.5, 10.5 wide: edges at the rounded running sums 6, 16 (16.5 to even), 27, 38;
  // rows 6, 34, 6 high; a 1-pixel frame shifts everything by one.
  void geometry_data() {
    // Each row is a widget point and the cell that cellAt must report for it; -1, -1 means no
    // cell.
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::newRow("first cell, first pixel") << QPoint(1, 1) << 0 << 0;
    QTest::newRow("first cell, last pixel") << QPoint(6, 6) << 0 << 0;
    QTest::newRow("left edge of the next column") << QPoint(7, 6) << 0 << 1;
    QTest::newRow("top edge of the next row") << QPoint(6, 7) << 1 << 0;
    // Column 1 covers content x 6 to 15 (the edge at 16.5 rounds to 16). The frame shifts that to
    // 7 to 16, so x 16 is still column 1 and x 17 is column 2.
    QTest::newRow("half pixel rounded to even") << QPoint(16, 20) << 1 << 1;
    QTest::newRow("after the rounded edge") << QPoint(17, 20) << 1 << 2;
    QTest::newRow("last pixel of the last cell") << QPoint(38, 46) << 2 << 3;
    // Frame pixels, points past the content and negative points all map to the invalid position.
    QTest::newRow("top-left frame") << QPoint(0, 0) << -1 << -1;
    QTest::newRow("right frame") << QPoint(39, 10) << -1 << -1;
    QTest::newRow("bottom frame") << QPoint(10, 47) << -1 << -1;
    QTest::newRow("far outside") << QPoint(200, 20) << -1 << -1;
    QTest::newRow("negative") << QPoint(-3, 20) << -1 << -1;
  }
  void geometry() {
    QFETCH(QPoint, point);
    QFETCH(int, row);
    QFETCH(int, col);
    CellGrid grid;
    shapeSample(grid);
    // 38 is the last rounded column edge; 46 = 6 + 34 + 6.
    QCOMPARE(grid.contentSize(), QSize(38, 46));
    QCOMPARE(grid.sizeHint(), QSize(40, 48));
    // Widths follow the rounded edges: 6 to 16 is 10 pixels, 16 to 27 is 11. Each rectangle is
    // offset by the 1-pixel frame.
    QCOMPARE(grid.cellRect(0, 1), QRect(7, 1, 10, 6));
    QCOMPARE(grid.cellRect(1, 2), QRect(17, 7, 11, 34));
    QCOMPARE(grid.cellRect(2, 3), QRect(28, 41, 11, 6));
    // Row 3 does not exist, so cellRect returns an empty rectangle.
    QCOMPARE(grid.cellRect(3, 0), QRect());
    const CellPos found = grid.cellAt(point);
    QCOMPARE(found.row, row);
    QCOMPARE(found.col, col);
    // Cross-checks that cellAt and cellRect agree for every point that hits a cell.
    if (found.isValid()) QVERIFY(grid.cellRect(row, col).contains(point));
  }

  void reshapingKeepsContentAndClampsTheCurrentCell() {
    CellGrid grid;
    grid.setRowCount(3);
    grid.setColumnCount(3);
    grid.setText(CellRange(1, 1), "x");
    // The range runs from (0,0) to (2,2), so all nine cells hold 7.
    grid.setData(CellRange(0, 0, 2, 2), 7);
    QVERIFY(grid.setCurrentCell(2, 2));
    // Growing keeps existing content; the new column's cells have no data, as the next checks
    // show.
    grid.setColumnCount(5);
    QCOMPARE(grid.text(1, 1), QString("x"));
    QCOMPARE(grid.data(2, 2).toInt(), 7);
    QVERIFY(!grid.data(2, 3).isValid());
    // Shrinking to 2 × 2 removes the current cell (2,2), and it is clamped to (1,1), the last cell
    // left.
    grid.setColumnCount(2);
    grid.setRowCount(2);
    QCOMPARE(grid.text(1, 1), QString("x"));
    QCOMPARE(grid.currentCell(), (CellPos{1, 1}));
    // Reading a cell outside the grid yields an empty string.
    QCOMPARE(grid.text(5, 5), QString());  // missing cells read as empty
  }

  void backgroundsFrameAndOutsideArea() {
    // Cells cover 40 × 40 plus the frame; the resize to 60 × 50 leaves an outside area to the
    // right and below.
    auto grid = makeGrid(2, 2, 20);
    // With a 1-pixel frame the cells span 1 to 40, so x 0 and x 41 are frame and paint blue.
    grid->setFrame(1, Qt::blue);
    grid->resize(60, 50);
    grid->setOutsideColor(Qt::gray);
    grid->setDefaultBackground(Qt::white);
    // Cell (0,1) spans x 21 to 40, so the pixel at (25,5) lies inside it.
    grid->setBackground(CellRange(0, 1), QColor("#97BCEE"));
    QCOMPARE(pixel(*grid, 0, 0), QColor(Qt::blue));
    QCOMPARE(pixel(*grid, 41, 20), QColor(Qt::blue));
    QCOMPARE(pixel(*grid, 5, 5), QColor(Qt::white));
    QCOMPARE(pixel(*grid, 25, 5), QColor("#97BCEE"));
    // (55,45) lies beyond the frame, in the outside area.
    QCOMPARE(pixel(*grid, 55, 45), QColor(Qt::gray));
    // An invalid colour clears the cell's own background. Both painting and background() then fall
    // back to the default.
    grid->setBackground(CellRange(0, 1), QColor());  // back to the grid's own
    QCOMPARE(pixel(*grid, 25, 5), QColor(Qt::white));
    QCOMPARE(grid->background(0, 1), QColor(Qt::white));
  }

  // Cells 10 × 10, no frame; each case sets lines and names pixels that must and must not be red.
  void borders() {
    // One setBorder call: which cells, which edges, and a line width in pixels.
    struct Call {
      CellRange range;
      CellGrid::Edges edges;
      int width;
    };
    struct Case {
      const char* name;
      std::vector<Call> calls;
      std::vector<QPoint> red;
      std::vector<QPoint> notRed;
    };
    // A 2 × 2 block of 10-pixel cells covering pixels 0 to 19 in both directions.
    const CellRange square(0, 0, 1, 1);
    // A bottom or right edge takes the last pixels of the cells, and a top edge the first. The
    // last case traces this: a 2-pixel bottom on row 0 paints y 8 and 9, a 2-pixel top on row 1
    // paints y 10 and 11, so y 8 to 11 are red and y 7 and 12 are not.
    const std::vector<Case> cases = {
        {"bottom edge, 2 pixels",
         {{square, CellGrid::BottomEdge, 2}},
         {{0, 18}, {19, 19}},
         {{0, 17}, {20, 19}, {5, 9}, {5, 20}}},
        {"top edge of a row", {{CellRange(1, 0, 1, 2), CellGrid::TopEdge, 1}}, {{0, 10}, {29, 10}}, {{0, 11}, {0, 9}}},
        {"right edge, 2 pixels",
         {{square, CellGrid::RightEdge, 2}},
         {{18, 0}, {19, 19}},
         {{17, 0}, {20, 0}, {18, 20}, {9, 0}}},
        {"inner vertical lines",
         {{CellRange(0, 0, 0, 2), CellGrid::InnerVertical, 1}},
         {{9, 0}, {19, 9}},
         {{8, 0}, {10, 0}, {29, 0}, {9, 10}}},
        {"inner horizontal lines",
         {{CellRange(0, 0, 2, 0), CellGrid::InnerHorizontal, 1}},
         {{0, 9}, {9, 19}},
         {{0, 29}, {10, 9}, {0, 10}}},
        {"outline",
         {{square, CellGrid::Outline, 1}},
         {{0, 0}, {19, 0}, {0, 19}, {19, 19}, {19, 5}},
         {{9, 9}, {10, 10}, {20, 0}}},
        {"width 0 removes", {{square, CellGrid::Outline, 1}, {square, CellGrid::Outline, 0}}, {}, {{0, 0}, {19, 19}}},
        {"bottom and top make one heavy rule",
         {{CellRange(0, 0, 0, 2), CellGrid::BottomEdge, 2}, {CellRange(1, 0, 1, 2), CellGrid::TopEdge, 2}},
         {{0, 8}, {29, 11}},
         {{0, 7}, {0, 12}}},
    };
    // Each case gets a fresh grid so that lines from an earlier case cannot carry over.
    for (const Case& c : cases) {
      auto grid = makeGrid(3, 3, 10);
      for (const Call& call : c.calls) grid->setBorder(call.range, call.edges, call.width, Qt::red);
      const QImage img = grid->grab().toImage();
      for (QPoint p : c.red) {
        // The failure message names the case and the point.
        QVERIFY2(img.pixelColor(p) == QColor(Qt::red),
                 qPrintable(QString("%1: (%2,%3) not red").arg(c.name).arg(p.x()).arg(p.y())));
      }
      for (QPoint p : c.notRed) {
        // The points that must not be red are also required to be white, the grid's default
        // background.
        QVERIFY2(img.pixelColor(p) == QColor(Qt::white),
                 qPrintable(QString("%1: (%2,%3) red").arg(c.name).arg(p.x()).arg(p.y())));
      }
    }
  }

  void pictureIsCentred() {
    // Column 0 and row 0 shrink to 6, so cell (1,1) spans 6 to 39 in both directions.
    auto grid = makeGrid(2, 2, 34);
    grid->setColumnWidth(0, 6);
    grid->setRowHeight(0, 6);
    QPixmap tick(20, 20);
    tick.fill(Qt::green);
    grid->setText(CellRange(1, 1), " ");
    // The 20-pixel picture centred in the 34-pixel cell starts (34 - 20) / 2 = 7 pixels in, so it
    // covers 13 to 32.
    grid->setPicture(CellRange(1, 1), tick);
    // The cell spans 6..39; the picture starts 7 pixels in.
    QCOMPARE(pixel(*grid, 13, 13), QColor(Qt::green));
    QCOMPARE(pixel(*grid, 32, 32), QColor(Qt::green));
    QCOMPARE(pixel(*grid, 12, 20), QColor(Qt::white));
    QCOMPARE(pixel(*grid, 33, 33), QColor(Qt::white));
    // A null pixmap removes the picture and leaves the background showing.
    grid->setPicture(CellRange(1, 1), QPixmap());
    QCOMPARE(pixel(*grid, 20, 20), QColor(Qt::white));
  }

  void textUsesTheCellsColourAndFont() {
    auto grid = makeGrid(1, 2, 40);
    QFont big = grid->font();
    big.setPixelSize(30);
    big.setBold(true);
    // The range covers both cells of the row, so each cell holds "8".
    grid->setText(CellRange(0, 0, 0, 1), "8");
    grid->setTextColor(CellRange(0, 1), Qt::red);
    grid->setCellFont(CellRange(0, 1), big);
    QCOMPARE(grid->cellFont(0, 1).pixelSize(), 30);
    // A cell with no colour of its own reports black.
    QCOMPARE(grid->textColor(0, 0), QColor(Qt::black));
    const QImage img = grid->grab().toImage();
    int black = 0, red = 0;
    // Cell 0 covers x 0 to 39 and cell 1 covers x 40 to 79, so each counter sees only its own
    // cell's digit.
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) {
        black += img.pixelColor(x, y) == QColor(Qt::black);
        red += img.pixelColor(40 + x, y) == QColor(Qt::red);
      }
    }
    QVERIFY(black > 0);
    QVERIFY(red > black);  // the bigger bold digit covers more pixels
  }

  void currentCellFrameAndEditCaret() {
    auto grid = makeGrid(1, 2, 34);
    // The current cell (0,0) shows no frame until setShowCurrentCell turns it on.
    grid->setEditable(true);
    QCOMPARE(pixel(*grid, 0, 0), QColor(Qt::white));
    grid->setShowCurrentCell(true);
    QCOMPARE(pixel(*grid, 0, 0), QColor(Qt::black));
    // (0,0) and (33,20) both lie on the border of the 34-pixel current cell, where the black frame
    // is drawn.
    QCOMPARE(pixel(*grid, 33, 20), QColor(Qt::black));
    grid->setShowCurrentCell(false);
    QVERIFY(grid->setCurrentCell(0, 1));
    // (51,17) is the centre of cell (0,1), empty and white before the edit starts.
    QCOMPARE(pixel(*grid, 34 + 17, 17), QColor(Qt::white));
    QVERIFY(grid->startEdit());
    QCOMPARE(pixel(*grid, 34 + 17, 17), QColor(Qt::black));  // the caret in the empty cell
    grid->endEdit();
    QCOMPARE(pixel(*grid, 34 + 17, 17), QColor(Qt::white));
  }

  // One key into cell (0,1), which holds "3" and is not being edited yet.
  void typedCharacter_data() {
    // Each row gives the key, its event text, the replacement for '5' (empty for none), whether
    // beforeEdit refuses, the expected log, and the cell's text and edit state afterwards. The key
    // codes match the character codes for '5' (53) and space (32); Key_A is 65 while 'a' is 97.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("replaceFive");
    QTest::addColumn<bool>("refuseEdit");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("cellText");
    QTest::addColumn<bool>("editing");
    // The single character replaces the "3" already in the cell.
    QTest::newRow("digit") << int(Qt::Key_5) << "5"
                           << "" << false << QStringList{"key 0,1 53", "before-edit 0,1", "char 0,1 53", "edited 0,1"}
                           << "5" << true;
    QTest::newRow("digit replaced") << int(Qt::Key_5) << "5"
                                    << "9" << false
                                    << QStringList{"key 0,1 53", "before-edit 0,1", "char 0,1 53", "edited 0,1"} << "9"
                                    << true;
    // The edit starts, but the dropped character leaves no "edited" entry and the cell keeps "3".
    QTest::newRow("letter discarded") << int(Qt::Key_A) << "a"
                                      << "" << false << QStringList{"key 0,1 65", "before-edit 0,1", "char 0,1 97"}
                                      << "3" << true;
    QTest::newRow("space discarded") << int(Qt::Key_Space) << " "
                                     << "" << false << QStringList{"key 0,1 32", "before-edit 0,1", "char 0,1 32"}
                                     << "3" << true;
    // Backspace has empty event text, yet characterTyped sees character 8, and the cell empties.
    QTest::newRow("backspace empties") << int(Qt::Key_Backspace) << ""
                                       << "" << false
                                       << QStringList{QString("key 0,1 %1").arg(Qt::Key_Backspace), "before-edit 0,1",
                                                      "char 0,1 8", "edited 0,1"}
                                       << "" << true;
    // A refused edit stops before any character handling; the cell keeps its text and no edit
    // runs.
    QTest::newRow("edit refused") << int(Qt::Key_5) << "5"
                                  << "" << true << QStringList{"key 0,1 53", "before-edit 0,1"} << "3" << false;
    // Return reaches only keyPressed; it asks for no edit.
    QTest::newRow("enter starts no edit")
        << int(Qt::Key_Return) << ""
        << "" << false << QStringList{QString("key 0,1 %1").arg(Qt::Key_Return)} << "3" << false;
  }
  void typedCharacter() {
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(QString, replaceFive);
    QFETCH(bool, refuseEdit);
    QFETCH(QStringList, expected);
    QFETCH(QString, cellText);
    QFETCH(bool, editing);
    auto grid = makeGrid(1, 3, 34);
    grid->setEditable(true);
    grid->setText(CellRange(0, 1), "3");
    QVERIFY(grid->setCurrentCell(0, 1));
    Recorder rec;
    rec.attach(*grid);
    // A null replacement means '5' is kept.
    const QChar replacement = replaceFive.isEmpty() ? QChar() : replaceFive[0];
    // These handlers replace the Recorder's own after attach. The character is logged before the
    // rule changes it, so "digit replaced" still logs 53.
    grid->handlers.characterTyped = [&](CellPos c, QChar& ch) {
      rec.log << QString("char %1 %2").arg(pos(c)).arg(ch.unicode());
      answerCharacterRule(ch, replacement);
    };
    grid->handlers.beforeEdit = [&](CellPos c) {
      rec.log << "before-edit " + pos(c);
      return !refuseEdit;
    };
    // The event is built by hand so that its text can differ from the key, as for Backspace with
    // empty text.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(grid.get(), &press);
    QCOMPARE(rec.log, expected);
    QCOMPARE(grid->text(0, 1), cellText);
    QCOMPARE(grid->isEditing(), editing);
  }

  // The first click starts the edit; the second character is logged without a before-edit entry,
  // and "2" replaces "1".
  void secondCharacterOfARunningEditAsksNoMore() {
    auto grid = makeGrid(1, 1, 34);
    grid->setEditable(true);
    Recorder rec;
    rec.attach(*grid);
    QTest::keyClick(grid.get(), Qt::Key_1);
    rec.log.clear();
    QTest::keyClick(grid.get(), Qt::Key_2);
    QCOMPARE(rec.log, (QStringList{"key 0,0 50", "char 0,0 50", "edited 0,0"}));
    QCOMPARE(grid->text(0, 0), QString("2"));
    // Return ends the running edit.
    QTest::keyClick(grid.get(), Qt::Key_Return);
    QVERIFY(!grid->isEditing());
  }

  // The answer entry typed right to left: each digit lands in the current cell, then the handler
  // of the edit moves the cell one to the left and the move starts the next edit.
  void digitsLandBeforeTheCursorMovesOn() {
    // Columns 2 and 3 serve as the answer cells of a 4-column row.
    auto grid = makeGrid(1, 4, 34);
    grid->setEditable(true);
    QStringList landed;
    grid->handlers.textEdited = [&](CellPos c) {
      landed << grid->text(0, 0) + grid->text(0, 1) + grid->text(0, 2) + grid->text(0, 3);
      // The move goes left only from a column beyond 2 whose cell got text. Typing "47": '4' lands
      // in column 3, giving "4", and the cursor moves to column 2, where the new edit takes '7',
      // giving "74". Column 2 then stays current.
      if (c.col > 2 && !grid->text(c.row, c.col).isEmpty()) grid->setCurrentCell(c.row, c.col - 1);
    };
    // Every move starts a new edit in the new cell, so the next digit is taken there.
    grid->handlers.currentChanged = [&](CellPos, CellPos) { grid->startEdit(); };
    QVERIFY(grid->setCurrentCell(0, 3));
    QVERIFY(grid->startEdit());
    QTest::keyClicks(grid.get(), "47");
    QCOMPARE(landed, (QStringList{"4", "74"}));
    QCOMPARE(grid->currentCell(), (CellPos{0, 2}));  // the leftmost answer cell keeps the cursor
    QVERIFY(grid->isEditing());
    // Backspace empties column 2 and does not move the cursor.
    QTest::keyClick(grid.get(), Qt::Key_Backspace);
    QCOMPARE(grid->text(0, 2), QString());
    QCOMPARE(grid->currentCell(), (CellPos{0, 2}));
  }

  // From (1,1) in a 3 × 3 grid whose form allows only row 1.
  void currentCellChange_data() {
    // Each row gives an action, the current cell expected afterwards and the move entries the form
    // sees.
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("up refused") << "key Up" << 1 << 1 << QStringList{"before-move 1,1 0,1"};
    QTest::newRow("right allowed") << "key Right" << 1 << 2 << QStringList{"before-move 1,1 1,2", "moved 1,1 1,2"};
    QTest::newRow("click refused") << "click 0 0" << 1 << 1 << QStringList{"before-move 1,1 0,0"};
    QTest::newRow("click allowed") << "click 1 0" << 1 << 0 << QStringList{"before-move 1,1 1,0", "moved 1,1 1,0"};
    QTest::newRow("program refused") << "set 2 2" << 1 << 1 << QStringList{"before-move 1,1 2,2"};
    // Moving to the cell already current asks nothing and reports nothing.
    QTest::newRow("same cell, no events") << "set 1 1" << 1 << 1 << QStringList{};
    // Column 3 is outside the grid, so the move fails without asking the form.
    QTest::newRow("beyond the grid") << "set 1 3" << 1 << 1 << QStringList{};
  }
  void currentCellChange() {
    QFETCH(QString, action);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QStringList, expected);
    auto grid = makeGrid(3, 3, 20);
    QVERIFY(grid->setCurrentCell(1, 1));
    Recorder rec;
    rec.attach(*grid);
    // Allows a move only into row 1.
    grid->handlers.beforeCurrentChange = [&](CellPos from, CellPos to) {
      rec.log << "before-move " + pos(from) + " " + pos(to);
      return to.row == 1;
    };
    const QStringList words = action.split(' ');
    if (words[0] == "key") {
      QTest::keyClick(grid.get(), words[1] == "Up" ? Qt::Key_Up : Qt::Key_Right);
    } else if (words[0] == "click") {
      // Clicks the centre of the target cell.
      QTest::mouseClick(grid.get(), Qt::LeftButton, {}, grid->cellRect(words[1].toInt(), words[2].toInt()).center());
    } else {
      // setCurrentCell returns true only when the move took place, that is when the target equals
      // the expected final cell.
      QCOMPARE(grid->setCurrentCell(words[1].toInt(), words[2].toInt()),
               row == words[1].toInt() && col == words[2].toInt());
    }
    // The Recorder logs every key press, so key entries are removed and only move entries are
    // compared.
    rec.log.removeIf([](const QString& s) { return s.startsWith("key"); });
    QCOMPARE(rec.log, expected);
    QCOMPARE(grid->currentCell(), (CellPos{row, col}));
  }

  void movingEndsTheEditAndAClickStartsOne() {
    auto grid = makeGrid(1, 3, 20);
    grid->setEditable(true);
    // The edit starts in (0,0); moving to (0,1) ends it.
    QVERIFY(grid->startEdit());
    QVERIFY(grid->setCurrentCell(0, 1));
    QVERIFY(!grid->isEditing());
    // A click on another cell both moves to it and starts an edit there.
    QTest::mouseClick(grid.get(), Qt::LeftButton, {}, grid->cellRect(0, 2).center());
    QCOMPARE(grid->currentCell(), (CellPos{0, 2}));
    QVERIFY(grid->isEditing());
  }

  // Keys reach the form first; a consumed key does nothing more.
  void keysReachTheHandler_data() {
    // Each row gives a key and modifiers, whether the handler consumes it, and the expected
    // current column and text of (0,1).
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("consume");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("cellText");
    QTest::newRow("left moves") << int(Qt::Key_Left) << 0 << false << 0 << "3";
    QTest::newRow("left consumed") << int(Qt::Key_Left) << 0 << true << 1 << "3";
    QTest::newRow("right moves") << int(Qt::Key_Right) << 0 << false << 2 << "3";
    QTest::newRow("backspace empties") << int(Qt::Key_Backspace) << 0 << false << 1 << "";
    QTest::newRow("backspace consumed") << int(Qt::Key_Backspace) << 0 << true << 1 << "3";
    QTest::newRow("keypad star consumed") << int(Qt::Key_Asterisk) << int(Qt::KeypadModifier) << true << 1 << "3";
    // No character rule is installed here, so a keypad '+' that is not consumed is typed into the
    // cell.
    QTest::newRow("keypad plus typed") << int(Qt::Key_Plus) << int(Qt::KeypadModifier) << false << 1 << "+";
  }
  void keysReachTheHandler() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, consume);
    QFETCH(int, col);
    QFETCH(QString, cellText);
    auto grid = makeGrid(1, 3, 20);
    grid->setEditable(true);
    grid->setText(CellRange(0, 1), "3");
    QVERIFY(grid->setCurrentCell(0, 1));
    int seenKey = 0;
    // Default-constructed, meaning no modifiers, until the handler records some.
    Qt::KeyboardModifiers seenModifiers;
    grid->handlers.keyPressed = [&](CellPos, int k, Qt::KeyboardModifiers m) {
      seenKey = k;
      seenModifiers = m;
      return consume;
    };
    QTest::keyClick(grid.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(seenKey, key);
    QCOMPARE(seenModifiers, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(grid->currentCell().col, col);
    QCOMPARE(grid->text(0, 1), cellText);
  }

  // The sample grid of the geometry test in a widget larger than its cells.
  void mouseReportsTheCell_data() {
    // The widget is 60 × 60, larger than the 40 × 48 of the cells and frame, so a point can lie in
    // the widget but beyond every cell.
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    // (3,3) lies inside the 6-pixel first row and column after the frame, so it is cell (0,0).
    QTest::newRow("margin cell") << QPoint(3, 3) << 0 << 0;
    QTest::newRow("text cell, last pixel") << QPoint(16, 40) << 1 << 1;
    QTest::newRow("next column") << QPoint(17, 40) << 1 << 2;
    QTest::newRow("frame") << QPoint(0, 20) << -1 << -1;
    QTest::newRow("beyond the cells") << QPoint(50, 20) << -1 << -1;
  }
  void mouseReportsTheCell() {
    QFETCH(QPoint, point);
    QFETCH(int, row);
    QFETCH(int, col);
    CellGrid grid;
    shapeSample(grid);
    grid.resize(60, 60);
    grid.show();
    // Mouse events reach the grid only after its window is shown on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    std::vector<CellMouseEvent> presses, moves;
    grid.handlers.mousePressed = [&](const CellMouseEvent& e) { presses.push_back(e); };
    grid.handlers.mouseMoved = [&](const CellMouseEvent& e) { moves.push_back(e); };
    QTest::mouseMove(&grid, point);
    // The move may arrive through the event loop, so the check is retried until it does.
    QTRY_VERIFY(!moves.empty());
    QCOMPARE(moves.back().cell, (CellPos{row, col}));
    QCOMPARE(moves.back().pos, point);
    // No button is held during the move.
    QCOMPARE(moves.back().buttons, Qt::MouseButtons());
    QTest::mousePress(&grid, Qt::RightButton, Qt::ShiftModifier, point);
    QCOMPARE(presses.size(), size_t(1));
    QCOMPARE(presses[0].cell, (CellPos{row, col}));
    QCOMPARE(presses[0].pos, point);
    QCOMPARE(presses[0].button, Qt::RightButton);
    QCOMPARE(presses[0].modifiers, Qt::KeyboardModifiers(Qt::ShiftModifier));
    // The press is paired with a release.
    QTest::mouseRelease(&grid, Qt::RightButton, Qt::ShiftModifier, point);
  }

  void focusIsReportedAndLosingItEndsTheEdit() {
    QWidget window;
    // Both grids are children of one window; the second is moved to y 30 so that the two do not
    // overlap.
    auto* grid = new CellGrid(&window);
    auto* other = new CellGrid(&window);
    grid->setRowCount(1);
    grid->setColumnCount(1);
    other->move(0, 30);
    grid->setEditable(true);
    int received = 0;
    // The handler starts an edit each time the grid gains focus, so the edit state shows whether
    // focus arrived.
    grid->handlers.focusReceived = [&] {
      ++received;
      grid->startEdit();
    };
    window.show();
    window.activateWindow();
    // Focus changes are delivered only in an active window.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    grid->setFocus();
    QTRY_COMPARE(received, 1);
    QVERIFY(grid->isEditing());
    // When focus passes to the other grid, the running edit ends.
    other->setFocus();
    QTRY_VERIFY(!grid->isEditing());
    grid->setFocus();
    QTRY_COMPARE(received, 2);
    QVERIFY(grid->isEditing());
  }

  // Typing a digit repaints the edited cell, not the grid.
  void typingRepaintsOnlyTheCell() {
    // An 8 × 3 grid, so a repaint of the whole grid would be far larger than one cell.
    auto grid = makeGrid(3, 8, 34);
    QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
    grid->setEditable(true);
    QVERIFY(grid->setCurrentCell(1, 3));
    QVERIFY(grid->startEdit());
    struct PaintSpy : QObject {
      QRegion painted;
      bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
        return false;
      }
    } spy;
    // Waiting lets the first paints finish before the spy is installed, so those paints are not
    // counted.
    QTest::qWait(20);
    grid->installEventFilter(&spy);
    QTest::keyClick(grid.get(), Qt::Key_7);
    QTRY_VERIFY(!spy.painted.isEmpty());
    QTest::qWait(20);
    QCOMPARE(grid->text(1, 3), QString("7"));
    // All regions painted after the key, taken together, must bound exactly the edited cell.
    QCOMPARE(spy.painted.boundingRect(), grid->cellRect(1, 3));
  }
};

// Creates the application and runs every private slot of the test class. The moc include that
// follows supplies the meta-object code for the Q_OBJECT class declared in this file.
QTEST_MAIN(CellGridTest)
#include "cell_grid_test.moc"
