#pragma once

#include <QPointer>
#include <memory>

#include <pugixml.hpp>

#include "platform/left_click.h"
#include "skin/skinned_screen.h"

class QTimer;

namespace tessarin {

class AnswerGrid;
class CellGrid;
class ColumnMarkers;
class ConfirmationBox;
class QuestionList;
class SkinButton;
class StageClock;
class StageEnding;
class StageModel;
class Concentration;
class TimeSource;
struct SettingsChoices;
struct StagePlan;
enum class StageChange;

// frmTessarin_Main: the competition stage screen. One window per stage, over the start window
// and 25 pixels lower. It renders the stage model and forwards the user's keys, clicks and the
// ticks of its timers to it; the model outlives the window.
class StageWindow : public SkinnedScreen {
  Q_OBJECT
 public:
  // Runs the stage set-up: the model takes the stored choices, chooses the stage time and
  // puts the ten questions the plan names into the stage document; then the markers, the question list and
  // the answer grid are set up. The window stands over `owner` (the start window), as wide as it.
  // Every timing reads `time`.
  StageWindow(StageModel& model, QWidget& owner, const SettingsChoices& choices, pugi::xml_document& stageDoc,
              TimeSource& time, const StagePlan& plan);
  ~StageWindow() override;

  StageModel& model() { return model_; }
  // The monotonic reading of the time source, in seconds.
  double now();

  AnswerGrid& answerGrid() { return *answerGrid_; }
  ColumnMarkers& markers() { return *markers_; }
  Concentration& concentration() { return *concentration_; }
  StageClock& clock() { return *clock_; }
  StageEnding& ending() { return *ending_; }
  ConfirmationBox& confirmationBox() { return *confirmationBox_; }

  // Controls, by their names on the screen.
  PictureArea* picConcentration() const { return picConcentration_; }
  SkinButton* btnCancel() const { return btnCancel_; }
  QTimer* trmConcentration() const { return trmConcentration_; }
  QTimer* trmSure() const { return trmSure_; }
  QTimer* trmMsgBox() const;
  PictureArea* picTime() const { return picTime_; }
  CellGrid* gTumSorular() const { return gTumSorular_; }
  PictureArea* pSoruAlt() const { return pSoruAlt_; }
  CellGrid* gSoru() const { return gSoru_; }
  SkinButton* btnBack() const { return btnBack_; }
  SkinButton* btnFinish() const { return btnFinish_; }

  // Sizes the layout works with: the question list's width and the answer grid's size, each
  // with its border.
  int listGridWidth() const { return listGridWidth_; }
  int questionGridWidth() const { return questionGridWidth_; }
  int questionGridHeight() const { return questionGridHeight_; }
  // The factor by which the question list, the answer grid (their columns and fonts) and the
  // markers are shrunk so that the stage block and its buttons stand whole in a narrow window:
  // 1 wherever they fit as they are.
  double layoutScale() const { return layoutScale_; }

  // Draws what a key or a click changed in the model.
  void render(StageChange change);
  // Paints the frame, the header and the layout of the screen.
  void paintScreen() override;
  // Hands the keyboard to the answer grid; a failure is ignored.
  void focusAnswerGrid();
  // Stops the timers and closes the window; the model stays.
  void unload() override;

  // The stage is left without results: backToStart(), then the window unloads.
  void leaveToStart();
  // The stage is finished and its used time recorded: finished(), then the window unloads.
  void handOverToResults();

 signals:
  void backToStart();
  void finished();

 protected:
  void changeEvent(QEvent* event) override;
  // The window manager's close asks what BACK asks (CANCEL during the countdown).
  void closeRequested() override;
  // Escape asks what BACK asks (CANCEL during the countdown); the answer grid passes it on.
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // How long a shown stage waits for its first activation before it starts anyway, in ms.
  static constexpr int kActivationGrace = 300;
  LeftClick clockClick_;

  void createControls();
  void firstActivation();
  // "Do you want to go back?" while the countdown or the clock runs and no box is open.
  void askGoBack();

  StageModel& model_;
  TimeSource& time_;

  PictureArea* picConcentration_ = nullptr;
  SkinButton* btnCancel_ = nullptr;
  QTimer* trmConcentration_ = nullptr;
  QTimer* trmSure_ = nullptr;
  PictureArea* picTime_ = nullptr;
  CellGrid* gTumSorular_ = nullptr;
  PictureArea* pSoruAlt_ = nullptr;
  CellGrid* gSoru_ = nullptr;
  SkinButton* btnBack_ = nullptr;
  SkinButton* btnFinish_ = nullptr;
  int listGridWidth_ = 0;
  int questionGridWidth_ = 0;
  int questionGridHeight_ = 0;
  double layoutScale_ = 1.0;

  std::unique_ptr<ConfirmationBox> confirmationBox_;
  std::unique_ptr<AnswerGrid> answerGrid_;
  std::unique_ptr<QuestionList> questionList_;
  std::unique_ptr<ColumnMarkers> markers_;
  std::unique_ptr<Concentration> concentration_;
  std::unique_ptr<StageClock> clock_;
  std::unique_ptr<StageEnding> ending_;
};

}  // namespace tessarin
