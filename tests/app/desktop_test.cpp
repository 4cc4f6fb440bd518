// The program's windows on a desktop: the stage and results screens and the confirmation box are
// owned (they stay in front of what owns them, have no task-bar entry of their own and are
// minimised and restored with the start window), the background stays behind them all, and no
// click on the start window can raise it over a running stage or reach "START". Runs in a bare X
// server and under a real window manager; what only a window manager does is checked there.
#include <QMessageBox>
#include <QWindow>

#include "results/results_window.h"
#include "start/background_window.h"
#include "start/control_strip.h"
#include "start/settings_panel.h"
#include "support/stage_fixture.h"
#include "support/x_window_facts.h"

using namespace tessarin;
using namespace tessarin::testing;

namespace {
bool waitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 5000); }

void clickStripArea(StartWindow& start, int area) {
  ControlStrip* strip = start.controlStrip();
  const QPoint centre(17 * (area - 1) + 9, 7);
  QVERIFY(pointAt(strip, centre));
  QTRY_COMPARE(int(strip->hoverArea()), area);
  QTest::mouseClick(strip, Qt::LeftButton, {}, centre);
}
}  // namespace

class DesktopTest : public QObject {
  Q_OBJECT
  std::unique_ptr<StageFixture> f_;

  StageFixture& f() { return *f_; }

 private slots:
  void init() {
    f_ = std::make_unique<StageFixture>();
    QVERIFY(f().openStage(0, 0, 0, "3"));
  }
  void cleanup() { f_.reset(); }

  void theStageIsOwnedByTheStartWindow() {
    StageWindow* stage = f().stage();
    QCOMPARE(transientFor(*stage), quint64(f().start().winId()));
    QCOMPARE(transientFor(f().start()), quint64(0));
    if (!underWindowManager()) return;
    // Both are managed; only the start window has a task-bar entry.
    const auto clients = clientList();
    QVERIFY(std::find(clients.begin(), clients.end(), quint64(stage->winId())) != clients.end());
    QVERIFY(std::find(clients.begin(), clients.end(), quint64(f().start().winId())) != clients.end());
    QVERIFY(netWmStateHas(*stage, "_NET_WM_STATE_SKIP_TASKBAR"));
    QVERIFY(!netWmStateHas(f().start(), "_NET_WM_STATE_SKIP_TASKBAR"));
    QVERIFY(standsAbove(*stage, f().start()));
  }

  void aClickOnTheStartWindowKeepsTheStageInFront() {
    StageWindow* stage = f().stage();
    const QPointer<StageWindow> before(stage);
    // A real click on the visible top of the start window, left of the strip.
    xClick(f().start().mapToGlobal(QPoint(200, 10)));
    QTest::qWait(100);
    QVERIFY(!underWindowManager() || standsAbove(*stage, f().start()));
    QVERIFY(before && before->isVisible());
    QCOMPARE(f().program->stageScreen().window(), before.data());

    // "START" can no longer throw a running stage away, whatever reaches it.
    f().start().settingsPanel()->startButton()->click();
    QTest::qWait(50);
    QCOMPARE(f().program->stageScreen().window(), before.data());
    QVERIFY(before->isVisible());
  }

  void theStripMinimisesAndRestoresTheStageWithTheStartWindow() {
    StageWindow* stage = f().stage();
    clickStripArea(f().start(), ControlStrip::Minimise);
    QVERIFY(waitFor([&] { return f().start().isMinimized(); }));
    // Only a window manager really iconifies; it takes the owned stage along.
    // (and the program has seen both go, or a restore at once can overtake the news).
    if (underWindowManager())
      QVERIFY(waitFor([&] {
        return iconic(f().start()) && iconic(*stage) && !f().start().windowHandle()->isExposed() &&
               !stage->windowHandle()->isExposed();
      }));

    if (underWindowManager())
      xActivate(f().start());
    else
      f().start().showNormal();
    QVERIFY(waitFor([&] { return !f().start().isMinimized() && stage->isVisible() && !stage->isMinimized(); }));
    if (underWindowManager()) QVERIFY(!iconic(*stage));
    QVERIFY(!underWindowManager() || standsAbove(*stage, f().start()));
    // The keyboard is back with the answer entry.
    QVERIFY(waitFor([&] { return QApplication::focusWidget() == stage->gSoru(); }));
  }

  void theWindowManagersMinimiseTakesTheStageAlong() {
    if (!underWindowManager()) QSKIP("needs a window manager");
    StageWindow* stage = f().stage();
    xMinimise(f().start());
    QVERIFY(waitFor([&] { return iconic(f().start()); }));
    QVERIFY(waitFor([&] { return iconic(*stage) || !stage->isVisible(); }));
    xActivate(f().start());
    QVERIFY(waitFor([&] { return !iconic(f().start()) && stage->isVisible() && !iconic(*stage); }));
    QVERIFY(standsAbove(*stage, f().start()));
  }

  void theConfirmationBoxStandsInFrontOfTheStage() {
    StageWindow* stage = f().stage();
    quint64 owner = 0;
    bool aboveStage = false, modal = false;
    BoxAnswerer answerer(f(), [&](QMessageBox& box) {
      owner = transientFor(box);
      modal = box.isModal();
      aboveStage = !underWindowManager() || standsAbove(box, *stage);
      pressNo(box);
    });
    QVERIFY(clickSkinButton(stage->btnCancel()));
    QVERIFY(answerer.seen());
    QCOMPARE(owner, quint64(stage->winId()));
    QVERIFY(modal);
    QVERIFY(aboveStage);
  }

  void theResultsScreenIsOwnedToo() {
    f().endCountdown();
    f().clock.advance(f().model().stageTime() + 1.0);
    f().stage()->clock().tick();
    ResultsWindow* results = nullptr;
    QVERIFY(waitFor([&] { return (results = f().start().findChild<ResultsWindow*>()) && results->isVisible(); }));
    QVERIFY(QTest::qWaitForWindowExposed(results));
    QCOMPARE(transientFor(*results), quint64(f().start().winId()));
    if (!underWindowManager()) return;
    QVERIFY(netWmStateHas(*results, "_NET_WM_STATE_SKIP_TASKBAR"));
    xClick(f().start().mapToGlobal(QPoint(200, 10)));
    QVERIFY(standsAbove(*results, f().start()));
  }

  void theBackgroundStaysBehindEverything() {
    StageWindow* stage = f().stage();
    clickStripArea(f().start(), ControlStrip::Background);
    BackgroundWindow* background = nullptr;
    QVERIFY(waitFor([&] { return (background = f().start().backgroundWindow()) && background->isVisible(); }));
    QVERIFY(QTest::qWaitForWindowExposed(background));
    if (!underWindowManager()) return;
    QVERIFY(standsAbove(f().start(), *background));
    QVERIFY(standsAbove(*stage, *background));
    QVERIFY(standsAbove(*stage, f().start()));
  }
};

TESSARIN_STAGE_TEST_MAIN(DesktopTest)
#include "desktop_test.moc"
