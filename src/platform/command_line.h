#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace tessarin {

// What the program's command line asks for. Read before the window system is touched, so that
// --help, --version and a mistake are answered without a display.
struct CommandLine {
  // Set when the program ends at once with this status after printing the two texts.
  std::optional<int> exitStatus;
  QString standardOutput;
  QString standardError;
  // --folder: the folder for settings.xml and journal.sqlite; empty when the usual places apply.
  QString folder;
  // --paths: print where the choices and the journal are kept, then end.
  bool printPaths = false;
};

// Reads the arguments (the program's name first) by the Qt and GNU conventions: -h/--help and
// -v/--version print to standard output and end with status 0; an unknown option or a stray
// argument prints one line naming it and the usage to standard error and ends with status 2. The
// toolkit's own start options (-platform NAME, -display NAME, -style NAME, ...) pass unremarked for
// the application object to take. Needs a QCoreApplication whose name and version are set.
CommandLine readCommandLine(const QStringList& arguments);

}  // namespace tessarin
