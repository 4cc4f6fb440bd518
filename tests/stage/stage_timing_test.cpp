// The countdown, the stage clock, the confirmation box on the stage, and the ways a stage ends.
// The time of day is driven by the test; no test waits for real seconds.
#include "results/results_window.h"
#include "stage/stage_ending.h"
#include "support/stage_fixture.h"

using namespace tessarin;
using namespace tessarin::testing;

namespace {
ResultsWindow* resultsOf(StageFixture& f) { return f.start().findChild<ResultsWindow*>(); }

// Sets the clock to `elapsed` seconds after the stage clock's start and lets it tick once.
void clockAt(StageFixture& f, float start, float elapsed) {
  f.clock.set(start + elapsed);
  f.stage()->clock().tick();
}

// Answers the box with `ticks` ticks of its own auto-answer timer.
std::function<void(QMessageBox&)> autoTicks(int ticks, std::function<void()> before = {}) {
  return [ticks, before](QMessageBox&) {
    if (before) before();
    for (int i = 0; i < ticks && !confirmationBoxHwnd.isNull(); ++i) autoAnswerTick();
  };
}
}  // namespace

class StageTimingTest : public QObject {
  Q_OBJECT
 private slots:
  void countdownNumbers_data() {
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QList<float>>("elapsed");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("3 s") << 3 << QList<float>{0.0f, 0.49f, 0.5f, 1.5f, 1.51f, 2.49f, 2.51f, 2.99f}
                         << QStringList{"03", "03", "02", "02", "01", "01", "00", "00"};
    QTest::newRow("60 s") << 60 << QList<float>{0.5f, 0.51f, 1.49f, 1.5f} << QStringList{"60", "59", "59", "58"};
  }
  void countdownNumbers() {
    QFETCH(int, seconds);
    QFETCH(QList<float>, elapsed);
    QFETCH(QStringList, shown);
    StageFixture f;
    f.clock.set(100.0f);
    QVERIFY(f.openStage(1, 0, 0, seconds == 3 ? "3" : "60"));
    QCOMPARE(f.stage()->concentration().shownText(), seconds == 3 ? QStringLiteral("03") : QStringLiteral("60"));
    for (int i = 0; i < elapsed.size(); ++i) {
      f.clock.set(100.0f + elapsed[i]);
      f.stage()->concentration().tick();
      QCOMPARE(f.stage()->concentration().shownText(), shown[i]);
      QVERIFY(f.stage()->trmConcentration()->isActive());
      QVERIFY(!f.stage()->clock().started());
    }
  }

  void countdownHandsOverToTheClock() {
    StageFixture f;
    f.clock.set(100.0f);
    QVERIFY(f.openStage(1, 0, 0, "3"));
    f.clock.set(103.0f);
    f.stage()->concentration().tick();
    QCOMPARE(f.stage()->concentration().shownText(), QStringLiteral("00"));
    QVERIFY(!f.stage()->trmConcentration()->isActive());
    QVERIFY(!f.stage()->picConcentration()->isVisible());
    QVERIFY(f.stage()->trmSure()->isActive());
    QCOMPARE(f.fields().startTime, 103.0f);
    QVERIFY(f.stage()->gSoru()->isEditing());
    QTest::keyClick(f.stage()->gSoru(), '3');
    QCOMPARE(f.answer(1), std::string("3"));
  }

  void countdownAcrossMidnight() {
    StageFixture f;
    f.clock.set(86398.0f);
    QVERIFY(f.openStage(1, 0, 0, "3"));
    f.clock.advance(2.0f);  // 00:00:00
    f.stage()->concentration().tick();
    QCOMPARE(f.stage()->concentration().shownText(), QStringLiteral("01"));
    QVERIFY(f.stage()->trmConcentration()->isActive());
    f.clock.advance(1.0f);
    f.stage()->concentration().tick();
    QVERIFY(!f.stage()->trmConcentration()->isActive());
    QVERIFY(f.stage()->clock().started());
  }

