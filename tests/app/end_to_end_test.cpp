// The whole drill in one process, through real keys and clicks with the time of day driven by
// the test: start-up, choices, "START", the countdown, ten answers, the finish question, the
// results, "FINISH", and the stages after it, every one that reached the results in the journal. TESSARIN_E2E_ROUNDS
// repeats the whole run (the sanitizer build runs it 100 times and checks that memory does not grow from round to
// round).
#include <unistd.h>
#include <QAbstractItemModel>
#include <QComboBox>
#include <QPixmapCache>
#include <QPushButton>
#include <QTreeView>
#include <array>
#include <optional>

#include "engine/stage_document.h"
#include "history/history_window.h"
#include "history/stage_list_model.h"
#include "journal/journal_history.h"
#include "keeping/journal_keeper.h"
#include "results/results_window.h"
#include "start/settings_panel.h"
#include "support/stage_fixture.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own count of the bytes the program holds (GCC ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

using namespace tessarin;
using namespace tessarin::testing;

namespace {
ResultsWindow* resultsOf(StageFixture& f) { return f.start().findChild<ResultsWindow*>(); }

// Picks an entry of a list with the keyboard: Home, then Down `steps` times.
void choose(QComboBox* list, int steps) {
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Home);
  for (int i = 0; i < steps; ++i) QTest::keyClick(list, Qt::Key_Down);
}

bool waitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 5000); }

std::size_t liveHeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}
}  // namespace

class EndToEndTest : public QObject {
  Q_OBJECT

