// The journal in the running program: every stage that reaches the results screen is kept once,
// with the figures the stage had, whatever happened to the journal file; stages left with BACK or
// CANCEL are not kept; the results screen names a new personal best. Stages are played through
// the real windows with the time driven by the test.
#include <sys/stat.h>

#include <QLabel>
#include <QPointer>
#include <QTreeView>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <thread>

#include "history/history_window.h"
#include "journal/journal.h"
#include "journal/pending_stages.h"
#include "journal/sqlite_connection.h"
#include "keeping/journal_keeper.h"
#include "results/results_window.h"
#include "support/file_permissions.h"
#include "support/stage_fixture.h"

using namespace tessarin;
using namespace tessarin::testing;

namespace {

// The fixture's clock starts at 36000 s, its wall clock at 1.8e9 s (2027-01-15 08:00:00 UTC);
// the test runs at UTC+01:00.
constexpr double kMonotonicStart = 36000.0;
constexpr std::int64_t kWallStart = 1800000000;

ResultsWindow* resultsOf(StageFixture& f) { return f.program->resultsWindow(); }
bool waitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 5000); }

// A stage of a type and score, as another session left it in the journal.
StageRecord earlierStage(int type, float score) {
  StageRecord stage;
  stage.figures.recordedAt = {kWallStart - 86400, 3600};
  stage.figures.questionType = type;
  stage.figures.stageTime = 150;
  stage.figures.usedTime = 100.0f;
  stage.figures.correct = score >= 10.0f ? 10 : static_cast<int>(score);
  stage.figures.score = score;
  for (int n = 0; n < kQuestionsPerStage; ++n) {
    QuestionRecord& question = stage.questions[static_cast<std::size_t>(n)];
    question = {"9801", "99", "99", n < stage.figures.correct ? "99" : "", n < stage.figures.correct, std::nullopt};
  }
  return stage;
}

// Types a quotient into the current question, units first (the stages here type right to left).
void typeRightToLeft(StageFixture& f, const std::string& digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) QTest::keyClick(f.stage()->gSoru(), *digit);
}

// "6 / 3" (150 s), right to left, the clock shown, 3 s to concentrate; the clock starts 3.01 s
// after the first activation.
bool openTypeOneStage(StageFixture& f, ProgramFiles files) {
  if (!f.openStage(0, 1, 0, "3", std::move(files))) return false;
  f.endCountdown();
  return f.stage()->clock().running();
}

// Finishes the stage with FINISH and "Yes"; true once the results are on show.
bool finishByUser(StageFixture& f) {
  BoxAnswerer answerer(f, pressYes);
  if (!clickSkinButton(f.stage()->btnFinish())) return false;
  return waitFor([&] { return f.stage() == nullptr && resultsOf(f) != nullptr; });
}

// Plays a stage with question 1 right 7.5 s into the clock and nothing else, finished by the user
// 30 s into the clock: it scores 1.
bool playOneRight(StageFixture& f, ProgramFiles files) {
  if (!openTypeOneStage(f, std::move(files))) return false;
  f.clock.advance(7.5);
  typeRightToLeft(f, attributeText(f.question(1), kCorrectAnswerAttribute));
  f.clock.advance(22.5);
  return finishByUser(f);
}

ProgramFiles filesIn(const StageFixture& f) { return {f.folder(), f.folder() / "journal.sqlite"}; }

}  // namespace

class JournalKeepingTest : public QObject {
  Q_OBJECT

 private slots:
  // At start-up the journal is opened only to take in a stage that waits in its pending file from
  // an earlier run; otherwise the file is not touched (nor SQLite's code brought in) until
  // "START" or "HISTORY".
  void atStartUpTheJournalOpensOnlyForAWaitingStage_data() {
    QTest::addColumn<bool>("stageWaits");
    QTest::newRow("nothing waits") << false;
    QTest::newRow("a stage of an earlier run waits") << true;
  }

