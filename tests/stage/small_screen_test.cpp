// The stage screen on small screens: the question list, the answer area with its markers, BACK
// and FINISH stand whole on the screen, 10 pixels clear of either side, shrunk where the screen
// is too narrow for them, and the digits stay under their markers; clicks still hit the right
// marker and block.
//
// Figures worked out by hand. The list of type t is 120 + 5 (180 - D) D / 15 pixels (D = 2t + 4):
// 354.67 for type 0, 1092 for type 7, 1186.67 for type 8; the answer grid 34 D + 14 with its frame,
// the answer area 8 more, BACK and FINISH 2 x (150 + 30) beside it. On a 1024-pixel screen there
// are 1004 pixels between the margins: types 7 and 8 shrink by 1004 / 1092 and 1004 / 1186.67 (the
// list is the wider part), which gives digit columns of floor(34 f), edge columns of floor(6 f),
// markers of floor(32 f), fonts of 22 f and 11.25 f points (4/3 pixel a point).
#include <QScreen>

#include "stage/column_markers.h"
#include "support/stage_fixture.h"

using namespace tessarin;
using namespace tessarin::testing;

namespace {

struct Expected {
  int screenWidth, type;
  int listWidth, gridWidth, digitWidth, markerSize, gridPixels, listPixels;
};
const Expected kExpected[] = {
    // As they are wherever they fit: 29 pixels for 22 points, 15 for 11.25.
    {1366, 0, 355, 150, 34, 32, 29, 15},
    {1366, 7, 1092, 626, 34, 32, 29, 15},
    {1366, 8, 1187, 694, 34, 32, 29, 15},
    {1024, 0, 355, 150, 34, 32, 29, 15},
    // f = 0.9194: columns 31 and 5, grid 18 x 31 + 10 + 2; fonts 26.97 and 13.79 pixels.
    {1024, 7, 1004, 570, 31, 29, 27, 14},
    // f = 0.8461: columns 28 and 5, grid 20 x 28 + 10 + 2; fonts 24.82 and 12.69 pixels.
    {1024, 8, 1004, 572, 28, 27, 25, 13},
};

const Expected* expectedFor(int screenWidth, int type) {
  for (const Expected& e : kExpected)
    if (e.screenWidth == screenWidth && e.type == type) return &e;
  return nullptr;
}

QRect onScreen(const QWidget* w, const QRect& r) { return QRect(w->mapToGlobal(r.topLeft()), r.size()); }
QRect onScreen(const QWidget* w) { return onScreen(w, w->rect()); }

// The horizontal span of the dark (digit) pixels in a rectangle of an image; empty when none.
QPair<int, int> darkSpan(const QImage& image, const QRect& r) {
  int left = r.right() + 1, right = r.left() - 1;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const QRgb p = image.pixel(x, y);
      if (qRed(p) < 90 && qGreen(p) < 90 && qBlue(p) < 90) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  return {left, right};
}

}  // namespace

class SmallScreenTest : public QObject {
  Q_OBJECT
 private slots:
  void theStageStandsWholeOnTheScreen_data() {
    QTest::addColumn<int>("type");
    QTest::newRow("4 / 2") << 0;
    QTest::newRow("18 / 9") << 7;
    QTest::newRow("20 / 10") << 8;
  }