  // One start-up to shut-down run: a perfect stage, a stage left with BACK, a stage that runs
  // into its time limit.
  void runDrill() {
    StageFixture f;
    f.clock.set(30000.0);
    f.makeProgram();
    QVERIFY(f.program->start());
    QVERIFY(QTest::qWaitForWindowActive(&f.start()));

    // Right to left, "6 / 3", the clock shown, 3 seconds to concentrate.
    SettingsPanel* panel = f.start().settingsPanel();
    choose(panel->entryDirectionList(), 0);
    choose(panel->questionTypeList(), 1);
    choose(panel->timerList(), 0);
    choose(panel->concentrationTimeList(), 0);
    QVERIFY(f.pressStart());
    QCOMPARE(f.model().stageTime(), 150);

    // The countdown runs out on the stage's own timer.
    f.clock.advance(3.01);
    QVERIFY(waitFor([&] { return f.stage()->clock().running(); }));
    QVERIFY(!f.stage()->picConcentration()->isVisible());

    // Ten answers, typed units first, read from the questions themselves.
    for (int n = 1; n <= 10; ++n) {
      QCOMPARE(f.model().currentQuestion(), n);
      const std::string quotient = attributeText(f.question(n), kCorrectAnswerAttribute);
      QCOMPARE(int(quotient.size()), 3);
      for (auto digit = quotient.rbegin(); digit != quotient.rend(); ++digit)
        QTest::keyClick(f.stage()->gSoru(), *digit);
      QCOMPARE(f.answer(n), quotient);
      if (n < 10) QTest::keyClick(f.stage()->gSoru(), Qt::Key_Return);
    }
    f.clock.advance(42.371);
    {
      BoxAnswerer answerer(f, pressYes);
      QTest::keyClick(f.stage()->gSoru(), Qt::Key_Return);
      QCOMPARE(answerer.text(), QStringLiteral("Do you want to finish this stage?"));
    }
    QVERIFY(waitFor([&] { return f.stage() == nullptr && resultsOf(f) != nullptr; }));
    ResultsWindow* results = resultsOf(f);
    QCOMPARE(f.start().stageActive(), std::int16_t(1));
    // 150 / 42.37 x 10 = 35.4024..., to three decimals.
    QCOMPARE(results->gScore()->text(1, 0), QStringLiteral("35.402"));
    QCOMPARE(results->gScore()->text(0, 2), QStringLiteral("150.00"));
    QCOMPARE(results->gScore()->text(1, 2), QStringLiteral("42.37"));
    for (int n = 1; n <= 10; ++n) {
      const int row = 10 * ((n - 1) / 5) + 8, col = 4 * ((n - 1) % 5) + 2;
      QVERIFY(!results->gTumSorular()->picture(row, col).isNull());
      QCOMPARE(results->gTumSorular()->text(row - 2, col),
               QString::fromStdString(attributeText(f.question(n), kCorrectAnswerAttribute)));
    }

    // FINISH: the start look again, with the choices as stored.
    QVERIFY(clickSkinButton(results->btnFinish()));
    QVERIFY(waitFor([&] { return resultsOf(f) == nullptr; }));
    QCOMPARE(f.start().stageActive(), std::int16_t(0));
    QVERIFY(waitFor([&] { return f.start().isActiveWindow(); }));
    QCOMPARE(panel->entryDirectionList()->currentText(), QStringLiteral("right to left"));
    QCOMPARE(panel->questionTypeList()->currentText(), QStringLiteral("6 / 3"));
    QCOMPARE(panel->concentrationTimeList()->currentText(), QStringLiteral("3"));
    QFile saved(f.dir.filePath(QStringLiteral("settings.xml")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray file = saved.readAll();
    QVERIFY(file.contains("set01=\"0\"") && file.contains("set02=\"1\"") && file.contains("set04=\"3\""));

    // A second stage has new questions; it is left with BACK.
    const std::string firstQuestions =
        attributeText(f.question(1), kDividendAttribute) + attributeText(f.question(2), kDividendAttribute);
    QVERIFY(f.pressStart());
    QVERIFY(attributeText(f.question(1), kDividendAttribute) + attributeText(f.question(2), kDividendAttribute) !=
            firstQuestions);
    QCOMPARE(f.answer(1), std::string());
    f.endCountdown();
    {
      BoxAnswerer answerer(f, pressYes);
      QVERIFY(clickSkinButton(f.stage()->btnBack()));
      QCOMPARE(answerer.text(), QStringLiteral("Do you want to go back?"));
    }
    QVERIFY(waitFor([&] { return f.stage() == nullptr; }));
    QCOMPARE(f.start().stageActive(), std::int16_t(0));
    QVERIFY(resultsOf(f) == nullptr);

    // A third stage runs into its time limit with one answer typed: scored 0 or 1, used 150.
    QVERIFY(f.pressStart());
    f.endCountdown();
    QTest::keyClick(f.stage()->gSoru(), '7');
    f.clock.advance(150.5);
    QVERIFY(waitFor([&] { return f.stage() == nullptr && resultsOf(f) != nullptr; }));
    QCOMPARE(resultsOf(f)->gScore()->text(1, 2), QStringLiteral("150.00"));
    QCOMPARE(resultsOf(f)->gScore()->text(1, 0), QStringLiteral("0"));
    QVERIFY(clickSkinButton(resultsOf(f)->btnFinish()));
    QVERIFY(waitFor([&] { return resultsOf(f) == nullptr; }));

    // A fourth stage: two answers, 5.25 s and 7.75 s into the clock, finished after 20 s.
    QVERIFY(f.pressStart());
    f.endCountdown();
    for (int n = 1; n <= 2; ++n) {
      f.clock.advance(n == 1 ? 5.25 : 2.5);
      const std::string quotient = attributeText(f.question(n), kCorrectAnswerAttribute);
      for (auto digit = quotient.rbegin(); digit != quotient.rend(); ++digit)
        QTest::keyClick(f.stage()->gSoru(), *digit);
      QTest::keyClick(f.stage()->gSoru(), Qt::Key_Return);
    }
    f.clock.advance(12.254);
    {
      BoxAnswerer answerer(f, pressYes);
      QVERIFY(clickSkinButton(f.stage()->btnFinish()));
    }
    QVERIFY(waitFor([&] { return f.stage() == nullptr && resultsOf(f) != nullptr; }));
    QCOMPARE(resultsOf(f)->gScore()->text(1, 0), QStringLiteral("2"));
    QVERIFY(clickSkinButton(resultsOf(f)->btnFinish()));
    QVERIFY(waitFor([&] { return resultsOf(f) == nullptr; }));

    // The journal holds the three stages that reached the results, in order, with the times at
    // which each answer last changed (all ten of the first typed as the clock started).
    Journal& journal = f.program->journalKeeper()->journal();
    const HistoryView history = loadHistory(journal, 1, localDate(localDateTimeAt(2000000000)));
    QVERIFY(history.status.ok());
    QCOMPARE(history.chart.size(), std::size_t(3));
    QCOMPARE(history.chart[0].score, double(35.402f));
    QCOMPARE(history.chart[0].usedTime, double(42.37f));
    QCOMPARE(history.chart[1].score, 0.0);
    QCOMPARE(history.chart[1].usedTime, 150.0);
    QCOMPARE(history.chart[2].score, 2.0);
    QCOMPARE(history.chart[2].usedTime, 20.0);
    const std::array<std::array<std::optional<double>, 3>, 3> changedAt = {{
        {0.0, 0.0, 0.0},                    // and so on to the tenth
        {0.0, std::nullopt, std::nullopt},  // '7' as the clock started, nothing else
        {5.25, 7.75, std::nullopt},
    }};
    for (std::size_t s = 0; s < 3; ++s) {
      const std::optional<StageRecord> stage = journal.stage(history.chart[s].stageId);
      QVERIFY(stage.has_value());
      for (std::size_t q = 0; q < 3; ++q) QCOMPARE(stage->questions[q].answerChangedAt, changedAt[s][q]);
      QCOMPARE(stage->questions[9].answerChangedAt, s == 0 ? std::optional<double>(0.0) : std::nullopt);
    }

    // The start window's HISTORY shows the same three stages, newest first.
    QTest::mouseClick(f.start().settingsPanel()->historyButton(), Qt::LeftButton);
    QPointer<HistoryWindow> shown = f.program->historyWindow();
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown.data()));
    QVERIFY(waitFor([&] { return !shown->reading(); }));  // the journal is read on its own thread
    const QAbstractItemModel* list = shown->stageList()->model();
    QCOMPARE(list->rowCount(), 3);
    const auto cell = [&](int row, int column) { return list->index(row, column).data().toString(); };
    QCOMPARE(cell(0, StageListModel::ScoreColumn), QStringLiteral("2"));
    QCOMPARE(cell(0, StageListModel::TimeColumn), QStringLiteral("20.00"));
    QCOMPARE(cell(1, StageListModel::ScoreColumn), QStringLiteral("0"));
    QCOMPARE(cell(1, StageListModel::TimeColumn), QStringLiteral("150.00"));
    QCOMPARE(cell(2, StageListModel::TimeColumn), QStringLiteral("42.37"));
    QVERIFY(clickSkinButton(shown->btnFinish()));
    QTRY_VERIFY(shown.isNull());
  }

