/*
 * Builds the results screen of a finished stage. The constructor creates the two grids and the
 * FINISH and HISTORY buttons, scores the stage once, fills both grids and records the question
 * grid's size. paintScreen lays the screen out on every paint, then places the optional
 * personal-best, stage and journal lines. Each of those lines is created by its first show call,
 * and a show call places it itself only if the screen is already visible. FINISH, Return, Enter
 * and Escape all end in closeResults. COPY RESULT builds its line from the stored stage name and
 * score.
 */
#include "results/results_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <vector>

#include "design/colours.h"
#include "engine/stage_document.h"
#include "platform/cell_grid.h"
#include "platform/fonts.h"
#include "platform/user_locale.h"
#include "results/score_grid.h"
#include "skin/question_grid.h"
#include "skin/screen_layout.h"
#include "skin/skin_button.h"

namespace tessarin {

namespace {
// The personal-best line's height, and its font (the score grid's labels are 15.75 points).
constexpr int kBestLineHeight = 40;
constexpr double kBestLinePoints = 14.25;

// The scored questions as the question grid shows them: an answer is right where scoring left it
// equal to the correct quotient.
std::vector<QuestionRow> questionRows(pugi::xml_node stageElement) {
  std::vector<QuestionRow> rows;
  // Questions are numbered from 1, so n runs from 1 to kQuestionsPerStage inclusive.
  for (int n = 1; n <= kQuestionsPerStage; ++n) {
    const pugi::xml_node q = questionElement(stageElement, n);
    QuestionRow row{.dividend = attributeText(q, kDividendAttribute),
                    .divisor = attributeText(q, kDivisorAttribute),
                    .quotient = attributeText(q, kCorrectAnswerAttribute),
                    .answer = attributeText(q, kAnswerAttribute)};
    // A plain text comparison. It relies on scoreStage having already rewritten each answer in its
    // normalised form, which is why the constructor scores before it builds these rows.
    row.right = row.answer == row.quotient;
    rows.push_back(std::move(row));
  }
  return rows;
}
}  // namespace

ResultsWindow::ResultsWindow(QWidget& owner, pugi::xml_document& stageDoc) : SkinnedScreen(&owner) {
  // The grids and buttons get this screen as their parent, so Qt deletes them together with it.
  gScore_ = new CellGrid(this);
  gTumSorular_ = new CellGrid(this);
  btnFinish_ = new SkinButton(tr("FINISH"), this);
  gScore_->setAccessibleName(tr("SCORE"));
  gTumSorular_->setAccessibleName(tr("Questions"));
  btnHistory_ = new SkinButton(tr("HISTORY"), this);
  // With the flags cleared, finishHover() reads 0 until the pointer is tracked over FINISH.
  btnFinish_->clearHoverFlag();
  btnHistory_->clearHoverFlag();
  connect(btnFinish_, &SkinButton::clicked, this, &ResultsWindow::closeResults);
  connect(btnHistory_, &SkinButton::clicked, this, &ResultsWindow::historyRequested);
  // Without a mouse: FINISH has the keyboard, Tab goes on to HISTORY and back.
  btnFinish_->setKeyboardReachable(true);
  btnHistory_->setKeyboardReachable(true);
  setTabOrder(btnFinish_, btnHistory_);

  // Everything the screen shows is worked out here, once.
  const NumberFormat format = userNumberFormat();
  // Order matters: stageElement_ must be set before scoring. Scoring rewrites the answers that
  // questionRows then compares, and fills scored_, which the score grid reads.
  stageElement_ = stageElementOf(stageDoc);
  scored_ = scoreStage(stageElement_, format);
  fillScoreGrid(*gScore_, scored_, format);
  // The screen is as wide as its owner.
  fillQuestionGrid(*gTumSorular_, questionRows(stageElement_), owner.width());
  const QSize list = gTumSorular_->contentSize();
  // Kept for layOutResultsScreen, which reads them on every paint.
  listGridWidth_ = static_cast<std::int16_t>(list.width());
  listGridHeight_ = static_cast<std::int16_t>(list.height());
}

ResultsWindow* ResultsWindow::open(QWidget& owner, pugi::xml_document& stageDoc, const QRect& geometry) {
  auto* results = new ResultsWindow(owner, stageDoc);
  results->setGeometry(geometry);
  results->show();
  results->raise();
  results->activateWindow();
  results->btnFinish()->setFocus();
  return results;
}

std::uint8_t ResultsWindow::finishHover() const { return btnFinish_->hoverFlag(); }

void ResultsWindow::paintScreen() {
  paintFrameAndHeader(tr("RESULTS"));
  // This sets the grid and button geometry. placeBestLine and placeStageLine read that geometry,
  // so they must run after it.
  layOutResultsScreen({.screen = this,
                       .gScore = gScore_,
                       .gTumSorular = gTumSorular_,
                       .btnFinish = btnFinish_,
                       .btnHistory = btnHistory_,
                       .listGridWidth = listGridWidth_,
                       .listGridHeight = listGridHeight_});
  placeBestLine();
  placeStageLine();
  // The journal line follows resizes: 28 pixels above the bottom, with 20-pixel margins.
  if (lbJournal_ != nullptr) lbJournal_->setGeometry(20, height() - 28, width() - 40, 22);
}

void ResultsWindow::showJournalLine(const QString& line) {
  if (lbJournal_ == nullptr) {
    lbJournal_ = new QLabel(this);
    lbJournal_->setFont(makeFont(Face::Tahoma, 9, true));
    lbJournal_->setAccessibleName(tr("Journal"));
    lbJournal_->setGeometry(20, height() - 28, width() - 40, 22);
  }
  lbJournal_->setText(line);
  // The tooltip repeats the line, which the fixed-size label may cut off.
  lbJournal_->setToolTip(line);
  lbJournal_->setVisible(!line.isEmpty());
}

void ResultsWindow::placeBestLine() {
  if (picBest_ == nullptr) return;
  // Centred in the band between the two grids, as wide as the score grid.
  const int bandTop = gScore_->geometry().bottom() + 1;
  const int band = gTumSorular_->geometry().top() - bandTop;
  picBest_->setGeometry(gScore_->x(), bandTop + (band - kBestLineHeight) / 2, gScore_->width(), kBestLineHeight);
  picBest_->setPersistentDrawing(true);
  picBest_->clear();
  picBest_->drawTextLine(picBest_->rect(), bestLine_, Qt::AlignHCenter | Qt::AlignVCenter);
  picBest_->refresh();
  picBest_->setPersistentDrawing(false);
  picBest_->show();
}

void ResultsWindow::showPersonalBest(const QString& line) {
  if (picBest_ == nullptr) {
    picBest_ = new PictureArea(this);
    picBest_->setBackgroundColor(QColor::fromRgb(colours::screen));
    picBest_->setTextColor(QColor::fromRgb(colours::headerTitle));
    picBest_->setFont(makeFont(Face::Tahoma, kBestLinePoints, true));
    picBest_->setAccessibleRole(QAccessible::StaticText);
    picBest_->setAccessibleName(tr("Personal best"));
  }
  bestLine_ = line;
  // A screen not yet shown places it when it is laid out.
  if (isVisible()) placeBestLine();
}

void ResultsWindow::showStageName(const StageName& name) {
  name_ = name;
  if (lbStageCode_ == nullptr) {
    // The label and COPY RESULT are created together, so placeStageLine checks only the label.
    lbStageCode_ = new QLabel(this);
    lbStageCode_->setFont(makeFont(Face::Tahoma, 12, true));
    lbStageCode_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    lbStageCode_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette pal = lbStageCode_->palette();
    pal.setColor(QPalette::WindowText, QColor(colours::headerTitle));
    lbStageCode_->setPalette(pal);
    lbStageCode_->setAccessibleName(tr("Stage code"));
    btnCopy_ = new SkinButton(tr("COPY RESULT"), this);
    btnCopy_->clearHoverFlag();
    btnCopy_->setKeyboardReachable(true);
    btnCopy_->setAccessibleDescription(tr("Copies a one-line result to the clipboard"));
    connect(btnCopy_, &SkinButton::clicked, this, &ResultsWindow::copyResult);
    setTabOrder(btnHistory_, btnCopy_);
  }
  // The date wins over the code, and neither one means a practice stage. shareLine uses the same
  // order.
  if (!name.dailyDate.isEmpty())
    lbStageCode_->setText(tr("Today's stage %1 \u00B7 stage code %2").arg(name.dailyDate, name.code));
  else if (!name.code.isEmpty())
    lbStageCode_->setText(tr("Stage code %1").arg(name.code));
  else
    lbStageCode_->setText(tr("Practice stage of questions from the journal"));
  // A screen not yet shown places them when it is laid out.
  if (isVisible()) placeStageLine();
}

QString ResultsWindow::resultLine() const { return shareLine(name_, scored_, userNumberFormat()); }

void ResultsWindow::copyResult() {
  const QString line = resultLine();
  QGuiApplication::clipboard()->setText(line);
  // The confirmation stays until showStageName sets the text again.
  if (lbStageCode_ != nullptr) lbStageCode_->setText(tr("Copied: %1").arg(line));
}

void ResultsWindow::placeStageLine() {
  if (lbStageCode_ == nullptr) return;
  // Left of FINISH as HISTORY is right of it; the line under the three buttons, above the
  // journal's line.
  const QRect finish = btnFinish_->geometry();
  // COPY is FINISH's size, with a 30-pixel gap. Example: FINISH at x 500, 150 wide, puts COPY at
  // 500 − 30 − 150 = 320.
  btnCopy_->setGeometry(finish.left() - 30 - finish.width(), finish.top(), finish.width(), finish.height());
  lbStageCode_->setGeometry(20, finish.bottom() + 12, width() - 40, 26);
  btnCopy_->show();
  lbStageCode_->show();
}

void ResultsWindow::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
    closeResults();
    return;
  }
  // Every other key, Tab included, goes to the base screen.
  SkinnedScreen::keyPressEvent(event);
}

void ResultsWindow::closeResults() {
  // The signal goes out before unload(), while this screen still exists.
  emit backToStart();
  unload();
}

}  // namespace tessarin