  void theStageStandsWholeOnTheScreen() {
    QFETCH(int, type);
    StageFixture f;
    QVERIFY(f.openStage(1, type, 0, "3"));
    StageWindow& w = *f.stage();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const Expected* e = expectedFor(screen.width(), type);
    QVERIFY2(e, "a screen width this test has no figures for");
    const QRect inside = screen.adjusted(10, 0, -10, 0);
    const int d = f.model().dividendDigits();

    // The screens are as wide as the screen (a 1024 x 800 screen too).
    QCOMPARE(f.start().width(), screen.width());
    QCOMPARE(w.width(), screen.width());

    // The sizes, shrunk or not.
    QCOMPARE(w.listGridWidth(), e->listWidth);
    QCOMPARE(w.gTumSorular()->width(), e->listWidth);
    QCOMPARE(w.questionGridWidth(), e->gridWidth);
    QCOMPARE(w.gSoru()->size(), QSize(e->gridWidth, 140));
    QCOMPARE(w.pSoruAlt()->size(), QSize(e->gridWidth + 8, 194));
    for (int c = 1; c <= d; ++c) QCOMPARE(w.gSoru()->cellRect(1, c).width(), e->digitWidth);
    QCOMPARE(w.gSoru()->font().pixelSize(), e->gridPixels);
    QCOMPARE(w.gTumSorular()->font().pixelSize(), e->listPixels);
    QCOMPARE(w.gTumSorular()->height(), 191);
    QCOMPARE(w.btnBack()->size(), QSize(150, 50));
    QCOMPARE(w.btnFinish()->size(), QSize(150, 50));

    // Every block of the list, the answer area, every marker and both buttons whole on the screen.
    CellGrid* list = w.gTumSorular();
    for (int n = 1; n <= 10; ++n) {
      const int r = 7 * ((n - 1) / 5), c = 4 * ((n - 1) % 5);
      const QRect block = list->cellRect(r + 1, c + 1).united(list->cellRect(r + 6, c + 3));
      QVERIFY2(inside.contains(onScreen(list, block)), qPrintable(QStringLiteral("block %1").arg(n)));
    }
    QVERIFY(inside.contains(onScreen(list)));
    QVERIFY(inside.contains(onScreen(w.pSoruAlt())));
    QVERIFY(inside.contains(onScreen(w.btnBack())));
    QVERIFY(inside.contains(onScreen(w.btnFinish())));
    QCOMPARE(w.markers().count(), d);
    for (int i = 0; i < d; ++i) {
      QCOMPARE(w.markers().marker(i)->size(), QSize(e->markerSize, e->markerSize));
      QVERIFY(inside.contains(onScreen(w.markers().marker(i))));
    }

    // Each digit of the dividend is drawn whole inside its cell, centred under its marker.
    const std::string dividend = attributeText(f.question(1), kDividendAttribute);
    QCOMPARE(w.gSoru()->text(1, d), QString(QLatin1Char(dividend.back())));
    const QImage shot = w.pSoruAlt()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int i = 0; i < d; ++i) {
      const QRect cell = w.gSoru()->cellRect(1, d - i).translated(w.gSoru()->pos());
      const QPair<int, int> digit = darkSpan(shot, cell);
      const QByteArray where = QByteArray("marker ") + QByteArray::number(i);
      QVERIFY2(digit.first > cell.left() && digit.second < cell.right(), where);
      const QRect marker = w.markers().marker(i)->geometry();
      const double markerCentre = marker.left() + marker.width() / 2.0;
      QVERIFY2(qAbs((digit.first + digit.second + 1) / 2.0 - markerCentre) <= 2.5, where);
    }
  }

  void clicksAndKeysHitTheirCells_data() { theStageStandsWholeOnTheScreen_data(); }

  void clicksAndKeysHitTheirCells() {
    QFETCH(int, type);
    StageFixture f;
    QVERIFY(f.openStage(1, type, 0, "3"));
    f.endCountdown();
    StageWindow& w = *f.stage();
    QWindow* window = w.windowHandle();
    const int d = f.model().dividendDigits();
    // Clicks through the window, which finds the control under the pointer as a real click does.
    const auto click = [&](const QWidget* child, QPoint at) {
      QTest::mouseClick(window, Qt::LeftButton, {}, child->mapTo(&w, at));
    };

    // Marker 2, above column D - 2: set, and its column lit.
    click(w.markers().marker(2), w.markers().marker(2)->rect().center());
    QVERIFY(w.markers().marker(2)->isSet());
    QVERIFY(!w.markers().marker(1)->isSet());
    QVERIFY(!w.markers().marker(3)->isSet());
    QCOMPARE(w.gSoru()->background(1, d - 2), QColor(0xD7, 0xE5, 0xF8));
    QCOMPARE(w.gSoru()->background(1, d - 1), QColor(0x97, 0xBC, 0xEE));

    // The fifth block, at the right end of the upper band, then a digit typed into it.
    CellGrid* list = w.gTumSorular();
    click(list, list->cellRect(2, 18).center());
    QCOMPARE(f.model().currentQuestion(), 5);
    QTRY_VERIFY(w.gSoru()->hasFocus());
    QTest::keyClick(w.gSoru(), '7');
    QCOMPARE(f.answer(5), std::string("7"));
    QCOMPARE(list->text(5, 18).trimmed(), QStringLiteral("7"));
    // The first answer cell clicked, in a grid whose columns shrank.
    const int first = f.model().cells().firstColumn();
    click(w.gSoru(), w.gSoru()->cellRect(7, first).center());
    QCOMPARE(f.model().cells().cursor(), first);
  }
};

TESSARIN_STAGE_TEST_MAIN(SmallScreenTest)
#include "small_screen_test.moc"
