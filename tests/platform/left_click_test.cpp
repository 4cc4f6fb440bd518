// What counts as a click: a press and a release of the left button, both on the widget.
#include <QMouseEvent>
#include <QStringList>
#include <QWidget>
#include <QtTest>

#include "platform/left_click.h"

using namespace tessarin;

class LeftClickTest : public QObject {
  Q_OBJECT

 private slots:
  void countsPressAndReleaseOnTheWidget_data() {
    // Events on a 40 x 20 widget, in order: L, R, M for the button, p for a press, and for a
    // release where it lies: i inside (5, 5), e on the last pixel inside (39, 19), o on the first
    // pixel outside (40, 5).
    QTest::addColumn<QString>("events");
    QTest::addColumn<int>("clicks");
    QTest::newRow("left press and release inside") << "Lp Li" << 1;
    QTest::newRow("released on the last pixel inside") << "Lp Le" << 1;
    QTest::newRow("released just outside") << "Lp Lo" << 0;
    QTest::newRow("a release without a press") << "Li" << 0;
    QTest::newRow("the right button") << "Rp Ri" << 0;
    QTest::newRow("the middle button pressed, the left released") << "Mp Li" << 0;
    QTest::newRow("another button pressed meanwhile") << "Lp Rp Li" << 1;
    QTest::newRow("another button released meanwhile") << "Lp Ri Li" << 1;
    QTest::newRow("one press, one click") << "Lp Li Li" << 1;
    QTest::newRow("a release outside ends the click") << "Lp Lo Li" << 0;
    QTest::newRow("two clicks") << "Lp Li Lp Li" << 2;
  }

  void countsPressAndReleaseOnTheWidget() {
    QFETCH(QString, events);
    QFETCH(int, clicks);
    QWidget widget;
    widget.resize(40, 20);
    LeftClick click;
    int counted = 0;
    for (const QString& e : events.split(QLatin1Char(' '))) {
      const Qt::MouseButton button = e[0] == QLatin1Char('L')   ? Qt::LeftButton
                                     : e[0] == QLatin1Char('R') ? Qt::RightButton
                                                                : Qt::MiddleButton;
      if (e[1] == QLatin1Char('p')) {
        const QPointF at(5, 5);
        click.press(QMouseEvent(QEvent::MouseButtonPress, at, at, button, button, Qt::NoModifier));
        continue;
      }
      const QPointF at = e[1] == QLatin1Char('i')   ? QPointF(5, 5)
                         : e[1] == QLatin1Char('e') ? QPointF(39, 19)
                                                    : QPointF(40, 5);
      if (click.release(QMouseEvent(QEvent::MouseButtonRelease, at, at, button, Qt::NoButton, Qt::NoModifier), widget))
        ++counted;
    }
    QCOMPARE(counted, clicks);
  }
};

QTEST_MAIN(LeftClickTest)
#include "left_click_test.moc"
