#pragma once

namespace tessarin {

// How far the stage block and the results list shrink to stand whole inside a narrow window.
// A row of controls has a part that shrinks (grid columns, with their fonts) and a part that
// keeps its size (frames, insets, buttons); the factor applies to the first part only.

// The start window's width on a screen wide enough for it (it is then 1280 x 800 pixels); the
// screens over it are as wide. The question grid's wide blocks need at least this width.
inline constexpr int kStartWindowWidth = 1280;

// Pixels kept free on each side of the stage block and of the results list.
inline constexpr int kSideMargin = 10;
// Below this factor digits would no longer be legible; narrower windows keep it and overflow.
inline constexpr double kSmallestFit = 0.5;

// The factor for a row `scalable + fixed` pixels wide in a window `windowWidth` wide: exactly 1
// when the row fits with kSideMargin on each side, otherwise the factor that makes the scaled
// row fill the window up to those margins (never below kSmallestFit).
double fitFactor(int windowWidth, double scalable, int fixed);

// One factor for the whole stage block: the question list (listWidth, every column scales) and
// the answer area, whose grid cells (answerCellsWidth) scale while the grid's frame, the area's
// insets and BACK and FINISH with their gaps do not.
double stageFit(int windowWidth, double listWidth, double answerCellsWidth);

// The factor for the results screen's question grid (listWidth, every column scales).
double resultsFit(int windowWidth, double listWidth);

}  // namespace tessarin