  void atStartUpTheJournalOpensOnlyForAWaitingStage() {
    QFETCH(bool, stageWaits);
    StageFixture f;
    const std::filesystem::path file = f.folder() / "journal.sqlite";
    const PendingStages pendingFiles(file, {});
    if (stageWaits) QVERIFY(!pendingFiles.save("1799913600-8000000000000001", earlierStage(1, 4.0f)).empty());
    f.makeProgram();
    JournalKeeper& keeper = *f.program->journalKeeper();
    QCOMPARE(keeper.file(), file);
    QVERIFY(f.program->start());
    QVERIFY(!keeper.openRequested());  // start-up itself does not wait for the file
    QVERIFY(QTest::qWaitForWindowExposed(&f.start(), kWindowWaitMs));
    if (!stageWaits) {
      QTest::qWait(400);  // well past the tenth of a second after the first paint
      QVERIFY(!keeper.openRequested());
      QVERIFY(!std::filesystem::exists(file));
      // "HISTORY" opens it, on the keeper's thread, and lists nothing.
      QTest::mouseClick(f.start().settingsPanel()->historyButton(), Qt::LeftButton);
      QPointer<HistoryWindow> history = f.program->historyWindow();
      QVERIFY(history);
      QVERIFY(keeper.openRequested());
      QVERIFY(keeper.backgroundOpenStatus().ok());
      QVERIFY(std::filesystem::exists(file));
      QCOMPARE(history->stageList()->model()->rowCount(), 0);
      QVERIFY(clickSkinButton(history->btnFinish()));
      QTRY_VERIFY(history.isNull());
      return;
    }
    // The waiting stage is taken in at once, without a stage or the history asked for.
    QVERIFY(waitFor([&] { return keeper.openRequested() && pendingFiles.load().empty(); }));
    const std::vector<StageRecord> kept = keeper.journal().allStages();
    QCOMPARE(kept.size(), std::size_t(1));
    QCOMPARE(kept[0].figures.score, 4.0f);
    QVERIFY(keeper.backgroundOpenStatus().ok());
  }

  // "START" opens the journal on the keeper's thread while the countdown runs, so the stage's
  // results find it open.
  void theJournalOpensWhileTheCountdownRuns() {
    StageFixture f;
    QVERIFY(f.openStage(0, 1, 0, "3", filesIn(f)));  // the countdown stands still until the test ends it
    JournalKeeper& keeper = *f.program->journalKeeper();
    QVERIFY(keeper.openRequested());
    QVERIFY(waitFor([&] { return std::filesystem::exists(f.folder() / "journal.sqlite"); }));
    f.endCountdown();
    f.clock.advance(30.0);
    QVERIFY(finishByUser(f));
    QVERIFY(keeper.backgroundOpenStatus().ok());
    QVERIFY(keeper.lastRecord().kept);
    QCOMPARE(keeper.journal().allStages().size(), std::size_t(1));
  }

  void aStageFinishedByTheUserIsKeptOnce() {
    StageFixture f;
    QVERIFY(openTypeOneStage(f, filesIn(f)));  // the clock starts at 36003.01
    const std::string first = attributeText(f.question(1), kCorrectAnswerAttribute);
    const std::string second = attributeText(f.question(2), kCorrectAnswerAttribute);
    const std::string wrong = second == "111" ? "112" : "111";
    f.clock.advance(7.5);
    typeRightToLeft(f, first);
    QTest::keyClick(f.stage()->gSoru(), Qt::Key_Return);
    f.clock.advance(4.75);
    typeRightToLeft(f, wrong);
    f.clock.advance(17.754);  // 30.004 s into the clock: 30.00 used
    QVERIFY(finishByUser(f));

    Journal& journal = f.program->journalKeeper()->journal();
    QVERIFY(f.program->journalKeeper()->lastRecord().kept);
    const std::vector<StageRecord> kept = journal.allStages();
    QCOMPARE(kept.size(), std::size_t(1));
    const StageFigures& figures = kept[0].figures;
    // Recorded when the results showed: 36033.014 on the clock, 33 s after the wall clock's start.
    QCOMPARE(figures.recordedAt, (LocalDateTime{kWallStart + 33, 3600}));
    QCOMPARE(isoText(figures.recordedAt), std::string("2027-01-15T09:00:33+01:00"));
    QCOMPARE(figures.questionType, 1);
    QCOMPARE(figures.entryDirection, EntryDirection::RightToLeft);
    QVERIFY(figures.clockShown);
    QCOMPARE(figures.concentrationTime, 3);
    QCOMPARE(figures.stageTime, 150);
    QCOMPARE(figures.usedTime, 30.0f);
    QCOMPARE(figures.correct, 1);
    QCOMPARE(figures.score, 1.0f);
    QCOMPARE(figures.ended, StageEnd::FinishedByUser);
    const auto& questions = kept[0].questions;
    QCOMPARE(questions[0].quotient, first);
    QCOMPARE(questions[0].answer, first);
    QVERIFY(questions[0].right);
    QCOMPARE(questions[0].answerChangedAt, std::optional<double>(7.5));
    QCOMPARE(questions[1].quotient, second);
    QCOMPARE(questions[1].answer, wrong);
    QVERIFY(!questions[1].right);
    QCOMPARE(questions[1].answerChangedAt, std::optional<double>(12.25));
    for (std::size_t i = 2; i < 10; ++i) {
      QCOMPARE(questions[i].answer, std::string());
      QCOMPARE(questions[i].answerChangedAt, std::optional<double>());
      QCOMPARE(questions[i].dividend.size(), std::size_t(6));
    }

    // FINISH on the results keeps nothing more.
    QVERIFY(clickSkinButton(resultsOf(f)->btnFinish()));
    QVERIFY(waitFor([&] { return resultsOf(f) == nullptr; }));
    QCOMPARE(journal.allStages().size(), std::size_t(1));
  }

