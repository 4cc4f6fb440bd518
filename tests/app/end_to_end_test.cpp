// The whole drill in one process, through real keys and clicks with the time of day driven by
// the test: start-up, choices, "START", the countdown, ten answers, the finish question, the
// results, "FINISH", and the stages after it, every one that reached the results in the journal. TESSARIN_E2E_ROUNDS
// repeats the whole run (the sanitizer build runs it 100 times and checks that memory does not grow from round to
// round).
#include <unistd.h>
#include <QAbstractItemModel>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmapCache>
#include <QPushButton>
#include <QScopeGuard>
#include <QTreeView>
#include <array>
#include <optional>

#include "engine/daily_stage.h"
#include "engine/stage_code.h"
#include "engine/stage_document.h"
#include "history/history_window.h"
#include "history/stage_list_model.h"
#include "journal/journal_history.h"
#include "keeping/journal_keeper.h"
#include "results/results_window.h"
#include "start/settings_panel.h"
#include "support/stage_fixture.h"
#include "support/time_zone.h"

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
// Answers every question of the open stage right (but question `wrong`, whose last digit is off by
// one), typed units first, and finishes it with "Yes": true once its results are on the screen.
bool playEveryAnswerRight(StageFixture& f, double usedSeconds, int wrong = 0) {
  f.endCountdown();
  for (int n = 1; n <= 10; ++n) {
    std::string quotient = attributeText(f.question(n), kCorrectAnswerAttribute);
    if (n == wrong) quotient.back() = quotient.back() == '9' ? '8' : static_cast<char>(quotient.back() + 1);
    for (auto digit = quotient.rbegin(); digit != quotient.rend(); ++digit) QTest::keyClick(f.stage()->gSoru(), *digit);
    if (n < 10) QTest::keyClick(f.stage()->gSoru(), Qt::Key_Return);
  }
  f.clock.advance(usedSeconds);
  {
    BoxAnswerer answerer(f, pressYes);
    QTest::keyClick(f.stage()->gSoru(), Qt::Key_Return);
  }
  return waitFor([&] { return f.stage() == nullptr && resultsOf(f) != nullptr; });
}

