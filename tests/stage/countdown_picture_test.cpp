// What the countdown puts on the screen: at every tick the pixels the X server shows equal a full
// repaint of the number (cleared area, white shadow 2 pixels right and down, then the digits in
// #0B0367), and a tick that does not change the number repaints nothing.
// The time source is driven by the test; no test waits for real seconds.
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include "design/colours.h"
#include "platform/fonts.h"
#include "stage/shadowed_text_picture.h"
#include "support/stage_fixture.h"

using namespace tessarin;
using namespace tessarin::testing;

namespace {

// An area of `size` at device pixel ratio `ratio` painted from scratch with `text` in `font`.
QImage fullRepaint(const QSize& size, const QFont& font, const QString& text, qreal ratio = 1.0) {
  QImage picture((QSizeF(size) * ratio).toSize(), QImage::Format_RGB32);
  picture.setDevicePixelRatio(ratio);
  picture.fill(QColor(colours::screen));
  const QFontMetrics metrics(font);
  const int w = metrics.horizontalAdvance(text);
  const int h = metrics.height();
  const int x = (size.width() - w) / 2;
  const int y = (size.height() - h) / 2;
  QPainter p(&picture);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRect(x + 2, y + 2, w, h), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
  p.setPen(QColor(colours::clockText));
  p.drawText(QRect(x, y, w, h), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
  return picture;
}

QImage fullRepaint(const PictureArea& area, const QString& text) { return fullRepaint(area.size(), area.font(), text); }

// Lets the pending repaints reach the X server.
void flushToScreen() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// What the X server shows of the countdown area now.
QImage onScreen(const PictureArea& area) {
  const QPoint at = area.mapTo(area.window(), QPoint(0, 0));
  return area.screen()
      ->grabWindow(area.window()->winId(), at.x(), at.y(), area.width(), area.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// The number of pixels in which two pictures of one size differ, outside `skip`.
int differingPixels(const QImage& a, const QImage& b, const QRect& skip) {
  if (a.size() != b.size()) return a.width() * a.height();
  int n = 0;
  for (int y = 0; y < a.height(); ++y) {
    const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x)
      if (!skip.contains(x, y) && (ra[x] & RGB_MASK) != (rb[x] & RGB_MASK)) ++n;
  }
  return n;
}

// Records the paint events of a widget and the region they cover.
class PaintRecorder : public QObject {
 public:
  explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
  int count = 0;
  QRegion painted;
  void reset() {
    count = 0;
    painted = QRegion();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++count;
      painted += static_cast<QPaintEvent*>(event)->region();
    }
    return QObject::eventFilter(watched, event);
  }
};

// Opens a stage with a countdown of `seconds` at the reading 100 s; only the test ticks it.
bool openCountdown(StageFixture& f, const char* seconds) {
  f.clock.set(100.0);
  if (!f.openStage(1, 0, 0, seconds)) return false;
  f.stage()->trmConcentration()->stop();
  flushToScreen();
  return true;
}

// One tick `elapsed` seconds after the start, shown on the screen.
void tickAt(StageFixture& f, double elapsed) {
  f.clock.set(100.0 + elapsed);
  f.stage()->concentration().tick();
  flushToScreen();
}

// The pixels in which the screen differs from a full repaint of the countdown area with `text`
// (apart from the "CANCEL" button inside it).
int differencesFromFullRepaint(StageFixture& f, const QString& text) {
  const PictureArea& area = *f.stage()->picConcentration();
  return differingPixels(onScreen(area), fullRepaint(area, text), f.stage()->btnCancel()->geometry());
}

}  // namespace

class CountdownPictureTest : public QObject {
  Q_OBJECT
 private slots:
  // Ticks in order, seconds after the start, with the number each shows; they include ticks that
  // change nothing, the moments the number changes, jumps over several seconds and the last "00".
  void everyTickShowsTheFullRepaint_data() {
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<QList<double>>("elapsed");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("3 s") << QStringLiteral("3") << QList<double>{0.0, 0.49, 0.5, 0.51, 1.5, 1.51, 2.49, 2.5, 2.99}
                         << QStringList{"03", "03", "02", "02", "02", "01", "01", "00", "00"};
    QTest::newRow("60 s") << QStringLiteral("60") << QList<double>{0.0, 0.51, 30.0, 50.5, 50.51, 58.0, 59.5, 59.99}
                          << QStringList{"60", "59", "30", "10", "09", "02", "00", "00"};
  }
  void everyTickShowsTheFullRepaint() {
    QFETCH(QString, seconds);
    QFETCH(QList<double>, elapsed);
    QFETCH(QStringList, shown);
    StageFixture f;
    QVERIFY(openCountdown(f, seconds.toLatin1().constData()));
    QCOMPARE(differencesFromFullRepaint(f, seconds.rightJustified(2, '0')), 0);
    for (int i = 0; i < elapsed.size(); ++i) {
      tickAt(f, elapsed[i]);
      QCOMPARE(f.stage()->concentration().shownText(), shown[i]);
      QVERIFY2(differencesFromFullRepaint(f, shown[i]) == 0,
               qPrintable(QStringLiteral("%1 s after the start").arg(elapsed[i])));
    }
  }

