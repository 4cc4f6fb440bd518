// The toolkit layer: persistent and passing drawing, fonts at 96 DPI.
#include <QApplication>
#include <QPainter>
#include <QtTest>

#include "platform/fonts.h"
#include "platform/paint_record.h"
#include "platform/picture_area.h"

using namespace tessarin;

namespace {
QImage solid(QSize size, QColor colour) {
  QImage img(size, QImage::Format_RGB32);
  img.fill(colour);
  return img;
}
QColor at(QWidget& w, int x, int y) { return w.grab().toImage().pixelColor(x, y); }
}  // namespace

class PictureAreaTest : public QObject {
  Q_OBJECT
 private slots:
  void persistentDrawingShowsAfterRefresh() {
    PictureArea area;
    area.resize(40, 30);
    area.setBackgroundColor(QColor("#C5D6ED"));
    area.show();
    area.setPersistentDrawing(true);
    area.clear();
    area.copyFrom(solid({10, 10}, Qt::red), QRect(0, 0, 10, 10), QPoint(5, 5));
    area.refresh();
    area.setPersistentDrawing(false);
    QCOMPARE(at(area, 5, 5), QColor(Qt::red));
    QCOMPARE(at(area, 14, 14), QColor(Qt::red));
    QCOMPARE(at(area, 15, 15), QColor("#C5D6ED"));
    QCOMPARE(at(area, 4, 4), QColor("#C5D6ED"));
  }

  // An area that was never drawn into shows its background colour through changes of size and
  // colour; once drawn into, it keeps what was drawn when it grows.
  void undrawnAreaShowsItsBackground() {
    PictureArea area;
    area.resize(40, 30);
    area.setBackgroundColor(Qt::white);
    area.show();
    QCOMPARE(at(area, 39, 29), QColor(Qt::white));
    area.setBackgroundColor(QColor("#C5D6ED"));
    area.resize(60, 50);
    QCOMPARE(at(area, 59, 49), QColor("#C5D6ED"));
    area.setPersistentDrawing(true);
    area.fillRect(QRect(50, 40, 10, 10), Qt::red);
    area.refresh();
    area.resize(80, 60);
    QCOMPARE(at(area, 55, 45), QColor(Qt::red));
    QCOMPARE(at(area, 49, 39), QColor("#C5D6ED"));
    QCOMPARE(at(area, 75, 55), QColor("#C5D6ED"));
  }

  void passingLookShowsUntilTheNextRepaintFromTheImage() {
    PictureArea area;
    area.resize(40, 30);
    area.setBackgroundColor(Qt::white);
    area.show();
    area.setPersistentDrawing(true);
    area.clear();
    area.setPersistentDrawing(false);
    area.copyFrom(solid({10, 10}, Qt::blue), QRect(0, 0, 10, 10), QPoint(0, 0));
    QCOMPARE(at(area, 2, 2), QColor(Qt::blue));
    QCOMPARE(area.persistentImage().pixelColor(2, 2), QColor(Qt::white));
    // A second look drawn on top of the first keeps both until the repaint.
    area.copyFrom(solid({10, 10}, Qt::green), QRect(0, 0, 10, 10), QPoint(20, 0));
    QCOMPARE(at(area, 2, 2), QColor(Qt::blue));
    QCOMPARE(at(area, 22, 2), QColor(Qt::green));
    area.refresh();
    QCOMPARE(at(area, 2, 2), QColor(Qt::white));
    QCOMPARE(at(area, 22, 2), QColor(Qt::white));
    area.copyFrom(solid({10, 10}, Qt::blue), QRect(0, 0, 10, 10), QPoint(0, 0));
    area.hide();
    area.show();
    QCOMPARE(at(area, 2, 2), QColor(Qt::white));
  }