  void aStageEndedAtTheTimeLimitIsKeptOnce() {
    StageFixture f;
    QVERIFY(openTypeOneStage(f, filesIn(f)));
    f.clock.advance(150.5);
    QVERIFY(waitFor([&] { return f.stage() == nullptr && resultsOf(f) != nullptr; }));
    const std::vector<StageRecord> kept = f.program->journalKeeper()->journal().allStages();
    QCOMPARE(kept.size(), std::size_t(1));
    QCOMPARE(kept[0].figures.ended, StageEnd::TimeLimit);
    QCOMPARE(kept[0].figures.usedTime, 150.0f);
    QCOMPARE(kept[0].figures.correct, 0);
    QCOMPARE(kept[0].figures.score, 0.0f);
    QCOMPARE(kept[0].figures.recordedAt.utcSeconds, kWallStart + 153);  // 36153.51 on the clock
    for (const QuestionRecord& question : kept[0].questions) QVERIFY(!question.answerChangedAt);
  }

  void backAndCancelKeepNothing() {
    StageFixture f;
    QVERIFY(openTypeOneStage(f, filesIn(f)));
    typeRightToLeft(f, attributeText(f.question(1), kCorrectAnswerAttribute));
    {
      BoxAnswerer answerer(f, pressYes);
      QVERIFY(clickSkinButton(f.stage()->btnBack()));
    }
    QVERIFY(waitFor([&] { return f.stage() == nullptr; }));
    QVERIFY(f.pressStart());  // the countdown runs
    {
      BoxAnswerer answerer(f, pressYes);
      QVERIFY(clickSkinButton(f.stage()->btnCancel()));
    }
    QVERIFY(waitFor([&] { return f.stage() == nullptr; }));
    QVERIFY(resultsOf(f) == nullptr);
    Journal& journal = f.program->journalKeeper()->journal();
    QVERIFY(journal.allStages().empty());
    QVERIFY(journal.readStatus().ok());
    QCOMPARE(journal.pendingStages(), std::size_t(0));
  }

