// The countdown, the stage clock, the confirmation box on the stage, and the ways a stage ends.
// The time source is driven by the test; no test waits for real seconds.
#include "results/results_window.h"
#include "stage/stage_ending.h"
#include "support/stage_fixture.h"

using namespace tessarin;
using namespace tessarin::testing;

namespace {
// Looks the results window up among the start window's children; findChild gives nullptr when
// there is none, which is how tests tell a finish (results shown) from a return with BACK (none).
ResultsWindow* resultsOf(StageFixture& f) { return f.start().findChild<ResultsWindow*>(); }

// Sets the time source to `elapsed` seconds after the stage clock's start and lets it tick once.
void clockAt(StageFixture& f, double start, double elapsed) {
  // The time source is moved first and the clock ticked after it, so the tick sees the new
  // reading; without the tick the shown text would stay at the previous reading.
  f.clock.set(start + elapsed);
  f.stage()->clock().tick();
}

// The reading the stage clock measures from.
double clockStart(StageFixture& f) { return f.model().clock().startReading(); }

// Reads the used time stored on the stage element; a BACK and "Yes" leaves this attribute absent.
std::string usedTime(StageFixture& f) { return attributeText(f.model().stageElement(), kUsedTimeAttribute); }

// Rows of a change of the system time by an hour either way.
void addWallClockSteps() {
  // These steps go through stepWallClock, not advance or set, so they move only the system time;
  // every test that uses them expects the same numbers as with no step at all.
  QTest::addColumn<double>("step");
  QTest::newRow("+1 h") << 3600.0;
  QTest::newRow("-1 h") << -3600.0;
}

// Types an answer into every question, moving on with Enter, and stays on question 10.
void answerEveryQuestionDuringTheCountdown(CellGrid* grid) {
  // Ten questions: Enter follows each answer but the last, so the grid stays on question 10, where
  // the callers' next Enter opens the finish box.
  for (int n = 1; n <= 10; ++n) {
    QTest::keyClick(grid, '1');
    if (n < 10) QTest::keyClick(grid, Qt::Key_Return);
  }
}

// Answers the box with `ticks` ticks of its own auto-answer timer.
std::function<void(QMessageBox&)> autoTicks(StageFixture& f, int ticks) {
  // The fixture is captured by reference, so it must outlive the answerer; the loop stops as soon
  // as the box has closed, so no tick reaches a box that is already answered.
  return [&f, ticks](QMessageBox&) {
    ConfirmationBox& box = f.stage()->confirmationBox();
    for (int i = 0; i < ticks && box.isOpen(); ++i) box.tick();
  };
}

// Opens a type 2 stage (240 s, clock shown, remaining mode) and lets its countdown run out;
// returns the moment its clock started, or -1 when the stage did not open.
double clockOf240sStage(StageFixture& f) {
  // The time source starts at 100 before the stage opens; type 2 gives a 240 s stage with its
  // clock shown. The -1 return lets callers check with QVERIFY, which cannot be used inside a
  // function that returns a value.
  f.clock.set(100.0);
  if (!f.openStage(1, 2, 0, "3")) return -1;
  f.endCountdown();
  return clockStart(f);
}

}  // namespace

// Each slot builds its own StageFixture and drives time by hand (set or advance, then tick), so
// results do not depend on real timers firing.
class StageTimingTest : public QObject {
  Q_OBJECT
 private slots:
  void countdownNumbers_data() {
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QList<double>>("elapsed");
    QTest::addColumn<QStringList>("shown");
    // The shown number is the remaining time rounded to whole seconds: remaining 2.51 shows 03 and
    // 2.5 shows 02, while remaining 1.5 still shows 02 and 1.49 shows 01; at 2.99 it shows 00 yet
    // the countdown has not ended.
    QTest::newRow("3 s") << 3 << QList<double>{0.0, 0.49, 0.5, 1.5, 1.51, 2.49, 2.51, 2.99}
                         << QStringList{"03", "03", "02", "02", "01", "01", "00", "00"};
    // Half seconds go both ways here too: remaining 59.5 shows 60, 58.5 shows 58.
    QTest::newRow("60 s") << 60 << QList<double>{0.5, 0.51, 1.49, 1.5} << QStringList{"60", "59", "59", "58"};
  }
  void countdownNumbers() {
    QFETCH(int, seconds);
    QFETCH(QList<double>, elapsed);
    QFETCH(QStringList, shown);
    StageFixture f;
    f.clock.set(100.0);
    QVERIFY(f.openStage(1, 0, 0, seconds == 3 ? "3" : "60"));
    QCOMPARE(f.stage()->concentration().shownText(), seconds == 3 ? QStringLiteral("03") : QStringLiteral("60"));
    // At every reading, even one showing 00, the countdown timer must still run and the stage
    // clock must not have started; the hand-over comes only at the full length.
    for (int i = 0; i < elapsed.size(); ++i) {
      f.clock.set(100.0 + elapsed[i]);
      f.stage()->concentration().tick();
      QCOMPARE(f.stage()->concentration().shownText(), shown[i]);
      QVERIFY(f.stage()->trmConcentration()->isActive());
      QVERIFY(!f.model().clock().started());
    }
  }

