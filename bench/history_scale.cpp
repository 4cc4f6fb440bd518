// The history screen and the export at a lifetime of stages, in the running program: for each
// journal given on the command line (made by tessarin_journal_scale, see journal_scale.md),
// HISTORY on the start window until the screen shows, until its stages are filled in, the longest
// gap of a 10 ms timer on the user-interface thread meanwhile, the resident memory the open screen
// adds; the export until its file is written (time, peak memory added, the longest gap); FINISH
// and the program's close while the stages are being read.
// Usage: history_scale JOURNAL...   (under an X server or QT_QPA_PLATFORM=offscreen)
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "history/history_window.h"
#include "keeping/journal_keeper.h"
#include "platform/fonts.h"
#include "process_memory.h"
#include "program.h"
#include "skin/skin_button.h"
#include "start/settings_panel.h"
#include "start/start_window.h"

using namespace tessarin;
using namespace tessarin::bench;

namespace {

// The longest time between two ticks of a 10 ms timer on this thread while it runs.
class GapProbe {
 public:
  GapProbe() {
    timer_.setInterval(10);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      longest_ = std::max(longest_, double(clock_.nsecsElapsed()) / 1e6);
      clock_.restart();
    });
  }
  void start() {
    longest_ = 0;
    clock_.start();
    timer_.start();
  }
  double stop() {
    timer_.stop();
    return std::max(longest_, double(clock_.nsecsElapsed()) / 1e6);
  }

 private:
  QTimer timer_;
  QElapsedTimer clock_;
  double longest_ = 0;
};

template <typename Done>
void runUntil(Done done) {
  while (!done()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // a closed screen goes
  }
}

void measure(const std::filesystem::path& journal) {
  QTemporaryDir folder;
  const std::filesystem::path here = folder.path().toStdString();
  ProgramFiles files{here, journal, {}};
  auto program = std::make_unique<Program>(files);
  if (!program->start()) return;
  runUntil([&] { return program->startWindow().windowHandle() && program->startWindow().windowHandle()->isExposed(); });
  // Whatever the keeper does at start-up is over (it opens the journal at the first HISTORY or
  // START, so the first HISTORY below includes the open).
  (void)program->journalKeeper()->journal();
  const QString exportPath = folder.filePath(QStringLiteral("export.csv"));
  program->setExportPathChooser([&](QWidget&) { return exportPath; });

  GapProbe probe;
  double shownMs[3], filledMs[3], gapMs[3], addedMb[3];
  for (int run = 0; run < 3; ++run) {
    const double before = residentMegabytes();
    probe.start();
    QElapsedTimer timer;
    timer.start();
    program->startWindow().settingsPanel()->historyButton()->click();
    HistoryWindow* history = program->historyWindow();
    runUntil([&] { return history->windowHandle() && history->windowHandle()->isExposed(); });
    shownMs[run] = double(timer.nsecsElapsed()) / 1e6;
    runUntil([&] { return !history->reading(); });
    history->repaint();
    filledMs[run] = double(timer.nsecsElapsed()) / 1e6;
    gapMs[run] = probe.stop();
    addedMb[run] = residentMegabytes() - before;
    if (run < 2) {
      history->closeHistory();
      runUntil([&] { return program->historyWindow() == nullptr; });
    }
  }
  HistoryWindow* history = program->historyWindow();
  const std::size_t listed = std::size_t(history->stageList()->model()->rowCount());

  resetPeak();
  const double exportBase = residentMegabytes();
  probe.start();
  QElapsedTimer exportTimer;
  exportTimer.start();
  history->btnExport()->press();
  runUntil([&] { return !history->exporting(); });
  const double exportMs = double(exportTimer.nsecsElapsed()) / 1e6;
  const double exportGap = probe.stop();
  const double exportMb = peakMegabytes() - exportBase;
  const QString exported = history->lastStageLabel()->text();
  history->closeHistory();
  runUntil([&] { return program->historyWindow() == nullptr; });

  // FINISH 20 ms into the reading, then the program's close 20 ms into it.
  double finishMs = 0;
  double closeMs = 0;
  for (bool programClose : {false, true}) {
    program->startWindow().settingsPanel()->historyButton()->click();
    HistoryWindow* reading = program->historyWindow();
    QElapsedTimer wait;
    wait.start();
    runUntil([&] { return wait.elapsed() >= 20; });
    const bool stillReading = reading->reading();
    QElapsedTimer closing;
    closing.start();
    if (programClose) {
      program.reset();
      closeMs = stillReading ? double(closing.nsecsElapsed()) / 1e6 : -1;
    } else {
      reading->btnFinish()->press();
      finishMs = stillReading ? double(closing.nsecsElapsed()) / 1e6 : -1;
      runUntil([&] { return program->historyWindow() == nullptr; });
    }
  }
  std::printf(
      "%s: history shown %.1f / %.1f / %.1f ms, filled %.1f / %.1f / %.1f ms (%zu stages listed), longest UI gap "
      "%.1f / %.1f / %.1f ms, +%.1f / %.1f / %.1f MB RSS | export %.0f ms, +%.1f MB peak, longest UI gap %.1f ms "
      "(%s) | FINISH while reading %.1f ms, close while reading %.1f ms\n",
      journal.filename().c_str(), shownMs[0], shownMs[1], shownMs[2], filledMs[0], filledMs[1], filledMs[2], listed,
      gapMs[0], gapMs[1], gapMs[2], addedMb[0], addedMb[1], addedMb[2], exportMs, exportMb, exportGap,
      exported.toUtf8().constData(), finishMs, closeMs);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  registerFonts();
  for (int i = 1; i < argc; ++i) measure(argv[i]);
  return 0;
}
