#include "history/history_window.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QSaveFile>
#include <QStyle>
#include <QTimer>
#include <QTreeView>
#include <algorithm>

#include "design/colours.h"
#include "engine/daily_stage.h"
#include "engine/number_format.h"
#include "history/export_progress.h"
#include "history/figures_grid.h"
#include "history/history_chart.h"
#include "history/history_text.h"
#include "history/stage_list_model.h"
#include "history/stage_questions.h"
#include "journal/daily_results.h"
#include "journal/journal_csv.h"
#include "journal/journal_history.h"
#include "platform/cell_grid.h"
#include "platform/fonts.h"
#include "platform/user_locale.h"
#include "settings/settings_choices.h"
#include "skin/screen_frame.h"
#include "skin/skin_button.h"

namespace tessarin {

namespace {
// The layout, in screen pixels: the type row, then figures, list and chart side by side in one
// band, the chosen stage's questions under them, and the two buttons under those.
constexpr int kMargin = 30;
constexpr int kTypeRowTop = 84;
constexpr int kBandTop = 122;
constexpr int kBandHeight = 216;
constexpr int kFiguresWidth = 315;
// The list: date, score and time (242 pixels), how the stage came about and its code (150), the
// scroll bar. Narrower where the chart would be left less than its least width (its legend in any
// language, a readable plot): the list then scrolls sideways to its last two columns.
constexpr int kListWidth = 420;
constexpr int kChartMinWidth = 330;
constexpr int kGap = 20;
constexpr int kQuestionsTop = kBandTop + kBandHeight + 26;
constexpr int kQuestionsHeight = 272;
constexpr int kButtonsTop = kQuestionsTop + kQuestionsHeight + 20;
constexpr int kProgressTop = kTypeRowTop + 22;
constexpr int kProgressHeight = 12;
// How often the export's bar follows the stages written.
constexpr int kProgressMilliseconds = 100;

QString defaultExportPath(QWidget& parent) {
  return QFileDialog::getSaveFileName(&parent, HistoryWindow::tr("EXPORT"), QStringLiteral("tessarin-journal.csv"),
                                      HistoryWindow::tr("CSV files (*.csv);;All files (*)"));
}

// The column headings in the header's font, smaller where a language's word for one is wider than
// its column.
void fitHeaderWords(QHeaderView& header) {
  const int margins = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin);
  QFont font = makeFont(Face::Tahoma, 9, true);
  for (int s = 0; s < header.count(); ++s)
    font = fittedFont(font, header.model()->headerData(s, Qt::Horizontal).toString(), header.sectionSize(s) - margins);
  header.setFont(font);
}

QLabel* makeLabel(QWidget* parent, const QString& text, double points) {
  auto* label = new QLabel(text, parent);
  label->setFont(makeFont(Face::Tahoma, points, true));
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, QColor(colours::startTitle));
  label->setPalette(pal);
  return label;
}
}  // namespace

// What the export on the journal's thread and the screen share.
struct HistoryWindow::ExportRun {
  std::atomic<bool> cancelled{false};
  std::atomic<std::size_t> written{0};
  std::atomic<std::size_t> all{0};
};