  // A tick that keeps the number repaints nothing; a tick that changes it repaints only the
  // digits' part of the area.
  void onlyAChangeRepaints() {
    StageFixture f;
    QVERIFY(openCountdown(f, "60"));
    const PictureArea& area = *f.stage()->picConcentration();
    PaintRecorder recorder(f.stage()->picConcentration());

    for (double elapsed : {0.1, 0.2, 0.3, 0.5}) tickAt(f, elapsed);
    QCOMPARE(f.stage()->concentration().shownText(), QStringLiteral("60"));
    QCOMPARE(recorder.count, 0);

    tickAt(f, 0.51);
    QCOMPARE(f.stage()->concentration().shownText(), QStringLiteral("59"));
    QVERIFY(recorder.count > 0);
    const QRect painted = recorder.painted.boundingRect();
    // The digits stand in the middle of the area: their box leaves its corners and the button.
    QVERIFY2(!painted.contains(0, 0) && !painted.contains(area.width() - 1, area.height() - 1),
             qPrintable(QStringLiteral("painted %1,%2 %3x%4")
                            .arg(painted.x())
                            .arg(painted.y())
                            .arg(painted.width())
                            .arg(painted.height())));
    QVERIFY(!painted.intersects(f.stage()->btnCancel()->geometry()));
    const QFontMetrics metrics = area.fontMetrics();
    QVERIFY(painted.height() < 2 * metrics.height());
    QVERIFY(painted.width() < 2 * metrics.horizontalAdvance(QStringLiteral("59")));

    recorder.reset();
    tickAt(f, 0.9);
    QCOMPARE(recorder.count, 0);
  }

  // A new size of the area (a new layout) repaints it whole at the next tick, even without a new
  // number.
  void aNewSizeRepaintsTheWholeArea() {
    StageFixture f;
    QVERIFY(openCountdown(f, "60"));
    PictureArea& area = *f.stage()->picConcentration();
    area.setGeometry(area.geometry().adjusted(100, 50, -100, 0));
    tickAt(f, 0.1);
    QCOMPARE(differencesFromFullRepaint(f, QStringLiteral("60")), 0);
  }

  // The digits' picture and the boxes it replaces give, in the area's image at any device pixel
  // ratio, the pixels of a full repaint of each number in turn.
  void digitPicturesAtDevicePixelRatios_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1") << 1.0;
    QTest::newRow("2") << 2.0;
    QTest::newRow("1.5") << 1.5;
  }
  void digitPicturesAtDevicePixelRatios() {
    QFETCH(qreal, ratio);
    const QSize size(1240, 625);
    const QFont font = makeFont(Face::Tahoma, 150, true);
    QImage image = fullRepaint(size, font, QString(), ratio);
    const ShadowedTextPicture::Look look{size, font, QColor(colours::screen), ratio, QImage::Format_RGB32};
    ShadowedTextPicture digits;
    for (const char* text : {"60", "59", "11", "10", "09", "01", "00"}) {
      digits.eraseFrom(image);
      digits.render(QString::fromLatin1(text), look);
      digits.drawInto(image);
      const QImage expected = fullRepaint(size, font, QString::fromLatin1(text), ratio);
      QCOMPARE(image.size(), expected.size());
      QVERIFY2(differingPixels(image, expected, QRect()) == 0, text);
      // Only a part of the area, at the ratio's scale.
      QVERIFY(digits.image().devicePixelRatio() == ratio);
      QVERIFY(digits.deviceBox().width() < image.width() / 2);
      QVERIFY(QRect(QPoint(0, 0), size).contains(digits.areaBox()));
    }
  }
};

TESSARIN_STAGE_TEST_MAIN(CountdownPictureTest)
#include "countdown_picture_test.moc"