// The first question of the open stage as "dividend / divisor".
std::string firstQuestion(StageFixture& f) {
  return attributeText(f.question(1), kDividendAttribute) + " / " + attributeText(f.question(1), kDivisorAttribute);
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
  // One code typed and played twice, then the day's stage, all through the start window's keys:
  // the history lists the three with their codes and marks, the second play of the code not as a
  // first play, and the daily stage on the daily line; PLAY AGAIN plays the chosen stage again and
  // PRACTICE asks the daily stage's wrong answer first.
  void codesAndTheDailyStage() {
    StageFixture f;
    f.clock.set(30000.0);  // the wall clock reads 2027-01-15 06:20:00 UTC
    f.makeProgram();
    QVERIFY(f.program->start());
    QVERIFY(QTest::qWaitForWindowActive(&f.start()));
    SettingsPanel* panel = f.start().settingsPanel();
    choose(panel->entryDirectionList(), 0);  // right to left
    choose(panel->questionTypeList(), 0);    // "4 / 2", the type of the code below
    choose(panel->concentrationTimeList(), 0);

    // "2-A222-222E" is type 0, seed 0, whose first question is 4094 / 46 (the pinned table).
    for (int play = 1; play <= 2; ++play) {
      panel->codeField()->setFocus();
      panel->codeField()->clear();
      QTest::keyClicks(panel->codeField(), QStringLiteral("2-a222-222e"));
      QTest::keyClick(panel->codeField(), Qt::Key_Return);
      QVERIFY(waitFor([&] { return f.stage() != nullptr && !f.model().settingUp(); }));
      QCOMPARE(firstQuestion(f), std::string("4094 / 46"));
      QVERIFY(playEveryAnswerRight(f, 20.0 + play));
      QCOMPARE(resultsOf(f)->stageCodeLine()->text(), QStringLiteral("Stage code 2-A222-222E"));
      QVERIFY(clickSkinButton(resultsOf(f)->btnFinish()));
      QVERIFY(waitFor([&] { return resultsOf(f) == nullptr && f.start().isActiveWindow(); }));
    }

    // TODAY'S STAGE with the keyboard: Tab from START past HISTORY, Space.
    QTRY_VERIFY(panel->startButton()->hasFocus());
    QTest::keyClick(panel->startButton(), Qt::Key_Tab);
    QTest::keyClick(panel->historyButton(), Qt::Key_Tab);
    QTRY_VERIFY(panel->todayButton()->hasFocus());
    QTest::keyClick(panel->todayButton(), Qt::Key_Space);
    QVERIFY(waitFor([&] { return f.stage() != nullptr && !f.model().settingUp(); }));
    const QString daily = QString::fromStdString(formatStageCode(f.model().stageCode()));
    QCOMPARE(f.model().questionType(), 0);
    QVERIFY(daily != QStringLiteral("2-A222-222E"));
    // Question 3 answered wrong: the practice stage below asks it first.
    const std::string missed = attributeText(f.question(3), kDividendAttribute);
    QVERIFY(playEveryAnswerRight(f, 30.0, 3));
    QCOMPARE(resultsOf(f)->stageCodeLine()->text(),
             QString::fromUtf8("Today's stage 2027-01-15 \u00B7 stage code ") + daily);
    QVERIFY(resultsOf(f)->resultLine().startsWith(QStringLiteral("Tessarin daily 2027-01-15 ")));
    // HISTORY from the results: the history of the type just played.
    QVERIFY(clickSkinButton(resultsOf(f)->btnHistory()));
    QPointer<HistoryWindow> shown = f.program->historyWindow();
    QVERIFY(shown);
    QTRY_VERIFY(!shown->reading());
    QVERIFY(QTest::qWaitForWindowExposed(shown.data()));
    QCOMPARE(shown->typeList()->currentIndex(), 0);

    const auto cell = [&](int row, int column) {
      return shown->stageList()->model()->index(row, column).data().toString();
    };
    QCOMPARE(shown->stageList()->model()->rowCount(), 3);
    const QStringList marks = {cell(0, StageListModel::MarkColumn), cell(1, StageListModel::MarkColumn),
                               cell(2, StageListModel::MarkColumn)};
    QCOMPARE(marks, (QStringList{"daily", "typed", "typed"}));
    QCOMPARE(cell(0, StageListModel::CodeColumn), daily);
    QCOMPARE(cell(1, StageListModel::CodeColumn), QStringLiteral("2-A222-222E"));
    QCOMPARE(cell(2, StageListModel::CodeColumn), QStringLiteral("2-A222-222E"));
    const std::vector<StageSummary>& listed = shown->stages().stages();
    QVERIFY(listed[0].firstPlay);
    QVERIFY(!listed[1].firstPlay);  // the code was in the journal already
    QVERIFY(listed[2].firstPlay);
    QVERIFY2(shown->dailyLabel()->text().startsWith(QStringLiteral("Daily stages: 2027-01-15 ")),
             qPrintable(shown->dailyLabel()->text()));
    QVERIFY(shown->dailyLabel()->text().endsWith(QStringLiteral("streak: 1 day")));

    // First plays only: the second play of the code is left out.
    shown->filterList()->setFocus();
    QTest::keyClick(shown->filterList(), Qt::Key_Down);
    QTRY_VERIFY(!shown->reading());
    QCOMPARE(shown->stageList()->model()->rowCount(), 2);
    QCOMPARE(cell(1, StageListModel::MarkColumn), QStringLiteral("typed"));
    QTest::keyClick(shown->filterList(), Qt::Key_Up);
    QTRY_VERIFY(!shown->reading());
    QCOMPARE(shown->stageList()->model()->rowCount(), 3);

    // The oldest stage chosen with the keyboard and played again with PLAY AGAIN.
    shown->stageList()->setFocus();
    QTest::keyClick(shown->stageList(), Qt::Key_End);
    QTRY_VERIFY(!shown->reading());
    QCOMPARE(shown->stageList()->currentIndex().row(), 2);
    QVERIFY(shown->chosenStageLabel()->text().contains(QStringLiteral("2-A222-222E")));
    shown->btnPlayAgain()->setFocus();
    QTest::keyClick(shown->btnPlayAgain(), Qt::Key_Space);
    QVERIFY(waitFor([&] { return f.stage() != nullptr && !f.model().settingUp(); }));
    QTRY_VERIFY(shown.isNull());
    QCOMPARE(firstQuestion(f), std::string("4094 / 46"));
    QVERIFY(playEveryAnswerRight(f, 25.0));
    QVERIFY(clickSkinButton(resultsOf(f)->btnHistory()));
    shown = f.program->historyWindow();
    QVERIFY(shown);
    QTRY_VERIFY(!shown->reading());
    QCOMPARE(shown->stageList()->model()->rowCount(), 4);
    QCOMPARE(cell(0, StageListModel::MarkColumn), QStringLiteral("again"));
    QVERIFY(!shown->stages().stages()[0].firstPlay);

    // PRACTICE: the daily stage's wrong answer first, fresh questions of the type after it; kept as
    // practice, without a code.
    QVERIFY(clickSkinButton(shown->btnPractice()));
    QVERIFY(waitFor([&] { return f.stage() != nullptr && !f.model().settingUp(); }));
    QTRY_VERIFY(shown.isNull());
    QCOMPARE(attributeText(f.question(1), kDividendAttribute), missed);
    QCOMPARE(f.model().questionType(), 0);
    QVERIFY(!f.model().hasStageCode());
    QVERIFY(playEveryAnswerRight(f, 40.0));
    QCOMPARE(resultsOf(f)->stageCodeLine()->text(), QStringLiteral("Practice stage of questions from the journal"));
    QVERIFY(clickSkinButton(resultsOf(f)->btnHistory()));
    shown = f.program->historyWindow();
    QVERIFY(shown);
    QTRY_VERIFY(!shown->reading());
    QCOMPARE(shown->stageList()->model()->rowCount(), 5);
    QCOMPARE(cell(0, StageListModel::MarkColumn), QStringLiteral("practice"));
    QCOMPARE(cell(0, StageListModel::CodeColumn), QString());
    QVERIFY(!shown->stages().stages()[0].firstPlay);
    QVERIFY(clickSkinButton(shown->btnFinish()));
    QTRY_VERIFY(shown.isNull());
    QVERIFY(clickSkinButton(resultsOf(f)->btnFinish()));
    QVERIFY(waitFor([&] { return resultsOf(f) == nullptr; }));
  }

  // TODAY'S STAGE names the stage of the UTC date by the program's time source, whatever the local
  // zone: half a minute before UTC midnight in a zone 14 hours ahead (local date already the 16th)
  // it is the 15th's stage, a minute later the 16th's; the history's daily line has both days.
  void todaysStageFollowsTheUtcDate() {
    test::TimeZones zones;
    test::TimeZones::use("KIR-14");
    StageFixture f;
    f.makeProgram();
    QVERIFY(f.program->start());
    QVERIFY(QTest::qWaitForWindowActive(&f.start()));
    SettingsPanel* panel = f.start().settingsPanel();
    choose(panel->entryDirectionList(), 0);
    choose(panel->questionTypeList(), 2);  // "8 / 4"
    choose(panel->concentrationTimeList(), 0);
    // 2027-01-15 23:59:30 UTC is 1,800,000,000 + 57,570 seconds: day 20833 since 1970-01-01.
    const auto stepTo = [&](double utc) { f.clock.stepWallClock(utc - f.clock.wallClockSeconds()); };
    const std::array<std::pair<double, const char*>, 2> days = {
        {{1800057570.0, "2027-01-15"}, {1800057630.0, "2027-01-16"}}};
    for (std::size_t d = 0; d < days.size(); ++d) {
      stepTo(days[d].first);
      QVERIFY(waitFor([&] { return f.start().isActiveWindow(); }));
      panel->todayButton()->click();
      QVERIFY(waitFor([&] { return f.stage() != nullptr && !f.model().settingUp(); }));
      QVERIFY(f.model().stageCode() == dailyStageCodeForDay(2, 20833 + static_cast<std::int64_t>(d)));
      // Set-up and answers take no wall-clock time here: the stage is kept on its own day.
      f.clock.stepWallClock(-10.0);
      QVERIFY(playEveryAnswerRight(f, 5.0));
      QVERIFY2(resultsOf(f)->stageCodeLine()->text().startsWith(QStringLiteral("Today's stage ") +
                                                                QLatin1String(days[d].second)),
               qPrintable(resultsOf(f)->stageCodeLine()->text()));
      if (d + 1 < days.size()) {
        QVERIFY(clickSkinButton(resultsOf(f)->btnFinish()));
        QVERIFY(waitFor([&] { return resultsOf(f) == nullptr; }));
      }
    }
    QVERIFY(clickSkinButton(resultsOf(f)->btnHistory()));
    QPointer<HistoryWindow> shown = f.program->historyWindow();
    QVERIFY(shown);
    QTRY_VERIFY(!shown->reading());
    const QString line = shown->dailyLabel()->text();
    QVERIFY2(line.startsWith(QStringLiteral("Daily stages: 2027-01-16 ")), qPrintable(line));
    QVERIFY2(line.contains(QStringLiteral(", 2027-01-15 ")) && line.endsWith(QStringLiteral("streak: 2 days")),
             qPrintable(line));
    QVERIFY(clickSkinButton(shown->btnFinish()));
    QTRY_VERIFY(shown.isNull());
    QVERIFY(clickSkinButton(resultsOf(f)->btnFinish()));
    QVERIFY(waitFor([&] { return resultsOf(f) == nullptr; }));
  }

  void wholeDrill() {
    const int rounds = qEnvironmentVariableIntValue("TESSARIN_E2E_ROUNDS");
    const int total = rounds > 0 ? rounds : 1;
    std::size_t afterWarmUp = 0;
    // The style's pixmap cache is Qt's, not memory of ours, and it is left out of the count by
    // being off. Emptying it each round is not enough: Qt 6.4 keeps every name a pixmap was ever
    // cached under (QPixmapCache::clear() leaves them), and the style's names carry the palette's
    // serial number, new for every window, so the names alone grew the heap by about 16 KB a round.
    const int cacheLimit = QPixmapCache::cacheLimit();
    QPixmapCache::setCacheLimit(0);
    const auto restoreCache = qScopeGuard([cacheLimit] { QPixmapCache::setCacheLimit(cacheLimit); });
    for (int round = 1; round <= total; ++round) {
      runDrill();
      if (QTest::currentTestFailed()) return;
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      if (round == 10) afterWarmUp = liveHeapBytes();
    }
    if (total > 10) {
      // Rounds after the warm-up leave nothing behind: the heap moves by a few hundred bytes a
      // round (measured), up and down, far below the megabytes a round allocates and frees.
      const std::size_t atEnd = liveHeapBytes();
      const double perRound = (double(atEnd) - double(afterWarmUp)) / (total - 10);
      qInfo("live heap after round 10: %zu bytes, after round %d: %zu bytes (%.0f bytes a round)", afterWarmUp, total,
            atEnd, perRound);
      QVERIFY2(perRound < 4096, qPrintable(QString::number(perRound)));
    }
  }
};

TESSARIN_STAGE_TEST_MAIN(EndToEndTest)
#include "end_to_end_test.moc"
