// Typing answers into the written division, moving between questions with keys and clicks,
// and the column markers.
#include "stage/column_markers.h"
#include "stage/question_list.h"
#include "support/stage_fixture.h"

using namespace tessarin;
using namespace tessarin::testing;

namespace {
// Plays keys into the answer grid: digits and letters as typed, '<' Left, '>' Right,
// '#' Backspace, '+' and '-' the keypad keys, ' ' a space.
void play(QWidget* grid, const QString& keys) {
  for (QChar k : keys) {
    switch (k.unicode()) {
      case '<':
        QTest::keyClick(grid, Qt::Key_Left);
        break;
      case '>':
        QTest::keyClick(grid, Qt::Key_Right);
        break;
      case '#':
        QTest::keyClick(grid, Qt::Key_Backspace);
        break;
      case '+':
        QTest::keyClick(grid, Qt::Key_Plus, Qt::KeypadModifier);
        break;
      case '-':
        QTest::keyClick(grid, Qt::Key_Minus, Qt::KeypadModifier);
        break;
      default:
        QTest::keyClick(grid, k.toLatin1());
        break;
    }
  }
}

QString setMarkers(StageWindow& w) {
  QString set;
  for (int i = 0; i < w.markers().count(); ++i)
    if (w.markers().marker(i)->isSet()) set += QString::number(i);
  return set;
}
}  // namespace

class AnswerEntryTest : public QObject {
  Q_OBJECT
 private slots:
  // The typing rules are the model's (tests/drill); here each key reaches the model through the
  // grid, in both directions, and the grid, its lit cell and the list show what was typed.
  void typing_data() {
    QTest::addColumn<int>("direction");  // set01: 0 right to left, 1 left to right
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("startColumn");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("cells");   // answer cells after the keys, blank for empty
    QTest::addColumn<QString>("answer");  // cevap
    QTest::addColumn<int>("cursor");      // current column after the keys
    QTest::addColumn<int>("cursorBack");  // current column after leaving and returning
    QTest::addColumn<QString>("cellsBack");
    // Type 3, F = 6, L = 10: 1 in 10, 2 in 9, Right to 9, Backspace empties 9, Left to 8; the
    // letter and the space change nothing. Back: "1" ends in column 10, the cursor left of it.
    QTest::newRow("right to left, every key") << 0 << 3 << 10 << "a1 2>#<"
                                              << "    1"
                                              << "1" << 8 << 9 << "    1";
    // Type 1, F = 4, L = 6: 7 in 4, Left back to 4, 9 replaces 7, Right to 6, 3 in 6 (the
    // last cell: the cursor stays). Back: all three cells used, the cursor on F.
    QTest::newRow("left to right, every key") << 1 << 1 << 4 << "7x<9>3"
                                              << "9 3"
                                              << "9 3" << 6 << 4 << "9 3";
  }
  void typing() {
    QFETCH(int, direction);
    QFETCH(int, type);
    QFETCH(int, startColumn);
    QFETCH(QString, keys);
    QFETCH(QString, cells);
    QFETCH(QString, answer);
    QFETCH(int, cursor);
    QFETCH(int, cursorBack);
    QFETCH(QString, cellsBack);
    StageFixture f;
    QVERIFY(f.openStage(direction, type, 0, "3"));
    f.endCountdown();
    CellGrid* grid = f.stage()->gSoru();
    QCOMPARE(grid->currentCell(), (CellPos{7, startColumn}));
    // The cursor's cell is not lit before the cursor's first move.
    for (int c = f.model().cells().firstColumn(); c <= f.model().cells().lastColumn(); ++c)
      QCOMPARE(grid->background(7, c), QColor(0xC5, 0xD6, 0xED));
    play(grid, keys);
    QCOMPARE(f.answerCells(), cells);
    QCOMPARE(QString::fromStdString(f.answer(1)), answer);
    QCOMPARE(grid->currentCell().col, cursor);
    // The list echoes the answer cells as typed, blanks included.
    QCOMPARE(f.stage()->gTumSorular()->text(5, 2), cells.trimmed().isEmpty() ? QString() : cells);
    // Only the current answer cell is lit.
    for (int c = f.model().cells().firstColumn(); c <= f.model().cells().lastColumn(); ++c)
      QCOMPARE(grid->background(7, c), c == cursor ? QColor(0xD7, 0xE5, 0xF8) : QColor(0xC5, 0xD6, 0xED));
    // To question 2 and back: the stored answer and the cursor where they belong.
    play(grid, QStringLiteral("+"));
    QCOMPARE(f.model().currentQuestion(), 2);
    QCOMPARE(f.answerCells(), QString(cells.size(), QLatin1Char(' ')));
    play(grid, QStringLiteral("-"));
    QCOMPARE(f.model().currentQuestion(), 1);
    QCOMPARE(f.answerCells(), cellsBack);
    QCOMPARE(grid->currentCell(), (CellPos{7, cursorBack}));
  }