HistoryWindow::HistoryWindow(QWidget& owner, HistoryContext context)
    : SkinnedScreen(&owner), context_(std::move(context)), wantedRead_(std::make_shared<std::atomic<unsigned>>(0)) {
  if (!context_.chooseExportPath) context_.chooseExportPath = defaultExportPath;
  lbType_ = makeLabel(this, tr("QUESTION TYPE :"), 12);
  lbType_->adjustSize();
  cmbType_ = new QComboBox(this);
  cmbType_->setEditable(false);
  cmbType_->setFont(makeFont(Face::Tahoma, 12, true));
  for (std::string_view entry : questionTypeTexts)
    cmbType_->addItem(QString::fromLatin1(entry.data(), static_cast<qsizetype>(entry.size())));
  cmbType_->resize(140, cmbType_->sizeHint().height());
  cmbType_->setAccessibleName(tr("Question Type"));
  lbType_->setBuddy(cmbType_);
  lbLastStage_ = makeLabel(this, QString(), 10);

  gFigures_ = new CellGrid(this);
  gFigures_->setAccessibleName(tr("Figures"));

  model_ = new StageListModel(this);
  stageList_ = new QTreeView(this);
  stageList_->setModel(model_);
  stageList_->setRootIsDecorated(false);
  stageList_->setUniformRowHeights(true);
  stageList_->setAllColumnsShowFocus(true);
  stageList_->setSelectionMode(QAbstractItemView::SingleSelection);
  stageList_->setSelectionBehavior(QAbstractItemView::SelectRows);
  stageList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  stageList_->setFont(makeFont(Face::Tahoma, 9, true));
  stageList_->header()->setFont(makeFont(Face::Tahoma, 9, true));
  stageList_->header()->setStretchLastSection(false);
  stageList_->header()->setSectionResizeMode(QHeaderView::Fixed);
  stageList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  stageList_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  stageList_->setColumnWidth(StageListModel::DateColumn, 128);
  stageList_->setColumnWidth(StageListModel::ScoreColumn, 50);
  stageList_->setColumnWidth(StageListModel::TimeColumn, 64);
  stageList_->setColumnWidth(StageListModel::MarkColumn, 58);
  stageList_->setColumnWidth(StageListModel::CodeColumn, 100);
  stageList_->setAccessibleName(tr("Stages"));
  QPalette pal = stageList_->palette();
  pal.setColor(QPalette::Highlight, QColor(colours::currentQuestion));
  pal.setColor(QPalette::HighlightedText, Qt::black);
  stageList_->setPalette(pal);

  chart_ = new HistoryChart(this);
  gStage_ = new CellGrid(this);
  gStage_->setAccessibleName(tr("Questions of the stage"));
  gStage_->hide();

  btnExport_ = new SkinButton(tr("EXPORT"), this);
  btnFinish_ = new SkinButton(tr("FINISH"), this);
  btnPlayAgain_ = new SkinButton(tr("PLAY AGAIN"), this);
  btnPractice_ = new SkinButton(tr("PRACTICE"), this);
  btnPractice_->setAccessibleDescription(tr("Ten questions from your wrong and slow answers of this question type"));
  cmbFilter_ = new QComboBox(this);
  cmbFilter_->setEditable(false);
  cmbFilter_->setFont(makeFont(Face::Tahoma, 12, true));
  cmbFilter_->addItem(tr("All stages"));
  cmbFilter_->addItem(tr("First plays only"));
  cmbFilter_->resize(cmbFilter_->sizeHint());
  cmbFilter_->setAccessibleName(tr("Stages shown"));
  lbChosen_ = makeLabel(this, QString(), 9);
  lbDaily_ = makeLabel(this, QString(), 9);
  for (SkinButton* button : {btnExport_, btnFinish_, btnPlayAgain_, btnPractice_}) {
    button->clearHoverFlag();
    button->setKeyboardReachable(true);
  }
  connect(btnExport_, &SkinButton::clicked, this, &HistoryWindow::exportJournal);
  progress_ = new ExportProgress(this);
  progress_->hide();
  progressTimer_ = new QTimer(this);
  progressTimer_->setInterval(kProgressMilliseconds);
  connect(progressTimer_, &QTimer::timeout, this, [this] {
    if (exportRun_) progress_->setProgress(exportRun_->written.load(), exportRun_->all.load());
  });
  connect(btnFinish_, &SkinButton::clicked, this, &HistoryWindow::closeHistory);
  connect(btnPlayAgain_, &SkinButton::clicked, this, &HistoryWindow::playAgain);
  connect(btnPractice_, &SkinButton::clicked, this, [this] { emit practiceRequested(cmbType_->currentIndex()); });

  // Tab goes as the screen reads: type, filter, stages, the stage's questions, EXPORT, FINISH,
  // PLAY AGAIN, PRACTICE.
  setTabOrder(cmbType_, cmbFilter_);
  setTabOrder(cmbFilter_, stageList_);
  setTabOrder(stageList_, gStage_);
  setTabOrder(gStage_, btnExport_);
  setTabOrder(btnExport_, btnFinish_);
  setTabOrder(btnFinish_, btnPlayAgain_);
  setTabOrder(btnPlayAgain_, btnPractice_);

  // The keeper's line about the journal when it has one (a file moved aside, a journal only read),
  // else the line about the last stage.
  recordLine_ = !context_.journalLine.isEmpty() ? context_.journalLine
                                                : QString::fromStdString(lastStageLine(context_.lastRecord.status));
  if (context_.journal && context_.beforeReading) {
    readJournal([this, before = context_.beforeReading](Journal& journal) -> std::function<void()> {
      const JournalNotice notice = before(journal);
      return [this, notice] {
        recordLine_ =
            QString::fromStdString(!notice.line.empty() ? notice.line : lastStageLine(notice.lastRecord.status));
      };
    });
  }

  const int type = context_.questionType >= 0 && context_.questionType < cmbType_->count() ? context_.questionType : 0;
  cmbType_->setCurrentIndex(type);
  showType(type);
  connect(cmbType_, &QComboBox::currentIndexChanged, this, &HistoryWindow::showType);
  connect(cmbFilter_, &QComboBox::currentIndexChanged, this, [this](int index) { showFirstPlaysOnly(index == 1); });
  connect(stageList_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { showStage(current.isValid() ? current.row() : -1); });
}

