// The screens on a screen with two device pixels to a logical pixel. Runs in a 2560 x 1600 X server
// with QT_SCALE_FACTOR=2, the way a 192-DPI desktop is set up, and reads back what the X server
// shows: every picture comes from the doubled set, copied device pixel for device pixel, and edges
// are no more blurred than at ratio 1.
//
// The ratio-1 side of each comparison is what ratio 1 shows, measured in the same process: the
// template's plain drawing itself (the ratio-1 screens copy it pixel for pixel), and the answer grid
// rendered into an image of device pixel ratio 1 (the grid draws its text straight into whatever
// it paints on).
#include <QApplication>
#include <QScreen>
#include <QtTest>
#include <algorithm>
#include <vector>

#include "assets/asset_names.h"
#include "design/colours.h"
#include "design/template_regions.h"
#include "engine/number_format.h"
#include "platform/cell_grid.h"
#include "platform/fonts.h"
#include "results/results_window.h"
#include "skin/asset_picture.h"
#include "skin/skin_button.h"
#include "skin/template_picture.h"
#include "stage/column_markers.h"
#include "support/stage_fixture.h"
#include "support/start_window_fixture.h"
#include "support/template_drawing.h"
#include "support/x_pointer.h"

using namespace tessarin;
using namespace tessarin::testing;

namespace {

int channelDistance(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The widths, in pixels, of the colour transitions from `ground` to `ink` along `line`: every run
// of pixels near neither colour that comes right after a pixel near `ground` and right before a
// pixel near `ink`. A hard edge has width 0; an enlarged picture has wider ones.
std::vector<int> edgeWidths(const std::vector<QRgb>& line, QRgb ground, QRgb ink) {
  constexpr int kNear = 6;
  auto near = [](QRgb p, QRgb c) { return channelDistance(p, c) <= kNear; };
  std::vector<int> widths;
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    if (!near(line[i], ground)) continue;
    std::size_t j = i + 1;
    while (j < line.size() && !near(line[j], ground) && !near(line[j], ink)) ++j;
    if (j < line.size() && near(line[j], ink)) widths.push_back(int(j - i - 1));
    i = j - 1;
  }
  return widths;
}

// The median edge width. A horizontal line crosses a curved letter where its outline runs at a
// slant, and the slant at the crossing differs between the two scales; the median follows the
// upright strokes, which are many, and ignores those few crossings.
double median(std::vector<int> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

std::vector<QRgb> row(const QImage& image, int y, int from, int to) {
  std::vector<QRgb> line;
  for (int x = from; x < to; ++x) line.push_back(image.pixel(x, y) & 0xFFFFFF);
  return line;
}

std::vector<QRgb> column(const QImage& image, int x, int from, int to) {
  std::vector<QRgb> line;
  for (int y = from; y < to; ++y) line.push_back(image.pixel(x, y) & 0xFFFFFF);
  return line;
}

// What the X server shows of a widget, in device pixels.
QImage onScreen(const QWidget* w) {
  const QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
  return w->screen()
      ->grabWindow(0, r.x(), r.y(), r.width(), r.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// True when the block of a device-pixel shot at logical `at` shows the logical rectangle `rect`
// of the template's doubled drawing device pixel for device pixel.
bool showsDoubled(const QImage& shot, QPoint at, QRect rect) {
  const QImage& t = templateDrawing(2);
  for (int dy = 0; dy < 2 * rect.height(); ++dy)
    for (int dx = 0; dx < 2 * rect.width(); ++dx)
      if (shot.pixel(2 * at.x() + dx, 2 * at.y() + dy) != t.pixel(2 * rect.x() + dx, 2 * rect.y() + dy)) return false;
  return true;
}

QString describe(const std::vector<int>& widths) {
  QStringList parts;
  for (int w : widths) parts << QString::number(w);
  return parts.join(QLatin1Char(' '));
}

}  // namespace

class HighDpiTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }

  // Each picture at ratio 2 has twice the pixels of its ratio-1 twin each way and paints at the
  // same logical size; a fractional ratio takes the doubled set, never an enlarged plain one.
  void pictureSetsFollowTheRatio_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("plainSize");
    QTest::newRow("template") << QString() << QSize(assets::templateWidth, assets::templateHeight);
    QTest::newRow("hand") << QString::fromLatin1(assets::handPointer) << QSize(32, 32);
    QTest::newRow("marker") << QString::fromLatin1(assets::markerImage) << QSize(32, 32);
    QTest::newRow("check mark") << QString::fromLatin1(assets::checkMark) << QSize(20, 20);
  }
  void pictureSetsFollowTheRatio() {
    QFETCH(QString, name);
    QFETCH(QSize, plainSize);
    const QByteArray latin = name.toLatin1();
    auto at = [&](qreal ratio) {
      return name.isEmpty() ? templatePicture(ratio) : assetPixmap(latin.constData(), ratio).toImage();
    };
    const QImage plain = at(1.0), doubled = at(2.0), fractional = at(1.5);
    QCOMPARE(plain.size(), plainSize);
    QCOMPARE(plain.devicePixelRatio(), 1.0);
    QCOMPARE(doubled.size(), plainSize * 2);
    QCOMPARE(doubled.devicePixelRatio(), 2.0);
    QCOMPARE(doubled.deviceIndependentSize(), QSizeF(plainSize));
    QCOMPARE(fractional.devicePixelRatio(), 2.0);
    QVERIFY(fractional == doubled);
    // Drawn again at the finer scale, not the plain picture enlarged: an enlarged picture has
    // every device pixel twice in a row.
    int pairsDiffering = 0;
    for (int y = 0; y < doubled.height(); y += 2)
      for (int x = 0; x < doubled.width(); x += 2) pairsDiffering += doubled.pixel(x, y) != doubled.pixel(x + 1, y + 1);
    QVERIFY2(pairsDiffering > 0, "the doubled picture is the plain one enlarged");
  }