 private slots:
  void wholeDrill() {
    const int rounds = qEnvironmentVariableIntValue("TESSARIN_E2E_ROUNDS");
    const int total = rounds > 0 ? rounds : 1;
    std::size_t afterWarmUp = 0;
    for (int round = 1; round <= total; ++round) {
      runDrill();
      if (QTest::currentTestFailed()) return;
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      // The style's pixmap cache is a bounded cache of Qt's (10 MB), not memory of ours.
      QPixmapCache::clear();
      if (round == 10) afterWarmUp = liveHeapBytes();
    }
    if (total > 10) {
      // Rounds after the warm-up leave nothing of ours behind. What the heap still moves by
      // (about 10 KB a round, measured) is held by Qt's style and Xlib, far below the
      // megabytes a round allocates and frees.
      const std::size_t atEnd = liveHeapBytes();
      const double perRound = (double(atEnd) - double(afterWarmUp)) / (total - 10);
      qInfo("live heap after round 10: %zu bytes, after round %d: %zu bytes (%.0f bytes a round)", afterWarmUp, total,
            atEnd, perRound);
      QVERIFY2(perRound < 16384, qPrintable(QString::number(perRound)));
    }
  }
};

TESSARIN_STAGE_TEST_MAIN(EndToEndTest)
#include "end_to_end_test.moc"
