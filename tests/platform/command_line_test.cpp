// The command line: what each option or mistake gives, read without any window system.
#include <QtTest>

#include "platform/command_line.h"

using namespace tessarin;

class CommandLineTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    // The name and version set here are what the expected lines use: "--version" should print
    // "tessarin 9.8.7" and each error line should begin with "tessarin: ".
    QCoreApplication::setApplicationName(QStringLiteral("tessarin"));
    QCoreApplication::setApplicationVersion(QStringLiteral("9.8.7"));
  }

  void reading_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitStatus");  // -1: the program runs on
    QTest::addColumn<QString>("firstOutputLine");
    QTest::addColumn<QString>("firstErrorLine");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("printPaths");
    // A null QString serves as the expected value wherever a stream's first line or the folder
    // should be empty.
    const QString none;
    QTest::newRow("no arguments") << QStringList{} << -1 << none << none << none << false;
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "tessarin 9.8.7" << none << none << false;
    QTest::newRow("-v") << QStringList{"-v"} << 0 << "tessarin 9.8.7" << none << none << false;
    // The version option ends the run even though a valid folder came first, and the folder is
    // then expected to stay empty.
    QTest::newRow("version wins over a folder")
        << QStringList{"--folder", "/tmp/x", "-v"} << 0 << "tessarin 9.8.7" << none << none << false;
    QTest::newRow("unknown long option") << QStringList{"--bogus"} << 2 << none << "tessarin: Unknown option 'bogus'."
                                         << none << false;
    QTest::newRow("unknown short option")
        << QStringList{"-x"} << 2 << none << "tessarin: Unknown option 'x'." << none << false;
    // An unknown option is reported with status 2 even when "--help" is also given, so help does
    // not win over a mistake.
    QTest::newRow("unknown beside --help")
        << QStringList{"--help", "--bogus"} << 2 << none << "tessarin: Unknown option 'bogus'." << none << false;
    QTest::newRow("stray argument") << QStringList{"stage"} << 2 << none << "tessarin: Unexpected argument 'stage'."
                                    << none << false;
    QTest::newRow("--folder without its folder")
        << QStringList{"--folder"} << 2 << none << "tessarin: Missing value after '--folder'." << none << false;
    QTest::newRow("--folder with an empty folder")
        << QStringList{"--folder", ""} << 2 << none << "tessarin: The folder given to --folder is empty." << none
        << false;
    QTest::newRow("--folder FOLDER") << QStringList{"--folder", "/media/stick/drill"} << -1 << none << none
                                     << "/media/stick/drill" << false;
    QTest::newRow("--folder=FOLDER") << QStringList{"--folder=second person"} << -1 << none << none << "second person"
                                     << false;
    QTest::newRow("-f FOLDER") << QStringList{"-f", "ada"} << -1 << none << none << "ada" << false;
    QTest::newRow("--paths") << QStringList{"--paths"} << -1 << none << none << none << true;
    // The single-dash forms "-paths" and "-folder" are expected to be read like their double-dash
    // spellings.
    QTest::newRow("--paths with a folder")
        << QStringList{"-paths", "-folder", "/srv/t"} << -1 << none << none << "/srv/t" << true;
    // Options meant for the toolkit, with their values, should be passed over without error and
    // leave every field at its default.
    QTest::newRow("the toolkit's own options pass")
        << QStringList{"-platform", "offscreen", "-reverse", "-style", "fusion", "--display", ":3"} << -1 << none
        << none << none << false;
  }
  void reading() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitStatus);
    QFETCH(QString, firstOutputLine);
    QFETCH(QString, firstErrorLine);
    QFETCH(QString, folder);
    QFETCH(bool, printPaths);
    // readCommandLine takes the whole argument list with the program name first, so the rows list
    // only what follows it.
    arguments.prepend(QStringLiteral("tessarin"));
    const CommandLine line = readCommandLine(arguments);
    // An empty optional exit status stands for a program that goes on running, which the rows
    // write as -1.
    QCOMPARE(line.exitStatus.value_or(-1), exitStatus);
    // section(…, 0, 0) keeps the text before the first newline, so "tessarin 9.8.7\nmore" compares
    // as "tessarin 9.8.7".
    QCOMPARE(line.standardOutput.section(QLatin1Char('\n'), 0, 0), firstOutputLine);
    QCOMPARE(line.standardError.section(QLatin1Char('\n'), 0, 0), firstErrorLine);
    QCOMPARE(line.folder, folder);
    QCOMPARE(line.printPaths, printPaths);
    // A mistake is followed by the usage, on standard error only.
    if (exitStatus == 2) {
      QVERIFY(line.standardOutput.isEmpty());
      // section(…, 1) skips the error message on the first line and keeps the rest, which should
      // hold the usage; on failure the whole standard error is printed.
      QVERIFY2(line.standardError.section(QLatin1Char('\n'), 1).contains(QLatin1String("Usage: ")),
               qPrintable(line.standardError));
    }
  }

  // The help names every option of the program and none of the toolkit's.
  void help() {
    for (const char* option : {"--help", "-h"}) {
      const CommandLine line = readCommandLine({QStringLiteral("tessarin"), QString::fromLatin1(option)});
      QCOMPARE(line.exitStatus.value_or(-1), 0);
      QVERIFY(line.standardError.isEmpty());
      const QString& text = line.standardOutput;
      QVERIFY2(text.startsWith(QLatin1String("Usage: ")), qPrintable(text));
      for (const char* shown : {"-h, --help", "-v, --version", "-f, --folder <folder>", "--paths"})
        QVERIFY2(text.contains(QLatin1String(shown)), shown);
      // Only the text after the first "Options:" is searched for the toolkit's option names.
      const QString options = text.section(QLatin1String("Options:"), 1);
      for (const char* hidden : {"platform", "reverse", "style"})
        QVERIFY2(!options.contains(QLatin1String(hidden)), hidden);
    }
  }
};

// QTEST_GUILESS_MAIN builds a QCoreApplication, so these tests run without a window system.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
