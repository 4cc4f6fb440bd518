// The owner-drawn push button: its three looks, the pointer tracking with the mouse capture,
// clicks, the caption fitting and the focus hand-off, driven by real pointer moves and QTest
// mouse events on a shown button.
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "platform/fonts.h"
#include "skin/skin_button.h"
#include "support/template_drawing.h"

using namespace tessarin;
using tessarin::testing::templateDrawing;

Q_DECLARE_METATYPE(tessarin::ButtonLook)

namespace {
constexpr int kNormalRow = 593;
constexpr int kHoverRow = 643;
constexpr int kPressedRow = 693;
const QPoint kCentre(75, 25);
const QPoint kPark(5, 5);  // a point of the host window away from the button

QImage shot(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

bool sameAsTemplate(const QImage& image, QPoint at, QRect templateRect) {
  return image.copy(QRect(at, templateRect.size())) == templateDrawing().copy(templateRect);
}

// True when the button shows the bar of the template row: both caps and a tile beside the left
// cap (the caption lies in the middle, away from them).
bool showsLook(SkinButton* b, int row) {
  const QImage s = shot(b);
  return sameAsTemplate(s, {0, 0}, {68, row, 20, 50}) && sameAsTemplate(s, {20, 0}, {90, row, 10, 50}) &&
         sameAsTemplate(s, {b->width() - 20, 0}, {228, row, 20, 50});
}

int pixelsOfColour(const QImage& image, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
  return n;
}

// Counts the mouse moves that reach the widgets it watches; a pointer coming into the window
// from outside announces itself with an enter event only.
class MoveWatch : public QObject {
 public:
  int moves = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) ++moves;
    return false;
  }
};
}  // namespace

class SkinButtonTest : public QObject {
  Q_OBJECT
  std::unique_ptr<QWidget> host_;
  SkinButton* button_ = nullptr;
  QLineEdit* answer_ = nullptr;  // stands in for the grid a form hands the focus to
  MoveWatch watch_;

  // Moves the real pointer to a point of w and waits until our window has been told.
  bool movePointer(QWidget* w, QPoint at) {
    if (QCursor::pos() == w->mapToGlobal(at)) return true;
    const int before = watch_.moves;
    QTest::mouseMove(w, at);
    return QTest::qWaitFor([&] { return watch_.moves > before; }, 2000);
  }

 private slots:
  void initTestCase() {
    const QImage& t = templateDrawing();
    QCOMPARE(t.size(), QSize(1280, 800));
    // The looks must differ where they are compared, or the comparisons below prove nothing.
    QVERIFY(t.copy(68, kNormalRow, 40, 50) != t.copy(68, kHoverRow, 40, 50));
    QVERIFY(t.copy(68, kHoverRow, 40, 50) != t.copy(68, kPressedRow, 40, 50));
  }

