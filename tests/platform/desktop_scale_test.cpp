// The scale a scaled desktop gets: the desktop's own where the program fits at it, else the
// largest quarter step down to 1 at which the device pixels hold the least screen (1024 x 768).
#include <QtTest>

#include "platform/desktop_scale.h"

using namespace tessarin;

class DesktopScaleTest : public QObject {
  Q_OBJECT
 private slots:
  void fits_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("desktop");
    QTest::addColumn<double>("chosen");
    // 1080 / 1.5 = 720 is too low; 1080 / 1.25 = 864 and 1920 / 1.25 = 1536 hold it.
    QTest::newRow("1920x1080 at 150 %") << 1920 << 1080 << 1.5 << 1.25;
    // 1080 / 1.75 = 617, / 1.5 = 720, / 1.25 = 864.
    QTest::newRow("1920x1080 at 175 %") << 1920 << 1080 << 1.75 << 1.25;
    // 1080 / 2 = 540 ... / 1.25 = 864.
    QTest::newRow("1920x1080 at 200 %") << 1920 << 1080 << 2.0 << 1.25;
    // 768 / 1.25 = 614: only 1 holds it.
    QTest::newRow("1366x768 at 125 %") << 1366 << 768 << 1.25 << 1.0;
    // 1600 / 2 = 800: the desktop's own factor fits.
    QTest::newRow("2560x1600 at 200 %") << 2560 << 1600 << 2.0 << 2.0;
    // 2160 / 2.5 = 864: fits as it is.
    QTest::newRow("3840x2160 at 250 %") << 3840 << 2160 << 2.5 << 2.5;
    // 1440 / 2 = 720, / 1.75 = 823 and 2560 / 1.75 = 1463.
    QTest::newRow("2560x1440 at 200 %") << 2560 << 1440 << 2.0 << 1.75;
    // 1200 / 1.5 = 800 fits; 1280 / 1.5 = 853 is too narrow for 1024, 1280 / 1.25 = 1024 fits.
    QTest::newRow("1280x1200 at 150 %") << 1280 << 1200 << 1.5 << 1.25;
    // Too small even at 1: the desktop's factor stays and the program says so.
    QTest::newRow("1280x720 at 150 %") << 1280 << 720 << 1.5 << 1.5;
    QTest::newRow("1280x720 unscaled") << 1280 << 720 << 1.0 << 1.0;
    QTest::newRow("1280x800 unscaled") << 1280 << 800 << 1.0 << 1.0;
  }
  void fits() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, desktop);
    QFETCH(double, chosen);
    QCOMPARE(scaleThatFits(width, height, desktop), chosen);
  }

  void desktopScale_data() {
    QTest::addColumn<QString>("resources");
    QTest::addColumn<double>("scale");
    QTest::newRow("150 %") << "Xft.dpi:\t144\n" << 1.5;
    QTest::newRow("among others") << "Xcursor.size:\t24\nXft.antialias:\t1\nXft.dpi:\t120\nXft.hinting:\t1\n" << 1.25;
    QTest::newRow("blank after the colon") << "Xft.dpi: 192" << 2.0;
    QTest::newRow("fractional") << "Xft.dpi:\t108.0\n" << 1.125;
    QTest::newRow("96") << "Xft.dpi:\t96\n" << 1.0;
    QTest::newRow("below 96") << "Xft.dpi:\t72\n" << 1.0;
    QTest::newRow("none") << "Xcursor.size:\t24\n" << 1.0;
    QTest::newRow("another resource's name ends alike") << "MyXft.dpi:\t144\n" << 1.0;
    QTest::newRow("empty") << "" << 1.0;
  }
  void desktopScale() {
    QFETCH(QString, resources);
    QFETCH(double, scale);
    QCOMPARE(desktopScaleFromResources(resources.toStdString()), scale);
  }
};

QTEST_GUILESS_MAIN(DesktopScaleTest)
#include "desktop_scale_test.moc"
