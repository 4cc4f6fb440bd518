#pragma once
// Where the pieces sit in the 1280 x 800 template picture: the asset generator draws them
// there and the screens copy exactly these rectangles. Qt Core only, so the generator can use it.
#include <QPoint>
#include <QRect>

namespace tessarin::regions {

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

}  // namespace tessarin::regions