  // The start screen's frame, logo and banner show the doubled template device pixel for device
  // pixel at the places the ratio-1 screen shows the plain one.
  void startScreenShowsTheDoubledTemplate() {
    StartFixture f;
    QVERIFY(f.open());
    const int title = QFontMetrics(makeFont(Face::Arial, 28, true)).height();
    const int logoTop = roundEven((roundEven(800 - 342 - title) - 300) / 2.0 + title + 80);
    QImage shot;
    QTRY_VERIFY((shot = onScreen(f.window.get()), showsDoubled(shot, {0, 0}, regions::drawing::startTopLeft)));
    QCOMPARE(shot.size(), QSize(2560, 1600));
    // The top-right piece below the control strip, which covers its upper rows.
    QVERIFY(showsDoubled(shot, {1250, 20}, regions::drawing::startTopRight.adjusted(0, 20, 0, 0)));
    QVERIFY(showsDoubled(shot, {0, 760}, regions::drawing::bottomLeftCorner));
    QVERIFY(showsDoubled(shot, {600, 780}, regions::drawing::bottomBand));
    QVERIFY(showsDoubled(shot, {422, logoTop}, regions::drawing::logo));
    QVERIFY(showsDoubled(shot, {422, logoTop - 60}, regions::drawing::banner));
  }

