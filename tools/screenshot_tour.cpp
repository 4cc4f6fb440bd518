// Walks through the program in one process with a hand-driven clock and saves what the screen
// shows at each step: the start window, the stage screen (countdown, answering) for several
// question types, the results, and the history of a small made-up journal ("10 / 5").
// Usage: screenshot_tour OUTPUT_DIR [TYPE ...]
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <array>
#include <cstdio>
#include <random>

#include "dialogs/confirmation_box.h"
#include "drill/stage_model.h"
#include "drill/time_source.h"
#include "engine/number_format.h"
#include "engine/stage_code.h"
#include "engine/stage_document.h"
#include "history/history_window.h"
#include "journal/journal.h"
#include "platform/cell_grid.h"
#include "platform/fonts.h"
#include "program.h"
#include "results/results_window.h"
#include "skin/skin_button.h"
#include "stage/column_markers.h"
#include "stage/concentration.h"
#include "stage/stage_clock.h"
#include "stage/stage_ending.h"
#include "stage/stage_screen.h"
#include "start/settings_panel.h"
#include "start/start_window.h"

using namespace tessarin;

namespace {
QString outputDir;

// Ten rounds of event processing with a 20 ms wait each, about 200 ms in all, so pending repaints
// and layout changes reach the screen before a shot is taken.
void settle() {
  for (int i = 0; i < 10; ++i) {
    QCoreApplication::processEvents();
    QTest::qWait(20);
  }
}

// Grabs window 0, the whole primary screen, so message boxes and windows on top of the program are
// in the picture too; it saves NAME.png in outputDir and prints the path, and does not report a
// failed save.
void shoot(const QString& name) {
  settle();
  const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
  const QString path = QDir(outputDir).filePath(name + QStringLiteral(".png"));
  shot.save(path);
  std::printf("%s\n", qPrintable(path));
}

// Types the correct answer to question n units first (right to left) or as read (left to right).
void typeAnswer(StageWindow& stage, const StageModel& model, int n, bool correct) {
  std::string digits = attributeText(questionElement(model.stageElement(), n), kCorrectAnswerAttribute);
  // A wrong answer bumps the last digit by one, with 9 wrapping to 0: "123" becomes "124" and
  // "129" becomes "120".
  if (!correct) digits.back() = digits.back() == '9' ? '0' : char(digits.back() + 1);
  // Reversing comes after the change, so the wrong digit is still the units digit when it is typed
  // first.
  if (model.rightToLeft()) std::reverse(digits.begin(), digits.end());
  for (char d : digits) QTest::keyClick(stage.gSoru(), d);
}

// Set up before the action that opens the box, which runs its own loop; the 20 ms poll answers
// from inside that loop. It keeps polling until a box appears, then presses Return once and
// deletes itself.
void answerYesWhenAsked(StageWindow& stage) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, &stage] {
    QMessageBox* box = stage.confirmationBox().openBox();
    if (!box) return;
    QTest::keyClick(box, Qt::Key_Return);
    poll->deleteLater();
  });
  poll->start(20);
}

