// Tessarin: a drill for dividing large whole numbers mentally, run as a timed stage.
#include <QApplication>
#include <clocale>
#include <filesystem>

#include "platform/fonts.h"
#include "platform/window_system.h"
#include "program.h"

int main(int argc, char** argv) {
  tessarin::applyWindowSystemChoice();
  QApplication app(argc, argv);
  // Numbers the program writes and reads go through its own formatting with the user's
  // separator; keep the C runtime's number format fixed whatever the locale.
  std::setlocale(LC_NUMERIC, "C");
  tessarin::registerFonts();

  tessarin::Program program(std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()));
  if (!program.start()) return 0;
  return app.exec();
}
