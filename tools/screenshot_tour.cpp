// Walks through the program in one process with a hand-driven clock and saves what the screen
// shows at each step: the start window, the stage screen (countdown, answering) for several
// question types, and the results. Usage: screenshot_tour OUTPUT_DIR [TYPE ...]
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "dialogs/confirmation_box.h"
#include "drill/stage_model.h"
#include "drill/time_source.h"
#include "engine/stage_document.h"
#include "platform/cell_grid.h"
#include "platform/fonts.h"
#include "program.h"
#include "results/results_window.h"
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

void settle() {
  for (int i = 0; i < 10; ++i) {
    QCoreApplication::processEvents();
    QTest::qWait(20);
  }
}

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
  if (!correct) digits.back() = digits.back() == '9' ? '0' : char(digits.back() + 1);
  if (model.rightToLeft()) std::reverse(digits.begin(), digits.end());
  for (char d : digits) QTest::keyClick(stage.gSoru(), d);
}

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
  clock.advance(0.7);
  stage->concentration().tick();
  if (type == 3) shoot(QStringLiteral("stage-countdown"));
  clock.advance(2.4);
  stage->concentration().tick();
  for (int n = 1; n <= 10; ++n) {
    typeAnswer(*stage, model, n, n != 4);
    if (n < 10) QTest::keyClick(stage->gSoru(), Qt::Key_Return);
  }
  // Back to question 3 with a marker or two, as someone checking their work would.
  QTest::mouseClick(stage->gTumSorular(), Qt::LeftButton, {}, stage->gTumSorular()->cellRect(2, 10).center());
  QTest::keyClick(stage->gSoru(), Qt::Key_Asterisk, Qt::KeypadModifier);
  QTest::keyClick(stage->gSoru(), Qt::Key_Asterisk, Qt::KeypadModifier);
  clock.advance(37.6);
  stage->clock().tick();
  shoot(QStringLiteral("stage-type%1").arg(type));
  if (!withResults) {
    // Leave as BACK does.
    answerYesWhenAsked(*stage);
    stage->ending().confirmGoBack();
    (void)QTest::qWaitFor([&] { return program.stageScreen().window() == nullptr; }, 5000);
    return;
  }
  answerYesWhenAsked(*stage);
  QTest::keyClick(stage->gSoru(), Qt::Key_Return);
  (void)QTest::qWaitFor([&] { return start.findChild<ResultsWindow*>() != nullptr; }, 5000);
  shoot(QStringLiteral("results"));
  start.findChild<ResultsWindow*>()->closeResults();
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
  if (types.isEmpty()) types = {0, 3, 8};

  ManualTimeSource clock(40000.0);
  QTemporaryDir folder;
  {
    Program program(std::filesystem::path(folder.path().toStdString()), clock);
    if (!program.start()) return 1;
    (void)QTest::qWaitForWindowActive(&program.startWindow());
    shoot(QStringLiteral("start"));
    for (int i = 0; i < types.size(); ++i) tourOfType(program, clock, types[i], i == types.size() - 1);
    shoot(QStringLiteral("start-again"));
  }
  return 0;
}