HistoryWindow::~HistoryWindow() {
  // Nothing read for the screen may outlive it.
  if (context_.journal) context_.journal->cancel(this);
}

HistoryWindow* HistoryWindow::open(QWidget& owner, HistoryContext context, const QRect& geometry) {
  auto* history = new HistoryWindow(owner, std::move(context));
  history->setGeometry(geometry);
  history->show();
  history->raise();
  history->activateWindow();
  history->typeList()->setFocus();
  return history;
}

void HistoryWindow::readJournal(std::function<std::function<void()>(Journal&)> read) {
  ++readsUnderWay_;
  context_.journal->post(
      [this, read = std::move(read)](Journal& journal) {
        std::function<void()> show = read(journal);
        QMetaObject::invokeMethod(
            this,
            [this, show = std::move(show)] {
              --readsUnderWay_;
              if (show && isLoaded()) show();
            },
            Qt::QueuedConnection);
      },
      this);
}

void HistoryWindow::showType(int questionType) {
  if (!context_.journal) {
    showView({});
    showDailyStages({});
    return;
  }
  // Until the stages are there, the lists stay empty and the line says they are being read.
  const unsigned number = ++*wantedRead_;
  exportOutcome_.clear();
  showView({});
  showMessage(tr("Reading the stages..."));
  const StageFilter filter = firstPlaysOnly_ ? StageFilter::FirstPlays : StageFilter::All;
  // The chart's lines are worked out there too, for the chart's present size.
  readJournal([this, number, questionType, wanted = wantedRead_, today = context_.today, filter,
               now = context_.nowUtcSeconds, chartSize = chartSize_](Journal& journal) -> std::function<void()> {
    if (wanted->load() != number) return {};  // another type was chosen meanwhile
    auto view = std::make_shared<HistoryView>(loadHistory(journal, questionType, today, filter, utcDayNumber(now)));
    const ChartAxes axes = chartAxes(view->chart);
    const std::uint64_t size = chartSize->load();
    const QRectF plot = HistoryChart::plotIn(QSize(static_cast<int>(size >> 32), static_cast<int>(size & 0xFFFFFFFFU)));
    auto lines = std::make_shared<ChartLines>(
        chartLines(view->chart, ChartScale(plot, view->chart.size(), axes.scores, axes.times)));
    return [this, number, view, lines] {
      if (wantedRead_->load() != number) return;
      const DailyHistory daily = view->daily;
      showView(std::move(*view), std::move(*lines));
      showDailyStages(daily);
    };
  });
}

