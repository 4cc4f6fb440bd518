/*
 * Reads the argument list into a CommandLine value and leaves any printing or exiting to the
 * caller. The parser knows the program's four options plus the toolkit's options, hidden from
 * help. Checks run in a fixed order and the first that applies returns: parse error, stray
 * argument, help, version, then an empty folder.
 */
#include "platform/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace tessarin {

namespace {

// The toolkit's start options that QGuiApplication takes out of the arguments itself: those that
// take a value, then the switches.
const char* const kToolkitValueOptions[] = {
    "platform",     "platformpluginpath", "platformtheme", "plugin", "display",    "geometry", "qwindowgeometry",
    "qwindowtitle", "qwindowicon",        "title",         "style",  "stylesheet", "session",  "name",
    "visual",       "qmljsdebugger"};
const char* const kToolkitSwitches[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// Without these, the parser would reject the toolkit's options as unknown and end the program with
// status 2.
void addToolkitOptions(QCommandLineParser& parser) {
  for (const char* name : kToolkitValueOptions) {
    // Giving a value name makes the parser take the next argument as the value, so "-style Fusion"
    // leaves no stray "Fusion".
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : kToolkitSwitches) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

QString usageText(const QCommandLineParser& parser) {
  // Options flagged HiddenFromHelp are left out of helpText, so the toolkit's options stay out of
  // the usage.
  QString text = parser.helpText();
  text += QLatin1Char('\n') +
          QCoreApplication::translate("CommandLine",
                                      "Without options the start window opens. The choices are kept "
                                      "in settings.xml and the\nfinished stages in journal.sqlite; "
                                      "--paths shows where.") +
          QLatin1Char('\n');
  return text;
}

}  // namespace

CommandLine readCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QCoreApplication::translate(
      "CommandLine", "A drill for dividing large whole numbers mentally, run as a timed competition stage."));
  // One dash or two, as GNU programs and the toolkit's own options are written.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  // In this mode "-hv" is read as one unknown long option, not as -h and -v.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QCoreApplication::translate("CommandLine", "Show this help and end."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QCoreApplication::translate("CommandLine", "Show the version and end."));
  const QCommandLineOption folder(
      {QStringLiteral("f"), QStringLiteral("folder")},
      QCoreApplication::translate("CommandLine",
                                  "Keep settings.xml and journal.sqlite in <folder> (made when missing), "
                                  "for a portable copy or a second person on one account."),
      QCoreApplication::translate("CommandLine", "folder"));
  const QCommandLineOption paths(
      QStringLiteral("paths"),
      QCoreApplication::translate("CommandLine", "Show where the choices and the journal are kept, and end."));
  parser.addOptions({help, version, folder, paths});
  addToolkitOptions(parser);

  CommandLine line;
  // Builds the error result: status 2, then "name: error" followed by the usage, all for standard
  // error. It returns a copy, so each check can return it directly.
  const auto fail = [&](const QString& error) {
    line.exitStatus = 2;
    line.standardError =
        QCoreApplication::applicationName() + QStringLiteral(": ") + error + QStringLiteral("\n") + usageText(parser);
    return line;
  };
  // parse() fails on an unknown option or a missing value, for example "--folder" as the last
  // argument.
  if (!parser.parse(arguments)) return fail(parser.errorText());
  // Only the first stray argument is named.
  if (!parser.positionalArguments().isEmpty())
    return fail(QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                    .arg(parser.positionalArguments().constFirst()));
  // Help is checked before version, so "--help --version" prints help. Both come after the error
  // checks, so "--help extra" still ends with status 2.
  if (parser.isSet(help)) {
    line.exitStatus = 0;
    line.standardOutput = usageText(parser);
    return line;
  }
  if (parser.isSet(version)) {
    line.exitStatus = 0;
    line.standardOutput = QCoreApplication::applicationName() + QLatin1Char(' ') +
                          QCoreApplication::applicationVersion() + QLatin1Char('\n');
    return line;
  }
  // "--folder=" passes the parser with an empty value and is rejected here.
  if (parser.isSet(folder)) {
    line.folder = parser.value(folder);
    if (line.folder.isEmpty())
      return fail(QCoreApplication::translate("CommandLine", "The folder given to --folder is empty."));
  }
  // exitStatus stays empty, so the program goes on.
  line.printPaths = parser.isSet(paths);
  return line;
}

}  // namespace tessarin