void tourOfType(Program& program, ManualTimeSource& clock, int type, bool withResults) {
  StartWindow& start = program.startWindow();
  start.settingsPanel()->questionTypeList()->setCurrentIndex(type);
  start.settingsPanel()->concentrationTimeList()->setCurrentIndex(0);
  QTest::mouseClick(start.settingsPanel()->startButton(), Qt::LeftButton);
  StageWindow* stage = program.stageScreen().window();
  (void)QTest::qWaitFor([&] { return !program.stageScreen().model().settingUp(); }, 5000);
  const StageModel& model = program.stageScreen().model();
  // The countdown is shown 0.7 s in, and only type 3 photographs it; a further 2.4 s, 3.1 s in
  // all, passes before answering starts.
  clock.advance(0.7);
  stage->concentration().tick();
  if (type == 3) shoot(QStringLiteral("stage-countdown"));
  clock.advance(2.4);
  stage->concentration().tick();
  // Question 4 gets a wrong answer and every other question a right one; Return moves on after
  // each but the tenth, which stays unconfirmed.
  for (int n = 1; n <= 10; ++n) {
    typeAnswer(*stage, model, n, n != 4);
    if (n < 10) QTest::keyClick(stage->gSoru(), Qt::Key_Return);
  }
  // Back to question 3 with a marker or two, as someone checking their work would.
  QTest::mouseClick(stage->gTumSorular(), Qt::LeftButton, {}, stage->gTumSorular()->cellRect(2, 10).center());
  QTest::keyClick(stage->gSoru(), Qt::Key_Asterisk, Qt::KeypadModifier);
  QTest::keyClick(stage->gSoru(), Qt::Key_Asterisk, Qt::KeypadModifier);
  // 37.6 s more and a clock tick, so the shot shows time gone by.
  clock.advance(37.6);
  stage->clock().tick();
  shoot(QStringLiteral("stage-type%1").arg(type));
  // Only the last type in the list goes on to the results; the others leave through the back
  // confirmation.
  if (!withResults) {
    // Leave as BACK does.
    answerYesWhenAsked(*stage);
    stage->ending().confirmGoBack();
    (void)QTest::qWaitFor([&] { return program.stageScreen().window() == nullptr; }, 5000);
    return;
  }
  // The poll is armed before Return, so any confirmation that Return raises is answered Yes, and
  // the results window is then awaited as a child of the start window.
  answerYesWhenAsked(*stage);
  QTest::keyClick(stage->gSoru(), Qt::Key_Return);
  (void)QTest::qWaitFor([&] { return start.findChild<ResultsWindow*>() != nullptr; }, 5000);
  shoot(QStringLiteral("results"));
  start.findChild<ResultsWindow*>()->closeResults();
  settle();
}
// Twenty-four stages of "10 / 5" over four weeks before the tour's date, getting faster, with a
// slip now and then: what a month of training might leave in the journal.
void writeMadeUpJournal(const std::filesystem::path& file) {
  Journal journal(file);
  // A fixed seed gives the same journal on every run.
  std::mt19937 random(2026);
  std::uniform_int_distribution<int> digit(0, 9);
  const auto digits = [&](int count) {
    // The first digit is 1 to 9 (digit % 9 + 1), so there is no leading zero; the rest are 0 to 9.
    std::string text(1, char('1' + digit(random) % 9));
    while (int(text.size()) < count) text += char('0' + digit(random));
    return text;
  };
  for (int n = 0; n < 24; ++n) {
    StageRecord stage;
    StageFigures& f = stage.figures;
    f.recordedAt = localDateTime({2026, 12, 17}, 18, 0, 0, 3600);
    // Each stage is n * 100000 s, about 27.8 h, after the first, plus 0 to 4.5 h in half-hour
    // steps.
    f.recordedAt.utcSeconds += n * 100000 + digit(random) * 1800;
    f.questionType = 3;
    f.entryDirection = EntryDirection::RightToLeft;
    f.concentrationTime = 10;
    f.stageTime = 360;
    // 330 − 5n plus 0 to 27: 330 to 357 s for n = 0, and 215 to 242 s for n = 23.
    f.usedTime = float(330 - n * 5 + digit(random) * 3);
    // n = 2, 7, 12, 17 and 22 have one slip: five stages out of 24.
    const int wrong = n % 5 == 2 ? 1 : 0;
    f.correct = 10 - wrong;
    // A slip scores the number of right answers; otherwise the score is stageTime / usedTime * 10
    // to three places, e.g. 360 / 300 * 10 = 12.000.
    f.score = wrong ? float(f.correct) : float(roundHalfEven(f.stageTime / double(f.usedTime) * 10.0, 3));
    // Mostly fresh stages, now and then a typed code, a stage played again or a practice stage.
    const std::array<StageOrigin, 6> origins = {StageOrigin::New,   StageOrigin::New,   StageOrigin::Practice,
                                                StageOrigin::Again, StageOrigin::Typed, StageOrigin::New};
    f.origin = origins[std::size_t(n % 6)];
    // Practice stages get no stage code.
    if (f.origin != StageOrigin::Practice) f.stageCode = formatStageCode({3, std::uint32_t(n * 7919 + 104729)});
    double changed = 0;
    for (int q = 0; q < 10; ++q) {
      QuestionRecord& question = stage.questions[std::size_t(q)];
      question.divisor = digits(5);
      question.quotient = digits(5);
      question.dividend = digits(10);
      question.right = q != 3 || !wrong;
      question.answer = question.right ? question.quotient : digits(5);
      // Each question adds a tenth of usedTime times 0.5 to 0.95, so change times rise: 15 to 28.5
      // s a step for 300 s. They are capped at usedTime.
      changed += f.usedTime / 10.0 * (0.5 + digit(random) / 20.0);
      question.answerChangedAt = std::min(roundHalfEven(changed, 2), double(f.usedTime));
    }
    journal.record(stage);
  }
}

// A code typed with one character wrong, refused with its reason beside the field.
void shootRefusedCode(Program& program) {
  SettingsPanel& panel = *program.startWindow().settingsPanel();
  panel.codeField()->setFocus();
  QTest::keyClicks(panel.codeField(), QStringLiteral("4-ADYK-U9JB"));
  QTest::keyClick(panel.codeField(), Qt::Key_Return);
  shoot(QStringLiteral("codes"));
  // The field and its message are cleared, so later shots of the start window don't show them.
  panel.codeField()->clear();
  panel.showCodeMessage({});
}

void shootHistory(Program& program) {
  StartWindow& start = program.startWindow();
  // Type 3 matches the made-up journal's question type.
  start.settingsPanel()->questionTypeList()->setCurrentIndex(3);
  QTest::mouseClick(start.settingsPanel()->historyButton(), Qt::LeftButton);
  HistoryWindow* history = program.historyWindow();
  if (!history) return;
  (void)QTest::qWaitForWindowActive(history);
  history->stageList()->setFocus();
  QTest::keyClick(history->stageList(), Qt::Key_Down);  // a stage with a wrong answer
  shoot(QStringLiteral("history"));
  history->closeHistory();
  settle();
}
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  registerFonts();
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR [TYPE ...]\n", argv[0]);
    return 2;
  }
  outputDir = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(outputDir);
  QList<int> types;
  for (int i = 2; i < argc; ++i) types << QString::fromLocal8Bit(argv[i]).toInt();
  // Arguments that are not numbers read as type 0.
  if (types.isEmpty()) types = {0, 3, 8};

  ManualTimeSource clock(40000.0);
  QTemporaryDir folder;
  // The journal is written before the program opens the same folder, so the history has stages to
  // show.
  writeMadeUpJournal(std::filesystem::path(folder.path().toStdString()) / "journal.sqlite");
  {
    // The program sits in an inner block, so it is destroyed before the temporary folder is
    // removed.
    Program program(std::filesystem::path(folder.path().toStdString()), clock);
    if (!program.start()) return 1;
    (void)QTest::qWaitForWindowActive(&program.startWindow());
    shoot(QStringLiteral("start"));
    shootRefusedCode(program);
    // Only the last type is run with results.
    for (int i = 0; i < types.size(); ++i) tourOfType(program, clock, types[i], i == types.size() - 1);
    shoot(QStringLiteral("start-again"));
    shootHistory(program);
  }
  return 0;
}
