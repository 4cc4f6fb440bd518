#pragma once

#include <QRect>
#include <cstdint>
#include <pugixml.hpp>

#include "engine/scoring.h"
#include "results/share_line.h"
#include "skin/skinned_screen.h"

class QLabel;

namespace tessarin {

class CellGrid;
class PictureArea;
class SkinButton;

// frmTessarin_Fin: the results screen of a finished stage. It stands over the start window,
// 25 pixels lower, shows the score, the maximum and used time (gScore) and every question with
// its correct quotient and the user's answer (gTumSorular), and returns to the start screen on
// FINISH; HISTORY, beside it, asks for the history screen. Everything it shows is computed once, when it loads; a new
// one is loaded for every finished stage.
class ResultsWindow : public SkinnedScreen {
  Q_OBJECT
 public:
  // Loads the screen: scores the stage in stageDoc (rewriting every answer in its normalised
  // form) and fills both grids. The owner (the start window) owns the screen; an owner at least
  // 1280 pixels wide gets the wide question blocks.
  ResultsWindow(QWidget& owner, pugi::xml_document& stageDoc);

  // Loads a results screen for the stage just finished, places it at geometry, shows it and
  // makes it the active window.
  static ResultsWindow* open(QWidget& owner, pugi::xml_document& stageDoc, const QRect& geometry);

  // Paints the frame and the "RESULTS" header and places the grids and the button.
  void paintScreen() override;
  // FINISH: backToStart(), then this screen unloads.
  void closeResults();
  // Shows one line (a new personal best) in the free band between the score grid and the
  // question grid, centred, in the header's colour; nothing else moves.
  void showPersonalBest(const QString& line);
  // Shows the line about the journal (a stage not kept, a file moved aside) along the screen's
  // bottom edge; an empty line hides it.
  void showJournalLine(const QString& line);
  QLabel* journalLine() const { return lbJournal_; }
  // Names the stage: its code (for the day's stage its date too) shows in a line under the
  // buttons, and "COPY RESULT", left of FINISH, copies the one-line result (shareLine).
  void showStageName(const StageName& name);
  // "COPY RESULT": the one-line result onto the clipboard; the line under the buttons shows it.
  void copyResult();
  QString resultLine() const;
  QLabel* stageCodeLine() const { return lbStageCode_; }
  SkinButton* btnCopyResult() const { return btnCopy_; }

  // The Tessarin element of the stage document and what scoring made of it.
  pugi::xml_node stageElement() const { return stageElement_; }
  std::int16_t stageTime() const { return scored_.stageTime; }
  float usedTime() const { return scored_.usedTime; }
  float score() const { return scored_.score; }
  const StageScore& scored() const { return scored_; }
  // Size of the question grid in pixels: the sums of its column widths and of its row heights.
  std::int16_t listGridWidth() const { return listGridWidth_; }
  std::int16_t listGridHeight() const { return listGridHeight_; }
  // 1 while the pointer is tracked over FINISH.
  std::uint8_t finishHover() const;

  CellGrid* gScore() const { return gScore_; }
  CellGrid* gTumSorular() const { return gTumSorular_; }
  SkinButton* btnFinish() const { return btnFinish_; }
  SkinButton* btnHistory() const { return btnHistory_; }
  // The personal-best line; null until one is shown.
  PictureArea* picBest() const { return picBest_; }

 signals:
  // FINISH: the start screen is to come back.
  void backToStart();
  // HISTORY: the history screen is to open over this one.
  void historyRequested();

 protected:
  // The window manager's close is FINISH.
  void closeRequested() override { closeResults(); }
  // Return, Enter and Escape are FINISH, wherever the keyboard is on the screen (Return and Enter
  // on a focused HISTORY press HISTORY).
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void placeBestLine();
  void placeStageLine();

  pugi::xml_node stageElement_;
  StageScore scored_;
  std::int16_t listGridWidth_ = 0;
  std::int16_t listGridHeight_ = 0;

  CellGrid* gScore_ = nullptr;
  CellGrid* gTumSorular_ = nullptr;
  SkinButton* btnFinish_ = nullptr;
  SkinButton* btnHistory_ = nullptr;
  PictureArea* picBest_ = nullptr;
  QString bestLine_;
  QLabel* lbJournal_ = nullptr;
  StageName name_;
  QLabel* lbStageCode_ = nullptr;
  SkinButton* btnCopy_ = nullptr;
};

}  // namespace tessarin