void HistoryWindow::showView(HistoryView view, std::optional<ChartLines> chartLines) {
  const NumberFormat format = userNumberFormat();
  fillFiguresGrid(*gFigures_, view.figures, format);
  chart_->setHistory(std::move(view.chart), format, std::move(chartLines));
  // The score column as wide as the widest score (whole digits and three decimals), taken from the
  // date column, so that "11.321" is never cut to "11.3…".
  double highest = 0.0;
  for (const StageSummary& stage : view.stages) highest = std::max(highest, static_cast<double>(stage.figures.score));
  const QString widest = QString(QString::number(static_cast<long long>(highest)).size(), QLatin1Char('8')) +
                         QString::fromStdString(formatFixed(0.888, 3, format)).mid(1);
  const int scoreWidth = std::max(50, stageList_->fontMetrics().horizontalAdvance(widest) + 14);
  stageList_->setColumnWidth(StageListModel::ScoreColumn, scoreWidth);
  stageList_->setColumnWidth(StageListModel::DateColumn, 128 - (scoreWidth - 50));
  fitHeaderWords(*stageList_->header());
  model_->setStages(std::move(view.stages), format);
  QString line = recordLine_;
  if (line.isEmpty() && !view.status.ok())
    line = tr("The journal could not be read: %1.").arg(QString::fromStdString(problemText(view.status.problem)));
  // What became of an export that ended since this type was asked for stays in the line.
  if (!exportOutcome_.isEmpty()) line = exportOutcome_;
  if (view.unreadable > 0) {
    if (!line.isEmpty()) line += QLatin1Char(' ');
    line += view.unreadable == 1 ? tr("1 stage could not be read and is left out.")
                                 : tr("%1 stages could not be read and are left out.").arg(view.unreadable);
  }
  showMessage(line);
  if (model_->rowCount() > 0) {
    stageList_->setCurrentIndex(model_->index(0, 0));
    showStage(0);
  } else {
    showStage(-1);
  }
}

void HistoryWindow::showStage(int row) {
  const auto& stages = model_->stages();
  const std::int64_t id =
      row >= 0 && row < static_cast<int>(stages.size()) ? stages[static_cast<std::size_t>(row)].id : 0;
  if (id != 0 && id == shownStage_) return;  // choosing a row and making it current both land here
  shownStage_ = id;
  if (id == 0 || !context_.journal) {
    showQuestions(std::nullopt);
    return;
  }
  readJournal([this, id](Journal& journal) -> std::function<void()> {
    auto stage = std::make_shared<std::optional<StageRecord>>(journal.stage(id));
    return [this, id, stage] {
      if (shownStage_ != id) return;  // another stage was chosen meanwhile
      if (!*stage) shownStage_ = 0;   // tried again when chosen again
      showQuestions(*stage);
    };
  });
}

void HistoryWindow::showQuestions(const std::optional<StageRecord>& stage) {
  if (stage) {
    fillStageQuestions(*gStage_, *stage, parentWidget()->width(), userNumberFormat());
    gStage_->setFocusPolicy(Qt::TabFocus);  // the results' filling leaves it out of the keyboard's way
    gStage_->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    gStage_->setAccessibleDescription(historyDateTime(stage->figures.recordedAt));
  }
  showChosenStage(stage);
  gStage_->setVisible(stage.has_value());
  if (isVisible()) paintScreen();  // the questions' frame comes or goes with them
}

void HistoryWindow::showChosenStage(const std::optional<StageRecord>& stage) {
  chosenCode_.reset();
  if (!stage) {
    lbChosen_->clear();
    btnPlayAgain_->hide();
    return;
  }
  const StageFigures& figures = stage->figures;
  const StageCodeReading code = readStageCode(figures.stageCode);
  if (code.code) chosenCode_ = code.code;
  // One text for the whole line, so that a language may order its parts as it needs.
  const QString when = historyDateTime(figures.recordedAt);
  lbChosen_->setText(chosenCode_ ? tr("%1 \u00B7 %2 \u00B7 stage code %3")
                                       .arg(when, originMark(figures.origin), QString::fromStdString(figures.stageCode))
                                 : tr("%1 \u00B7 %2 \u00B7 no stage code").arg(when, originMark(figures.origin)));
  lbChosen_->adjustSize();
  // A stage without a code (practice, or kept before codes) cannot be played again: the button
  // goes, nothing else moves.
  btnPlayAgain_->setVisible(chosenCode_.has_value());
}

