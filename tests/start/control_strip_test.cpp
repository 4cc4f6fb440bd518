// The window control strip: resting, hover and pressed looks, the mouse capture, the clicks.
#include <QSignalSpy>

#include "start/control_strip.h"
#include "support/start_window_fixture.h"

using namespace tessarin;
using namespace tessarin::testing;

namespace {
// The middle of an area of the strip, in strip pixels.
QPoint areaCentre(int area) { return {17 * (area - 1) + 9, 7}; }

// The strip as it shows now, compared glyph by glyph with the template rows.
bool areaShows(ControlStrip* strip, int area, int column, int row) {
  const QImage shot = strip->grab().toImage().convertToFormat(QImage::Format_RGB32);
  return showsTemplate(shot, {17 * (area - 1), 0}, {column, row, 17, 15});
}
}  // namespace

class ControlStripTest : public QObject {
  Q_OBJECT
  StartFixture f_;
  ControlStrip* strip_ = nullptr;

 private slots:
  void init() {
    QVERIFY(f_.open());
    strip_ = f_.window->controlStrip();
  }
  void cleanup() {
    if (QWidget::mouseGrabber()) QWidget::mouseGrabber()->releaseMouse();
    f_.window.reset();
  }

  void areasByPosition_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("area");
    const QList<std::pair<int, int>> cases = {{0, 0},  {1, 1},  {17, 1}, {18, 2}, {34, 2},
                                              {35, 0}, {51, 0}, {52, 4}, {68, 4}, {69, 0}};
    for (const auto& [x, area] : cases) QTest::addRow("x=%d", x) << x << area;
  }
  void areasByPosition() {
    QFETCH(int, x);
    QFETCH(int, area);
    QCOMPARE(int(ControlStrip::areaAt(x)), area);
  }

  void restsThenLightsUpUnderThePointerAndLetsGo() {
    QVERIFY(areaShows(strip_, 1, 89, 179));
    QVERIFY(areaShows(strip_, 2, 106, 179));
    QVERIFY(areaShows(strip_, 3, 174, 179));
    QVERIFY(areaShows(strip_, 4, 157, 179));

    QVERIFY(pointAt(strip_, areaCentre(2)));
    QTRY_COMPARE(int(strip_->hoverArea()), 2);
    QCOMPARE(QWidget::mouseGrabber(), strip_);
    QVERIFY(areaShows(strip_, 2, 106, 194));

    // Across to area 4: area 2 rests, area 4 lights up, the capture stays.
    QVERIFY(pointAt(strip_, areaCentre(4)));
    QTRY_COMPARE(int(strip_->hoverArea()), 4);
    QVERIFY(areaShows(strip_, 2, 106, 179));
    QVERIFY(areaShows(strip_, 4, 157, 194));
    QCOMPARE(QWidget::mouseGrabber(), strip_);

    // Into the inert maximise: everything rests and the capture is released.
    QVERIFY(pointAt(strip_, areaCentre(3)));
    QTRY_COMPARE(int(strip_->hoverArea()), 0);
    QVERIFY(QWidget::mouseGrabber() == nullptr);
    QVERIFY(areaShows(strip_, 4, 157, 179));
    QVERIFY(areaShows(strip_, 3, 174, 179));

    // A click on the maximise does nothing.
    QSignalSpy ended(f_.window.get(), &StartWindow::programEnded);
    QTest::mouseClick(strip_, Qt::LeftButton, {}, areaCentre(3));
    QCOMPARE(ended.count(), 0);
    QVERIFY(f_.window->isVisible());
    QVERIFY(!f_.window->isMinimized());

    // Leaving the strip altogether from a lit area releases the capture too.
    QVERIFY(pointAt(strip_, areaCentre(1)));
    QTRY_COMPARE(int(strip_->hoverArea()), 1);
    QVERIFY(pointAt(f_.window.get(), QPoint(600, 300)));
    QTRY_COMPARE(int(strip_->hoverArea()), 0);
    QVERIFY(QWidget::mouseGrabber() == nullptr);
    QVERIFY(areaShows(strip_, 1, 89, 179));
  }

  void pressShowsThePressedLookAndAStrayRepaintRestsIt() {
    QVERIFY(pointAt(strip_, areaCentre(1)));
    QTRY_COMPARE(int(strip_->hoverArea()), 1);
    QTest::mousePress(strip_, Qt::LeftButton, {}, areaCentre(1));
    QVERIFY(areaShows(strip_, 1, 89, 209));
    // The pressed look is not part of the strip's image: a repaint from it shows the rest look.
    strip_->refresh();
    QVERIFY(areaShows(strip_, 1, 89, 179));
    QTest::mouseRelease(strip_, Qt::LeftButton, {}, QPoint(600, 300) - strip_->pos());
  }

  void pressOnMinimiseReleasedOverCloseEndsTheProgram() {
    QSignalSpy ended(f_.window.get(), &StartWindow::programEnded);
    QVERIFY(pointAt(strip_, areaCentre(2)));
    QTRY_COMPARE(int(strip_->hoverArea()), 2);
    QTest::mousePress(strip_, Qt::LeftButton, {}, areaCentre(2));
    QTest::mouseMove(strip_, areaCentre(4));  // delivered with the held button
    QTRY_COMPARE(int(strip_->hoverArea()), 4);
    QVERIFY(areaShows(strip_, 4, 157, 209));
    QTest::mouseRelease(strip_, Qt::LeftButton, {}, areaCentre(4));
    QCOMPARE(ended.count(), 1);
    QVERIFY(!f_.window->isVisible());
    QVERIFY(QWidget::mouseGrabber() == nullptr);
  }

  void onlyTheLeftButtonClicks_data() {
    QTest::addColumn<int>("area");
    QTest::addColumn<Qt::MouseButton>("button");
    for (int area : {1, 2, 4}) {
      QTest::addRow("right on %d", area) << area << Qt::RightButton;
      QTest::addRow("middle on %d", area) << area << Qt::MiddleButton;
    }
  }
  void onlyTheLeftButtonClicks() {
    QFETCH(int, area);
    QFETCH(Qt::MouseButton, button);
    QSignalSpy ended(f_.window.get(), &StartWindow::programEnded);
    QVERIFY(pointAt(strip_, areaCentre(area)));
    QTRY_COMPARE(int(strip_->hoverArea()), area);
    QTest::mouseClick(strip_, button, {}, areaCentre(area));
    QCOMPARE(ended.count(), 0);
    QVERIFY(f_.window->isVisible());
    QVERIFY(!(f_.window->windowState() & Qt::WindowMinimized));
    QVERIFY(!f_.window->backgroundShown());
    // A left click after a right press and release still acts: nothing was left half-pressed.
    if (area == 1) {
      QTest::mouseClick(strip_, Qt::LeftButton, {}, areaCentre(area));
      QVERIFY(f_.window->backgroundShown());
    }
  }

  void minimiseButtonMinimisesAndRests() {
    QVERIFY(pointAt(strip_, areaCentre(2)));
    QTRY_COMPARE(int(strip_->hoverArea()), 2);
    QTest::mouseClick(strip_, Qt::LeftButton, {}, areaCentre(2));
    QTRY_VERIFY(f_.window->windowState() & Qt::WindowMinimized);
    QCOMPARE(int(strip_->hoverArea()), 0);
    QVERIFY(QWidget::mouseGrabber() == nullptr);
    QVERIFY(showsTemplate(strip_->persistentImage(), {17, 0}, {106, 179, 17, 15}));
  }
};

TESSARIN_GUI_TEST_MAIN(ControlStripTest)
#include "control_strip_test.moc"
