// Tessarin: a drill for dividing large whole numbers mentally, run as a timed stage.
#include <QApplication>
#include <clocale>
#include <utility>

#include "platform/fonts.h"
#include "platform/settings_place.h"
#include "platform/window_system.h"
#include "program.h"

int main(int argc, char** argv) {
  tessarin::applyWindowSystemChoice();
  QApplication app(argc, argv);
  // The name behind the window class and the user's configuration folder, and the menu entry the
  // windows belong to, whatever the program file is called.
  QCoreApplication::setApplicationName(QStringLiteral("tessarin"));
  QGuiApplication::setDesktopFileName(QStringLiteral(TESSARIN_APP_ID));
  // Numbers the program writes and reads go through its own formatting with the user's
  // separator; keep the C runtime's number format fixed whatever the locale.
  std::setlocale(LC_NUMERIC, "C");
  tessarin::registerFonts();

  tessarin::ProgramFiles files{tessarin::settingsFolder(), tessarin::journalFile()};
  files.journalOptions.leftBehind = tessarin::journalLeftBehind();
  tessarin::Program program(std::move(files));
  if (!program.start()) return 0;
  return app.exec();
}