  // The persistent picture is kept as drawing operations until something asks for its pixels; the
  // screen shows the same either way, also after the area shrank (what lay beyond is gone) and
  // grew again, and after more operations than are ever kept without a clear.
  void recordedAndPixelPicturesShowTheSame() {
    QImage source = solid({20, 10}, Qt::black);
    for (int y = 0; y < 10; ++y)
      for (int x = 10; x < 20; ++x) source.setPixelColor(x, y, Qt::yellow);
    const QColor background("#C5D6ED");
    PictureArea recorded, pixels;
    for (PictureArea* area : {&recorded, &pixels}) {
      area->resize(60, 40);
      area->setBackgroundColor(background);
      area->setFont(makeFont(Face::Tahoma, 12, true));
      area->show();
      area->setPersistentDrawing(true);
    }
    pixels.drawingTarget();  // asks for the pixels: kept as an image from now on
    for (PictureArea* area : {&recorded, &pixels}) {
      area->clear();
      area->copyFrom(source, QRect(10, 0, 10, 10), QPoint(55, 35));
      area->fillRect(QRect(0, 0, 20, 20), Qt::red);
      area->setTextColor(Qt::black);
      area->drawTextLine(QRect(0, 10, 60, 30), QStringLiteral("42"), Qt::AlignHCenter | Qt::AlignVCenter);
      area->refresh();
    }
    QCOMPARE(at(recorded, 57, 37), QColor(Qt::yellow));
    QCOMPARE(recorded.grab().toImage(), pixels.grab().toImage());

    for (PictureArea* area : {&recorded, &pixels}) {
      area->resize(30, 20);
      area->resize(60, 40);
      area->refresh();
    }
    QCOMPARE(at(recorded, 57, 37), background);
    QCOMPARE(at(recorded, 5, 5), QColor(Qt::red));
    QCOMPARE(recorded.grab().toImage(), pixels.grab().toImage());

    for (int i = 0; i < 5000; ++i)
      for (PictureArea* area : {&recorded, &pixels}) area->fillRect(QRect(40, 0, 10, 10), i % 2 ? Qt::blue : Qt::green);
    for (PictureArea* area : {&recorded, &pixels}) area->refresh();
    QCOMPARE(at(recorded, 45, 5), QColor(Qt::blue));
    QCOMPARE(recorded.grab().toImage(), pixels.grab().toImage());
  }

  // A frame's bands: pieces laid edge to edge, two bands in turn, tall and short, one band reaching
  // past the area's edge, a piece that continues a band but must cover a fill drawn after the
  // band, and another that does not continue it. The recorded picture shows what drawing each
  // piece into the pixels shows, whole and when only a part of the area is repainted, around an
  // opaque control that leaves the painter a clip of several rectangles.
  void piecesLaidEdgeToEdgeShowAsDrawnOneByOne() {
    QImage source(40, 130, QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y)
      for (int x = 0; x < source.width(); ++x) source.setPixelColor(x, y, QColor(6 * x, (2 * y) % 256, (x * y) % 256));
    PictureArea recorded, pixels;
    for (PictureArea* area : {&recorded, &pixels}) {
      area->resize(205, 300);
      area->setBackgroundColor(Qt::white);
      auto* control = new QWidget(area);
      control->setGeometry(150, 40, 30, 200);
      control->setAutoFillBackground(true);
      area->show();
      area->setPersistentDrawing(true);
    }
    pixels.drawingTarget();
    for (PictureArea* area : {&recorded, &pixels}) {
      area->clear();
      for (int i = 0; i < 21; ++i) {  // the last piece of each band reaches past the right edge
        area->copyFrom(source, QRect(0, 0, 10, 100), QPoint(10 * i, 0));
        area->copyFrom(source, QRect(10, 100, 10, 20), QPoint(10 * i, 280));
      }
      for (int i = 0; i < 30; ++i) {
        area->copyFrom(source, QRect(20, 0, 20, 10), QPoint(0, 10 * i));
        area->copyFrom(source, QRect(20, 10, 20, 10), QPoint(185, 10 * i));
      }
      area->copyFrom(source, QRect(0, 0, 10, 100), QPoint(40, 150));
      area->copyFrom(source, QRect(0, 0, 10, 100), QPoint(50, 150));
      area->fillRect(QRect(60, 150, 10, 10), Qt::green);
      area->copyFrom(source, QRect(0, 0, 10, 100), QPoint(60, 150));  // over the fill
      area->copyFrom(source, QRect(0, 0, 10, 100), QPoint(75, 150));  // not the next place
      area->refresh();
    }
    QCOMPARE(at(recorded, 65, 155), source.pixelColor(5, 5));
    QCOMPARE(at(recorded, 79, 150), source.pixelColor(4, 0));
    QCOMPARE(at(recorded, 120, 50), source.pixelColor(0, 50));
    QCOMPARE(at(recorded, 204, 99), source.pixelColor(39, 19));
    QCOMPARE(recorded.grab().toImage(), pixels.grab().toImage());
    for (const QRect& part : {QRect(0, 90, 205, 40), QRect(100, 0, 30, 300), QRect(170, 130, 35, 170)}) {
      QImage fromRecord(recorded.size(), QImage::Format_RGB32), fromPixels(recorded.size(), QImage::Format_RGB32);
      fromRecord.fill(Qt::black);
      fromPixels.fill(Qt::black);
      recorded.render(&fromRecord, QPoint(), QRegion(part));
      pixels.render(&fromPixels, QPoint(), QRegion(part));
      QCOMPARE(fromRecord, fromPixels);
    }
  }

