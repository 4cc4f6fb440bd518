// Tessarin: a drill for dividing large whole numbers mentally, run as a timed stage.
#include <QApplication>
#include <QDir>
#include <clocale>
#include <cstdio>
#include <utility>

#include "platform/command_line.h"
#include "platform/desktop_scale.h"
#include "platform/fonts.h"
#include "platform/settings_place.h"
#include "platform/translations.h"
#include "platform/window_system.h"
#include "program.h"
#include "start/start_window.h"

namespace {
// The name behind the window class and the user's folders, whatever the program file is called.
void nameTheProgram() {
  QCoreApplication::setApplicationName(QStringLiteral("tessarin"));
  QCoreApplication::setApplicationVersion(QStringLiteral(TESSARIN_VERSION));
}

void print(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }
}  // namespace

int main(int argc, char** argv) {
  // The command line is read before any window system is asked for, so that --help, --version and
  // a mistake are answered without a display.
  tessarin::FilePlaces places;
  bool folderGiven = false;
  {
    QCoreApplication reader(argc, argv);
    nameTheProgram();
    // The help and the mistakes in the user's language, with Qt's own words for the parser's.
    tessarin::loadTranslations(reader);
    const tessarin::CommandLine line = tessarin::readCommandLine(QCoreApplication::arguments());
    print(stdout, line.standardOutput);
    print(stderr, line.standardError);
    if (line.exitStatus) return *line.exitStatus;
    folderGiven = !line.folder.isEmpty();
    places = tessarin::filePlaces(QDir::cleanPath(line.folder).toStdString());
    // A folder named on the command line is used as it is, so it must not be someone else's.
    if (folderGiven && !tessarin::holdsNoOneElsesFiles(places.settingsFolder)) {
      print(stderr, QCoreApplication::translate("CommandLine",
                                                "tessarin: %1 holds another user's settings.xml or journal; name a "
                                                "folder of your own.")
                            .arg(QString::fromStdString(places.settingsFolder.string())) +
                        QLatin1Char('\n'));
      return 2;
    }
    // The list of places stays in English: scripts read it.
    if (line.printPaths) {
      const auto state = [](bool writable) { return writable ? "" : " (cannot be written)"; };
      std::printf("settings: %s%s\njournal: %s%s\n", (places.settingsFolder / "settings.xml").c_str(),
                  state(places.settingsWritable), places.journalFile.c_str(), state(places.journalWritable));
      return 0;
    }
  }

  tessarin::applyWindowSystemChoice();
  // A scaled desktop whose device pixels hold the program: run at a scale at which it fits.
  tessarin::applyDesktopScaleFit();
  QApplication app(argc, argv);
  nameTheProgram();
  // The menu entry the windows belong to.
  QGuiApplication::setDesktopFileName(QStringLiteral(TESSARIN_APP_ID));
  // Numbers the program writes and reads go through its own formatting with the user's
  // separator; keep the C runtime's number format fixed whatever the locale.
  std::setlocale(LC_NUMERIC, "C");
  tessarin::loadTranslations(app);
  tessarin::registerFonts();

  tessarin::ProgramFiles files{places.settingsFolder, places.journalFile};
  if (!folderGiven) files.journalOptions.leftBehind = tessarin::journalLeftBehind();
  tessarin::Program program(std::move(files));
  if (!program.start()) return 0;
  program.startWindow().showNotice(
      QString::fromStdString(tessarin::unsavedFilesLine(places.settingsWritable, places.journalWritable)));
  return app.exec();
}
