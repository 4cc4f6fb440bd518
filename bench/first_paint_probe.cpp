// Starts either the real start window (with its training journal, or with none kept) or a bare Qt Widgets window (a
// gradient and one line of text, painted by the widget itself) and quits as soon as the window has painted for the
// first time, so that a timer of whole processes (hyperfine) measures the time from starting the process to the first
// painted window. Usage: first_paint_probe tessarin|no-journal|bare [--memory] [FOLDER] FOLDER holds settings.xml and
// journal.sqlite (no-journal: settings.xml only, the program keeps no journal); without it a new empty folder is used,
// as on a first run. With
// --memory the probe lets the window settle for half a second after its first paint and prints
// its resident memory (VmRSS, VmHWM, and the anonymous and file-backed parts) before quitting.
#include <QApplication>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/fonts.h"
#include "program.h"
#include "start/start_window.h"

namespace {
// Prints the memory lines of /proc/self/status; with PROBE_SMAPS set, copies /proc/self/smaps to
// that file too (what each mapping holds resident, for bench/smaps_diff.py).
void printMemory(const char* mode) {
  if (const char* copy = std::getenv("PROBE_SMAPS")) {
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    QFile out(QString::fromLocal8Bit(copy));
    if (smaps.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly)) out.write(smaps.readAll());
  }
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS") || line.startsWith("VmHWM") || line.startsWith("RssAnon") ||
        line.startsWith("RssFile") || line.startsWith("RssShmem"))
      std::printf("%s %s\n", mode, line.simplified().constData());
  }
  std::fflush(stdout);
}

// Quits the application after the watched widget's first paint has been delivered (and, when
// asked, after the memory has been printed).
class FirstPaint : public QObject {
 public:
  FirstPaint(const char* mode, bool memory) : mode_(mode), memory_(memory) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      if (memory_) {
        QTimer::singleShot(500, qApp, [this] {
          printMemory(mode_);
          QCoreApplication::quit();
        });
      } else {
        // Ends the process right after the painted frame has been handed to the window system,
        // so that neither work queued after the first paint nor the tear-down is counted.
        QTimer::singleShot(0, qApp, [] { std::_Exit(0); });
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  const char* mode_;
  bool memory_;
  bool seen_ = false;
};

// The bare toolkit: a window that paints a gradient and one line of text.
class BareWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, QColor(0x1c, 0x3f, 0x7a));
    gradient.setColorAt(1, QColor(0xd8, 0xe4, 0xf4));
    p.fillRect(rect(), gradient);
    p.setPen(Qt::white);
    p.drawText(rect(), Qt::AlignCenter, QStringLiteral("Hello"));
  }
};
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
  const bool noJournal = argc > 1 && std::strcmp(argv[1], "no-journal") == 0;
  bool memory = false;
  QString folder;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--memory") == 0)
      memory = true;
    else
      folder = QString::fromLocal8Bit(argv[i]);
  }
  FirstPaint firstPaint(bare ? "bare" : noJournal ? "no-journal" : "tessarin", memory);
  if (bare) {
    BareWindow window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.resize(1280, 800);
    window.installEventFilter(&firstPaint);
    window.show();
    return app.exec();
  }
  std::setlocale(LC_NUMERIC, "C");
  tessarin::registerFonts();
  QTemporaryDir fresh;
  if (folder.isEmpty()) folder = fresh.path();
  const std::filesystem::path settingsFolder(folder.toStdString());
  tessarin::Program program(
      tessarin::ProgramFiles{settingsFolder, noJournal ? std::filesystem::path() : settingsFolder / "journal.sqlite"});
  program.startWindow().installEventFilter(&firstPaint);
  if (!program.start()) return 1;
  return app.exec();
}
