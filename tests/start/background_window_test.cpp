// The background window: the gradient, the focus hand-over, showing and hiding from the strip.
#include "start/background_window.h"
#include "platform/screen_info.h"
#include "start/control_strip.h"
#include "support/start_window_fixture.h"
#include "support/x_window_facts.h"

using namespace tessarin;
using namespace tessarin::testing;

class BackgroundWindowTest : public QObject {
  Q_OBJECT

  static void clickArea(ControlStrip* strip, int area) {
    const QPoint at(17 * (area - 1) + 9, 7);
    QVERIFY(pointAt(strip, at));
    QTRY_COMPARE(int(strip->hoverArea()), area);
    QTest::mouseClick(strip, Qt::LeftButton, {}, at);
  }

 private slots:
  void gradientCornersAndCentre() {
    QImage image(1280, 800, QImage::Format_RGB32);
    fillGradient(image, QColor(0x50, 0, 0), QColor(0, 0x50, 0), QColor(0, 0, 0x50), QColor(0x28, 0x28, 0));
    QCOMPARE(image.pixelColor(640, 400), QColor(0x28, 0x00, 0x28));
    QCOMPARE(image.pixelColor(0, 0), QColor(0x50, 0x00, 0x00));
    QCOMPARE(image.pixelColor(1279, 0), QColor(0x00, 0x50, 0x00));
    QCOMPARE(image.pixelColor(1279, 799), QColor(0x00, 0x00, 0x50));
    QCOMPARE(image.pixelColor(0, 799), QColor(0x28, 0x28, 0x00));
    // Below the diagonal the bottom-left colour takes part; above it the top-right one does.
    QVERIFY(image.pixelColor(100, 700).green() > 0 && image.pixelColor(100, 700).red() > 0x28);
    QCOMPARE(image.pixelColor(100, 700).blue() < 0x20, true);
    QCOMPARE(image.pixelColor(1100, 100).green() > 0x30, true);
  }

  void firstClickShowsTheBackgroundAndHandsTheFocusBack() {
    StartFixture f;
    QVERIFY(f.open());
    f.window->move(7, 3);
    QTRY_COMPARE(f.window->pos(), QPoint(7, 3));
    clickArea(f.window->controlStrip(), 1);
    QVERIFY(f.window->backgroundShown());
    BackgroundWindow* background = f.window->backgroundWindow();
    QVERIFY(background);
    QVERIFY(QTest::qWaitForWindowExposed(background));
    QCOMPARE(background->geometry(), QRect(QPoint(0, 0), ScreenInfo::screenSize()));
    // The start window is centred in the work area and keeps the focus.
    QCOMPARE(f.window->pos(), QPoint(0, 0));
    QTRY_VERIFY(f.window->isActiveWindow());
    const QImage shot = background->grab().toImage();
    QCOMPARE(shot.pixelColor(640, 400), QColor(0x28, 0x00, 0x28));
    QCOMPARE(shot.pixelColor(0, 0), QColor(0x50, 0x00, 0x00));

    // Activating the background (a click on it) sends the focus back to the start window.
    background->activateWindow();
    QTRY_VERIFY(f.window->isActiveWindow());
    // Under a window manager the restacking follows; the strip is reachable once it is done.
    if (underWindowManager()) {
      QTRY_VERIFY(stackIndex(stackingOrder(), *f.window) > stackIndex(stackingOrder(), *background));
    }

    clickArea(f.window->controlStrip(), 1);
    QVERIFY(!f.window->backgroundShown());
    QTRY_VERIFY(!background->isVisible());
  }

  void minimisingHidesItAndRestoringBringsItBack() {
    StartFixture f;
    QVERIFY(f.open());
    clickArea(f.window->controlStrip(), 1);
    BackgroundWindow* background = f.window->backgroundWindow();
    QVERIFY(background);
    QTRY_VERIFY(background->isVisible());
    clickArea(f.window->controlStrip(), 2);
    QTRY_VERIFY(!background->isVisible());
    QVERIFY(f.window->backgroundShown());
    f.window->showNormal();
    QTRY_VERIFY(background->isVisible());
    QTRY_VERIFY(f.window->isActiveWindow());
  }

  void centringUsesTheWorkArea() {
    StartFixture f;
    QVERIFY(f.open());
    // A 1280 x 800 window in a work area 40 pixels shorter: y = -20 becomes 0.
    ScreenInfo::overrideWorkArea(QRect(0, 0, 1280, 760));
    f.window->move(50, 50);
    f.window->centerInWorkArea();
    QCOMPARE(f.window->pos(), QPoint(0, 0));
    ScreenInfo::overrideWorkArea(QRect(100, 0, 1500, 1000));
    f.window->centerInWorkArea();
    QCOMPARE(f.window->pos(), QPoint(210, 100));
    ScreenInfo::overrideWorkArea(std::nullopt);
  }
};

TESSARIN_GUI_TEST_MAIN(BackgroundWindowTest)
#include "background_window_test.moc"
