/*
 * Builds and runs one stage's window. createControls makes the timers, grids, picture areas,
 * buttons and the helper objects that hold the window; then the constructor lets the model set up
 * the stage and sizes the layout from its dividend digit count. The model keeps the stage's logic,
 * and render turns each StageChange it reports into repaints of the answer grid, question list and
 * markers. The stage starts at the first activation, or else a short grace after showing. Escape,
 * the window manager's close, BACK and CANCEL all lead to the same go-back question.
 */
#include "stage/stage_window.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include "design/colours.h"
#include "dialogs/confirmation_box.h"
#include "drill/stage_model.h"
#include "drill/time_source.h"
#include "platform/cell_grid.h"
#include "platform/fonts.h"
#include "settings/settings_choices.h"
#include "skin/screen_fit.h"
#include "skin/screen_layout.h"
#include "skin/skin_button.h"
#include "stage/answer_grid.h"
#include "stage/column_markers.h"
#include "stage/concentration.h"
#include "stage/question_list.h"
#include "stage/stage_accessibility.h"
#include "stage/stage_clock.h"
#include "stage/stage_ending.h"

namespace tessarin {

namespace {
const QColor kScreenColour(colours::screen);

// Each stage timer gets a fixed interval, precise timing and an object name matching its field.
QTimer* makeTimer(QObject* parent, const char* name, int interval) {
  auto* timer = new QTimer(parent);
  timer->setObjectName(QString::fromLatin1(name));
  timer->setInterval(interval);
  timer->setTimerType(Qt::PreciseTimer);
  return timer;
}
}  // namespace

StageWindow::StageWindow(StageModel& model, QWidget& owner, const SettingsChoices& choices,
                         pugi::xml_document& stageDoc, TimeSource& time, const StagePlan& plan)
    : SkinnedScreen(&owner), model_(model), time_(time) {
  setFocusPolicy(Qt::StrongFocus);
  createControls();

  // Set-up, in this order.
  btnBack_->clearHoverFlag();
  btnFinish_->clearHoverFlag();
  // The model is set up before anything reads dividendDigits, because the layout scale, the
  // markers, the list and the grid all depend on it.
  model_.setUp(choices, stageDoc, plan);
  // The screen is as wide as the start window it stands over.
  const int d = model_.dividendDigits();
  layoutScale_ = stageFit(owner.width(), QuestionList::naturalWidth(d), AnswerGrid::naturalCellsWidth(d));
  markers_->create(d);
  questionList_->setUp();
  listGridWidth_ = gTumSorular_->contentSize().width();
  answerGrid_->setUp();
  // The answer grid's width and height add 2 pixels to its content size; the list's width is read
  // after its own set-up, so both reflect the content that set-up produced.
  questionGridWidth_ = gSoru_->contentSize().width() + 2;
  questionGridHeight_ = gSoru_->contentSize().height() + 2;
}

StageWindow::~StageWindow() = default;

void StageWindow::createControls() {
  trmConcentration_ = makeTimer(this, "trmConcentration", 10);
  trmSure_ = makeTimer(this, "trmSure", 10);
  confirmationBox_ = std::make_unique<ConfirmationBox>(*this);
  // The confirmation box's countdown timer is made precise, like the two stage timers.
  confirmationBox_->timer().setTimerType(Qt::PreciseTimer);

  picTime_ = new PictureArea(this);
  picTime_->setBackgroundColor(QColor(colours::chrome));
  picTime_->setFocusPolicy(Qt::NoFocus);

  gTumSorular_ = new CellGrid(this);
  gTumSorular_->hide();

  pSoruAlt_ = new PictureArea(this);
  pSoruAlt_->setBackgroundColor(kScreenColour);
  pSoruAlt_->setFont(makeFont(Face::Verdana, 12.75, true));
  pSoruAlt_->setFocusPolicy(Qt::NoFocus);
  pSoruAlt_->hide();
  // The answer grid is a child of pSoruAlt_, and the resize branch of eventFilter gives it its
  // place.
  gSoru_ = new CellGrid(pSoruAlt_);

  btnBack_ = new SkinButton(tr("BACK"), this);
  btnFinish_ = new SkinButton(tr("FINISH"), this);
  btnBack_->hide();
  btnFinish_->hide();

  picConcentration_ = new PictureArea(this);
  picConcentration_->setBackgroundColor(kScreenColour);
  picConcentration_->setFocusPolicy(Qt::NoFocus);
  picConcentration_->hide();
  btnCancel_ = new SkinButton(tr("CANCEL"), picConcentration_);
  btnCancel_->hide();

  // Any button that takes the focus passes it straight on to the answer grid, so typed keys keep
  // going there.
  for (SkinButton* button : {btnBack_, btnFinish_, btnCancel_})
    connect(button, &SkinButton::gotFocus, this, &StageWindow::focusAnswerGrid);
  // The filters catch resizes of both areas and the mouse presses and releases on the clock.
  pSoruAlt_->installEventFilter(this);
  picTime_->installEventFilter(this);

  // The helpers come after the controls: StageClock's constructor connects to trmSure_, so the
  // timers must already exist.
  markers_ = std::make_unique<ColumnMarkers>(*this);
  questionList_ = std::make_unique<QuestionList>(*this);
  answerGrid_ = std::make_unique<AnswerGrid>(*this);
  concentration_ = std::make_unique<Concentration>(*this);
  clock_ = std::make_unique<StageClock>(*this);
  ending_ = std::make_unique<StageEnding>(*this);

  connect(btnBack_, &SkinButton::clicked, this, [this] { ending_->confirmGoBack(); });
  connect(btnCancel_, &SkinButton::clicked, this, [this] { ending_->confirmGoBack(); });
  connect(btnFinish_, &SkinButton::clicked, this, [this] { ending_->confirmFinish(); });
  nameStageControls(*this);
}

QTimer* StageWindow::trmMsgBox() const { return &confirmationBox_->timer(); }

double StageWindow::now() { return time_.monotonicSeconds(); }

// Answer redraws both the grid and the list entry. Cursor only moves within the answer grid, so
// the list is left as it is. Question marks the new current question in the list and redraws the
// grid and the markers. AskFinish opens the finish question.
void StageWindow::render(StageChange change) {
  switch (change) {
    case StageChange::Nothing:
      return;
    case StageChange::Answer:
      answerGrid_->showAnswer();
      questionList_->showAnswer();
      return;
    case StageChange::Cursor:
      answerGrid_->showAnswer();
      return;
    case StageChange::Question:
      questionList_->markCurrentQuestion();
      answerGrid_->showQuestion();
      markers_->show();
      return;
    case StageChange::Markers:
      markers_->show();
      return;
    case StageChange::AskFinish:
      ending_->confirmFinish();
      return;
  }
}

void StageWindow::paintScreen() {
  paintFrameAndHeader(tr("COMPETITION STAGE"));
  layOutStageScreen({.screen = this,
                     .picTime = picTime_,
                     .gTumSorular = gTumSorular_,
                     .pSoruAlt = pSoruAlt_,
                     .btnBack = btnBack_,
                     .btnFinish = btnFinish_,
                     .picConcentration = picConcentration_,
                     .btnCancel = btnCancel_,
                     .listGridWidth = listGridWidth_,
                     .questionGridWidth = questionGridWidth_,
                     .questionGridHeight = questionGridHeight_,
                     .settingUp = model_.settingUp()});
}

void StageWindow::changeEvent(QEvent* event) {
  // Only an activation while the model is still setting up starts the stage; later activations
  // pass straight to the base class.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && model_.settingUp()) firstActivation();
  SkinnedScreen::changeEvent(event);
}

void StageWindow::askGoBack() {
  const StagePhase phase = model_.phase();
  // While a box is open the request is ignored, so Escape or a close cannot open a second question
  // over it.
  if (confirmationBox_->isOpen()) return;
  if (phase == StagePhase::Concentration || phase == StagePhase::Answering) ending_->confirmGoBack();
}

void StageWindow::closeRequested() { askGoBack(); }

void StageWindow::keyPressEvent(QKeyEvent* event) {
  // Escape with any modifier held falls through to the base class.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    askGoBack();
    return;
  }
  SkinnedScreen::keyPressEvent(event);
}