  void typingEachKeystrokeIsStoredAtOnce() {
    StageFixture f;
    QVERIFY(f.openStage(0, 0, 0, "3"));
    f.endCountdown();
    QTest::keyClick(f.stage()->gSoru(), '4');
    QCOMPARE(f.answer(1), std::string("4"));
    QCOMPARE(f.stage()->gTumSorular()->text(5, 2), QStringLiteral(" 4"));
    QTest::keyClick(f.stage()->gSoru(), '7');
    QCOMPARE(f.answer(1), std::string("74"));
  }

  void questionKeysAndEnter() {
    StageFixture f;
    QVERIFY(f.openStage(1, 0, 0, "3"));
    f.endCountdown();
    CellGrid* grid = f.stage()->gSoru();
    play(grid, QStringLiteral("-"));
    QCOMPARE(f.model().currentQuestion(), 1);
    for (int i = 0; i < 12; ++i) play(grid, QStringLiteral("+"));
    QCOMPARE(f.model().currentQuestion(), 10);
    // Enter on 10 with unanswered questions goes round to 1.
    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(f.model().currentQuestion(), 1);
    // Enter moves on to the next question; the list shows which one is current.
    QTest::keyClick(grid, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(f.model().currentQuestion(), 2);
    QCOMPARE(f.stage()->gTumSorular()->background(1, 5), QColor(0xE5, 0xF9, 0x80));
    QCOMPARE(f.stage()->gTumSorular()->background(1, 1), QColor(0xD7, 0xE5, 0xF8));
    QCOMPARE(f.stage()->gTumSorular()->background(5, 6), QColor(0xF7, 0xFF, 0xD8));
  }

  void enterWithEveryQuestionAnsweredAsksToFinish() {
    StageFixture f;
    QVERIFY(f.openStage(1, 0, 0, "3"));
    f.endCountdown();
    CellGrid* grid = f.stage()->gSoru();
    for (int n = 1; n <= 10; ++n) {
      play(grid, QStringLiteral("1"));
      if (n < 10) QTest::keyClick(grid, Qt::Key_Return);
    }
    QCOMPARE(f.model().currentQuestion(), 10);
    BoxAnswerer answerer(f, pressNo);
    QTest::keyClick(grid, Qt::Key_Return);
    QVERIFY(answerer.seen());
    QCOMPARE(answerer.text(), QStringLiteral("Do you want to finish this stage?"));
    QVERIFY(f.stage());
    QCOMPARE(f.model().currentQuestion(), 10);
  }

  void listClicksSwitchQuestions() {
    StageFixture f;
    QVERIFY(f.openStage(1, 0, 0, "3"));
    f.endCountdown();
    CellGrid* list = f.stage()->gTumSorular();
    QTest::keyClick(f.stage()->gSoru(), '5');
    QTest::mouseClick(list, Qt::LeftButton, {}, list->cellRect(2, 6).center());  // question 2's block
    QCOMPARE(f.model().currentQuestion(), 2);
    // Question 7 (second band, second block) while 2 is current.
    QTest::mouseClick(list, Qt::LeftButton, {}, list->cellRect(10, 6).center());
    QCOMPARE(f.model().currentQuestion(), 7);
    QCOMPARE(list->background(8, 5), QColor(0xE5, 0xF9, 0x80));
    QCOMPARE(list->background(1, 5), QColor(0xD7, 0xE5, 0xF8));
    QCOMPARE(list->textColor(9, 6), QColor(0x01, 0x01, 0x01));
    QCOMPARE(list->textColor(2, 6), QColor(0x40, 0x40, 0x40));
    const std::string dividend = attributeText(f.question(7), kDividendAttribute);
    QCOMPARE(f.stage()->gSoru()->text(1, 1), QString(QLatin1Char(dividend[0])));
    QTRY_VERIFY(f.stage()->gSoru()->hasFocus());
    // A margin, a gap and the current block do nothing (the question is not shown again, so its
    // marker stays); any button works on a block.
    QTest::keyClick(f.stage()->gSoru(), Qt::Key_Asterisk, Qt::KeypadModifier);
    QTest::mouseClick(list, Qt::LeftButton, {}, list->cellRect(0, 0).center());
    QTest::mouseClick(list, Qt::LeftButton, {}, list->cellRect(7, 4).center());
    QTest::mouseClick(list, Qt::LeftButton, {}, list->cellRect(9, 7).center());
    QCOMPARE(f.model().currentQuestion(), 7);
    QVERIFY(f.stage()->markers().marker(0)->isSet());
    QTest::mouseClick(list, Qt::RightButton, {}, list->cellRect(2, 2).center());
    QCOMPARE(f.model().currentQuestion(), 1);
    QCOMPARE(f.answerCells(), QStringLiteral("5 "));
  }

  void starSetsAndEmptiesMarkersInTurn() {
    StageFixture f;
    QVERIFY(f.openStage(1, 0, 0, "3"));
    f.endCountdown();
    StageWindow& w = *f.stage();
    const QStringList expected = {"0", "01", "012", "0123", "123", "23", "3", "", "0"};
    for (const QString& set : expected) {
      QTest::keyClick(w.gSoru(), Qt::Key_Asterisk, Qt::KeypadModifier);
      QCOMPARE(setMarkers(w), set);
    }
    // Marker 0 highlights the units column (4) from the dividend row to the divisor row.
    for (int r = 1; r <= 4; ++r) QCOMPARE(w.gSoru()->background(r, 4), QColor(0xD7, 0xE5, 0xF8));
    QCOMPARE(w.gSoru()->background(1, 3), QColor(0x97, 0xBC, 0xEE));
  }

  void clickThenStar() {
    StageFixture f;
    QVERIFY(f.openStage(1, 0, 0, "3"));
    f.endCountdown();
    StageWindow& w = *f.stage();
    QTest::mouseClick(w.markers().marker(0), Qt::LeftButton);
    QTest::mouseClick(w.markers().marker(2), Qt::LeftButton);
    QCOMPARE(setMarkers(w), QStringLiteral("02"));
    QTest::keyClick(w.gSoru(), Qt::Key_Asterisk, Qt::KeypadModifier);
    QCOMPARE(setMarkers(w), QStringLiteral("012"));
    // A click on a set marker empties it and its column only.
    QTest::mouseClick(w.markers().marker(2), Qt::LeftButton);
    QCOMPARE(setMarkers(w), QStringLiteral("01"));
    QCOMPARE(w.gSoru()->background(2, 2), QColor(0x97, 0xBC, 0xEE));
    QCOMPARE(w.gSoru()->background(2, 3), QColor(0xD7, 0xE5, 0xF8));
    // Another question clears every marker and highlight.
    QTest::keyClick(w.gSoru(), Qt::Key_Plus, Qt::KeypadModifier);
    QCOMPARE(setMarkers(w), QString());
    QCOMPARE(w.gSoru()->background(2, 3), QColor(0x97, 0xBC, 0xEE));
  }

  void onlyALeftClickTogglesAMarker() {
    StageFixture f;
    QVERIFY(f.openStage(1, 0, 0, "3"));
    f.endCountdown();
    StageWindow& w = *f.stage();
    QTest::mouseClick(w.markers().marker(1), Qt::RightButton);
    QTest::mouseClick(w.markers().marker(1), Qt::MiddleButton);
    QCOMPARE(setMarkers(w), QString());
    // Pressed on one marker and released elsewhere: no click.
    QTest::mousePress(w.markers().marker(1), Qt::LeftButton);
    QTest::mouseRelease(w.markers().marker(1), Qt::LeftButton, {}, QPoint(-20, 10));
    QCOMPARE(setMarkers(w), QString());
    QTest::mouseClick(w.markers().marker(1), Qt::LeftButton);
    QCOMPARE(setMarkers(w), QStringLiteral("1"));
  }
};

TESSARIN_STAGE_TEST_MAIN(AnswerEntryTest)
#include "answer_entry_test.moc"
