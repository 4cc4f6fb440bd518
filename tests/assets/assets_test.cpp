// Checks the embedded pictures: that they load by name without any set-up call, that the
// template's drawing holds usable pieces at their places, and that the sheet the program copies
// from holds exactly those pieces.
#include <algorithm>
#include <cstdlib>

#include <QFile>
#include <QImage>
#include <QtTest>

#include "assets/asset_names.h"
#include "src/design/template_regions.h"

using namespace tessarin;

namespace {

// Kept without an alpha byte, so pixels read from the RGB32 template are masked with 0xFFFFFF
// before being compared with it.
constexpr QRgb background = 0xC5D6ED;

// Returns the largest of the three absolute channel differences and ignores alpha. For example,
// (10,20,30) against (15,10,30) gives max(5,10,0) = 10. Callers treat anything above 24 as a clear
// difference.
int channelDistance(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Mean per-channel difference between two equally sized rectangles of an image.
double meanDifference(const QImage& image, QRect a, QRect b) {
  // Only a's size is used, so b must be at least as large and lie inside the image. For example, a
  // 1×50 strip where one pixel differs by 30 in red alone sums to 30, divided by 3×1×50 = 150,
  // giving 0.2.
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = image.pixel(a.x() + x, a.y() + y);
      const QRgb q = image.pixel(b.x() + x, b.y() + y);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
  return sum / (3.0 * a.width() * a.height());
}

// Pixels of `region` that differ clearly (more than 24 in a channel) from `colourAt(x, y)`.
template <typename ColourAt>
int differingPixels(const QImage& image, QRect region, ColourAt colourAt) {
  // Uses QRect's inclusive bottom() and right(). colourAt receives offsets from the region's
  // top-left corner, so a lambda can map them onto another region or row.
  int count = 0;
  for (int y = region.top(); y <= region.bottom(); ++y)
    for (int x = region.left(); x <= region.right(); ++x)
      if (channelDistance(image.pixel(x, y), colourAt(x - region.left(), y - region.top())) > 24) ++count;
  return count;
}

}  // namespace

// Each test that reads pixel positions directly uses tpl, which initTestCase loads once. The tests
// that check file sizes or scaled variants load their own copies.
class AssetsTest : public QObject {
  Q_OBJECT

  QImage tpl;

 private slots:
  // Runs before any test function, so a load failure stops the whole run. The conversion makes
  // pixel() return 0xFF in the alpha byte, which is why comparisons against background mask it
  // off.
  void initTestCase() {
    QVERIFY(tpl.load(QString::fromLatin1(assets::templateDrawing)));
    tpl = tpl.convertToFormat(QImage::Format_RGB32);
  }

  // The size column is the side of a square picture. The alpha column is what hasAlphaChannel()
  // must report.
  void picturesLoadByName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("alpha");
    QTest::newRow("hand") << assets::handPointer << assets::handSize << true;
    QTest::newRow("marker") << assets::markerImage << assets::markerSize << true;
    QTest::newRow("check mark") << assets::checkMark << assets::checkMarkSize << false;
    QTest::newRow("icon") << assets::programIcon << assets::programIconSize << true;
  }
  void picturesLoadByName() {
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(bool, alpha);
    // The image is built straight from its name with no registration step beforehand. A failed
    // load leaves a null image, and the failure message names the picture.
    const QImage image(name);
    QVERIFY2(!image.isNull(), qPrintable(name));
    QCOMPARE(image.size(), QSize(size, size));
    QCOMPARE(image.hasAlphaChannel(), alpha);
  }

  // Unlike the sheet, the drawing's size is fixed here at 1280×800 rather than taken from the
  // asset constants.
  void templateIsFullSizeWithoutAlpha() {
    const QImage drawing(QString::fromLatin1(assets::templateDrawing));
    QCOMPARE(drawing.size(), QSize(1280, 800));
    QVERIFY(!drawing.hasAlphaChannel());
    const QImage sheet(QString::fromLatin1(assets::templatePicture));
    QCOMPARE(sheet.size(), QSize(assets::templateWidth, assets::templateHeight));
    QVERIFY(!sheet.hasAlphaChannel());
  }