  // A hard edge of the template stays hard, and the anti-aliased edges of the logo's title are no
  // wider in device pixels than at ratio 1.
  void templateEdgesAreNoBlurrierThanAtRatioOne() {
    StartFixture f;
    QVERIFY(f.open());
    const QImage& plain = templateDrawing(1);
    const int title = QFontMetrics(makeFont(Face::Arial, 28, true)).height();
    const int logoTop = roundEven((roundEven(800 - 342 - title) - 300) / 2.0 + title + 80);
    // Painted once the emblem in the logo's middle shows.
    const QRgb emblem = plain.pixel(regions::drawing::logo.x() + 217, regions::drawing::logo.y() + 88) & 0xFFFFFF;
    QImage shot;
    QTRY_VERIFY((shot = onScreen(f.window.get()),
                 channelDistance(shot.pixel(2 * (422 + 217), 2 * (logoTop + 88)), emblem) <= 24));

    // The frame's outline along the bottom: its last two rows, a light line and the window's edge,
    // across the bottom band (logical x = 605; rows 780 to 799).
    const QRect band = regions::drawing::bottomBand;
    const QRgb light = plain.pixel(band.x() + 5, band.bottom() - 1) & 0xFFFFFF;
    const QRgb edge = plain.pixel(band.x() + 5, band.bottom()) & 0xFFFFFF;
    QVERIFY(channelDistance(light, edge) > 40);
    const std::vector<int> plainOutline =
        edgeWidths(column(plain, band.x() + 5, band.y(), band.bottom() + 1), light, edge);
    const std::vector<int> shotOutline = edgeWidths(column(shot, 2 * 605, 2 * 780, 1600), light, edge);
    QCOMPARE(plainOutline, std::vector<int>{0});
    QCOMPARE(shotOutline, std::vector<int>{0});

    // The leading edges of the letters of "TESSARIN" in the logo, 15 pixels above its baseline,
    // against the panel behind them (the title's light shadow lies on the trailing side).
    const QRect logo = regions::drawing::logo;
    const int y = 225;
    const QRgb ink = 0x12336B;  // the title's navy ink
    const std::vector<int> plainTitle = edgeWidths(row(plain, logo.y() + y, logo.x(), logo.right() + 1),
                                                   plain.pixel(logo.x() + 30, logo.y() + y) & 0xFFFFFF, ink);
    const std::vector<int> shotTitle = edgeWidths(row(shot, 2 * (logoTop + y), 2 * 422, 2 * (422 + logo.width())),
                                                  shot.pixel(2 * (422 + 30), 2 * (logoTop + y)) & 0xFFFFFF, ink);
    qInfo("title edges at ratio 1: %s (median %.1f); at ratio 2: %s (median %.1f)", qPrintable(describe(plainTitle)),
          median(plainTitle), qPrintable(describe(shotTitle)), median(shotTitle));
    QVERIFY(plainTitle.size() >= 8);  // every letter has at least one leading edge
    QVERIFY(shotTitle.size() >= 8);
    QVERIFY(median(shotTitle) <= median(plainTitle));
  }

  // The hand pointer over a button comes from the doubled set, its hot spot still on the
  // fingertip: 64 x 64 device pixels with the hot spot at twice the plain picture's.
  void handPointerIsDoubledWithItsHotSpot() {
    StageFixture f;
    QVERIFY(f.openStage(0, 3, 0, "60"));
    SkinButton* cancel = f.stage()->btnCancel();
    QTRY_VERIFY(cancel->isVisible());
    QVERIFY(pointAt(cancel, cancel->rect().center()));
    std::optional<PointerPicture> pointer;
    QTRY_VERIFY((pointer = currentPointer(), pointer && pointer->width == 2 * assets::handSize));
    QCOMPARE(pointer->height, 2 * assets::handSize);
    QCOMPARE(pointer->hotX, 2 * assets::handHotSpotX);
    QCOMPARE(pointer->hotY, 2 * assets::handHotSpotY);
  }

  // A set column marker shows the doubled marker picture, device pixel for device pixel, over its
  // box as it was before.
  void columnMarkerIsTheDoubledPicture() {
    StageFixture f;
    QVERIFY(f.openStage(0, 3, 0, "3"));
    f.endCountdown();
    ColumnMarkers& markers = f.stage()->markers();
    QVERIFY(markers.count() > 0);
    QTRY_VERIFY(markers.marker(0)->isVisible());
    QTest::qWait(50);  // the boxes' last paint reaches the server
    std::vector<QImage> before;
    for (int i = 0; i < markers.count(); ++i) before.push_back(onScreen(markers.marker(i)));
    QTest::keyClick(f.stage()->gSoru(), Qt::Key_Asterisk, Qt::KeypadModifier);
    int set = -1;
    for (int i = 0; i < markers.count(); ++i)
      if (markers.marker(i)->isSet()) set = i;
    QVERIFY(set >= 0);
    MarkerBox* box = markers.marker(set);

    QImage expected = before.at(std::size_t(set));
    QCOMPARE(expected.size(), box->size() * 2);
    {
      const QImage marker = QImage(assets::scaledName(assets::markerImage, 2));
      QPainter p(&expected);
      p.drawImage(QPoint((box->width() - assets::markerSize) / 2 * 2, (box->height() - assets::markerSize) / 2 * 2),
                  marker);
    }
    QTRY_VERIFY(onScreen(box) == expected);
  }

