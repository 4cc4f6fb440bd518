// How long the history screen takes to open over the start window with 10,000 recorded stages of
// mixed types (half of them "10 / 5"): from the click's handler to the screen painted with all its
// controls, for the crowded type and for a small one, with the journal already open (as after the
// first use) and with the journal opened for it (the first opening in a run of the program, with
// its file check). Prints the median and the slowest of the runs.
// Usage: history_bench [RUNS]   (under an X server or QT_QPA_PLATFORM=offscreen)
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "generated_journal.h"
#include "history/history_window.h"
#include "platform/fonts.h"
#include "start/start_window.h"

using namespace tessarin;

namespace {

struct Figures {
  double median = 0;
  double slowest = 0;
};

Figures figuresOf(std::vector<double> milliseconds) {
  std::sort(milliseconds.begin(), milliseconds.end());
  return {milliseconds[milliseconds.size() / 2], milliseconds.back()};
}

// Opens the history of the type, waits until its window is on the screen and painted, closes it.
double openOnce(StartWindow& start, Journal& journal, int type) {
  QElapsedTimer timer;
  timer.start();
  JournalWorker worker(journal);
  HistoryContext context;
  context.journal = &worker;
  context.questionType = type;
  context.today = {2027, 6, 30};
  HistoryWindow* history = HistoryWindow::open(start, std::move(context), start.screenGeometry());
  while (!history->windowHandle() || !history->windowHandle()->isExposed() || history->reading())
    QCoreApplication::processEvents();
  history->repaint();  // the whole screen with its children, at once
  const double elapsed = double(timer.nsecsElapsed()) / 1e6;
  history->closeHistory();
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return elapsed;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  registerFonts();
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;

  QTemporaryDir folder;
  const std::filesystem::path file = std::filesystem::path(folder.path().toStdString()) / "journal.sqlite";
  QElapsedTimer writing;
  writing.start();
  bench::writeMixedJournal(file, 10000);
  std::printf("journal of 10,000 stages written in %.1f s\n", double(writing.elapsed()) / 1000.0);

  StartWindow start(std::filesystem::path(folder.path().toStdString()));
  if (!start.load()) return 1;
  start.show();
  (void)QTest::qWaitForWindowExposed(&start);
  start.setStageActive(1);

  Journal warm(file);
  warm.open();
  for (int type : {bench::kCommonType, 0}) {
    std::vector<double> open, cold;
    (void)openOnce(start, warm, type);  // fonts and styles loaded once, as at the program's first screen
    for (int i = 0; i < runs; ++i) {
      open.push_back(openOnce(start, warm, type));
      Journal fresh(file);
      cold.push_back(openOnce(start, fresh, type));
    }
    const std::size_t stages = warm.stagesOfType(type).size();
    const Figures a = figuresOf(open);
    const Figures b = figuresOf(cold);
    std::printf(
        "type %d (%zu stages): journal open: median %.1f ms, slowest %.1f ms; "
        "journal opened for it: median %.1f ms, slowest %.1f ms (%d runs)\n",
        type, stages, a.median, a.slowest, b.median, b.slowest, runs);
  }
  return 0;
}
