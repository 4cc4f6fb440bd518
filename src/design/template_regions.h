#pragma once
// Where the template's pieces are. The asset generator draws the template as one 1280 x 800
// drawing, with every piece at its place in `drawing` below; the program keeps only the blocks
// of that drawing that hold the pieces it paints, packed into a smaller sheet (`sheetBlocks`), and
// the screens copy the rectangles of the same names in `regions`, where the pieces lie on the
// sheet. Qt Core only, so the generator can use it.
#include <QPoint>
#include <QRect>

namespace tessarin::regions {

// ---- The drawing: where each piece is drawn, 1280 x 800 pixels. ----
namespace drawing {

inline constexpr int width = 1280;
inline constexpr int height = 800;

// Start window, start look.
inline constexpr QRect startTopBand{220, 0, 10, 97};
inline constexpr QRect startTopLeft{0, 0, 50, 50};
inline constexpr QRect startTopRight{1250, 0, 30, 60};

// Start window, stage look: the top 97 rows of the header that runs on into a screen below it.
inline constexpr QRect stageTopBand{400, 97, 10, 97};
inline constexpr QRect stageTopLeft{195, 97, 195, 97};
inline constexpr QRect stageTopRight{422, 97, 30, 97};

// Stage and results screens: the same drawing from row 122 on (25 rows further down).
inline constexpr QRect screenTopBand{400, 122, 10, 35};
inline constexpr QRect screenTopLeft{195, 122, 200, 72};
inline constexpr QRect screenTopRight{422, 122, 30, 46};

// Shared by every screen.
inline constexpr QRect bottomBand{50, 780, 10, 20};
inline constexpr QRect leftBand{0, 260, 20, 10};
inline constexpr QRect rightBand{1260, 260, 20, 10};
inline constexpr QRect bottomLeftCorner{0, 760, 40, 40};
inline constexpr QRect bottomRightCorner{1240, 760, 40, 40};

inline constexpr QRect logo{68, 241, 435, 300};
inline constexpr QRect banner{728, 241, 436, 45};

// The border around a control: one drawn box whose edges and corners are copied out.
inline constexpr QRect controlFrameBox{544, 282, 116, 87};
inline constexpr QRect controlEdgeTop{562, 282, 4, 4};
inline constexpr QRect controlEdgeBottom{562, 365, 4, 4};
inline constexpr QRect controlEdgeLeft{544, 303, 4, 4};
inline constexpr QRect controlEdgeRight{656, 303, 4, 4};
inline constexpr QPoint controlCorners[4] = {{544, 282}, {650, 282}, {544, 359}, {650, 359}};
inline constexpr int controlCornerSize = 10;

// The frame around the stage clock: two caps and a 2-pixel slice repeated between them.
inline constexpr QRect clockLeftCap{474, 97, 69, 57};
inline constexpr QRect clockMiddle{545, 97, 2, 57};
inline constexpr QRect clockRightCap{610, 97, 69, 57};

// Window control strip glyphs, 17 x 15: columns by button, rows by look.
inline constexpr int glyphWidth = 17;
inline constexpr int glyphHeight = 15;
inline constexpr int glyphBackgroundColumn = 89;
inline constexpr int glyphMinimiseColumn = 106;
inline constexpr int glyphCloseColumn = 157;
inline constexpr int glyphMaximiseColumn = 174;
inline constexpr int glyphRestingRow = 179;
inline constexpr int glyphHoverRow = 194;
inline constexpr int glyphPressedRow = 209;

// Button bars: one 180 x 50 bar per look; caps at both ends, a 10-pixel middle tile.
inline constexpr int buttonLeft = 68;
inline constexpr int buttonWidth = 180;
inline constexpr int buttonHeight = 50;
inline constexpr int buttonNormalRow = 593;
inline constexpr int buttonHoverRow = 643;
inline constexpr int buttonPressedRow = 693;
inline constexpr int buttonCapWidth = 20;
inline constexpr int buttonTileLeft = 90;
inline constexpr int buttonTileWidth = 10;

}  // namespace drawing

// ---- The sheet: the blocks of the drawing that the program keeps. ----

// A block of the drawing, the rectangle `drawn`, lies on the sheet with its top-left corner at `at`.
struct SheetBlock {
  QRect drawn;
  QPoint at;
};

inline constexpr int sheetWidth = 700;
inline constexpr int sheetHeight = 389;

inline constexpr SheetBlock sheetBlocks[] = {
    {{68, 241, 435, 300}, {0, 0}},      // the logo
    {{728, 241, 436, 45}, {0, 344}},    // the banner
    {{68, 593, 180, 150}, {435, 0}},    // the button bars, three looks
    {{195, 97, 257, 97}, {435, 150}},   // the joined header: the start window's stage look and the screens' top
    {{220, 0, 10, 97}, {435, 247}},     // start look: top band
    {{1250, 0, 30, 60}, {445, 247}},    // start look: top-right
    {{0, 0, 50, 50}, {613, 247}},       // start look: top-left
    {{474, 97, 69, 57}, {475, 247}},    // clock frame: left cap
    {{545, 97, 2, 57}, {692, 0}},       // clock frame: middle slice
    {{610, 97, 69, 57}, {544, 247}},    // clock frame: right cap
    {{89, 179, 102, 45}, {475, 304}},   // window control strip glyphs
    {{0, 760, 40, 40}, {613, 297}},     // bottom-left corner
    {{1240, 760, 40, 40}, {653, 297}},  // bottom-right corner
    {{50, 780, 10, 20}, {577, 304}},    // bottom band
    {{0, 260, 20, 10}, {445, 307}},     // left band
    {{1260, 260, 20, 10}, {445, 317}},  // right band
    {{544, 282, 116, 10}, {577, 337}},  // control frame: top corners and edge
    {{544, 359, 116, 10}, {577, 347}},  // control frame: bottom corners and edge
    {{544, 303, 4, 4}, {694, 0}},       // control frame: left edge
    {{656, 303, 4, 4}, {694, 4}},       // control frame: right edge
};

// Where a rectangle of the drawing lies on the sheet: moved with the first block that holds all
// of it; a null rectangle when no block does.
constexpr QRect onSheet(QRect drawn) {
  for (const SheetBlock& b : sheetBlocks)
    if (drawn.left() >= b.drawn.left() && drawn.top() >= b.drawn.top() && drawn.right() <= b.drawn.right() &&
        drawn.bottom() <= b.drawn.bottom())
      return drawn.translated(b.at - b.drawn.topLeft());
  return {};
}

// How far a block of the drawing that holds `drawn` moves onto the sheet.
constexpr QPoint sheetShift(QRect drawn) { return onSheet(drawn).topLeft() - drawn.topLeft(); }

// ---- The pieces on the sheet, which the screens copy. Same meanings as in `drawing`. ----

inline constexpr QRect startTopBand = onSheet(drawing::startTopBand);
inline constexpr QRect startTopLeft = onSheet(drawing::startTopLeft);
inline constexpr QRect startTopRight = onSheet(drawing::startTopRight);
inline constexpr QRect stageTopBand = onSheet(drawing::stageTopBand);
inline constexpr QRect stageTopLeft = onSheet(drawing::stageTopLeft);
inline constexpr QRect stageTopRight = onSheet(drawing::stageTopRight);
inline constexpr QRect screenTopBand = onSheet(drawing::screenTopBand);
inline constexpr QRect screenTopLeft = onSheet(drawing::screenTopLeft);
inline constexpr QRect screenTopRight = onSheet(drawing::screenTopRight);
inline constexpr QRect bottomBand = onSheet(drawing::bottomBand);
inline constexpr QRect leftBand = onSheet(drawing::leftBand);
inline constexpr QRect rightBand = onSheet(drawing::rightBand);
inline constexpr QRect bottomLeftCorner = onSheet(drawing::bottomLeftCorner);
inline constexpr QRect bottomRightCorner = onSheet(drawing::bottomRightCorner);
inline constexpr QRect logo = onSheet(drawing::logo);
inline constexpr QRect banner = onSheet(drawing::banner);

inline constexpr QRect controlEdgeTop = onSheet(drawing::controlEdgeTop);
inline constexpr QRect controlEdgeBottom = onSheet(drawing::controlEdgeBottom);
inline constexpr QRect controlEdgeLeft = onSheet(drawing::controlEdgeLeft);
inline constexpr QRect controlEdgeRight = onSheet(drawing::controlEdgeRight);
inline constexpr int controlCornerSize = drawing::controlCornerSize;
inline constexpr QPoint controlCorners[4] = {
    onSheet(QRect(drawing::controlCorners[0], QSize(controlCornerSize, controlCornerSize))).topLeft(),
    onSheet(QRect(drawing::controlCorners[1], QSize(controlCornerSize, controlCornerSize))).topLeft(),
    onSheet(QRect(drawing::controlCorners[2], QSize(controlCornerSize, controlCornerSize))).topLeft(),
    onSheet(QRect(drawing::controlCorners[3], QSize(controlCornerSize, controlCornerSize))).topLeft()};

inline constexpr QRect clockLeftCap = onSheet(drawing::clockLeftCap);
inline constexpr QRect clockMiddle = onSheet(drawing::clockMiddle);
inline constexpr QRect clockRightCap = onSheet(drawing::clockRightCap);

// The strip glyphs and the button bars each move as one block.
inline constexpr QPoint glyphShift =
    sheetShift(QRect(drawing::glyphBackgroundColumn, drawing::glyphRestingRow,
                     drawing::glyphMaximiseColumn + drawing::glyphWidth - drawing::glyphBackgroundColumn,
                     drawing::glyphPressedRow + drawing::glyphHeight - drawing::glyphRestingRow));
inline constexpr int glyphWidth = drawing::glyphWidth;
inline constexpr int glyphHeight = drawing::glyphHeight;
inline constexpr int glyphBackgroundColumn = drawing::glyphBackgroundColumn + glyphShift.x();
inline constexpr int glyphMinimiseColumn = drawing::glyphMinimiseColumn + glyphShift.x();
inline constexpr int glyphCloseColumn = drawing::glyphCloseColumn + glyphShift.x();
inline constexpr int glyphMaximiseColumn = drawing::glyphMaximiseColumn + glyphShift.x();
inline constexpr int glyphRestingRow = drawing::glyphRestingRow + glyphShift.y();
inline constexpr int glyphHoverRow = drawing::glyphHoverRow + glyphShift.y();
inline constexpr int glyphPressedRow = drawing::glyphPressedRow + glyphShift.y();

inline constexpr QPoint buttonShift =
    sheetShift(QRect(drawing::buttonLeft, drawing::buttonNormalRow, drawing::buttonWidth,
                     drawing::buttonPressedRow + drawing::buttonHeight - drawing::buttonNormalRow));
inline constexpr int buttonLeft = drawing::buttonLeft + buttonShift.x();
inline constexpr int buttonWidth = drawing::buttonWidth;
inline constexpr int buttonHeight = drawing::buttonHeight;
inline constexpr int buttonNormalRow = drawing::buttonNormalRow + buttonShift.y();
inline constexpr int buttonHoverRow = drawing::buttonHoverRow + buttonShift.y();
inline constexpr int buttonPressedRow = drawing::buttonPressedRow + buttonShift.y();
inline constexpr int buttonCapWidth = drawing::buttonCapWidth;
inline constexpr int buttonTileLeft = drawing::buttonTileLeft + buttonShift.x();
inline constexpr int buttonTileWidth = drawing::buttonTileWidth;

// Every piece lies whole in one block.
static_assert(!startTopBand.isNull() && !startTopLeft.isNull() && !startTopRight.isNull());
static_assert(!stageTopBand.isNull() && !stageTopLeft.isNull() && !stageTopRight.isNull());
static_assert(!screenTopBand.isNull() && !screenTopLeft.isNull() && !screenTopRight.isNull());
static_assert(!bottomBand.isNull() && !leftBand.isNull() && !rightBand.isNull());
static_assert(!bottomLeftCorner.isNull() && !bottomRightCorner.isNull() && !logo.isNull() && !banner.isNull());
static_assert(!controlEdgeTop.isNull() && !controlEdgeBottom.isNull() && !controlEdgeLeft.isNull() &&
              !controlEdgeRight.isNull());
static_assert(!clockLeftCap.isNull() && !clockMiddle.isNull() && !clockRightCap.isNull());
static_assert(onSheet(QRect(drawing::controlCorners[3], QSize(controlCornerSize, controlCornerSize))).isValid());
static_assert(!onSheet(QRect(drawing::glyphBackgroundColumn, drawing::glyphRestingRow, 102, 45)).isNull());
static_assert(!onSheet(QRect(drawing::buttonLeft, drawing::buttonNormalRow, 180, 150)).isNull());

}  // namespace tessarin::regions