  void aJournalThatCannotBeUsedNeverStopsTheResults_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("problem");
    QTest::addColumn<QString>("line");
    QTest::newRow("read-only file") << "read-only" << int(JournalProblem::ReadOnly)
                                    << "The last stage could not be kept: the journal file or its folder is read-only.";
    QTest::newRow("locked by another copy")
        << "locked" << int(JournalProblem::Locked)
        << "The last stage could not be kept: the journal is locked by another running copy of Tessarin.";
    QTest::newRow("its folder is a file") << "folder is a file" << int(JournalProblem::CannotOpen)
                                          << "The last stage could not be kept: the journal file cannot be opened.";
  }

  void aJournalThatCannotBeUsedNeverStopsTheResults() {
    QFETCH(QString, fault);
    QFETCH(int, problem);
    QFETCH(QString, line);
    StageFixture f;
    ProgramFiles files = filesIn(f);
    files.journalOptions.busyTimeoutMilliseconds = 50;
    SqliteConnection other;  // another copy of the program, in the middle of writing
    if (fault == QLatin1String("folder is a file")) {
      QFile notes(f.dir.filePath(QStringLiteral("notes.txt")));
      QVERIFY(notes.open(QIODevice::WriteOnly));
      notes.write("my notes");
      notes.close();
      files.journalFile = f.folder() / "notes.txt" / "journal.sqlite";
    } else {
      QVERIFY(Journal(files.journalFile).open().ok());
      if (fault == QLatin1String("read-only")) {
        QCOMPARE(::chmod(files.journalFile.c_str(), 0444), 0);
      } else {
        other.open(files.journalFile);
        other.execute("BEGIN IMMEDIATE");
      }
    }
    QVERIFY(playOneRight(f, files));

    // The results show as always.
    ResultsWindow* results = resultsOf(f);
    QVERIFY(results->isVisible());
    QCOMPARE(results->gScore()->text(1, 0), QStringLiteral("1"));
    QCOMPARE(results->gScore()->text(1, 2), QStringLiteral("30.00"));
    QVERIFY(results->picBest() == nullptr);
    // The keeper says why the stage was not kept, and holds it in memory.
    const RecordResult& last = f.program->journalKeeper()->lastRecord();
    QVERIFY(!last.kept);
    QCOMPARE(int(last.status.problem), problem);
    // The line names the journal and where the stage waits (its own pending file, or memory when
    // no folder takes one).
    const QString said = QString::fromStdString(lastStageLine(last.status));
    QCOMPARE(said.left(line.size()), line);
    QVERIFY(said.endsWith(
        QStringLiteral(" until %1 can take it.").arg(QString::fromStdString(files.journalFile.string()))));
    QVERIFY(said.contains(fault == QLatin1String("folder is a file")
                              ? QStringLiteral(" It waits in memory ")
                              : QStringLiteral(" It waits in journal.pending-")));
    QCOMPARE(results->journalLine()->text(), said);
    QCOMPARE(f.program->journalKeeper()->journal().pendingStages(), std::size_t(1));
    // The history, opened from the results, says so in its one line (a second try fails alike).
    QVERIFY(clickSkinButton(results->btnHistory()));
    QPointer<HistoryWindow> history = f.program->historyWindow();
    QVERIFY(history);
    QVERIFY(waitFor([&] { return !history->reading(); }));  // the journal is read on its own thread
    QCOMPARE(history->lastStageLabel()->text().left(line.size()), line);
    QVERIFY(clickSkinButton(history->btnFinish()));
    QTRY_VERIFY(history.isNull() && results->isVisible());
    QVERIFY(clickSkinButton(results->btnFinish()));
    QVERIFY(waitFor([&] { return resultsOf(f) == nullptr && f.start().stageActive() == 0; }));
  }

  // A damaged journal met at the start is moved aside in the background; the results and the
  // history say so and name the file, and the stage is kept in the new journal.
  void aJournalMovedAsideAtTheStartIsTold() {
    StageFixture f;
    ProgramFiles files = filesIn(f);
    const std::string damaged(5000, 'x');
    {
      std::ofstream out(files.journalFile, std::ios::binary);
      out << damaged;
    }
    QVERIFY(playOneRight(f, files));
    ResultsWindow* results = resultsOf(f);
    QVERIFY(f.program->journalKeeper()->lastRecord().kept);
    const QString line = results->journalLine()->text();
    QVERIFY2(line.startsWith(QStringLiteral("A damaged journal was moved aside as journal.damaged-")) &&
                 line.endsWith(QStringLiteral(".sqlite; a new one was started.")),
             qPrintable(line));
    QVERIFY(results->journalLine()->isVisible());
    const QString name = line.mid(QStringLiteral("A damaged journal was moved aside as ").size())
                             .chopped(QStringLiteral("; a new one was started.").size());
    std::ifstream in(f.folder() / name.toStdString(), std::ios::binary);
    QCOMPARE(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), damaged);
    QVERIFY(clickSkinButton(results->btnHistory()));
    QPointer<HistoryWindow> history = f.program->historyWindow();
    QVERIFY(history);
    QVERIFY(waitFor([&] { return !history->reading(); }));  // the journal is read on its own thread
    QCOMPARE(history->lastStageLabel()->text(), line);
    QCOMPARE(history->stageList()->model()->rowCount(), 1);
    QVERIFY(clickSkinButton(history->btnFinish()));
    QTRY_VERIFY(history.isNull());
  }

  void theHistoryWritesAStageThatWaitedOnceTheJournalIsFree() {
    StageFixture f;
    ProgramFiles files = filesIn(f);
    files.journalOptions.busyTimeoutMilliseconds = 50;
    QVERIFY(Journal(files.journalFile).open().ok());
    SqliteConnection other;  // another copy of the program, in the middle of writing
    other.open(files.journalFile);
    other.execute("BEGIN IMMEDIATE");
    QVERIFY(playOneRight(f, files));
    QVERIFY(!f.program->journalKeeper()->lastRecord().kept);
    other.execute("COMMIT");  // the other copy is done

    // Opening the history tries the waiting stage once more: it is written, the line is empty and
    // the stage is listed.
    ResultsWindow* results = resultsOf(f);
    QVERIFY(clickSkinButton(results->btnHistory()));
    QPointer<HistoryWindow> history = f.program->historyWindow();
    QVERIFY(history);
    QVERIFY(waitFor([&] { return !history->reading(); }));  // the journal is read on its own thread
    QCOMPARE(history->lastStageLabel()->text(), QString());
    QCOMPARE(f.program->journalKeeper()->journal().pendingStages(), std::size_t(0));
    QCOMPARE(history->stageList()->model()->rowCount(), 1);
    QVERIFY(clickSkinButton(history->btnFinish()));
    QTRY_VERIFY(history.isNull() && results->isVisible());
  }

  void personalBestLine_data() {
    QTest::addColumn<float>("earlierScore");  // negative: none
    QTest::addColumn<int>("earlierType");
    QTest::addColumn<bool>("shown");
    QTest::newRow("the first stage of its type") << -1.0f << 1 << true;
    QTest::newRow("beats the best so far") << 0.0f << 1 << true;
    QTest::newRow("ties the best so far") << 1.0f << 1 << false;
    QTest::newRow("below the best so far") << 14.161f << 1 << false;
    QTest::newRow("a better stage of another type") << 14.161f << 0 << true;
  }

  void personalBestLine() {
    QFETCH(float, earlierScore);
    QFETCH(int, earlierType);
    QFETCH(bool, shown);
    StageFixture f;
    if (earlierScore >= 0.0f) {
      QVERIFY(Journal(f.folder() / "journal.sqlite").record(earlierStage(earlierType, earlierScore)).kept);
    }
    QVERIFY(playOneRight(f, filesIn(f)));  // scores 1
    ResultsWindow* results = resultsOf(f);
    QVERIFY(f.program->journalKeeper()->lastRecord().kept);
    if (!shown) {
      QVERIFY(results->picBest() == nullptr);
      return;
    }
    PictureArea* line = results->picBest();
    QVERIFY(line != nullptr && line->isVisible());
    QCOMPARE(line->drawnText(), QStringLiteral("New personal best for 6 / 3"));
    // In the band between the score grid (90 to 229) and the question grid (from 310), clear of
    // both and of the row of FINISH; the grids and FINISH stay where they are.
    QCOMPARE(results->gScore()->geometry(), QRect(290, 90, 700, 140));
    QCOMPARE(results->gTumSorular()->y(), 310);
    QCOMPARE(results->btnFinish()->geometry(), QRect(565, 604, 150, 50));
    QCOMPARE(line->geometry(), QRect(290, 250, 700, 40));
    // Its text is drawn in the header's navy on the screen's colour.
    const QImage& image = line->persistentImage();
    bool navy = false;
    for (int x = 0; x < image.width() && !navy; ++x)
      for (int y = 0; y < image.height() && !navy; ++y) navy = image.pixel(x, y) == 0xFF000080u;
    QVERIFY(navy);
    QCOMPARE(image.pixel(0, 0), 0xFFC5D6EDu);
  }

  // Two copies of the program on one journal finish their stages at the same moment: this one
  // writes while the other waits for it, and both stages are kept.
  void twoCopiesFinishingAtOnceBothKeepTheirStage() {
    StageFixture f;
    ProgramFiles files = filesIn(f);
    std::atomic<bool> otherDone = false;
    bool otherWaited = false;
    RecordResult otherResult;
    std::thread otherCopy;
    files.journalOptions.beforeCommit = [&] {
      if (otherCopy.joinable()) return;
      otherCopy = std::thread([&] {
        Journal journal(files.journalFile, {.busyTimeoutMilliseconds = 5000});
        otherResult = journal.record(earlierStage(1, 5.0f));
        otherDone = true;
      });
      // The other copy is held up by this one's transaction until it commits.
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      otherWaited = !otherDone;
    };
    QVERIFY(playOneRight(f, files));
    otherCopy.join();
    QVERIFY(otherWaited);
    QVERIFY(f.program->journalKeeper()->lastRecord().kept);
    QVERIFY(otherResult.kept);
    const std::vector<StageSummary> stages = f.program->journalKeeper()->journal().stagesOfType(1);
    QCOMPARE(stages.size(), std::size_t(2));
    QCOMPARE(stages[0].figures.score + stages[1].figures.score, 6.0f);
  }
};

int main(int argc, char** argv) {
  // Root may write into read-only files; this test wants the permissions to bind it.
  if (!tessarin::test::obeyFilePermissions()) return 1;
  ::setenv("TZ", "TST-01:00", 1);
  ::tzset();
  QApplication app(argc, argv);
  tessarin::registerFonts();
  JournalKeepingTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "journal_keeping_test.moc"
