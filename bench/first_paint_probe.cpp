// Starts either the real start window or a bare Qt Widgets window and quits as soon as the
// window has painted for the first time, so that a timer of whole processes (hyperfine) measures
// the time from starting the process to the first painted window.
// Usage: first_paint_probe tessarin [FOLDER] | first_paint_probe bare
// FOLDER holds settings.xml; without it a new empty folder is used, as on a first run.
#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <clocale>
#include <cstring>

#include "platform/fonts.h"
#include "program.h"
#include "start/start_window.h"

namespace {
// Quits the application after the watched widget's first paint has been delivered.
class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool seen_ = false;
};
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  FirstPaint firstPaint;
  if (argc > 1 && std::strcmp(argv[1], "bare") == 0) {
    QLabel window(QStringLiteral("Hello"));
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.resize(1280, 800);
    window.installEventFilter(&firstPaint);
    window.show();
    return app.exec();
  }
  std::setlocale(LC_NUMERIC, "C");
  tessarin::registerFonts();
  QTemporaryDir fresh;
  const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : fresh.path();
  tessarin::Program program(std::filesystem::path(folder.toStdString()));
  program.startWindow().installEventFilter(&firstPaint);
  if (!program.start()) return 1;
  return app.exec();
}
