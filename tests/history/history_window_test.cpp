// The history screen over a start window, on journals written here with Journal::record: the
// stage list newest first with its figures, the chart's points where the axis scaling puts them
// (and painted there), a stage's questions with their times, the export's bytes, the last stage's
// line, the layout, and the whole screen walked with the keyboard alone.
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QStyle>
#include <QTreeView>
#include <chrono>
#include <semaphore>

#include "design/template_regions.h"
#include "history/chart_scale.h"
#include "history/export_progress.h"
#include "history/figures_grid.h"
#include "history/history_chart.h"
#include "history/history_window.h"
#include "history/stage_list_model.h"
#include "history_journal.h"
#include "platform/cell_grid.h"
#include "skin/skin_button.h"
#include "support/start_window_fixture.h"

using namespace tessarin;
using tessarin::testing::knownStage;
using tessarin::testing::StartFixture;

namespace {
constexpr LocalDate kToday{2026, 12, 13};  // a Sunday: its week runs from Monday 7 December

QImage grabbed(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The text of a row of the stage list: date, score, time, how the stage came about, its code.
QStringList listRow(const QTreeView* list, int row) {
  QStringList texts;
  for (int c = 0; c < StageListModel::ColumnCount; ++c) texts << list->model()->index(row, c).data().toString();
  return texts;
}

QStringList figuresColumn(const CellGrid* grid, int column) {
  QStringList texts;
  for (int r = 0; r < grid->rowCount(); ++r) texts << grid->text(r, column);
  return texts;
}

// What the layout must give on each screen of the test run.
struct ScreenCase {
  int startWidth;
  QRect chart, export_, finish;
  double plotWidth;
};
const ScreenCase kScreens[] = {
    {1280, {805, 122, 445, 216}, {385, 656, 150, 50}, {565, 656, 150, 50}, 341},
    // The list narrowed to 279 pixels so that the chart keeps 330.
    {1024, {664, 122, 330, 216}, {257, 656, 150, 50}, {437, 656, 150, 50}, 226},
};
}  // namespace

class HistoryWindowTest : public QObject {
  Q_OBJECT
  std::unique_ptr<StartFixture> start_;
  QTemporaryDir dir_;
  std::unique_ptr<Journal> journal_;
  std::unique_ptr<JournalWorker> worker_;  // the journal's thread, made when the history opens
  QPointer<HistoryWindow> history_;
  QString exportPath_;  // what the injected chooser answers
  int exportAsked_ = 0;
  int closedCount_ = 0;

  StartWindow& start() { return *start_->window; }

  void record(const StageRecord& stage) { QVERIFY(journal_->record(stage).kept); }

  // The history over the start window, as the program opens it from "HISTORY"; true once it is on
  // the screen and, unless `waitForReads` is false, the journal has been read for it.
  bool openHistory(int type, RecordResult last = {}, bool waitForReads = true,
                   std::function<void(std::size_t)> afterExportedStage = {}) {
    start().setStageActive(1);
    start().temelYarismaEkraniCiz();
    if (!worker_) worker_ = std::make_unique<JournalWorker>(*journal_);
    HistoryContext context{.journal = worker_.get(),
                           .lastRecord = std::move(last),
                           .questionType = type,
                           .today = kToday,
                           .chooseExportPath =
                               [this](QWidget&) {
                                 ++exportAsked_;
                                 return exportPath_;
                               },
                           .afterExportedStage = std::move(afterExportedStage)};
    history_ = HistoryWindow::open(start(), std::move(context), start().screenGeometry());
    connect(history_.data(), &HistoryWindow::closed, this, [this] { ++closedCount_; });
    connect(history_.data(), &HistoryWindow::closed, &start(), &StartWindow::returnToStart);
    return QTest::qWaitForWindowExposed(history_.data()) && QTest::qWaitForWindowActive(history_.data()) &&
           (!waitForReads || readsDone());
  }

  // Waits until nothing is read for the screen any more.
  bool readsDone() {
    return QTest::qWaitFor([this] { return history_ && !history_->reading() && !history_->exporting(); });
  }