  void countdownHandsOverToTheClock() {
    StageFixture f;
    f.clock.set(100.0);
    QVERIFY(f.openStage(1, 0, 0, "3"));
    // Exactly 3 s after opening at 100, the tick ends the countdown: its timer stops, its area
    // hides and the stage clock's timer starts.
    f.clock.set(103.0);
    f.stage()->concentration().tick();
    QCOMPARE(f.stage()->concentration().shownText(), QStringLiteral("00"));
    QVERIFY(!f.stage()->trmConcentration()->isActive());
    QVERIFY(!f.stage()->picConcentration()->isVisible());
    QVERIFY(f.stage()->trmSure()->isActive());
    // The clock measures from the reading at which the countdown ended, not from when the stage
    // opened.
    QCOMPARE(clockStart(f), 103.0);
    // Once the clock runs the grid is editing, so a typed digit goes straight into question 1's
    // answer.
    QVERIFY(f.stage()->gSoru()->isEditing());
    QTest::keyClick(f.stage()->gSoru(), '3');
    QCOMPARE(f.answer(1), std::string("3"));
  }

  // A change of the system time (daylight saving, by hand, a network step) while the countdown
  // runs changes neither its numbers nor its end.
  void countdownIgnoresWallClockSteps_data() { addWallClockSteps(); }
  void countdownIgnoresWallClockSteps() {
    QFETCH(double, step);
    StageFixture f;
    f.clock.set(100.0);
    QVERIFY(f.openStage(1, 0, 0, "3"));
    // advance moves the time the stage measures; stepWallClock moves only the system time. After 1
    // s and one step the countdown shows 02 either way.
    f.clock.advance(1.0);
    f.clock.stepWallClock(step);
    f.stage()->concentration().tick();
    QCOMPARE(f.stage()->concentration().shownText(), QStringLiteral("02"));
    f.clock.stepWallClock(step);
    f.clock.advance(1.0);
    f.stage()->concentration().tick();
    QCOMPARE(f.stage()->concentration().shownText(), QStringLiteral("01"));
    QVERIFY(f.stage()->trmConcentration()->isActive());
    // The third advance reaches 3 s: the countdown ends and the clock starts at 103, even though
    // the system time has moved by two hours in total.
    f.clock.advance(1.0);
    f.stage()->concentration().tick();
    QVERIFY(!f.stage()->trmConcentration()->isActive());
    QVERIFY(f.stage()->clock().running());
    QCOMPARE(clockStart(f), 103.0);
  }

