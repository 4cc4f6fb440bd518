#pragma once

#include <QString>

class QWidget;

namespace tessarin {

class PictureArea;

// The three looks of a screen's frame: which top band and top pieces it uses.
enum class FrameLook {
  Start,       // the start window while no stage is open
  StartStage,  // the start window while a stage or its results are open
  Screen,      // the stage and results screens
};

// Paints the frame of a screen into what it is drawing into: top and bottom bands, side bands,
// the look's top pieces and the bottom corners, tiled from the template picture.
void paintFrame(PictureArea& screen, FrameLook look);

// The header of the stage and results screens: "TESSARIN" on the left and the subtitle on the
// right, each with a white shadow.
void paintScreenHeader(PictureArea& screen, const QString& subtitle);

// The thin border from the template around a child control of the screen, 4 pixels wide and
// outside the control; its corners reach 6 pixels in under the control.
void drawControlFrame(PictureArea& screen, const QWidget& control);

}  // namespace tessarin