void StageWindow::showEvent(QShowEvent* event) {
  SkinnedScreen::showEvent(event);
  // A window manager that keeps the focus where it was would leave the stage waiting for an
  // activation that never comes: the stage starts a moment after it is shown all the same.
  QTimer::singleShot(kActivationGrace, this, [this] {
    if (model_.settingUp()) firstActivation();
  });
}

void StageWindow::firstActivation() {
  // Both the activation and the grace timer call this; a false answer from the model means this
  // call does not start the stage.
  if (!model_.firstActivation(now())) return;
  render(StageChange::Question);
  concentration_->startConcentration();
}

bool StageWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == pSoruAlt_ && event->type() == QEvent::Resize) {
    // The answer grid below the row of markers, exactly its own size.
    gSoru_->setGeometry(4, 50, pSoruAlt_->width() - 8, pSoruAlt_->height() - 54);
    markers_->place();
  } else if (watched == picTime_ && event->type() == QEvent::Resize) {
    // Each resize of the clock area repaints its first display with its font.
    clock_->paintInitial();
  } else if (watched == picTime_ && event->type() == QEvent::MouseButtonPress) {
    // The press is kept so that the matching release can tell whether it made a click on the
    // clock.
    clockClick_.press(*static_cast<QMouseEvent*>(event));
  } else if (watched == picTime_ && event->type() == QEvent::MouseButtonRelease) {
    // A click on the clock switches its mode once.
    if (clockClick_.release(*static_cast<QMouseEvent*>(event), *picTime_)) model_.toggleClockMode();
  }
  // No event is consumed here; every watched event also reaches the base class.
  return SkinnedScreen::eventFilter(watched, event);
}

void StageWindow::focusInEvent(QFocusEvent* event) {
  SkinnedScreen::focusInEvent(event);
  focusAnswerGrid();
}

void StageWindow::focusAnswerGrid() {
  // gSoru_ is null until createControls has made it, so a focus that arrives earlier does nothing.
  if (gSoru_) gSoru_->setFocus();
}

void StageWindow::unload() {
  // The timers stop before the base unload, so no tick reaches the model or the helpers after the
  // window goes.
  trmConcentration_->stop();
  trmSure_->stop();
  confirmationBox_->timer().stop();
  SkinnedScreen::unload();
}

void StageWindow::leaveToStart() {
  // The signal goes out before unload, while the window and the model's state are still in place.
  emit backToStart();
  unload();
}

void StageWindow::handOverToResults() {
  emit finished();
  unload();
}

}  // namespace tessarin