  void clockTexts_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("elapsedMode");
    QTest::addColumn<QList<double>>("elapsed");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("before");  // the whole stage time, before the clock starts
    // Remaining mode shows 240 minus elapsed, rounded: 0.5 s still 04:00, 0.51 s already 03:59,
    // and 239.5 s gives 00:00 while the clock still runs.
    QTest::newRow("240 s remaining") << 2 << false << QList<double>{0.0, 0.5, 0.51, 120.0, 239.49, 239.5}
                                     << QStringList{"04:00", "04:00", "03:59", "02:00", "00:01", "00:00"} << "04:00";
    // Elapsed mode rounds the same way upward in time: 0.51 s shows 00:01 and 239.5 s shows 04:00.
    QTest::newRow("240 s elapsed") << 2 << true << QList<double>{0.0, 0.5, 0.51, 239.49, 239.5}
                                   << QStringList{"00:00", "00:00", "00:01", "03:59", "04:00"} << "04:00";
    // 149.6 s rounds to 150, shown as 02:30, the whole 150 s stage time.
    QTest::newRow("150 s elapsed") << 1 << true << QList<double>{149.6} << QStringList{"02:30"} << "02:30";
  }
  void clockTexts() {
    QFETCH(int, type);
    QFETCH(bool, elapsedMode);
    QFETCH(QList<double>, elapsed);
    QFETCH(QStringList, shown);
    QFETCH(QString, before);
    StageFixture f;
    f.clock.set(100.0);
    QVERIFY(f.openStage(1, type, 0, "3"));
    // Before the clock starts it shows the whole stage time.
    QCOMPARE(f.stage()->clock().shownText(), before);
    // A left click on the clock area before the countdown ends switches to elapsed mode, and the
    // mode carries over to the running clock.
    if (elapsedMode) QTest::mouseClick(f.stage()->picTime(), Qt::LeftButton);
    // Ending the 3 s countdown at 103 makes 103 the clock's start, the base the loop passes to
    // clockAt.
    f.clock.set(103.0);
    f.stage()->concentration().tick();
    for (int i = 0; i < elapsed.size(); ++i) {
      clockAt(f, 103.0, elapsed[i]);
      QCOMPARE(f.stage()->clock().shownText(), shown[i]);
      QVERIFY(f.stage()->clock().running());
    }
  }

  void clockStopsAtTheStageTimeAndFinishes() {
    StageFixture f;
    const double start = clockOf240sStage(f);
    QVERIFY(start >= 0);
    // At 239.5 s the clock already shows 00:00 but the stage stays open; only the reading at 240.0
    // ends it.
    clockAt(f, start, 239.5);
    QCOMPARE(f.stage()->clock().shownText(), QStringLiteral("00:00"));
    clockAt(f, start, 240.0);
    // QTRY_VERIFY lets the event loop run until the stage is gone, then results appear and the
    // used time is stored as a whole "240".
    QTRY_VERIFY(f.stage() == nullptr);
    ResultsWindow* results = resultsOf(f);
    QVERIFY(results);
    QCOMPARE(usedTime(f), std::string("240"));
  }

  void clickOnTheClockShowsAtTheNextSecond() {
    StageFixture f;
    const double start = clockOf240sStage(f);
    QVERIFY(start >= 0);
    // 10 s into 240 s, remaining mode shows 03:50.
    clockAt(f, start, 10.0);
    QCOMPARE(f.stage()->clock().shownText(), QStringLiteral("03:50"));
    QTest::mouseClick(f.stage()->picTime(), Qt::LeftButton);
    QTRY_VERIFY(f.stage()->gSoru()->hasFocus());
    // The switch does not redraw at once: at 10.3 s the text is still 03:50, and 10.51 s, rounding
    // to 11, is the first reading shown in elapsed mode as 00:11.
    clockAt(f, start, 10.3);
    QCOMPARE(f.stage()->clock().shownText(), QStringLiteral("03:50"));
    clockAt(f, start, 10.51);
    QCOMPARE(f.stage()->clock().shownText(), QStringLiteral("00:11"));
  }

  // Right and middle clicks leave the clock alone; a left click switches it once.
  void onlyALeftClickSwitchesTheClock() {
    StageFixture f;
    const double start = clockOf240sStage(f);
    QVERIFY(start >= 0);
    clockAt(f, start, 10.0);
    // Neither of these clicks switches the mode: at 11 s the clock still counts down to 03:49.
    QTest::mouseClick(f.stage()->picTime(), Qt::RightButton);
    QTest::mouseClick(f.stage()->picTime(), Qt::MiddleButton);
    clockAt(f, start, 11.0);
    QCOMPARE(f.stage()->clock().shownText(), QStringLiteral("03:49"));
    // Only this left click switches, so 12 s shows as 00:12.
    QTest::mouseClick(f.stage()->picTime(), Qt::LeftButton);
    clockAt(f, start, 12.0);
    QCOMPARE(f.stage()->clock().shownText(), QStringLiteral("00:12"));
  }

  void hiddenClockStillEndsTheStage() {
    StageFixture f;
    f.clock.set(100.0);
    // Timer choice 1 hides the clock; its shown text stays empty while it runs.
    QVERIFY(f.openStage(1, 0, 1, "3"));
    f.endCountdown();
    clockAt(f, clockStart(f), 30.0);
    QCOMPARE(f.stage()->clock().shownText(), QString());
    QTest::mouseClick(f.stage()->picTime(), Qt::LeftButton);
    // The hidden clock still ends the 60 s type 0 stage and opens the results.
    clockAt(f, clockStart(f), 60.0);
    QTRY_VERIFY(f.stage() == nullptr);
    QVERIFY(resultsOf(f));
  }

  // A change of the system time while the clock runs changes neither what it shows, nor the
  // stage's end, nor the used time.
  void clockIgnoresWallClockSteps_data() { addWallClockSteps(); }
  void clockIgnoresWallClockSteps() {
    QFETCH(double, step);
    StageFixture f;
    f.clock.set(100.0);
    QVERIFY(f.openStage(1, 0, 0, "3"));
    f.endCountdown();
    const double start = clockStart(f);
    clockAt(f, start, 9.0);
    // 60 minus 9 s shows 00:51; after a step, 9.6 s (50.4 left) rounds to 00:50.
    QCOMPARE(f.stage()->clock().shownText(), QStringLiteral("00:51"));
    f.clock.stepWallClock(step);
    clockAt(f, start, 9.6);
    QCOMPARE(f.stage()->clock().shownText(), QStringLiteral("00:50"));
    QVERIFY(f.stage()->clock().running());
    f.clock.stepWallClock(step);
    // At 59.99 s the stage is still open; 60.0 ends it and records "60", as if the system time had
    // never moved.
    clockAt(f, start, 59.99);
    QVERIFY(f.stage());
    clockAt(f, start, 60.0);
    QTRY_VERIFY(f.stage() == nullptr);
    QVERIFY(resultsOf(f));
    QCOMPARE(usedTime(f), std::string("60"));
  }

  void finishBoxAnswersNoItselfAndTheStageGoesOn() {
    StageFixture f;
    f.clock.set(100.0);
    QVERIFY(f.openStage(1, 2, 0, "3"));
    f.endCountdown();
    // 140 s into the 240 s stage leaves 100 s; with that much left the box auto-answers after 5
    // ticks.
    clockAt(f, clockStart(f), 140.0);  // 100 s left
    QString yes, no, caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int ticks = 0;
    bool msgTimerRan = false;
    bool openAfterFourTicks = false;
    // The box exists only while open, so its texts, icon and timer state are captured inside the
    // callback.
    BoxAnswerer answerer(f, [&](QMessageBox& box) {
      yes = ConfirmationBox::button(box, confirmationYes)->text();
      no = ConfirmationBox::button(box, confirmationNo)->text();
      caption = box.windowTitle();
      icon = box.icon();
      msgTimerRan = f.stage()->trmMsgBox()->isActive();
      ConfirmationBox& confirmation = f.stage()->confirmationBox();
      ticks = confirmation.request().autoAnswerTicks;
      for (int i = 0; i < 4; ++i) confirmation.tick();
      openAfterFourTicks = confirmation.isOpen() && box.isVisible();
      // When four ticks already closed the box, the fifth is skipped and the later
      // QVERIFY(openAfterFourTicks) fails.
      if (!openAfterFourTicks) return;  // answered too early
      confirmation.tick();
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
    QVERIFY(openAfterFourTicks);
    QVERIFY(msgTimerRan);
    // The fifth tick answers No by itself: the message timer stops, the box closes, the clock
    // keeps running and the focus goes back to the grid.
    QVERIFY(!f.stage()->trmMsgBox()->isActive());
    QVERIFY(!f.stage()->confirmationBox().isOpen());
    QVERIFY(f.stage()->clock().running());
    QTRY_VERIFY(f.stage()->gSoru()->hasFocus());
  }

  void threePointFourSecondsLeftTheClockFinishesWithoutAQuestion() {
    StageFixture f;
    f.clock.set(100.0);
    QVERIFY(f.openStage(1, 0, 0, "3"));
    f.endCountdown();
    const double start = clockStart(f);
    // 56.6 s leaves 3.4 s before the 60 s limit.
    clockAt(f, start, 56.6);
    BoxAnswerer answerer(f, autoTicks(f, 3));
    QVERIFY(clickSkinButton(f.stage()->btnFinish()));
    QVERIFY(answerer.seen());
    QVERIFY(f.stage());
    // After three ticks of the box's own timer the stage is still open and its clock still runs;
    // the stage ends only when the clock reaches 60.
    QVERIFY(f.stage()->clock().running());
    clockAt(f, start, 60.0);
    QTRY_VERIFY(f.stage() == nullptr);
    QVERIFY(resultsOf(f));
  }

  void threePointSixSecondsLeftTheBoxClosingFinishes() {
    StageFixture f;
    f.clock.set(100.0);
    QVERIFY(f.openStage(1, 0, 0, "3"));
    f.endCountdown();
    const double start = clockStart(f);
    // 56.4 s leaves 3.6 s; with this much left the box uses 4 ticks, against 5 with 100 s left.
    clockAt(f, start, 56.4);
    bool stillOpenAtTheLimit = false;
    bool openAfterThreeTicks = false;
    int ticks = 0;
    BoxAnswerer answerer(f, [&](QMessageBox& box) {
      ConfirmationBox& confirmation = f.stage()->confirmationBox();
      ticks = confirmation.request().autoAnswerTicks;
      // The clock reaches the limit while the box is open: it stops and waits.
      clockAt(f, start, 60.0);
      // Not finished by the clock while the box is open: no results yet.
      stillOpenAtTheLimit =
          f.stage() != nullptr && !f.stage()->clock().running() && confirmation.isOpen() && resultsOf(f) == nullptr;
      // Three ticks leave the box open; the fourth closes it, and that closing finishes the stage
      // with a used time of 60.
      for (int i = 0; i < 3; ++i) confirmation.tick();
      openAfterThreeTicks = confirmation.isOpen() && box.isVisible();
      confirmation.tick();
    });
    QVERIFY(clickSkinButton(f.stage()->btnFinish()));
    QVERIFY(answerer.seen());
    QCOMPARE(ticks, 4);
    QVERIFY(stillOpenAtTheLimit);
    QVERIFY(openAfterThreeTicks);
    QTRY_VERIFY(f.stage() == nullptr);
    QVERIFY(resultsOf(f));
    QCOMPARE(usedTime(f), std::string("60"));
  }

  void backAndYesReturnsWithoutAUsedTime() {
    StageFixture f;
    QVERIFY(f.openStage(1, 0, 0, "3"));
    f.endCountdown();
    BoxAnswerer answerer(f, pressYes);
    QVERIFY(clickSkinButton(f.stage()->btnBack()));
    QCOMPARE(answerer.text(), QStringLiteral("Do you want to go back?"));
    QTRY_VERIFY(f.stage() == nullptr);
    QCOMPARE(f.start().stageActive(), std::int16_t(0));
    // A return with BACK records no used time and opens no results, and the start window takes the
    // focus again.
    QVERIFY(f.model().stageElement().attribute(kUsedTimeAttribute).empty());
    QVERIFY(!resultsOf(f));
    QTRY_VERIFY(f.start().isActiveWindow());
  }

  void usedTimeIsRecordedToHundredths_data() {
    QTest::addColumn<double>("elapsed");
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QString>("recorded");
    // 42.371 is recorded to hundredths as "42.37"; a reply at 60.01 s is recorded as the limit
    // "60"; with the German locale the same 42.371 is written "42,37".
    QTest::newRow("42.371") << 42.371 << false << "42.37";
    QTest::newRow("past the limit") << 60.01 << false << "60";
    QTest::newRow("comma") << 42.371 << true << "42,37";
  }
  void usedTimeIsRecordedToHundredths() {
    QFETCH(double, elapsed);
    QFETCH(bool, comma);
    QFETCH(QString, recorded);
    // The default locale is set before the fixture is built so the stage formats with it.
    if (comma) QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    StageFixture f;
    f.clock.set(100.0);
    QVERIFY(f.openStage(1, 0, 0, "3"));
    f.endCountdown();
    const double start = clockStart(f);
    clockAt(f, start, 30.0);
    // The reply comes at the moment to record; the clock may stop at its limit meanwhile.
    BoxAnswerer answerer(f, [&](QMessageBox& box) {
      // The time source is set inside the callback, so the recorded time is the moment of the
      // reply, not the click at 30 s.
      f.clock.set(start + elapsed);
      pressYes(box);
    });
    QVERIFY(clickSkinButton(f.stage()->btnFinish()));
    QTRY_VERIFY(f.stage() == nullptr);
    QCOMPARE(QString::fromStdString(usedTime(f)), recorded);
    ResultsWindow* results = resultsOf(f);
    QVERIFY(results);
    // The results window holds the number itself: 42.37 for both 42.371 rows, 60 for the reply
    // past the limit.
    QCOMPARE(results->usedTime(), comma || elapsed < 60 ? 42.37f : 60.0f);
    // Restores the C locale so the following rows and tests write a point.
    QLocale::setDefault(QLocale::c());
  }

  void noDuringTheCountdownKeepsTheStage() {
    StageFixture f;
    f.clock.set(100.0);
    QVERIFY(f.openStage(1, 0, 0, "60"));
    CellGrid* grid = f.stage()->gSoru();
    answerEveryQuestionDuringTheCountdown(grid);
    {
      BoxAnswerer answerer(f, pressNo);
      // Enter on question 10 during the 60 s countdown opens the finish box; "No" keeps the stage
      // with its countdown still running.
      QTest::keyClick(grid, Qt::Key_Return);
      QVERIFY(answerer.seen());
    }
    QVERIFY(f.stage());
    QVERIFY(f.stage()->trmConcentration()->isActive());
    {
      // Left alone for 5 ticks, the box answers itself and the stage stays as well.
      BoxAnswerer answerer(f, autoTicks(f, 5));
      QTest::keyClick(grid, Qt::Key_Return);
      QVERIFY(answerer.seen());
    }
    QVERIFY(f.stage());
    // The countdown goes on, and hands over as usual.
    f.clock.set(160.0);
    f.stage()->concentration().tick();
    QVERIFY(f.stage()->clock().running());
    // "Yes" once the clock runs finishes the stage.
    BoxAnswerer answerer(f, pressYes);
    QTest::keyClick(grid, Qt::Key_Return);
    QTRY_VERIFY(f.stage() == nullptr);
  }

  void yesBeforeTheClockStartsFinishesTheStage() {
    StageFixture f;
    f.clock.set(100.0);
    QVERIFY(f.openStage(1, 0, 0, "60"));
    CellGrid* grid = f.stage()->gSoru();
    answerEveryQuestionDuringTheCountdown(grid);
    // 12.34 s into the 60 s countdown, the countdown still runs and the clock has not started.
    f.clock.set(112.34);
    f.stage()->concentration().tick();
    QVERIFY(f.stage()->trmConcentration()->isActive());
    QVERIFY(!f.stage()->clock().running());
    BoxAnswerer answerer(f, pressYes);
    QTest::keyClick(grid, Qt::Key_Return);
    QVERIFY(answerer.seen());
    QCOMPARE(answerer.text(), QStringLiteral("Do you want to finish this stage?"));
    QTRY_VERIFY(f.stage() == nullptr);
    QVERIFY(resultsOf(f));
    // Measured from the countdown's start, as nothing else has been measured yet.
    QCOMPARE(usedTime(f), std::string("12.34"));
  }

  // CANCEL during the countdown opens the "go back" box.
  void cancelDuringTheCountdown() {
    StageFixture f;
    f.clock.set(100.0);
    QVERIFY(f.openStage(1, 0, 0, "3"));
    {
      // The countdown reaches zero while the box is open; "No" leaves the stage running.
      BoxAnswerer answerer(f, [&](QMessageBox& box) {
        // 103.5 is past the 3 s countdown, so this tick ends it while the box is open and the
        // clock starts at 103.5; "No" then leaves the stage running.
        f.clock.set(103.5);
        f.stage()->concentration().tick();
        pressNo(box);
      });
      QVERIFY(clickSkinButton(f.stage()->btnCancel()));
      QVERIFY(answerer.seen());
      QCOMPARE(answerer.text(), QStringLiteral("Do you want to go back?"));
    }
    QVERIFY(f.stage());
    QVERIFY(f.stage()->clock().running());
    QCOMPARE(clockStart(f), 103.5);
  }
};

TESSARIN_STAGE_TEST_MAIN(StageTimingTest)
#include "stage_timing_test.moc"