  // The raw pixels the program shows without decoding are the sheet's pixels.
  void rawSheetIsTheSheet() {
    // The raw file must equal, byte for byte, the decoded sheet in RGB32 layout. At 4 bytes per
    // pixel the scanlines carry no padding, so the byte count is width×height×4.
    QFile raw(QString::fromLatin1(assets::templatePixels));
    QVERIFY(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    const QImage sheet = QImage(QString::fromLatin1(assets::templatePicture)).convertToFormat(QImage::Format_RGB32);
    // Comparing sizes first matters because the single-range std::equal below reads as many sheet
    // bytes as the file holds, and would run past the image if the file were longer.
    QCOMPARE(bytes.size(), qsizetype(sheet.sizeInBytes()));
    QVERIFY(std::equal(bytes.begin(), bytes.end(), reinterpret_cast<const char*>(sheet.constBits())));
  }

  // Every piece the screens copy lies on the sheet pixel for pixel as it lies in the drawing, in
  // both sets.
  void sheetHoldsEveryPiece_data() {
    using namespace regions;
    // Each row pairs a rectangle in the drawing with the rectangle on the sheet that should hold
    // identical pixels.
    QTest::addColumn<QRect>("drawn");
    QTest::addColumn<QRect>("onSheet");
    // The control corners share one square size. Each corner rectangle is this origin square moved
    // to its point, with indices 0 to 3 taken as top-left, top-right, bottom-left and
    // bottom-right.
    const QRect corner(0, 0, controlCornerSize, controlCornerSize);
    const struct {
      const char* name;
      QRect drawn, sheet;
    } pieces[] = {
        {"start top band", drawing::startTopBand, startTopBand},
        {"start top-left", drawing::startTopLeft, startTopLeft},
        {"start top-right", drawing::startTopRight, startTopRight},
        {"stage top band", drawing::stageTopBand, stageTopBand},
        {"stage top-left", drawing::stageTopLeft, stageTopLeft},
        {"stage top-right", drawing::stageTopRight, stageTopRight},
        {"screen top band", drawing::screenTopBand, screenTopBand},
        {"screen top-left", drawing::screenTopLeft, screenTopLeft},
        {"screen top-right", drawing::screenTopRight, screenTopRight},
        {"bottom band", drawing::bottomBand, bottomBand},
        {"left band", drawing::leftBand, leftBand},
        {"right band", drawing::rightBand, rightBand},
        {"bottom-left corner", drawing::bottomLeftCorner, bottomLeftCorner},
        {"bottom-right corner", drawing::bottomRightCorner, bottomRightCorner},
        {"logo", drawing::logo, logo},
        {"banner", drawing::banner, banner},
        {"control edge top", drawing::controlEdgeTop, controlEdgeTop},
        {"control edge bottom", drawing::controlEdgeBottom, controlEdgeBottom},
        {"control edge left", drawing::controlEdgeLeft, controlEdgeLeft},
        {"control edge right", drawing::controlEdgeRight, controlEdgeRight},
        {"control corner top-left", corner.translated(drawing::controlCorners[0]),
         corner.translated(controlCorners[0])},
        {"control corner top-right", corner.translated(drawing::controlCorners[1]),
         corner.translated(controlCorners[1])},
        {"control corner bottom-left", corner.translated(drawing::controlCorners[2]),
         corner.translated(controlCorners[2])},
        {"control corner bottom-right", corner.translated(drawing::controlCorners[3]),
         corner.translated(controlCorners[3])},
        {"clock left cap", drawing::clockLeftCap, clockLeftCap},
        {"clock middle", drawing::clockMiddle, clockMiddle},
        {"clock right cap", drawing::clockRightCap, clockRightCap},
        {"strip glyphs",
         QRect(drawing::glyphBackgroundColumn, drawing::glyphRestingRow,
               drawing::glyphMaximiseColumn + glyphWidth - drawing::glyphBackgroundColumn,
               drawing::glyphPressedRow + glyphHeight - drawing::glyphRestingRow),
         QRect(glyphBackgroundColumn, glyphRestingRow, glyphMaximiseColumn + glyphWidth - glyphBackgroundColumn,
               glyphPressedRow + glyphHeight - glyphRestingRow)},
        {"button bars",
         QRect(drawing::buttonLeft, drawing::buttonNormalRow, buttonWidth,
               drawing::buttonPressedRow + buttonHeight - drawing::buttonNormalRow),
         QRect(buttonLeft, buttonNormalRow, buttonWidth, buttonPressedRow + buttonHeight - buttonNormalRow)},
        {"button middle tile", QRect(drawing::buttonTileLeft, drawing::buttonNormalRow, buttonTileWidth, buttonHeight),
         QRect(buttonTileLeft, buttonNormalRow, buttonTileWidth, buttonHeight)},
    };
    // Rows are named after the piece, so a failure reports which piece moved.
    for (const auto& p : pieces) QTest::newRow(p.name) << p.drawn << p.sheet;
  }
  void sheetHoldsEveryPiece() {
    QFETCH(QRect, drawn);
    QFETCH(QRect, onSheet);
    // Sizes are compared first so that a mismatch reports as a size difference rather than as
    // unequal images.
    QCOMPARE(onSheet.size(), drawn.size());
    // Both the plain set and the doubled set must hold the piece at the same logical place.
    for (const int scale : {1, 2}) {
      const QImage drawing =
          QImage(assets::scaledName(assets::templateDrawing, scale)).convertToFormat(QImage::Format_RGB32);
      const QImage sheet =
          QImage(assets::scaledName(assets::templatePicture, scale)).convertToFormat(QImage::Format_RGB32);
      QCOMPARE(sheet.size(), QSize(assets::templateWidth, assets::templateHeight) * scale);
      // Scales both position and size. For example, (10,20,5,5) at scale 2 becomes (20,40,10,10).
      auto onDevice = [scale](QRect r) { return QRect(r.topLeft() * scale, r.size() * scale); };
      // QImage equality compares every pixel of the two copies. The scale is reported on failure.
      QVERIFY2(sheet.copy(onDevice(onSheet)) == drawing.copy(onDevice(drawn)), qPrintable(QString::number(scale)));
    }
  }

  // The hot spot must be more than half opaque, and every row above it nearly transparent, so the
  // hot spot lies on the topmost drawn row. If handHotSpotY is 0, the loop checks nothing.
  void handHotSpotIsTheFingertip() {
    const QImage hand = QImage(QString::fromLatin1(assets::handPointer)).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(qAlpha(hand.pixel(assets::handHotSpotX, assets::handHotSpotY)) > 128);
    for (int y = 0; y < assets::handHotSpotY; ++y)
      for (int x = 0; x < hand.width(); ++x) QVERIFY(qAlpha(hand.pixel(x, y)) < 32);
  }

  void buttonBarsHaveTheirColours_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<uint>("top");
    QTest::addColumn<uint>("bottom");
    // Rows are the top rows of the three bar states, 50 apart. Together they span 150 rows,
    // matching the button bars piece (68,593,180,150) used later.
    QTest::newRow("normal") << 593 << 0xD8EAF4u << 0x0868A2u;
    QTest::newRow("hover") << 643 << 0xF4F4E5u << 0xA2A350u;
    QTest::newRow("pressed") << 693 << 0x54945Bu << 0xF2F8F2u;
  }
  void buttonBarsHaveTheirColours() {
    QFETCH(int, row);
    QFETCH(uint, top);
    QFETCH(uint, bottom);
    // Colours are sampled at column 95, 4 rows below each bar's top and 45 rows below it, with the
    // same tolerance of 24 per channel.
    QVERIFY(channelDistance(tpl.pixel(95, row + 4), top) <= 24);
    QVERIFY(channelDistance(tpl.pixel(95, row + 45), bottom) <= 24);
    // The middle tile repeats: all its columns alike. The rounded ends leave the corners
    // in the background colour.
    QCOMPARE(meanDifference(tpl, QRect(90, row, 1, 50), QRect(99, row, 1, 50)), 0.0);
    // Columns 68 and 247 are the first and last of the 180-column bar, so these are its top-left
    // and bottom-right corner pixels.
    QCOMPARE(tpl.pixel(68, row) & 0xFFFFFF, background);
    QCOMPARE(tpl.pixel(247, row + 49) & 0xFFFFFF, background);
  }