  // The check mark for a correct answer on the results screen is the doubled picture, device
  // pixel for device pixel, centred in its cell.
  void checkMarkIsTheDoubledPicture() {
    StageFixture f;
    QVERIFY(f.openStage(0, 3, 0, "3"));
    f.endCountdown();
    const std::string quotient = attributeText(f.question(1), kCorrectAnswerAttribute);
    for (auto digit = quotient.rbegin(); digit != quotient.rend(); ++digit)  // units first
      QTest::keyClick(f.stage()->gSoru(), *digit);
    QCOMPARE(f.answer(1), quotient);
    {
      BoxAnswerer answerer(f, pressYes);
      QVERIFY(clickSkinButton(f.stage()->btnFinish()));
      QTRY_VERIFY(answerer.seen());
    }
    ResultsWindow* results = nullptr;
    QTRY_VERIFY((results = f.start().findChild<ResultsWindow*>()) != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(results));
    CellGrid* list = results->gTumSorular();
    const QRect cell = list->cellRect(8, 2);  // question 1's answer
    QVERIFY(!list->picture(8, 2).isNull());
    const QImage check = QImage(assets::scaledName(assets::checkMark, 2)).convertToFormat(QImage::Format_RGB32);
    const QPoint at = 2 * (cell.topLeft() + QPoint((cell.width() - assets::checkMarkSize) / 2,
                                                   (cell.height() - assets::checkMarkSize) / 2));
    QTRY_VERIFY(onScreen(list).copy(QRect(at, check.size())) == check);
  }

  // The dividend's digits in the answer grid: their edges no wider in device pixels than at ratio 1.
  void answerGridDigitsAreNoBlurrierThanAtRatioOne() {
    StageFixture f;
    QVERIFY(f.openStage(0, 3, 0, "3"));
    f.endCountdown();
    CellGrid* grid = f.stage()->gSoru();
    QTRY_VERIFY(grid->isVisible());
    QVERIFY(!grid->text(1, 1).isEmpty());

    QImage plain(grid->size(), QImage::Format_RGB32);
    plain.setDevicePixelRatio(1);
    grid->render(&plain);
    QImage shot;
    QTRY_VERIFY((shot = onScreen(grid), shot.size() == grid->size() * 2));
    QTest::qWait(50);  // the last paint of the grid reaches the server
    shot = onScreen(grid);

    const QRgb ground = colours::list;
    const QRgb ink = 0x000000;
    const QRect digits = grid->cellRect(1, 1).united(grid->cellRect(1, grid->columnCount() - 2));
    const int y = digits.center().y();
    const std::vector<int> plainEdges = edgeWidths(row(plain, y, digits.left(), digits.right() + 1), ground, ink);
    const std::vector<int> shotEdges =
        edgeWidths(row(shot, 2 * y, 2 * digits.left(), 2 * (digits.right() + 1)), ground, ink);
    qInfo("digit edges at ratio 1: %s (median %.1f); at ratio 2: %s (median %.1f)", qPrintable(describe(plainEdges)),
          median(plainEdges), qPrintable(describe(shotEdges)), median(shotEdges));
    QVERIFY(plainEdges.size() >= 10);  // ten digits, at least one leading edge each
    QVERIFY(shotEdges.size() >= 10);
    QVERIFY(median(shotEdges) <= median(plainEdges));
  }
};

TESSARIN_STAGE_TEST_MAIN(HighDpiTest)
#include "high_dpi_test.moc"
