// Which window system the program asks for: X whenever an X server is reachable and the user chose
// none, so that its screens can be placed by position also inside a Wayland session.
#include <QtTest>

#include "platform/window_system.h"

using namespace tessarin;

class WindowSystemTest : public QObject {
  Q_OBJECT
 private slots:
  void choice_data() {
    QTest::addColumn<QString>("userChoice");
    QTest::addColumn<QString>("xDisplay");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("Wayland session with XWayland") << ""
                                                   << ":0"
                                                   << "xcb";
    QTest::newRow("plain X session") << ""
                                     << ":1.0"
                                     << "xcb";
    QTest::newRow("user chose Wayland") << "wayland"
                                        << ":0"
                                        << "";
    QTest::newRow("user chose X") << "xcb"
                                  << ":0"
                                  << "";
    QTest::newRow("user chose offscreen") << "offscreen"
                                          << ""
                                          << "";
    QTest::newRow("only Wayland") << ""
                                  << ""
                                  << "";
  }
  void choice() {
    QFETCH(QString, userChoice);
    QFETCH(QString, xDisplay);
    QFETCH(QString, chosen);
    QCOMPARE(QString::fromStdString(chooseWindowSystem(userChoice.toStdString(), xDisplay.toStdString())), chosen);
  }
};

QTEST_GUILESS_MAIN(WindowSystemTest)
#include "window_system_test.moc"
