// The HISTORY buttons in the whole program: from the start window and from the results screen they
// open the history over the start window, START keeps its place and cannot be reached meanwhile,
// and FINISH on the history goes back to the screen it came from. On a desktop the history is
// owned by the start window like the results screen.
#include <QComboBox>
#include <QPushButton>

#include "history/history_window.h"
#include "results/results_window.h"
#include "support/stage_fixture.h"
#include "support/x_window_facts.h"

using namespace tessarin;
using tessarin::testing::clickSkinButton;
using tessarin::testing::StageFixture;
using tessarin::testing::standsAbove;

namespace {
ResultsWindow* resultsOf(StageFixture& f) {
  for (SkinnedScreen* screen : f.start().screensOver())
    if (auto* results = qobject_cast<ResultsWindow*>(screen)) return results;
  return nullptr;
}
}  // namespace

class HistoryNavigationTest : public QObject {
  Q_OBJECT
 private slots:
  void opensFromTheStartWindowAndGoesBackToIt() {
    StageFixture f;
    f.writeSettings(0, 4, 0, "3");
    f.makeProgram();
    QVERIFY(f.program->start());
    QVERIFY(QTest::qWaitForWindowActive(&f.start()));
    SettingsPanel* panel = f.start().settingsPanel();
    QCOMPARE(panel->startButton()->geometry(), QRect(287, 180, 175, 45));
    QCOMPARE(panel->historyButton()->geometry(), QRect(482, 180, 175, 45));
    QCOMPARE(panel->historyButton()->font(), panel->startButton()->font());

    QTest::mouseClick(panel->historyButton(), Qt::LeftButton);
    QPointer<HistoryWindow> history = f.program->historyWindow();
    QVERIFY(history);
    QVERIFY(QTest::qWaitForWindowActive(history.data()));
    QCOMPARE(history->geometry(), f.start().screenGeometry());
    QCOMPARE(history->typeList()->currentText(), QStringLiteral("12 / 6"));  // the current choice
    QCOMPARE(int(f.start().stageActive()), 1);

    // While it is open neither START nor HISTORY does anything.
    QTest::mouseClick(panel->startButton(), Qt::LeftButton);
    QTest::mouseClick(panel->historyButton(), Qt::LeftButton);
    QVERIFY(f.stage() == nullptr);
    QCOMPARE(f.program->historyWindow(), history.data());
    // Activating the start window hands the keyboard back to the history.
    f.start().activateWindow();
    QTRY_VERIFY(history->isActiveWindow());

    QVERIFY(clickSkinButton(history->btnFinish()));
    QTRY_VERIFY(history.isNull());
    QCOMPARE(int(f.start().stageActive()), 0);
    QTRY_VERIFY(f.start().isActiveWindow());
    QTRY_VERIFY(panel->startButton()->hasFocus());
  }

  void isOwnedByTheStartWindowOnADesktop() {
    using namespace tessarin::testing;
    StageFixture f;
    f.makeProgram();
    QVERIFY(f.program->start());
    QVERIFY(QTest::qWaitForWindowActive(&f.start()));
    QTest::mouseClick(f.start().settingsPanel()->historyButton(), Qt::LeftButton);
    HistoryWindow* history = f.program->historyWindow();
    QVERIFY(history);
    QVERIFY(QTest::qWaitForWindowExposed(history));
    QCOMPARE(transientFor(*history), quint64(f.start().winId()));
    if (!underWindowManager()) return;
    QVERIFY(netWmStateHas(*history, "_NET_WM_STATE_SKIP_TASKBAR"));
    // A click on the start window's visible top leaves the history in front.
    xClick(f.start().mapToGlobal(QPoint(200, 10)));
    QVERIFY(standsAbove(*history, f.start()));
    // Minimised with the start window, back with it.
    xMinimise(f.start());
    QTRY_VERIFY(iconic(f.start()));
    QTRY_VERIFY(iconic(*history) || !history->isVisible());
    xActivate(f.start());
    QTRY_VERIFY(!iconic(f.start()) && history->isVisible() && !iconic(*history));
    QVERIFY(standsAbove(*history, f.start()));
  }

  void opensFromTheResultsAndGoesBackToThem() {
    StageFixture f;
    QVERIFY(f.openStage(0, 0, 0, "3"));
    f.endCountdown();
    f.clock.advance(61);  // past the 60-second stage time: the stage finishes by itself
    QTRY_VERIFY(f.stage() == nullptr && resultsOf(f) != nullptr);
    QPointer<ResultsWindow> results = resultsOf(f);
    QVERIFY(QTest::qWaitForWindowActive(results.data()));
    QCOMPARE(results->btnFinish()->geometry(), QRect(565, 604, 150, 50));
    QCOMPARE(results->btnHistory()->geometry(), QRect(745, 604, 150, 50));

    QVERIFY(clickSkinButton(results->btnHistory()));
    QPointer<HistoryWindow> history = f.program->historyWindow();
    QVERIFY(history);
    QVERIFY(QTest::qWaitForWindowActive(history.data()));
    QCOMPARE(history->geometry(), results->geometry());
    QCOMPARE(history->typeList()->currentText(), QStringLiteral("4 / 2"));
    QVERIFY(!results->isVisible());

    QVERIFY(clickSkinButton(history->btnFinish()));
    QTRY_VERIFY(history.isNull());
    QVERIFY(results);
    QTRY_VERIFY(results->isActiveWindow());
    QCOMPARE(int(f.start().stageActive()), 1);

    QVERIFY(clickSkinButton(results->btnFinish()));
    QTRY_VERIFY(results.isNull());
    QCOMPARE(int(f.start().stageActive()), 0);
  }
};

TESSARIN_STAGE_TEST_MAIN(HistoryNavigationTest)
#include "history_navigation_test.moc"