  void init() {
    host_ = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
    host_->setGeometry(100, 100, 400, 200);
    button_ = new SkinButton(QStringLiteral("FINISH"), host_.get());
    button_->setGeometry(100, 50, 150, 50);
    answer_ = new QLineEdit(host_.get());
    answer_->setGeometry(10, 150, 100, 30);
    host_->setMouseTracking(true);  // so that moves over the host reach the watch
    host_->installEventFilter(&watch_);
    button_->installEventFilter(&watch_);
    host_->show();
    host_->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(host_.get()));
    QVERIFY(movePointer(host_.get(), kPark));
  }

  void cleanup() {
    QTestPrivate::qtestMouseButtons = Qt::NoButton;  // a failed test may leave a button held
    if (QWidget* g = QWidget::mouseGrabber()) g->releaseMouse();
    host_.reset();
  }

  void startsIdleInTheNormalLook() {
    QCOMPARE(int(button_->hoverFlag()), 0);
    QVERIFY(showsLook(button_, kNormalRow));
    QCOMPARE(button_->font().pixelSize(), pointsToPixels(12.75));
    QVERIFY(button_->font().bold());
    QCOMPARE(button_->focusPolicy(), Qt::NoFocus);
  }

  void paintsTheLookOfTheState_data() {
    QTest::addColumn<ButtonLook>("look");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("row");  // the template row of the look's bar
    QTest::addColumn<QRgb>("captionColour");
    QTest::newRow("normal") << ButtonLook::Normal << 150 << kNormalRow << qRgb(0, 0, 0);
    QTest::newRow("hover") << ButtonLook::Hover << 150 << kHoverRow << qRgb(0x40, 0x40, 0);
    QTest::newRow("pressed") << ButtonLook::Pressed << 150 << kPressedRow << qRgb(0x40, 0x40, 0);
    QTest::newRow("hover, width not a multiple of 10") << ButtonLook::Hover << 155 << kHoverRow << qRgb(0x40, 0x40, 0);
  }
  void paintsTheLookOfTheState() {
    QFETCH(ButtonLook, look);
    QFETCH(int, width);
    QFETCH(int, row);
    QFETCH(QRgb, captionColour);
    button_->resize(width, 50);
    QVERIFY(showsLook(button_, kNormalRow));  // a resize paints the normal look
    const QImage before = shot(button_);

    paintButton(*button_, look, button_->caption());
    const QImage after = shot(button_);
    QVERIFY(after != before || look == ButtonLook::Normal);
    QVERIFY(showsLook(button_, row));
    // The caption is drawn in the colour of the look and in no other of the two colours.
    const QImage middle = after.copy(30, 5, width - 60, 40);
    const QRgb other = captionColour == qRgb(0, 0, 0) ? qRgb(0x40, 0x40, 0) : qRgb(0, 0, 0);
    QVERIFY(pixelsOfColour(middle, captionColour) > 20);
    QCOMPARE(pixelsOfColour(middle, other), 0);
    // Drawn straight onto the screen: the persistent image keeps the normal look.
    QVERIFY(sameAsTemplate(button_->persistentImage(), {0, 0}, {68, kNormalRow, 20, 50}));
  }

  // The pointer comes over the button at its centre and then moves to a point; with the capture
  // held, points beyond the edges arrive too.
  void insideIsFromOneToTheWidthAndHeight_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("inside");
    QTest::newRow("x = 0") << QPoint(0, 25) << false;
    QTest::newRow("x = 1") << QPoint(1, 25) << true;
    QTest::newRow("x = W") << QPoint(150, 25) << true;
    QTest::newRow("x = W + 1") << QPoint(151, 25) << false;
    QTest::newRow("x < 0") << QPoint(-5, 25) << false;
    QTest::newRow("y = 0") << QPoint(75, 0) << false;
    QTest::newRow("y = 1") << QPoint(75, 1) << true;
    QTest::newRow("y = H") << QPoint(75, 50) << true;
    QTest::newRow("y = H + 1") << QPoint(75, 51) << false;
  }
  void insideIsFromOneToTheWidthAndHeight() {
    QFETCH(QPoint, at);
    QFETCH(bool, inside);
    QVERIFY(movePointer(button_, kCentre));
    QCOMPARE(int(button_->hoverFlag()), 1);
    QCOMPARE(QWidget::mouseGrabber(), button_);
    QVERIFY(showsLook(button_, kHoverRow));
    QCOMPARE(button_->cursor().shape(), Qt::BitmapCursor);

    QVERIFY(movePointer(button_, at));
    QCOMPARE(int(button_->hoverFlag()), inside ? 1 : 0);
    QCOMPARE(QWidget::mouseGrabber(), inside ? button_ : nullptr);
    QVERIFY(showsLook(button_, inside ? kHoverRow : kNormalRow));
    QCOMPARE(button_->cursor().shape(), inside ? Qt::BitmapCursor : Qt::ArrowCursor);

    // The left column and the top row lie on the widget, so they arrive without the capture
    // too, and still do not count.
    if (!inside && button_->rect().contains(at)) {
      QVERIFY(movePointer(host_.get(), kPark));
      QVERIFY(movePointer(button_, at));
      QCOMPARE(int(button_->hoverFlag()), 0);
      QVERIFY(QWidget::mouseGrabber() == nullptr);
      QVERIFY(showsLook(button_, kNormalRow));
    }
  }

  // The pointer arrives from the left column, where a press counts as outside.
  void entryLookFollowsTheHeldButtons_data() {
    QTest::addColumn<Qt::MouseButtons>("held");
    QTest::addColumn<int>("row");
    QTest::newRow("none") << Qt::MouseButtons() << kHoverRow;
    QTest::newRow("left") << Qt::MouseButtons(Qt::LeftButton) << kPressedRow;
    QTest::newRow("right") << Qt::MouseButtons(Qt::RightButton) << kHoverRow;
    QTest::newRow("left and right") << (Qt::LeftButton | Qt::RightButton) << kHoverRow;
  }
  void entryLookFollowsTheHeldButtons() {
    QFETCH(Qt::MouseButtons, held);
    QFETCH(int, row);
    const QPoint edge(0, 25);
    QVERIFY(movePointer(button_, edge));
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton})
      if (held & b) QTest::mousePress(button_, b, {}, edge);
    QCOMPARE(int(button_->hoverFlag()), 0);
    QVERIFY(showsLook(button_, kNormalRow));  // a press while idle paints nothing

    if (held == Qt::NoButton)
      QVERIFY(movePointer(button_, kCentre));
    else
      QTest::mouseMove(button_, kCentre);  // delivered with the held buttons
    QCOMPARE(int(button_->hoverFlag()), 1);
    QCOMPARE(QWidget::mouseGrabber(), button_);
    QVERIFY(showsLook(button_, row));
  }

  // Pressed on the button, then moved off it before the release: the normal look returns and no
  // action runs. At x = 0 the release is still on the widget, so a click is reported, but the
  // button is no longer tracked.
  void pressLeaveReleaseRunsNothing_data() {
    QTest::addColumn<QPoint>("leaveTo");
    QTest::newRow("beyond the right edge") << QPoint(200, 25);
    QTest::newRow("onto the left column") << QPoint(0, 25);
  }
  void pressLeaveReleaseRunsNothing() {
    QFETCH(QPoint, leaveTo);
    QSignalSpy clicked(button_, &SkinButton::clicked);
    QVERIFY(movePointer(button_, kCentre));
    QTest::mousePress(button_, Qt::LeftButton, {}, kCentre);
    QVERIFY(showsLook(button_, kPressedRow));

    QTest::mouseMove(button_, leaveTo);
    QVERIFY(showsLook(button_, kNormalRow));
    QCOMPARE(int(button_->hoverFlag()), 0);
    QVERIFY(QWidget::mouseGrabber() == nullptr);

    QTest::mouseRelease(button_, Qt::LeftButton, {}, leaveTo);
    QCOMPARE(clicked.count(), 0);
    QVERIFY(showsLook(button_, kNormalRow));
  }

  void returningWithTheLeftButtonHeldShowsPressedAndClicks() {
    QSignalSpy clicked(button_, &SkinButton::clicked);
    QVERIFY(movePointer(button_, kCentre));
    QTest::mousePress(button_, Qt::LeftButton, {}, kCentre);
    QTest::mouseMove(button_, QPoint(200, 25));
    QVERIFY(showsLook(button_, kNormalRow));

    QTest::mouseMove(button_, QPoint(70, 20));
    QVERIFY(showsLook(button_, kPressedRow));
    QCOMPARE(int(button_->hoverFlag()), 1);
    QCOMPARE(QWidget::mouseGrabber(), button_);

    QTest::mouseRelease(button_, Qt::LeftButton, {}, QPoint(70, 20));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(int(button_->hoverFlag()), 0);
  }

  void clickActsOnlyWhileTrackedAndLeavesTheNormalLook() {
    QSignalSpy clicked(button_, &SkinButton::clicked);
    // Not tracked (the pointer is parked on the host): a click does nothing.
    QTest::mouseClick(button_, Qt::LeftButton, {}, kCentre);
    QCOMPARE(clicked.count(), 0);

    QVERIFY(movePointer(button_, kCentre));
    QCOMPARE(button_->cursor().hotSpot(), QPoint(10, 1));
    QTest::mouseClick(button_, Qt::LeftButton, {}, kCentre);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(int(button_->hoverFlag()), 0);
    QVERIFY(QWidget::mouseGrabber() == nullptr);
    QVERIFY(showsLook(button_, kNormalRow));  // although the pointer is still over the button
    QCOMPARE(button_->cursor().shape(), Qt::ArrowCursor);

    // A second click without a move in between is not tracked either.
    QTest::mouseClick(button_, Qt::LeftButton, {}, kCentre);
    QCOMPARE(clicked.count(), 1);

    QVERIFY(movePointer(button_, QPoint(80, 30)));
    QCOMPARE(int(button_->hoverFlag()), 1);
    QVERIFY(showsLook(button_, kHoverRow));
  }

  void clearingTheHoverFlagStopsTheClick() {
    QSignalSpy clicked(button_, &SkinButton::clicked);
    QVERIFY(movePointer(button_, kCentre));
    button_->clearHoverFlag();
    QCOMPARE(int(button_->hoverFlag()), 0);
    QTest::mouseClick(button_, Qt::LeftButton, {}, kCentre);
    QCOMPARE(clicked.count(), 0);
  }

  void captionFitsByWholePoints_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("width");
    QTest::newRow("FINISH") << "FINISH" << 150;
    QTest::newRow("long caption") << "A CAPTION MUCH TOO LONG" << 150;
    for (int width = 50; width <= 90; width += 5) QTest::addRow("CANCEL, width %d", width) << "CANCEL" << width;
  }
  void captionFitsByWholePoints() {
    QFETCH(QString, caption);
    QFETCH(int, width);
    const int room = width - 20;
    auto widthAt = [&](double points) {
      return QFontMetrics(makeFont(Face::Tahoma, points, true)).horizontalAdvance(caption);
    };
    button_->resize(width, 50);
    button_->setCaption(caption);
    button_->paintNormalLook();

    const double points = button_->fontPoints();
    QCOMPARE(button_->font().pixelSize(), pointsToPixels(points));
    QVERIFY(button_->textWidth(caption) <= room);
    if (widthAt(12.75) <= room) {
      QCOMPARE(points, 12.75);
      return;
    }
    const double steps = 12.75 - points;
    QVERIFY(steps >= 1);
    QCOMPARE(steps, std::round(steps));
    // One point more would not have fitted: the shrinking stopped at the first size that fits.
    QVERIFY(widthAt(points + 1) > room);

    // The smaller size stays with the button, also for a caption that would fit the first size.
    button_->setCaption(QStringLiteral("OK"));
    paintButton(*button_, ButtonLook::Hover, button_->caption());
    QCOMPARE(button_->fontPoints(), points);
  }

  void aRepaintShowsTheNormalLook_data() {
    QTest::addColumn<ButtonLook>("drawn");
    QTest::addColumn<bool>("hideAndShow");
    QTest::newRow("hover, refresh") << ButtonLook::Hover << false;
    QTest::newRow("pressed, refresh") << ButtonLook::Pressed << false;
    QTest::newRow("hover, hidden and shown") << ButtonLook::Hover << true;
    QTest::newRow("pressed, hidden and shown") << ButtonLook::Pressed << true;
  }
  void aRepaintShowsTheNormalLook() {
    QFETCH(ButtonLook, drawn);
    QFETCH(bool, hideAndShow);
    paintButton(*button_, drawn, button_->caption());
    QVERIFY(showsLook(button_, drawn == ButtonLook::Hover ? kHoverRow : kPressedRow));
    if (hideAndShow) {
      button_->hide();
      button_->show();
    } else {
      button_->refresh();
    }
    QTRY_VERIFY(showsLook(button_, kNormalRow));
  }

  void receivingTheFocusHandsItOn() {
    QSignalSpy got(button_, &SkinButton::gotFocus);
    connect(button_, &SkinButton::gotFocus, answer_, [this] { answer_->setFocus(); });
    QVERIFY(QTest::qWaitForWindowActive(host_.get()));
    answer_->setFocus();
    QTRY_VERIFY(answer_->hasFocus());

    button_->setFocus();
    QCOMPARE(got.count(), 1);
    QTRY_VERIFY(answer_->hasFocus());
    QVERIFY(!button_->hasFocus());

    // Clicking the button does not take the focus at all.
    QVERIFY(movePointer(button_, kCentre));
    QTest::mouseClick(button_, Qt::LeftButton, {}, kCentre);
    QVERIFY(answer_->hasFocus());
    QCOMPARE(got.count(), 1);
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tessarin::registerFonts();
  SkinButtonTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "skin_button_test.moc"