void HistoryWindow::showDailyStages(const DailyHistory& daily) {
  // The newest days that fit on the line beside the chosen stage's.
  constexpr std::size_t kDaysShown = 4;
  QStringList days;
  for (std::size_t i = 0; i < std::min(kDaysShown, daily.days.size()); ++i)
    days << QString::fromStdString(daily.days[i].date) + QLatin1Char(' ') +
                historyScore(daily.days[i].score, userNumberFormat());
  if (days.isEmpty())
    lbDaily_->setText(tr("Daily stages: none played"));
  else
    lbDaily_->setText(
        tr("Daily stages: %1 \u00B7 streak: %2")
            .arg(days.join(QStringLiteral(", ")), daily.streak == 1 ? tr("1 day") : tr("%1 days").arg(daily.streak)));
  lbDaily_->adjustSize();
  // Right-aligned with the chart, whenever the days come in.
  lbDaily_->move(width() - kMargin - lbDaily_->width(), kBandTop + kBandHeight + 5);
}

void HistoryWindow::playAgain() {
  if (chosenCode_) emit playAgainRequested(*chosenCode_);
}

void HistoryWindow::showFirstPlaysOnly(bool only) {
  if (only == firstPlaysOnly_) return;
  firstPlaysOnly_ = only;
  cmbFilter_->setCurrentIndex(only ? 1 : 0);
  shownStage_ = 0;
  showType(cmbType_->currentIndex());
}

void HistoryWindow::showMessage(const QString& line) {
  lbLastStage_->setText(line);
  lbLastStage_->adjustSize();
}

void HistoryWindow::paintScreen() {
  paintFrameAndHeader(tr("TRAINING HISTORY"));
  const int w = width();
  lbType_->move(kMargin, kTypeRowTop);
  cmbType_->move(lbType_->x() + lbType_->width() + 15, kTypeRowTop - 4);
  cmbFilter_->move(cmbType_->x() + cmbType_->width() + 20, kTypeRowTop - 4);
  lbLastStage_->move(cmbFilter_->x() + cmbFilter_->width() + 30, kTypeRowTop + 2);
  gFigures_->setGeometry(kMargin, kBandTop, kFiguresWidth, kBandHeight);
  const int listLeft = kMargin + kFiguresWidth + kGap;
  const int listWidth = std::min(kListWidth, w - kMargin - kChartMinWidth - kGap - listLeft);
  stageList_->setGeometry(listLeft, kBandTop, listWidth, kBandHeight);
  const int chartLeft = listLeft + listWidth + kGap;
  chart_->setGeometry(chartLeft, kBandTop, w - kMargin - chartLeft, kBandHeight);
  chartSize_->store(static_cast<std::uint64_t>(chart_->width()) << 32 | static_cast<std::uint32_t>(chart_->height()));
  const int questionsWidth = gStage_->contentSize().width();
  gStage_->setGeometry(roundEven((w - questionsWidth) / 2.0), kQuestionsTop, questionsWidth, kQuestionsHeight);
  btnFinish_->setGeometry(roundEven((w - 150) / 2.0), kButtonsTop, 150, 50);
  btnExport_->setGeometry(btnFinish_->x() - 150 - 30, kButtonsTop, 150, 50);
  btnPlayAgain_->setGeometry(btnFinish_->x() + 150 + 30, kButtonsTop, 150, 50);
  btnPractice_->setGeometry(btnPlayAgain_->x() + 150 + 30, kButtonsTop, 150, 50);
  // The chosen stage's line in the gap between the band and its questions.
  lbChosen_->move(kMargin, kBandTop + kBandHeight + 5);
  lbDaily_->move(w - kMargin - lbDaily_->width(), kBandTop + kBandHeight + 5);
  refresh();
  setPersistentDrawing(false);
  drawControlFrame(*this, *gFigures_);
  drawControlFrame(*this, *stageList_);
  drawControlFrame(*this, *chart_);
  progress_->setGeometry(lbLastStage_->x(), kProgressTop, w - kMargin - lbLastStage_->x(), kProgressHeight);
  if (gStage_->isVisibleTo(this)) drawControlFrame(*this, *gStage_);
  if (progress_->isVisibleTo(this)) drawControlFrame(*this, *progress_);
}