  // The same bands played onto pictures of two and one and a half device pixels a logical pixel,
  // from a source of two: what copying each piece by itself gives, whole and in a part.
  void piecesLaidEdgeToEdgeAtOtherPixelRatios_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("2") << 2.0;
    QTest::newRow("1.5") << 1.5;
  }
  void piecesLaidEdgeToEdgeAtOtherPixelRatios() {
    QFETCH(qreal, ratio);
    QImage source(80, 260, QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y)
      for (int x = 0; x < source.width(); ++x) source.setPixelColor(x, y, QColor(3 * x, y % 256, (x * y) % 256));
    source.setDevicePixelRatio(2.0);
    struct Piece {
      QRectF from;
      QRectF to;
    };
    std::vector<Piece> pieces;
    for (int i = 0; i < 21; ++i) {
      pieces.push_back({QRectF(0, 0, 20, 194), QRectF(3 + 10 * i, 1, 10, 97)});
      pieces.push_back({QRectF(20, 200, 20, 40), QRectF(5 + 10 * i, 277, 10, 20)});
    }
    for (int i = 0; i < 30; ++i) pieces.push_back({QRectF(40, 0, 40, 20), QRectF(0, 3 + 10 * i, 20, 10)});
    PaintRecord record;
    for (const Piece& piece : pieces) record.recordCopy(QSize(205, 300), source, piece.from, piece.to);

    const QSize device(qCeil(205 * ratio), qCeil(300 * ratio));
    QImage played(device, QImage::Format_RGB32), oneByOne(device, QImage::Format_RGB32);
    for (QImage* image : {&played, &oneByOne}) image->setDevicePixelRatio(ratio);
    for (const QRect& part : {QRect(0, 0, 205, 300), QRect(30, 90, 175, 40)}) {
      played.fill(Qt::white);
      oneByOne.fill(Qt::white);
      {
        QPainter p(&played);
        record.playOnto(p, part);
      }
      {
        QPainter p(&oneByOne);
        p.setClipRect(part);
        for (const Piece& piece : pieces) PaintRecord::copy(p, source, piece.from, piece.to);
      }
      QCOMPARE(played, oneByOne);
    }
  }

  void copyTakesTheSourceRectangleAndClipsAtTheEdge() {
    QImage source = solid({20, 10}, Qt::black);
    for (int y = 0; y < 10; ++y)
      for (int x = 10; x < 20; ++x) source.setPixelColor(x, y, Qt::yellow);
    PictureArea area;
    area.resize(30, 30);
    area.setPersistentDrawing(true);
    area.clear();
    area.copyFrom(source, QRect(10, 0, 10, 10), QPoint(25, 25));
    const QImage& img = area.persistentImage();
    QCOMPARE(img.pixelColor(25, 25), QColor(Qt::yellow));
    QCOMPARE(img.pixelColor(29, 29), QColor(Qt::yellow));
    QCOMPARE(img.pixelColor(24, 24), QColor(Qt::white));
  }

  // Copies that reach past the source or the area: the pixels a plain painter copy gives, from a
  // source of the area's own format and from another one.
  void copiesMatchAPlainPainterCopy_data() {
    QTest::addColumn<QRect>("sourceRect");
    QTest::addColumn<QPoint>("dest");
    QTest::newRow("inside") << QRect(3, 2, 8, 5) << QPoint(10, 12);
    QTest::newRow("past the source's left and top") << QRect(-4, -3, 10, 8) << QPoint(6, 6);
    QTest::newRow("past the source's right and bottom") << QRect(14, 6, 12, 9) << QPoint(2, 3);
    QTest::newRow("past the area's right and bottom") << QRect(0, 0, 20, 10) << QPoint(25, 24);
    QTest::newRow("past the area's left and top") << QRect(0, 0, 20, 10) << QPoint(-7, -4);
    QTest::newRow("outside the area") << QRect(0, 0, 20, 10) << QPoint(40, 0);
  }
  void copiesMatchAPlainPainterCopy() {
    QFETCH(QRect, sourceRect);
    QFETCH(QPoint, dest);
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32}) {
      QImage source(20, 10, format);
      for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) source.setPixelColor(x, y, QColor(12 * x, 25 * y, 200));
      PictureArea area;
      area.resize(30, 30);
      area.setBackgroundColor(Qt::white);
      area.setPersistentDrawing(true);
      area.clear();
      area.copyFrom(source, sourceRect, dest);

      QImage expected = solid({30, 30}, Qt::white);
      {
        QPainter p(&expected);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(dest, source, sourceRect);
      }
      QCOMPARE(area.persistentImage(), expected);
    }
  }

  void textLineAlignsInItsRectangle_data() {
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("inkNearLeft");
    QTest::addColumn<bool>("inkNearRight");
    QTest::newRow("left") << int(Qt::AlignLeft | Qt::AlignTop) << true << false;
    QTest::newRow("right") << int(Qt::AlignRight | Qt::AlignTop) << false << true;
    QTest::newRow("centre") << int(Qt::AlignHCenter | Qt::AlignTop) << false << false;
  }
  void textLineAlignsInItsRectangle() {
    QFETCH(int, alignment);
    QFETCH(bool, inkNearLeft);
    QFETCH(bool, inkNearRight);
    PictureArea area;
    area.resize(300, 40);
    area.setFont(makeFont(Face::Tahoma, 12, true));
    area.setPersistentDrawing(true);
    area.clear();
    area.setTextColor(Qt::black);
    area.drawTextLine(QRect(0, 0, 300, 40), QStringLiteral("START"), Qt::Alignment(alignment));
    const QImage& img = area.persistentImage();
    int first = -1, last = -1;
    for (int x = 0; x < img.width(); ++x)
      for (int y = 0; y < img.height(); ++y)
        if (img.pixelColor(x, y).lightness() < 128) {
          if (first < 0) first = x;
          last = x;
        }
    QVERIFY(first >= 0);
    QCOMPARE(first < 10, inkNearLeft);
    QCOMPARE(last > 289, inkNearRight);
    if (!inkNearLeft && !inkNearRight) QVERIFY(qAbs((first + last) / 2 - 150) <= 3);
  }

  void pointSizesBecomePixelSizesAt96Dpi_data() {
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("pixels");
    QTest::newRow("8.25") << 8.25 << 11;
    QTest::newRow("12") << 12.0 << 16;
    QTest::newRow("12.75") << 12.75 << 17;
    QTest::newRow("28") << 28.0 << 37;
    QTest::newRow("150") << 150.0 << 200;
  }
  void pointSizesBecomePixelSizesAt96Dpi() {
    QFETCH(double, points);
    QFETCH(int, pixels);
    QCOMPARE(pointsToPixels(points), pixels);
    QCOMPARE(makeFont(Face::Arial, points, true).pixelSize(), pixels);
  }

  void facesResolveToTheRegisteredFonts() {
    for (Face face : {Face::Tahoma, Face::Arial, Face::Verdana}) {
      QFontInfo info(makeFont(face, 12));
      QCOMPARE(info.family(), familyFor(face));
    }
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  registerFonts();
  PictureAreaTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "picture_area_test.moc"