  void stripGlyphLooksDiffer() {
    // The three rows are 15 apart, one glyph height, giving the three states of each glyph.
    const int rows[3] = {179, 194, 209};
    // Each column's three states are compared in pairs, 3 pairs per column and 9 comparisons in
    // all. At least 20 of the 17×15 = 255 pixels must clearly differ.
    for (int column : {89, 106, 157})
      for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b) {
          const int differing = differingPixels(tpl, QRect(column, rows[a], 17, 15),
                                                [&](int x, int y) { return tpl.pixel(column + x, rows[b] + y); });
          QVERIFY2(differing >= 20,
                   qPrintable(QStringLiteral("column %1, rows %2 and %3").arg(column).arg(rows[a]).arg(rows[b])));
        }
    // The inert maximise glyph stands out from the header it sits on (rows 4 to 18).
    const int standsOut =
        differingPixels(tpl, QRect(174, 179, 17, 15), [&](int, int y) { return tpl.pixel(220, 4 + y); });
    // The threshold of 30 of 255 pixels is stricter than the 20 required between glyph states.
    QVERIFY(standsOut >= 30);
  }

  // While a stage is open the start window shows template rows 97 to 121 and the screen
  // below it continues with row 122: the step across that join must be no larger than
  // the step between neighbouring rows on either side of it.
  void headerSeamIsContinuous_data() {
    // Each row gives the first column and width of the strip whose row-to-row steps are measured.
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("width");
    QTest::newRow("top-left") << 195 << 195;
    QTest::newRow("top band") << 400 << 10;
    QTest::newRow("top-right") << 422 << 30;
  }
  void headerSeamIsContinuous() {
    QFETCH(int, left);
    QFETCH(int, width);
    // step(row) is the mean difference between a row and the row below it across the strip, so
    // step(121) measures the join itself.
    auto step = [&](int row) {
      return meanDifference(tpl, QRect(left, row, width, 1), QRect(left, row + 1, width, 1));
    };
    const double seam = step(121);
    // One unit of slack is allowed. For example, with step(120) = 2.0 and step(122) = 0.5, the
    // seam may be at most 3.0.
    QVERIFY2(seam <= std::max(step(120), step(122)) + 1.0,
             qPrintable(QStringLiteral("%1 against %2 and %3").arg(seam).arg(step(120)).arg(step(122))));
  }

  // Pieces that meet on a screen must match where they meet: the tiles with themselves
  // and with the pieces beside them. Compares two strips of pixels that end up next to
  // each other.
  void piecesJoin_data() {
    QTest::addColumn<QRect>("a");
    QTest::addColumn<QRect>("b");
    // For a repeating tile, the row compares the column that ends up beside the next copy. For
    // example, column 229 is compared with column 220.
    QTest::newRow("start band repeats") << QRect(229, 0, 1, 97) << QRect(220, 0, 1, 97);
    QTest::newRow("start band after top-left") << QRect(49, 0, 1, 50) << QRect(220, 0, 1, 50);
    QTest::newRow("start band before top-right") << QRect(229, 0, 1, 60) << QRect(1250, 0, 1, 60);
    QTest::newRow("stage band repeats") << QRect(409, 97, 1, 97) << QRect(400, 97, 1, 97);
    QTest::newRow("stage band after top-left") << QRect(389, 97, 1, 97) << QRect(405, 97, 1, 97);
    QTest::newRow("stage band before top-right") << QRect(409, 97, 1, 97) << QRect(422, 97, 1, 97);
    QTest::newRow("screen band after top-left") << QRect(394, 122, 1, 35) << QRect(400, 122, 1, 35);
    QTest::newRow("left band repeats") << QRect(0, 269, 20, 1) << QRect(0, 260, 20, 1);
    QTest::newRow("right band repeats") << QRect(1260, 269, 20, 1) << QRect(1260, 260, 20, 1);
    QTest::newRow("bottom band repeats") << QRect(59, 780, 1, 20) << QRect(50, 780, 1, 20);
    QTest::newRow("start top-left over left band") << QRect(0, 49, 20, 1) << QRect(0, 260, 20, 1);
    QTest::newRow("stage and screen top-left over left band") << QRect(195, 193, 20, 1) << QRect(0, 260, 20, 1);
    QTest::newRow("start top-right over right band") << QRect(1260, 59, 20, 1) << QRect(1260, 260, 20, 1);
    QTest::newRow("stage top-right over right band") << QRect(432, 193, 20, 1) << QRect(1260, 260, 20, 1);
    QTest::newRow("screen top-right over right band") << QRect(432, 167, 20, 1) << QRect(1260, 260, 20, 1);
    QTest::newRow("left band over bottom-left corner") << QRect(0, 269, 20, 1) << QRect(0, 760, 20, 1);
    QTest::newRow("right band over bottom-right corner") << QRect(1260, 269, 20, 1) << QRect(1260, 760, 20, 1);
    QTest::newRow("bottom-left corner before bottom band") << QRect(39, 780, 1, 20) << QRect(50, 780, 1, 20);
    QTest::newRow("bottom band before bottom-right corner") << QRect(59, 780, 1, 20) << QRect(1240, 780, 1, 20);
    // The strip under the clock caps is compared with a header strip at column 400, rows 148 to
    // 156.
    QTest::newRow("clock caps hang from the header") << QRect(474, 97, 1, 9) << QRect(400, 148, 1, 9);
    QTest::newRow("clock right cap hangs from the header") << QRect(678, 97, 1, 9) << QRect(400, 148, 1, 9);
  }
  void piecesJoin() {
    QFETCH(QRect, a);
    QFETCH(QRect, b);
    // Only a's size is used, so each row keeps b the same size as a. The limit is a mean of 3 per
    // channel.
    QVERIFY2(meanDifference(tpl, a, b) <= 3.0, qPrintable(QString::number(meanDifference(tpl, a, b))));
  }

  // The doubled set is the same drawing with twice the detail: halved again (each 2 x 2 block of
  // device pixels averaged), every piece is within a small difference of the plain picture, so
  // nothing in it moved or changed colour.
  void doubledSetIsTheSameDrawing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("piece");
    const QString tplName = QString::fromLatin1(assets::templateDrawing);
    QTest::newRow("start top-left") << tplName << QRect(0, 0, 50, 50);
    QTest::newRow("start top-right") << tplName << QRect(1250, 0, 30, 60);
    QTest::newRow("joined header") << tplName << QRect(195, 97, 257, 97);
    QTest::newRow("clock frame") << tplName << QRect(474, 97, 205, 57);
    QTest::newRow("strip glyphs") << tplName << QRect(89, 179, 102, 45);
    QTest::newRow("bands and corners") << tplName << QRect(0, 760, 60, 40);
    QTest::newRow("control frame") << tplName << QRect(544, 282, 116, 87);
    QTest::newRow("logo") << tplName << QRect(68, 241, 435, 300);
    QTest::newRow("banner") << tplName << QRect(728, 241, 436, 45);
    QTest::newRow("button bars") << tplName << QRect(68, 593, 180, 150);
    QTest::newRow("hand") << QString::fromLatin1(assets::handPointer) << QRect(0, 0, 32, 32);
    QTest::newRow("marker") << QString::fromLatin1(assets::markerImage) << QRect(0, 0, 32, 32);
    QTest::newRow("check mark") << QString::fromLatin1(assets::checkMark) << QRect(0, 0, 20, 20);
  }
  // Both pictures are converted to ARGB32, so the template, which has no alpha, contributes 255
  // everywhere and its alpha term is zero.
  void doubledSetIsTheSameDrawing() {
    QFETCH(QString, name);
    QFETCH(QRect, piece);
    const QImage plain = QImage(name).convertToFormat(QImage::Format_ARGB32);
    // The temporary QByteArray lives until the end of the full expression, so its pointer stays
    // valid for the call.
    const QImage doubled =
        QImage(assets::scaledName(name.toLatin1().constData(), 2)).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(doubled.size(), plain.size() * 2);
    double sum = 0;
    for (int y = piece.top(); y <= piece.bottom(); ++y)
      for (int x = piece.left(); x <= piece.right(); ++x) {
        const QRgb p = plain.pixel(x, y);
        // Plain pixel (x,y) corresponds to the 2×2 block starting at (2x,2y) in the doubled
        // picture.
        const QRgb block[4] = {doubled.pixel(2 * x, 2 * y), doubled.pixel(2 * x + 1, 2 * y),
                               doubled.pixel(2 * x, 2 * y + 1), doubled.pixel(2 * x + 1, 2 * y + 1)};
        // Premultiplied by alpha, so the colour under a transparent pixel does not count.
        auto channel = [&](int (*of)(QRgb)) {
          double average = 0;
          for (QRgb q : block) average += of(q) * qAlpha(q) / 255.0;
          return std::abs(average / 4 - of(p) * qAlpha(p) / 255.0);
        };
        // Three premultiplied colour terms plus the alpha term make four channels per pixel. For
        // example, opaque reds of 98, 102, 100 and 104 against a plain 100 average 101, adding 1.
        sum += channel(qRed) + channel(qGreen) + channel(qBlue) +
               std::abs((qAlpha(block[0]) + qAlpha(block[1]) + qAlpha(block[2]) + qAlpha(block[3])) / 4.0 - qAlpha(p));
      }
    // Dividing by 4 channels times the piece's area gives a mean difference per channel, which
    // must not exceed 4.
    const double difference = sum / (4.0 * piece.width() * piece.height());
    QVERIFY2(difference <= 4.0, qPrintable(QString::number(difference)));
  }

  void controlFramePiecesAreDrawn() {
    // The first four are 4×4 samples along the frame's edges. The last four are 10×10 corners
    // spanning columns 544 to 659 and rows 282 to 368, the same frame as the control frame piece.
    const QRect pieces[] = {{562, 282, 4, 4},   {562, 365, 4, 4},   {544, 303, 4, 4},   {656, 303, 4, 4},
                            {544, 282, 10, 10}, {650, 282, 10, 10}, {544, 359, 10, 10}, {650, 359, 10, 10}};
    for (const QRect& piece : pieces) {
      const int drawn = differingPixels(tpl, piece, [](int, int) { return background; });
      // At least half the pixels must differ clearly from the background. For example, a 4×4 piece
      // needs at least 8.
      QVERIFY2(drawn * 2 >= piece.width() * piece.height(),
               qPrintable(QStringLiteral("%1,%2").arg(piece.x()).arg(piece.y())));
    }
  }
};

// QTEST_MAIN supplies main(). The moc output is included because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(AssetsTest)
#include "assets_test.moc"
