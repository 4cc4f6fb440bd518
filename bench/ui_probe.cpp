// Figures of the stage screen that users feel, measured in process on a real stage:
//  - a digit key press until the answer is stored and the screen has been updated;
//  - showQuestion for a 20-digit question;
//  - how far the recorded used time lies from the wall-clock time between the end of the
//    countdown and the finish (with the machine's real clock).
// Prints one line per figure. Run under an X server (bench/measure.sh does).
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <vector>

#include "drill/time_source.h"
#include "engine/number_format.h"
#include "engine/stage_document.h"
#include "platform/cell_grid.h"
#include "platform/fonts.h"
#include "program.h"
#include "results/results_window.h"
#include "stage/answer_grid.h"
#include "stage/concentration.h"
#include "stage/stage_clock.h"
#include "stage/stage_ending.h"
#include "stage/stage_screen.h"
#include "start/settings_panel.h"
#include "start/start_window.h"

using namespace tessarin;
using Clock = std::chrono::steady_clock;

namespace {
double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}
double percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(p * double(v.size())))];
}

// The hand-driven clock for the key latencies, the machine's own for the used time.
class ProbeClock final : public TimeSource {
 public:
  ManualTimeSource manual{40000.0};
  SteadyTimeSource machine;
  bool useMachine = false;
  double monotonicSeconds() override { return useMachine ? machine.monotonicSeconds() : manual.monotonicSeconds(); }
  double wallClockSeconds() override { return useMachine ? machine.wallClockSeconds() : manual.wallClockSeconds(); }
};

StageWindow* openStage(Program& program, int type) {
  StartWindow& start = program.startWindow();
  start.settingsPanel()->questionTypeList()->setCurrentIndex(type);
  start.settingsPanel()->concentrationTimeList()->setCurrentIndex(0);  // 3 seconds
  QTest::mouseClick(start.settingsPanel()->startButton(), Qt::LeftButton);
  (void)QTest::qWaitFor([&] { return !program.stageScreen().model().settingUp(); }, 5000);
  return program.stageScreen().window();
}

void keyLatency(Program& program, ManualTimeSource& clock) {
  StageWindow* stage = openStage(program, 8);
  clock.advance(3.5);
  stage->concentration().tick();
  CellGrid* grid = stage->gSoru();
  std::vector<double> keys, shows;
  for (int i = 0; i < 2000; ++i) {
    const char digit = char('0' + i % 10);
    const auto t0 = Clock::now();
    QTest::keyClick(grid, digit);
    QCoreApplication::processEvents();  // the repaint of the changed cells reaches the screen
    keys.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    if (i % 10 == 9) QTest::keyClick(grid, Qt::Key_Plus, Qt::KeypadModifier);
  }
  for (int i = 0; i < 500; ++i) {
    const auto t0 = Clock::now();
    stage->answerGrid().showQuestion();
    QCoreApplication::processEvents();
    shows.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
  }
  std::printf("digit key to stored and painted: median %.0f us, 99th percentile %.0f us (%zu presses)\n", median(keys),
              percentile(keys, 0.99), keys.size());
  std::printf("showQuestion, type 8, with its repaint: median %.0f us, 99th percentile %.0f us\n", median(shows),
              percentile(shows, 0.99));
  stage->unload();
  program.startWindow().returnToStart();
}

void usedTimeAccuracy(Program& program, ProbeClock& clock, double seconds) {
  clock.useMachine = true;
  StageWindow* stage = openStage(program, 8);
  // Wait for the countdown's own timer to hand over; note the wall clock at that moment.
  while (!stage->clock().running()) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
  const auto started = Clock::now();
  while (std::chrono::duration<double>(Clock::now() - started).count() < seconds)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  const pugi::xml_node stageElement = program.stageScreen().model().stageElement();
  const auto finished = Clock::now();
  stage->ending().finishStage();
  const double wall = std::chrono::duration<double>(finished - started).count();
  const double used = parseDecimalSingle(attributeText(stageElement, kUsedTimeAttribute), {'.'}).value_or(-1.0f);
  std::printf("used time %.2f s against %.3f s on the wall clock: %.3f s apart\n", used, wall, used - wall);
}
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  registerFonts();
  QTemporaryDir folder;
  ProbeClock clock;
  {
    Program program(std::filesystem::path(folder.path().toStdString()), clock);
    if (!program.start()) return 1;
    (void)QTest::qWaitForWindowActive(&program.startWindow());
    keyLatency(program, clock.manual);
    for (double seconds : {5.0, 12.5}) {
      QCoreApplication::processEvents();
      usedTimeAccuracy(program, clock, seconds);
      QTest::qWait(200);
      if (auto* results = program.startWindow().findChild<ResultsWindow*>()) results->closeResults();
      QTest::qWait(50);
    }
  }
  return 0;
}