void HistoryWindow::exportJournal() {
  if (!context_.journal) return;
  if (exportRun_) {
    cancelExport();
    return;
  }
  const QString path = context_.chooseExportPath(*this);
  if (path.isEmpty()) return;
  auto run = std::make_shared<ExportRun>();
  exportRun_ = run;
  btnExport_->setCaption(tr("CANCEL"));
  btnExport_->paintNormalLook();
  progress_->setProgress(0, 0);
  progress_->show();
  progressTimer_->start();
  showMessage(tr("Exporting to %1...").arg(path));
  paintScreen();  // the bar's frame
  readJournal([this, run, path, after = context_.afterExportedStage](Journal& journal) -> std::function<void()> {
    run->all = journal.stageCount();
    // A stage at a time: the memory an export needs does not grow with the journal. Nothing shows
    // at the path before the last stage is written; a stopped export drops what it wrote.
    QSaveFile file(path);
    std::size_t number = 0;
    bool written = file.open(QIODevice::WriteOnly);
    const std::string_view header = journalCsvHeader();
    written =
        written && file.write(header.data(), static_cast<qint64>(header.size())) == static_cast<qint64>(header.size());
    const std::size_t count =
        !written ? 0 : journal.forEachStage([&](const StageRecord& stage, const QuestionsPresent& present) {
          if (run->cancelled.load()) return false;
          const std::string rows = journalCsvRows(++number, stage, present);
          written = file.write(rows.data(), static_cast<qint64>(rows.size())) == static_cast<qint64>(rows.size());
          run->written = number;
          if (after) after(number);
          return written;
        });
    QString outcome;
    if (run->cancelled.load()) {
      file.cancelWriting();
      outcome = tr("The export was cancelled; no file was written.");
    } else if (!journal.readStatus().ok()) {
      file.cancelWriting();
      outcome = tr("The journal could not be read: %1.")
                    .arg(QString::fromStdString(problemText(journal.readStatus().problem)));
    } else if (written && file.commit()) {
      outcome =
          count == 1 ? tr("1 stage exported to %1.").arg(path) : tr("%1 stages exported to %2.").arg(count).arg(path);
      if (const std::size_t left = journal.unreadableStages(); left > 0)
        outcome += QLatin1Char(' ') + tr("%1 could not be read and are left out.").arg(left);
    } else {
      outcome = tr("The export could not be written: %1.").arg(file.errorString());
    }
    return [this, outcome] { endExport(outcome); };
  });
}

void HistoryWindow::cancelExport() {
  if (exportRun_) exportRun_->cancelled = true;
}

void HistoryWindow::endExport(const QString& outcome) {
  exportRun_.reset();
  progressTimer_->stop();
  progress_->hide();
  btnExport_->setCaption(tr("EXPORT"));
  btnExport_->paintNormalLook();
  exportOutcome_ = outcome;
  showMessage(outcome);
  paintScreen();
}

void HistoryWindow::closeHistory() {
  // What is read for the screen stops now, an export with its file.
  cancelExport();
  if (context_.journal) context_.journal->cancel(this);
  emit closed();
  unload();
}

void HistoryWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    if (exportRun_) {
      cancelExport();
    } else {
      closeHistory();
    }
    return;
  }
  SkinnedScreen::keyPressEvent(event);
}

}  // namespace tessarin