  // The names in the test's folder other than the journal and its companions.
  QStringList strayFiles() {
    QStringList names = QDir(dir_.path()).entryList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden);
    names.removeIf([](const QString& name) { return name.startsWith(QStringLiteral("journal.sqlite")); });
    return names;
  }

  const ScreenCase* screenCase() {
    for (const ScreenCase& c : kScreens)
      if (c.startWidth == start().width()) return &c;
    return nullptr;
  }

  // Four stages of "10 / 5" recorded out of date order, one of "4 / 2".
  void recordWeek() {
    record(knownStage({2026, 12, 10}, 9, 0, 3, 9, 250.5f, 9));
    record(knownStage({2026, 12, 12}, 18, 30, 3, 10, 180, 20));
    record(knownStage({2026, 12, 11}, 7, 15, 3, 8, 300, 8));
    record(knownStage({2026, 12, 6}, 20, 0, 3, 10, 240, 15));
    record(knownStage({2026, 12, 12}, 10, 0, 0, 5, 60, 5));
  }

 private slots:
  void init() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    start_ = std::make_unique<StartFixture>();
    QVERIFY(start_->open());
    journal_ = std::make_unique<Journal>(std::filesystem::path(dir_.path().toStdString()) / "journal.sqlite");
    exportPath_.clear();
    exportAsked_ = 0;
    closedCount_ = 0;
  }

  void cleanup() {
    start_.reset();  // owns the history screen
    QVERIFY(history_.isNull());
    worker_.reset();
    journal_.reset();
    QFile::remove(dir_.filePath(QStringLiteral("journal.sqlite")));
  }

  void listsTheStagesOfATypeNewestFirstWithTheirFigures() {
    recordWeek();
    QVERIFY(openHistory(3));
    QCOMPARE(history_->typeList()->currentText(), QStringLiteral("10 / 5"));

    const QTreeView* list = history_->stageList();
    QCOMPARE(list->model()->rowCount(), 4);
    QCOMPARE(listRow(list, 0), (QStringList{"2026-12-12 18:30", "20", "180.00", "new", ""}));
    QCOMPARE(listRow(list, 1), (QStringList{"2026-12-11 07:15", "8", "300.00", "new", ""}));
    QCOMPARE(listRow(list, 2), (QStringList{"2026-12-10 09:00", "9", "250.50", "new", ""}));
    QCOMPARE(listRow(list, 3), (QStringList{"2026-12-06 20:00", "15", "240.00", "new", ""}));
    QCOMPARE(list->currentIndex().row(), 0);

    // 9 + 10 + 8 + 10 answers right of 40 given; three stages from Monday on.
    const CellGrid* figures = history_->gFigures();
    QCOMPARE(figuresColumn(figures, 0), (QStringList{"BEST SCORE :", "BEST TIME, 10 CORRECT :", "AVERAGE OF LAST 5 :",
                                                     "AVERAGE OF LAST 12 :", "ACCURACY :", "STAGES THIS WEEK :"}));
    QCOMPARE(figuresColumn(figures, 1), (QStringList{"20", "180.00", "-", "-", "92.5 %", "3"}));
    QCOMPARE(figuresColumn(figures, 2), (QStringList{"2026-12-12", "2026-12-12", "", "", "37 / 40", ""}));

    // The newest stage's questions stand under the list.
    QVERIFY(history_->gStage()->isVisible());
    QCOMPARE(history_->gStage()->text(2, 2), QStringLiteral("600170007"));

    // Another type: only its stage, and its own figures.
    history_->typeList()->setCurrentIndex(0);
    QVERIFY(readsDone());
    QCOMPARE(list->model()->rowCount(), 1);
    QCOMPARE(listRow(list, 0), (QStringList{"2026-12-12 10:00", "5", "60.00", "new", ""}));
    QCOMPARE(figuresColumn(figures, 1), (QStringList{"5", "-", "-", "-", "50.0 %", "1"}));

    // A type never played: an empty list, no questions, dashes.
    history_->typeList()->setCurrentIndex(8);
    QVERIFY(readsDone());
    QCOMPARE(list->model()->rowCount(), 0);
    QVERIFY(!history_->gStage()->isVisible());
    QCOMPARE(figuresColumn(figures, 1), (QStringList{"-", "-", "-", "-", "-", "0"}));
  }

  // Figures are shown whole, never cut and never run into the next cell: a perfect stage's score in
  // the list, and a lifetime's accuracy beside its counts.
  void showsEveryFigureWhole() {
    record(knownStage({2026, 12, 12}, 18, 30, 3, 10, 318, 11.321f));  // 3600 / 318 = 11.3207...
    QVERIFY(openHistory(3));
    const QTreeView* list = history_->stageList();
    QCOMPARE(listRow(list, 0).at(1), QStringLiteral("11.321"));
    const QModelIndex score = list->model()->index(0, StageListModel::ScoreColumn);
    // The room an item view leaves for the text: the cell less the focus frame's margin and a pixel
    // on each side, as the style draws it.
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const int room = list->visualRect(score).width() - 2 * margin;
    QCOMPARE(list->fontMetrics().elidedText(QStringLiteral("11.321"), Qt::ElideRight, room), QStringLiteral("11.321"));
    QCOMPARE(list->fontMetrics().elidedText(QStringLiteral("2026-12-12 18:30"), Qt::ElideRight,
                                            list->visualRect(list->model()->index(0, 0)).width() - 2 * margin),
             QStringLiteral("2026-12-12 18:30"));

    // 425004 / 474834 = 0.89505... of the answers given were right: "89.5 %".
    HistoryFigures figures;
    figures.answersRight = 425004;
    figures.answersGiven = 474834;
    figures.accuracy = 425004.0 / 474834.0;
    CellGrid* grid = history_->gFigures();
    fillFiguresGrid(*grid, figures, NumberFormat{'.'});
    QCOMPARE(grid->text(4, 1), QStringLiteral("89.5 %"));
    QCOMPARE(grid->text(4, 2), QStringLiteral("425004 / 474834"));
    const QFontMetrics metrics(grid->font());
    QVERIFY(grid->columnWidth(1) >= metrics.horizontalAdvance(QStringLiteral("89.5 %")) + 12);
    QVERIFY(grid->columnWidth(2) >= metrics.horizontalAdvance(QStringLiteral("425004 / 474834")) + 12);
    QCOMPARE(grid->columnWidth(0) + grid->columnWidth(1) + grid->columnWidth(2) + grid->columnWidth(3), 315.0);
    QVERIFY(grid->columnWidth(0) >= metrics.horizontalAdvance(QStringLiteral("STAGES THIS WEEK :")));
  }

  void showsAStagesQuestionsWithTimesSlowestAndWrong() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    record(knownStage({2026, 12, 11}, 7, 15, 3, 8, 300, 8));
    QVERIFY(openHistory(3));
    const CellGrid* g = history_->gStage();
    QCOMPARE(g->rowHeight(9), 20.0);
    QCOMPARE(g->contentSize().height(), 272);
    QCOMPARE(g->text(9, 0), QStringLiteral("TIME"));
    // Question n took 2 n - 1 seconds; question 10 the longest. Questions 9 and 10 are wrong.
    struct Expected {
      int row, col;
      QString time;
      bool slowest, wrong;
    };
    const Expected cases[] = {
        {9, 2, "1,00 s", false, false},   {9, 18, "9,00 s", false, false},         {19, 2, "11,00 s", false, false},
        {19, 14, "17,00 s", false, true}, {19, 18, "SLOWEST 19,00 s", true, true},
    };
    for (const Expected& e : cases) {
      const QByteArray where = QByteArray::number(e.row) + "," + QByteArray::number(e.col);
      QVERIFY2(g->text(e.row, e.col) == e.time, where + " " + g->text(e.row, e.col).toUtf8());
      QVERIFY2((g->background(e.row, e.col) == QColor(0xE5, 0xF9, 0x80)) == e.slowest, where);
      QVERIFY2((g->textColor(e.row, e.col) == QColor(Qt::red)) == e.wrong, where);
    }
    // A right answer shows the check mark, a wrong one the answer itself, as on the results screen.
    QVERIFY(!g->picture(8, 2).isNull());
    QCOMPARE(g->text(18, 18), QStringLiteral("1"));
    QVERIFY(g->picture(18, 18).isNull());
  }

  void niceAxes_data() {
    QTest::addColumn<double>("largest");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("step");
    QTest::newRow("a perfect score") << 14.161 << 15.0 << 5.0;
    QTest::newRow("nine right") << 9.0 << 10.0 << 2.0;
    QTest::newRow("a used time") << 197.3 << 200.0 << 50.0;
    QTest::newRow("exactly on a step") << 300.0 << 300.0 << 100.0;
    QTest::newRow("the longest stage time") << 1410.0 << 1500.0 << 500.0;
    QTest::newRow("nothing right") << 0.0 << 1.0 << 0.2;
  }

  void niceAxes() {
    QFETCH(double, largest);
    QFETCH(double, maximum);
    QFETCH(double, step);
    const AxisRange axis = niceAxis(largest);
    QCOMPARE(axis.maximum, maximum);
    QCOMPARE(axis.step, step);
  }

  void drawsEachStageWhereTheAxesPutIt() {
    const ScreenCase* screen = screenCase();
    QVERIFY2(screen, "a start window width this test has no figures for");
    // Scores 4 6 5 8 7 9 (bests: the 1st, 2nd, 4th and 6th), used times 300 280 290 200 260 240.
    const float scores[] = {4, 6, 5, 8, 7, 9};
    const float times[] = {300, 280, 290, 200, 260, 240};
    for (int i = 0; i < 6; ++i) record(knownStage({2026, 12, 1 + i}, 8, 0, 3, int(scores[i]), times[i], scores[i]));
    QVERIFY(openHistory(3));
    HistoryChart* chart = history_->chart();
    QCOMPARE(chart->geometry(), screen->chart);

    // Score axis 0 to 10 by 2, time axis 0 to 300 by 100. The plot starts 48 pixels in and 26
    // down and is 164 high: a value v on an axis to m stands at 190 - 164 v / m; the six stages
    // stand at 48 + plotWidth i / 5.
    const ChartScale s = chart->scale();
    QCOMPARE(s.scores(), (AxisRange{10, 2}));
    QCOMPARE(s.times(), (AxisRange{300, 100}));
    const double scoreY[] = {124.4, 91.6, 108.0, 58.8, 75.2, 42.4};
    const double timeY[] = {26.0, 36.9333, 31.4667, 80.6667, 47.8667, 58.8};
    const std::optional<double> averageY[] = {{}, {}, {}, {}, 91.6, 75.2};  // averages 6 and 7
    const bool best[] = {true, true, false, true, false, true};

    const QImage painted = grabbed(chart);
    const auto colourAt = [&](double x, double y) { return QColor(painted.pixel(int(x), int(y))); };
    const auto near = [](QPointF a, QPointF b) {
      return std::abs(a.x() - b.x()) < 0.01 && std::abs(a.y() - b.y()) < 0.01;
    };
    for (int i = 0; i < 6; ++i) {
      const double x = 48 + screen->plotWidth * i / 5;
      const QByteArray where = "stage " + QByteArray::number(i + 1);
      const ChartPoint& point = chart->points()[std::size_t(i)];
      QVERIFY2(point.personalBest == best[i], where);
      QVERIFY2(near(s.scorePoint(std::size_t(i), point.score), {x, scoreY[i]}), where);
      QVERIFY2(near(s.timePoint(std::size_t(i), point.usedTime), {x, timeY[i]}), where);
      QVERIFY2(colourAt(x, scoreY[i]) == QColor(best[i] ? HistoryChart::kBestColour : HistoryChart::kScoreColour),
               where);
      QVERIFY2(colourAt(x, timeY[i]) == QColor(HistoryChart::kTimeColour), where);
      QVERIFY2(point.movingAverage.has_value() == averageY[i].has_value(), where);
      if (averageY[i]) {
        QVERIFY2(near(s.scorePoint(std::size_t(i), *point.movingAverage), {x, *averageY[i]}), where);
        QVERIFY2(colourAt(x, *averageY[i]) == QColor(HistoryChart::kAverageColour), where);
      }
    }
  }

  void exportWritesTheJournalAsCsv() {
    // A comma as the user's decimal separator never reaches the file.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    record(knownStage({2026, 12, 10}, 9, 0, 3, 9, 250.5f, 9));
    exportPath_ = dir_.filePath(QStringLiteral("export.csv"));
    QVERIFY(openHistory(3));

    history_->btnExport()->setFocus();
    QTest::keyClick(history_->btnExport(), Qt::Key_Space);
    QCOMPARE(exportAsked_, 1);
    QVERIFY(readsDone());
    QFile file(exportPath_);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray stage = "1,2026-12-10T09:00:00+01:00,10 / 5,right to left,yes,10,360,250.5,9,9,finished,";
    const QByteArray expected =
        "stage,recorded_at,question_type,entry_direction,clock_shown,concentration_time,stage_time,used_time,"
        "correct,score,ended,question,dividend,divisor,quotient,answer,right,answer_changed_at,stage_code,origin\r\n" +
        stage + "1,600170007,20001,30007,30007,yes,1,,new\r\n" + stage +
        "2,600340028,20002,30014,30014,yes,4,,new\r\n" + stage + "3,600510063,20003,30021,30021,yes,9,,new\r\n" +
        stage + "4,600680112,20004,30028,30028,yes,16,,new\r\n" + stage +
        "5,600850175,20005,30035,30035,yes,25,,new\r\n" + stage + "6,601020252,20006,30042,30042,yes,36,,new\r\n" +
        stage + "7,601190343,20007,30049,30049,yes,49,,new\r\n" + stage +
        "8,601360448,20008,30056,30056,yes,64,,new\r\n" + stage + "9,601530567,20009,30063,30063,yes,81,,new\r\n" +
        stage + "10,601700700,20010,30070,1,no,100,,new\r\n";
    QCOMPARE(file.readAll(), expected);
    QCOMPARE(history_->lastStageLabel()->text(), QStringLiteral("1 stage exported to %1.").arg(exportPath_));

    // No file chosen: nothing is written.
    QVERIFY(file.remove());
    exportPath_.clear();
    QTest::keyClick(history_->btnExport(), Qt::Key_Return);
    QCOMPARE(exportAsked_, 2);
    QVERIFY(!QFile::exists(dir_.filePath(QStringLiteral("export.csv"))));

    // A file that cannot be written: the line says so, and nothing is left behind.
    exportPath_ = dir_.filePath(QStringLiteral("missing/export.csv"));
    QTest::keyClick(history_->btnExport(), Qt::Key_Return);
    QVERIFY(readsDone());
    QVERIFY(history_->lastStageLabel()->text().startsWith(QStringLiteral("The export could not be written: ")));
    QVERIFY(!QFile::exists(exportPath_));
  }

  // The screen shows at once while the journal is busy: the line says the stages are being read
  // and the lists are empty; they fill in when the journal is free.
  void showsAtOnceWhileTheStagesAreRead() {
    recordWeek();
    worker_ = std::make_unique<JournalWorker>(*journal_);
    std::binary_semaphore busy(0);
    worker_->post([&busy](Journal&) { (void)busy.try_acquire_for(std::chrono::seconds(10)); });
    QVERIFY(openHistory(3, {}, false));
    QVERIFY(history_->reading());
    QCOMPARE(history_->lastStageLabel()->text(), QStringLiteral("Reading the stages..."));
    QCOMPARE(history_->stageList()->model()->rowCount(), 0);
    QVERIFY(!history_->gStage()->isVisible());
    busy.release();
    QVERIFY(readsDone());
    QCOMPARE(history_->lastStageLabel()->text(), QString());
    QCOMPARE(history_->stageList()->model()->rowCount(), 4);
    QTRY_VERIFY(history_->gStage()->isVisible());
  }

  // FINISH or the program's close while the journal is read for the screen: the read stops at
  // once, the screen goes within 50 ms, and the journal answers the next call.
  void aCloseDuringAReadIsPrompt_data() {
    QTest::addColumn<bool>("byFinish");
    QTest::newRow("FINISH") << true;
    QTest::newRow("the program's close") << false;
  }
  void aCloseDuringAReadIsPrompt() {
    QFETCH(bool, byFinish);
    recordWeek();
    QVERIFY(openHistory(3));
    // A read of the screen's that would never end by itself.
    std::atomic<bool> started = false;
    std::atomic<bool> stopped = false;
    worker_->post(
        [&](Journal& journal) {
          started = true;
          while (journal.stageCount() > 0) {
          }
          stopped = journal.readStatus().problem == JournalProblem::TooSlow;
        },
        history_.data());
    QTRY_VERIFY(started.load());
    QElapsedTimer timer;
    timer.start();
    if (byFinish) {
      history_->btnFinish()->press();
      QCOMPARE(closedCount_, 1);
    } else {
      start_.reset();  // the program ends: the start window unloads the screens over it
    }
    QVERIFY2(timer.elapsed() <= 50, QByteArray::number(timer.elapsed()) + " ms");
    QVERIFY(stopped.load());
    QTRY_VERIFY(history_.isNull());
    QVERIFY(worker_->waitUntilIdle(std::chrono::seconds(5)));
    QCOMPARE(journal_->stageCount(), std::size_t(5));
  }

  // A long export shows how far it has come and can be stopped by a click on CANCEL (EXPORT's
  // place) or by Escape: nothing is left at the path, no temporary file either, and the screen
  // stays. One left to run writes every stage.
  void exportShowsProgressAndCanBeCancelled_data() {
    QTest::addColumn<int>("stop");  // 0: none, 1: a click on CANCEL, 2: Escape
    QTest::newRow("finished") << 0;
    QTest::newRow("cancelled by a click") << 1;
    QTest::newRow("cancelled by Escape") << 2;
  }
  void exportShowsProgressAndCanBeCancelled() {
    QFETCH(int, stop);
    for (int n = 0; n < 20; ++n) record(knownStage({2026, 11, 1 + n}, 9, 0, 3, 10, 200.0f + float(n), 18));
    exportPath_ = dir_.filePath(QStringLiteral("long.csv"));
    QFile::remove(exportPath_);  // the row before may have left its export
    // The export waits at its 5th and its 15th stage until the test lets it go on.
    std::counting_semaphore<2> goOn(0);
    QVERIFY(openHistory(3, {}, true, [&goOn](std::size_t written) {
      if (written == 5 || written == 15) (void)goOn.try_acquire_for(std::chrono::seconds(10));
    }));
    history_->btnExport()->press();
    QVERIFY(history_->exporting());
    QCOMPARE(history_->btnExport()->caption(), QStringLiteral("CANCEL"));
    ExportProgress* progress = history_->exportProgress();
    QVERIFY(progress->isVisible());
    QTRY_COMPARE(progress->written(), std::size_t(5));
    QCOMPARE(progress->all(), std::size_t(20));
    goOn.release();
    QTRY_COMPARE(progress->written(), std::size_t(15));
    // The screen answers meanwhile: another type can be chosen (it is read after the export).
    history_->typeList()->setCurrentIndex(0);
    QCOMPARE(history_->typeList()->currentText(), QStringLiteral("4 / 2"));
    if (stop == 1) history_->btnExport()->press();
    if (stop == 2) QTest::keyClick(history_.data(), Qt::Key_Escape);
    goOn.release();
    QVERIFY(readsDone());
    QVERIFY(!history_.isNull());
    QVERIFY(!progress->isVisible());
    QCOMPARE(history_->btnExport()->caption(), QStringLiteral("EXPORT"));
    if (stop != 0) {
      QCOMPARE(history_->lastStageLabel()->text(), QStringLiteral("The export was cancelled; no file was written."));
      QCOMPARE(strayFiles(), QStringList());
      return;
    }
    QCOMPARE(history_->lastStageLabel()->text(), QStringLiteral("20 stages exported to %1.").arg(exportPath_));
    QCOMPARE(strayFiles(), QStringList{QStringLiteral("long.csv")});
    QFile file(exportPath_);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.size(), 1 + 20 * 10 + 1);  // the header, ten rows a stage, nothing after the last end
    QVERIFY(lines.at(1).startsWith("1,2026-11-01T09:00:00+01:00,10 / 5,"));
    QVERIFY(lines.at(200).startsWith("20,2026-11-20T09:00:00+01:00,10 / 5,"));
  }

  void saysInOneLineWhyTheLastStageWasNotKept_data() {
    QTest::addColumn<bool>("kept");
    QTest::addColumn<int>("problem");
    QTest::addColumn<QString>("line");
    QTest::newRow("kept") << true << int(JournalProblem::None) << QString();
    QTest::newRow("locked") << false << int(JournalProblem::Locked)
                            << "The last stage could not be kept: the journal is locked by another running copy of "
                               "Tessarin.";
    QTest::newRow("disk full") << false << int(JournalProblem::DiskFull)
                               << "The last stage could not be kept: the disk is full.";
    QTest::newRow("read-only") << false << int(JournalProblem::ReadOnly)
                               << "The last stage could not be kept: the journal file or its folder is read-only.";
  }

  void saysInOneLineWhyTheLastStageWasNotKept() {
    QFETCH(bool, kept);
    QFETCH(int, problem);
    QFETCH(QString, line);
    recordWeek();
    RecordResult last;
    last.kept = kept;
    last.status.problem = JournalProblem(problem);
    QVERIFY(openHistory(3, last));
    QCOMPARE(history_->lastStageLabel()->text(), line);
    // The line stays while another type is shown; the history itself shows as always.
    history_->typeList()->setCurrentIndex(0);
    QVERIFY(readsDone());
    QCOMPARE(history_->lastStageLabel()->text(), line);
    QCOMPARE(history_->stageList()->model()->rowCount(), 1);
  }

  void aJournalThatCannotBeOpenedSaysSo() {
    // The journal's folder is a plain file.
    QFile blocker(dir_.filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    journal_ = std::make_unique<Journal>(std::filesystem::path(blocker.fileName().toStdString()) / "journal.sqlite");
    QVERIFY(openHistory(3));
    QCOMPARE(history_->lastStageLabel()->text(),
             QStringLiteral("The journal could not be read: the journal file cannot be opened."));
    QCOMPARE(history_->stageList()->model()->rowCount(), 0);
    history_->close();
    QFile::remove(blocker.fileName());
  }

  void standsOverTheStartWindowInTheResultsSkin() {
    const ScreenCase* screen = screenCase();
    QVERIFY2(screen, "a start window width this test has no figures for");
    QVERIFY(openHistory(3));
    const QRect g = start().geometry();
    QCOMPARE(history_->geometry(), QRect(g.x(), g.y() + 25, g.width(), g.height() - 25));
    QCOMPARE(history_->btnExport()->geometry(), screen->export_);
    QCOMPARE(history_->btnFinish()->geometry(), screen->finish);
    QVERIFY(testing::showsTemplate(history_->persistentImage(), {0, 0}, regions::drawing::screenTopLeft));
    // Its subtitle is red, right-aligned 70 pixels from the right edge like the results' one.
    const QImage header = history_->persistentImage().copy(history_->width() - 300, 5, 230, 20);
    int red = 0;
    for (int y = 0; y < header.height(); ++y)
      for (int x = 0; x < header.width(); ++x) red += QColor(header.pixel(x, y)) == QColor(Qt::red);
    QVERIFY(red > 50);
    QCOMPARE(int(start().stageActive()), 1);
  }

  void worksWithTheKeyboardAlone() {
    recordWeek();
    exportPath_ = dir_.filePath(QStringLiteral("keys.csv"));
    QVERIFY(openHistory(3));
    QTRY_VERIFY(history_->typeList()->hasFocus());

    // The type list: Up to "8 / 4" (nothing recorded), Down back to "10 / 5".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(history_->typeList()->currentText(), QStringLiteral("8 / 4"));
    QVERIFY(readsDone());
    QCOMPARE(history_->stageList()->model()->rowCount(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QVERIFY(readsDone());
    QCOMPARE(history_->stageList()->model()->rowCount(), 4);

    // Tab past the filter to the stage list; Down chooses the second newest stage, which has two
    // wrong answers.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(history_->filterList()->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(history_->stageList()->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(history_->stageList()->currentIndex().row(), 1);
    QVERIFY(readsDone());
    // Question 9's wrong answer, without the check mark the newest stage had there.
    QCOMPARE(history_->gStage()->text(18, 14), QStringLiteral("1"));
    QVERIFY(history_->gStage()->picture(18, 14).isNull());
    QVERIFY(!history_->gStage()->picture(18, 10).isNull());

    // Tab to the questions, to EXPORT (Space exports), to FINISH (Enter closes).
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(history_->gStage()->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(history_->btnExport()->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(exportAsked_, 1);
    QVERIFY(readsDone());
    QVERIFY(QFile::exists(exportPath_));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(history_->btnFinish()->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(closedCount_, 1);
    QTRY_VERIFY(history_.isNull());
    QCOMPARE(int(start().stageActive()), 0);
  }

  // PLAY AGAIN asks for the chosen stage's code, and is not shown for a stage without one;
  // PRACTICE asks for the shown type; both are reached with Tab after FINISH and pressed with
  // Space. The chosen stage's line names its date, mark and code.
  void playAgainAndPracticeAskForTheirStages() {
    StageRecord typed = knownStage({2026, 12, 12}, 18, 30, 3, 10, 180, 20);
    typed.figures.stageCode = "5-A222-222R";
    typed.figures.origin = StageOrigin::Typed;
    record(knownStage({2026, 12, 10}, 9, 0, 3, 9, 250.5f, 9));  // kept before codes: none
    record(typed);
    QVERIFY(openHistory(3));
    QList<StageCode> again;
    QList<int> practice;
    connect(history_.data(), &HistoryWindow::playAgainRequested, this, [&](StageCode code) { again << code; });
    connect(history_.data(), &HistoryWindow::practiceRequested, this, [&](int type) { practice << type; });

    QTRY_VERIFY(!history_->reading());
    QCOMPARE(listRow(history_->stageList(), 0),
             (QStringList{"2026-12-12 18:30", "20", "180.00", "typed", "5-A222-222R"}));
    QCOMPARE(history_->chosenStageLabel()->text(),
             QString::fromUtf8("2026-12-12 18:30 \u00B7 typed \u00B7 stage code 5-A222-222R"));
    QVERIFY(history_->btnPlayAgain()->isVisible());

    // Tab from FINISH: PLAY AGAIN, then PRACTICE.
    history_->btnFinish()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(history_->btnPlayAgain()->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(again.size(), 1);
    QVERIFY(again[0] == (StageCode{3, 0}));  // "5" is the type of five-digit divisors, seed 0
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(history_->btnPractice()->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(practice, QList<int>{3});

    // The older stage has no code: nothing to play again.
    history_->showStage(1);
    QTRY_COMPARE(history_->chosenStageLabel()->text(),
                 QString::fromUtf8("2026-12-10 09:00 \u00B7 new \u00B7 no stage code"));
    QVERIFY(history_->btnPlayAgain()->isHidden());
    history_->playAgain();
    QCOMPARE(again.size(), 1);
    // The buttons stand in a row right of FINISH, on the screen.
    const QRect finish = history_->btnFinish()->geometry();
    QCOMPARE(history_->btnPlayAgain()->geometry(), finish.translated(180, 0));
    QCOMPARE(history_->btnPractice()->geometry(), finish.translated(360, 0));
    QVERIFY(history_->rect().contains(history_->btnPractice()->geometry()));
    history_->closeHistory();
  }

  void escapeClosesTheScreen() {
    QVERIFY(openHistory(3));
    QTRY_VERIFY(history_->typeList()->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(closedCount_, 1);
    QTRY_VERIFY(history_.isNull());
  }
};

TESSARIN_GUI_TEST_MAIN(HistoryWindowTest)
#include "history_window_test.moc"
