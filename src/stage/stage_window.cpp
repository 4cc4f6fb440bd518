#include "stage/stage_window.h"

#include <QEvent>
#include <QTimer>
#include <charconv>

#include "dialogs/confirmation_box.h"
#include "engine/question_generator.h"
#include "platform/cell_grid.h"
#include "platform/fonts.h"
#include "settings/settings_file.h"
#include "skin/colours.h"
#include "skin/screen_layout.h"
#include "skin/skin_button.h"
#include "stage/answer_grid.h"
#include "stage/column_markers.h"
#include "stage/concentration.h"
#include "stage/question_list.h"
#include "stage/stage_accessibility.h"
#include "stage/stage_clock.h"
#include "stage/stage_ending.h"
#include "start/start_window.h"

namespace tessarin {

namespace {
const QColor kScreenColour(colours::screen);

QTimer* makeTimer(QObject* parent, const char* name, int interval) {
  auto* timer = new QTimer(parent);
  timer->setObjectName(QString::fromLatin1(name));
  timer->setInterval(interval);
  timer->setTimerType(Qt::PreciseTimer);
  return timer;
}
}  // namespace

StageWindow::StageWindow(StageFields& fields, StartWindow& start, pugi::xml_document& stageDoc)
    : SkinnedScreen(&start), fields_(fields), start_(start) {
  setFocusPolicy(Qt::StrongFocus);
  createControls();

  // Set-up, in this order.
  fields_.settingUp = true;
  btnBack_->clearHoverFlag();
  btnFinish_->clearHoverFlag();

  const SettingsChoices choices = readSettings(start_.settingsDoc());
  fields_.rightToLeft = choices.entryDirection == 0;
  fields_.questionType = static_cast<std::uint8_t>(choices.questionType);
  fields_.timerEnabled = choices.timer == 0;
  int concentration = 60;
  const std::string& text = choices.concentrationTime;
  std::from_chars(text.data(), text.data() + text.size(), concentration);
  fields_.concentrationTime = static_cast<std::int16_t>(concentration);

  fields_.stageTime = static_cast<std::int16_t>(stageTimeForType(fields_.questionType));
  fields_.showRemaining = true;
  fields_.elapsedTime = 0.0f;
  fields_.lastClockText.clear();

  fields_.stageElement = generateQuestions(stageDoc, fields_.questionType, fields_.stageTime);
  markers_->create(fields_.dividendDigits());
  questionList_->setUp();
  fields_.listGridWidth = static_cast<std::int16_t>(gTumSorular_->contentSize().width());
  answerGrid_->setUp();
  fields_.questionGridWidth = static_cast<std::int16_t>(gSoru_->contentSize().width() + 2);
  fields_.questionGridHeight = static_cast<std::int16_t>(gSoru_->contentSize().height() + 2);
}

StageWindow::~StageWindow() = default;

void StageWindow::createControls() {
  trmConcentration_ = makeTimer(this, "trmConcentration", 10);
  trmSure_ = makeTimer(this, "trmSure", 10);
  trmMsgBox_ = makeTimer(this, "trmMsgBox", 1000);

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
  gSoru_ = new CellGrid(pSoruAlt_);

  btnBack_ = new SkinButton(QStringLiteral("BACK"), this);
  btnFinish_ = new SkinButton(QStringLiteral("FINISH"), this);
  btnBack_->hide();
  btnFinish_->hide();

  picConcentration_ = new PictureArea(this);
  picConcentration_->setBackgroundColor(kScreenColour);
  picConcentration_->setFocusPolicy(Qt::NoFocus);
  picConcentration_->hide();
  btnCancel_ = new SkinButton(QStringLiteral("CANCEL"), picConcentration_);
  btnCancel_->hide();

  for (SkinButton* button : {btnBack_, btnFinish_, btnCancel_})
    connect(button, &SkinButton::gotFocus, this, &StageWindow::focusAnswerGrid);
  pSoruAlt_->installEventFilter(this);
  picTime_->installEventFilter(this);

  markers_ = std::make_unique<ColumnMarkers>(*this);
  questionList_ = std::make_unique<QuestionList>(*this);
  answerGrid_ = std::make_unique<AnswerGrid>(*this);
  concentration_ = std::make_unique<Concentration>(*this);
  clock_ = std::make_unique<StageClock>(*this);
  ending_ = std::make_unique<StageEnding>(*this);

  connect(btnBack_, &SkinButton::clicked, this, [this] { ending_->confirmGoBack(); });
  connect(btnCancel_, &SkinButton::clicked, this, [this] { ending_->confirmGoBack(); });
  connect(btnFinish_, &SkinButton::clicked, this, [this] { ending_->confirmFinish(); });
  connect(trmMsgBox_, &QTimer::timeout, this, [] { autoAnswerTick(); });
  nameStageControls(*this);
}

void StageWindow::paintScreen() {
  paintFrameAndHeader(QStringLiteral("COMPETITION STAGE"));
  layOutStageScreen({.screen = this,
                     .picTime = picTime_,
                     .gTumSorular = gTumSorular_,
                     .pSoruAlt = pSoruAlt_,
                     .btnBack = btnBack_,
                     .btnFinish = btnFinish_,
                     .picConcentration = picConcentration_,
                     .btnCancel = btnCancel_,
                     .listGridWidth = fields_.listGridWidth,
                     .questionGridWidth = fields_.questionGridWidth,
                     .questionGridHeight = fields_.questionGridHeight,
                     .settingUp = fields_.settingUp});
}

void StageWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && fields_.settingUp) firstActivation();
  SkinnedScreen::changeEvent(event);
}

void StageWindow::showEvent(QShowEvent* event) {
  SkinnedScreen::showEvent(event);
  // A window manager that keeps the focus where it was would leave the stage waiting for an
  // activation that never comes: the stage starts a moment after it is shown all the same.
  QTimer::singleShot(kActivationGrace, this, [this] {
    if (fields_.settingUp) firstActivation();
  });
}

void StageWindow::firstActivation() {
  if (!fields_.settingUp) return;
  fields_.currentQuestion = 1;
  questionList_->markCurrentQuestion(false);
  concentration_->startConcentration();
  fields_.settingUp = false;
}

bool StageWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == pSoruAlt_ && event->type() == QEvent::Resize) {
    // The answer grid below the row of markers, exactly its own size.
    gSoru_->setGeometry(4, 50, pSoruAlt_->width() - 8, pSoruAlt_->height() - 54);
    markers_->place();
  } else if (watched == picTime_ && event->type() == QEvent::Resize) {
    clock_->paintInitial();
  } else if (watched == picTime_ && event->type() == QEvent::MouseButtonRelease) {
    clock_->toggleMode();
  }
  return SkinnedScreen::eventFilter(watched, event);
}

void StageWindow::focusInEvent(QFocusEvent* event) {
  SkinnedScreen::focusInEvent(event);
  focusAnswerGrid();
}

void StageWindow::focusAnswerGrid() {
  if (gSoru_) gSoru_->setFocus();
}

void StageWindow::unload() {
  trmConcentration_->stop();
  trmSure_->stop();
  trmMsgBox_->stop();
  SkinnedScreen::unload();
}

void StageWindow::leaveToStart() {
  emit backToStart();
  unload();
}

void StageWindow::handOverToResults() {
  emit finished();
  unload();
}

}  // namespace tessarin