  void clockTexts_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("elapsedMode");
    QTest::addColumn<QList<float>>("elapsed");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("240 s remaining") << 2 << false << QList<float>{0.0f, 0.5f, 0.51f, 120.0f, 239.49f, 239.5f}
                                     << QStringList{"04:00", "04:00", "03:59", "02:00", "00:01", "00:00"};
    QTest::newRow("240 s elapsed") << 2 << true << QList<float>{0.0f, 0.5f, 0.51f, 239.49f, 239.5f}
                                   << QStringList{"00:00", "00:00", "00:01", "03:59", "04:00"};
    QTest::newRow("150 s elapsed") << 1 << true << QList<float>{149.6f} << QStringList{"02:30"};
  }
  void clockTexts() {
    QFETCH(int, type);
    QFETCH(bool, elapsedMode);
    QFETCH(QList<float>, elapsed);
    QFETCH(QStringList, shown);
    StageFixture f;
    f.clock.set(100.0f);
    QVERIFY(f.openStage(1, type, 0, "3"));
    // Before the clock starts it shows the whole stage time.
    QCOMPARE(f.stage()->clock().shownText(), StageClock::clockText(f.fields().stageTime));
    if (elapsedMode) QTest::mouseClick(f.stage()->picTime(), Qt::LeftButton);
    f.clock.set(103.0f);
    f.stage()->concentration().tick();
    for (int i = 0; i < elapsed.size(); ++i) {
      clockAt(f, 103.0f, elapsed[i]);
      QCOMPARE(f.stage()->clock().shownText(), shown[i]);
      QVERIFY(f.stage()->clock().running());
    }
  }

  void clockStopsAtTheStageTimeAndFinishes() {
    StageFixture f;
    f.clock.set(100.0f);
    QVERIFY(f.openStage(1, 2, 0, "3"));
    f.endCountdown();
    const float start = f.fields().startTime;
    clockAt(f, start, 239.5f);
    QCOMPARE(f.stage()->clock().shownText(), QStringLiteral("00:00"));
    clockAt(f, start, 240.0f);
    QTRY_VERIFY(f.stage() == nullptr);
    ResultsWindow* results = resultsOf(f);
    QVERIFY(results);
    QCOMPARE(QString::fromStdString(attributeText(f.fields().stageElement, kUsedTimeAttribute)), QStringLiteral("240"));
  }

  void clickOnTheClockShowsAtTheNextSecond() {
    StageFixture f;
    f.clock.set(100.0f);
    QVERIFY(f.openStage(1, 2, 0, "3"));
    f.endCountdown();
    const float start = f.fields().startTime;
    clockAt(f, start, 10.0f);
    QCOMPARE(f.stage()->clock().shownText(), QStringLiteral("03:50"));
    QTest::mouseClick(f.stage()->picTime(), Qt::LeftButton);
    QTRY_VERIFY(f.stage()->gSoru()->hasFocus());
    clockAt(f, start, 10.3f);
    QCOMPARE(f.stage()->clock().shownText(), QStringLiteral("03:50"));
    clockAt(f, start, 10.51f);
    QCOMPARE(f.stage()->clock().shownText(), QStringLiteral("00:11"));
  }

  void hiddenClockStillEndsTheStage() {
    StageFixture f;
    f.clock.set(100.0f);
    QVERIFY(f.openStage(1, 0, 1, "3"));
    f.endCountdown();
    clockAt(f, f.fields().startTime, 30.0f);
    QCOMPARE(f.stage()->clock().shownText(), QString());
    QTest::mouseClick(f.stage()->picTime(), Qt::LeftButton);
    clockAt(f, f.fields().startTime, 60.0f);
    QTRY_VERIFY(f.stage() == nullptr);
    QVERIFY(resultsOf(f));
  }

  void clockAcrossMidnight() {
    StageFixture f;
    f.clock.set(86390.0f);
    QVERIFY(f.openStage(1, 0, 0, "3"));
    f.endCountdown();  // the clock starts at 86393.01
    f.clock.set(2.01f);
    f.stage()->clock().tick();
    QCOMPARE(f.fields().elapsedTime, 9.0f);
    QCOMPARE(f.stage()->clock().shownText(), QStringLiteral("00:51"));
  }

  void autoAnswerCount_data() {
    QTest::addColumn<float>("left");
    QTest::addColumn<int>("count");
    QTest::newRow("100") << 100.0f << 5;
    QTest::newRow("4.5") << 4.5f << 4;
    QTest::newRow("3.4") << 3.4f << 3;
    QTest::newRow("3.6") << 3.6f << 4;
    QTest::newRow("0.4") << 0.4f << 0;
  }
  void autoAnswerCount() {
    QFETCH(float, left);
    QFETCH(int, count);
    StageFixture f;
    QVERIFY(f.openStage(1, 2, 0, "3"));
    f.fields().elapsedTime = float(f.fields().stageTime) - left;
    QCOMPARE(f.stage()->ending().autoAnswerCount(), count);
  }

  void finishBoxAnswersNoItselfAndTheStageGoesOn() {
    StageFixture f;
    f.clock.set(100.0f);
    QVERIFY(f.openStage(1, 2, 0, "3"));
    f.endCountdown();
    clockAt(f, f.fields().startTime, 140.0f);  // 100 s left
    QString yes, no, caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int ticks = 0;
    bool msgTimerRan = false;
    BoxAnswerer answerer([&](QMessageBox& box) {
      yes = confirmationButton(box, confirmationYes)->text();
      no = confirmationButton(box, confirmationNo)->text();
      caption = box.windowTitle();
      icon = box.icon();
      msgTimerRan = f.stage()->trmMsgBox()->isActive();
      ticks = confirmationRequest.autoAnswerTicks;
      for (int i = 0; i < 4; ++i) autoAnswerTick();
      if (confirmationBoxHwnd.isNull()) return;  // answered too early
      autoAnswerTick();
    });
    QVERIFY(clickSkinButton(f.stage()->btnFinish()));
    QVERIFY(answerer.seen());
    QVERIFY(!answerer.timedOut());
    QCOMPARE(answerer.text(), QStringLiteral("Do you want to finish this stage?"));
    QCOMPARE(yes, QStringLiteral("Yes"));
    QCOMPARE(no, QStringLiteral("No"));
    QCOMPARE(caption, QStringLiteral("QUORVEL"));
    QCOMPARE(icon, QMessageBox::Question);
    QCOMPARE(ticks, 5);
    QVERIFY(msgTimerRan);
    QVERIFY(!f.stage()->trmMsgBox()->isActive());
    QVERIFY(confirmationBoxHwnd.isNull());
    QVERIFY(f.stage()->clock().running());
    QTRY_VERIFY(f.stage()->gSoru()->hasFocus());
  }

  void threePointFourSecondsLeftTheClockFinishesWithoutAQuestion() {
    StageFixture f;
    f.clock.set(100.0f);
    QVERIFY(f.openStage(1, 0, 0, "3"));
    f.endCountdown();
    const float start = f.fields().startTime;
    clockAt(f, start, 56.6f);
    BoxAnswerer answerer(autoTicks(3));
    QVERIFY(clickSkinButton(f.stage()->btnFinish()));
    QVERIFY(answerer.seen());
    QVERIFY(f.stage());
    QVERIFY(f.stage()->clock().running());
    clockAt(f, start, 60.0f);
    QTRY_VERIFY(f.stage() == nullptr);
    QVERIFY(resultsOf(f));
  }

  void threePointSixSecondsLeftTheBoxClosingFinishes() {
    StageFixture f;
    f.clock.set(100.0f);
    QVERIFY(f.openStage(1, 0, 0, "3"));
    f.endCountdown();
    const float start = f.fields().startTime;
    clockAt(f, start, 56.4f);
    bool stillOpenAtTheLimit = false;
    BoxAnswerer answerer([&](QMessageBox&) {
      QCOMPARE(confirmationRequest.autoAnswerTicks, 4);
      // The clock reaches the limit while the box is open: it stops and waits.
      clockAt(f, start, 60.0f);
      stillOpenAtTheLimit = f.stage() != nullptr && !f.stage()->clock().running() && !confirmationBoxHwnd.isNull();
      for (int i = 0; i < 4; ++i) autoAnswerTick();
    });
    QVERIFY(clickSkinButton(f.stage()->btnFinish()));
    QVERIFY(answerer.seen());
    QVERIFY(stillOpenAtTheLimit);
    QTRY_VERIFY(f.stage() == nullptr);
    QVERIFY(resultsOf(f));
    QCOMPARE(QString::fromStdString(attributeText(f.fields().stageElement, kUsedTimeAttribute)), QStringLiteral("60"));
  }

  void backAndYesReturnsWithoutAUsedTime() {
    StageFixture f;
    QVERIFY(f.openStage(1, 0, 0, "3"));
    f.endCountdown();
    BoxAnswerer answerer(pressYes);
    QVERIFY(clickSkinButton(f.stage()->btnBack()));
    QCOMPARE(answerer.text(), QStringLiteral("Do you want to go back?"));
    QTRY_VERIFY(f.stage() == nullptr);
    QCOMPARE(f.start().stageActive(), std::int16_t(0));
    QVERIFY(f.fields().stageElement.attribute(kUsedTimeAttribute).empty());
    QVERIFY(!resultsOf(f));
    QTRY_VERIFY(f.start().isActiveWindow());
  }

  void usedTimeIsRecordedToHundredths_data() {
    QTest::addColumn<float>("elapsed");
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QString>("recorded");
    QTest::newRow("42.371") << 42.371f << false << "42.37";
    QTest::newRow("past the limit") << 60.01f << false << "60";
    QTest::newRow("comma") << 42.371f << true << "42,37";
  }
  void usedTimeIsRecordedToHundredths() {
    QFETCH(float, elapsed);
    QFETCH(bool, comma);
    QFETCH(QString, recorded);
    if (comma) QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    StageFixture f;
    f.clock.set(100.0f);
    QVERIFY(f.openStage(1, 0, 0, "3"));
    f.endCountdown();
    const float start = f.fields().startTime;
    clockAt(f, start, 30.0f);
    // The reply comes at the moment to record; the clock may stop at its limit meanwhile.
    BoxAnswerer answerer([&](QMessageBox& box) {
      f.clock.set(start + elapsed);
      pressYes(box);
    });
    QVERIFY(clickSkinButton(f.stage()->btnFinish()));
    QTRY_VERIFY(f.stage() == nullptr);
    QCOMPARE(QString::fromStdString(attributeText(f.fields().stageElement, kUsedTimeAttribute)), recorded);
    ResultsWindow* results = resultsOf(f);
    QVERIFY(results);
    QCOMPARE(results->usedTime(), comma || elapsed < 60 ? 42.37f : 60.0f);
    QLocale::setDefault(QLocale::c());
  }

  void noDuringTheCountdownKeepsTheStage() {
    StageFixture f;
    f.clock.set(100.0f);
    QVERIFY(f.openStage(1, 0, 0, "60"));
    CellGrid* grid = f.stage()->gSoru();
    for (int n = 1; n <= 10; ++n) {
      QTest::keyClick(grid, '1');
      if (n < 10) QTest::keyClick(grid, Qt::Key_Return);
    }
    {
      BoxAnswerer answerer(pressNo);
      QTest::keyClick(grid, Qt::Key_Return);
      QVERIFY(answerer.seen());
    }
    QVERIFY(f.stage());
    QVERIFY(f.stage()->trmConcentration()->isActive());
    {
      BoxAnswerer answerer(autoTicks(5));
      QTest::keyClick(grid, Qt::Key_Return);
      QVERIFY(answerer.seen());
    }
    QVERIFY(f.stage());
    // The countdown goes on, and hands over as usual.
    f.clock.set(160.0f);
    f.stage()->concentration().tick();
    QVERIFY(f.stage()->clock().running());
    // "Yes" during the countdown finishes the stage.
    BoxAnswerer answerer(pressYes);
    QTest::keyClick(grid, Qt::Key_Return);
    QTRY_VERIFY(f.stage() == nullptr);
  }

  void cancelDuringTheCountdown() {
    StageFixture f;
    f.clock.set(100.0f);
    QVERIFY(f.openStage(1, 0, 0, "3"));
    {
      // The countdown reaches zero while the box is open; "No" leaves the stage running.
      BoxAnswerer answerer([&](QMessageBox& box) {
        f.clock.set(103.5f);
        f.stage()->concentration().tick();
        pressNo(box);
      });
      QVERIFY(clickSkinButton(f.stage()->btnCancel()));
      QVERIFY(answerer.seen());
      QCOMPARE(answerer.text(), QStringLiteral("Do you want to go back?"));
    }
    QVERIFY(f.stage());
    QVERIFY(f.stage()->clock().running());
    QCOMPARE(f.fields().startTime, 103.5f);
  }
};

TESSARIN_STAGE_TEST_MAIN(StageTimingTest)
#include "stage_timing_test.moc"
