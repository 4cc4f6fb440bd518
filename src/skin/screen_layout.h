#pragma once

class QWidget;

namespace tessarin {

class PictureArea;

// The controls of the stage screen that its layout places, and the sizes fixed at set-up.
struct StageLayout {
  PictureArea* screen = nullptr;
  QWidget* picTime = nullptr;      // the clock area
  QWidget* gTumSorular = nullptr;  // the question list
  QWidget* pSoruAlt = nullptr;     // the answer area
  QWidget* btnBack = nullptr;
  QWidget* btnFinish = nullptr;
  PictureArea* picConcentration = nullptr;  // the countdown area
  QWidget* btnCancel = nullptr;             // inside the countdown area
  int listGridWidth = 0;
  int questionGridWidth = 0;
  int questionGridHeight = 0;
  bool settingUp = false;  // the countdown area shows only during set-up
};

// Paints the clock frame and places the stage screen's controls, with the screen's persistent
// drawing still on from its frame and header; ends with the refresh and the control borders.
void layOutStageScreen(const StageLayout& layout);

// The controls of the results screen that its layout places.
struct ResultsLayout {
  PictureArea* screen = nullptr;
  QWidget* gScore = nullptr;
  QWidget* gTumSorular = nullptr;
  QWidget* btnFinish = nullptr;
  QWidget* btnHistory = nullptr;  // 30 pixels right of FINISH, when there is one
  int listGridWidth = 0;
  int listGridHeight = 0;
};

void layOutResultsScreen(const ResultsLayout& layout);

}  // namespace tessarin
