// The results screen loaded over a start window on a stage prepared by hand: what the score
// grid and the answer cells show (and paint), where the layout puts the controls on the wide and
// the narrow screen, and FINISH clicked with the real pointer.
#include <QClipboard>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QScreen>

#include "assets/asset_names.h"
#include "design/template_regions.h"
#include "engine/stage_document.h"
#include "platform/cell_grid.h"
#include "results/results_window.h"
#include "skin/skin_button.h"
#include "support/start_window_fixture.h"

using namespace tessarin;
using tessarin::testing::StartFixture;

namespace {
const QString kCheck = QStringLiteral("check");  // an answer cell showing the check mark
const QColor kAnswerBackground(0xE5, 0xEF, 0xFB);

// Question n: divisor 200 + n, quotient 100 + 47 n (147 for question 1), dividend their product.
std::string quotientOf(int n) { return std::to_string(100 + 47 * n); }

// The answer cell of question n in the question grid.
CellPos answerCell(int n) { return CellPos{10 * ((n - 1) / 5) + 8, 4 * ((n - 1) % 5) + 2}; }

QImage grabbed(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

int redPixels(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      n += qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80;
    }
  return n;
}

bool allOf(const QImage& image, QColor colour) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != colour.rgb()) return false;
  return true;
}

// What the layout must give on each screen of the test run, by the start window's size. A
// 1024-pixel start window has the narrow grid (1034 pixels), shrunk by 1004 / 1034 to leave 10
// pixels each side: fonts of 9.5 x 1004 / 1034 = 9.22 points (12.3 pixels) and 9.71 points
// (12.9 pixels) for the labels.
struct ScreenCase {
  QSize start;
  QSize screen;
  QRect score, list, finish;
  int listPixels, labelPixels;
};
const ScreenCase kScreens[] = {
    {{1280, 800}, {1280, 775}, {290, 90, 700, 140}, {58, 310, 1164, 244}, {565, 604, 150, 50}, 14, 13},
    {{1366, 768}, {1366, 743}, {333, 90, 700, 140}, {101, 310, 1164, 244}, {608, 604, 150, 50}, 14, 13},
    {{1024, 768}, {1024, 743}, {162, 90, 700, 140}, {10, 310, 1004, 244}, {437, 604, 150, 50}, 12, 13},
    {{1024, 800}, {1024, 775}, {162, 90, 700, 140}, {10, 310, 1004, 244}, {437, 604, 150, 50}, 12, 13},
};
}  // namespace

class ResultsWindowTest : public QObject {
  Q_OBJECT
  std::unique_ptr<StartFixture> start_;
  pugi::xml_document stageDoc_;
  QPointer<ResultsWindow> results_;

  StartWindow& start() { return *start_->window; }

  // Writes a finished stage into the start window's stage document. An answer "=" is the
  // correct quotient.
  void prepareStage(int stageTime, const QString& usedTime, const QStringList& answers) {
    const pugi::xml_node stage = stageElementOf(stageDoc_);
    setAttributeText(stage, kStageTimeAttribute, std::to_string(stageTime));
    setAttributeText(stage, kUsedTimeAttribute, usedTime.toStdString());
    for (int n = 1; n <= kQuestionsPerStage; ++n) {
      const pugi::xml_node q = questionElement(stage, n);
      const long long divisor = 200 + n, quotient = 100 + 47 * n;
      setAttributeText(q, kDividendAttribute, std::to_string(divisor * quotient));
      setAttributeText(q, kDivisorAttribute, std::to_string(divisor));
      setAttributeText(q, kCorrectAnswerAttribute, quotientOf(n));
      const QString& a = answers.at(n - 1);
      setAttributeText(q, kAnswerAttribute, a == QLatin1String("=") ? quotientOf(n) : a.toStdString());
    }
  }

  // The stage screen's hand-over as the program wires it: the results screen 25 pixels under
  // the start window's top, FINISH going back to the start screen.
  bool openResults() {
    start().setStageActive(1);
    start().temelYarismaEkraniCiz();
    const QRect g = start().geometry();
    results_ = ResultsWindow::open(start(), stageDoc_, QRect(g.x(), g.y() + 25, g.width(), g.height() - 25));
    QObject::connect(results_.data(), &ResultsWindow::backToStart, &start(), &StartWindow::returnToStart);
    return QTest::qWaitForWindowExposed(results_.data());
  }

  const ScreenCase* screenCase() {
    for (const ScreenCase& c : kScreens)
      if (c.start == start().size()) return &c;
    return nullptr;
  }

 private slots:
  void init() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    start_ = std::make_unique<StartFixture>();
    QVERIFY(start_->open());
    createStageDocument(stageDoc_);
  }

  void cleanup() {
    start_.reset();  // owns the results screen
    QVERIFY(results_.isNull());
  }

  void showsScoreTimesAndAnswers_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("stageTime");
    QTest::addColumn<QString>("usedTime");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("maxShown");
    QTest::addColumn<QString>("usedShown");
    QTest::addColumn<QStringList>("shown");  // per question: kCheck, the answer text, or " "

    const QLocale en(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    const QStringList allRight(10, QStringLiteral("="));
    const QStringList allChecked(10, kCheck);
    auto with = [](QStringList list, int n, const QString& value) {
      list[n - 1] = value;
      return list;
    };
    QTest::newRow("nine correct") << en << 240 << "197.3" << with(allRight, 3, "111") << "9"
                                  << "240.00"
                                  << "197.30" << with(allChecked, 3, "111");
    QTest::newRow("perfect") << en << 60 << "42.37" << allRight << "14.161"
                             << "60.00"
                             << "42.37" << allChecked;
    QTest::newRow("perfect, whole time used") << en << 60 << "60" << allRight << "10"
                                              << "60.00"
                                              << "60.00" << allChecked;
    QTest::newRow("unanswered and zeros only")
        << en << 1410 << "1000.5" << with(with(allRight, 2, ""), 7, "0 0 0") << "8"
        << "1410.00"
        << "1000.50" << with(with(allChecked, 2, " "), 7, " ");
    QTest::newRow("leading zero cell") << en << 240 << "100" << with(allRight, 1, "0 47") << "9"
                                       << "240.00"
                                       << "100.00" << with(allChecked, 1, "47");
    QTest::newRow("comma, nine correct") << de << 240 << "197,3" << with(allRight, 10, "9") << "9"
                                         << "240,00"
                                         << "197,30" << with(allChecked, 10, "9");
    QTest::newRow("comma, perfect") << de << 240 << "197,3" << allRight << "12,164"
                                    << "240,00"
                                    << "197,30" << allChecked;
  }

  void showsScoreTimesAndAnswers() {
    QFETCH(QLocale, locale);
    QFETCH(int, stageTime);
    QFETCH(QString, usedTime);
    QFETCH(QStringList, answers);
    QFETCH(QString, score);
    QFETCH(QString, maxShown);
    QFETCH(QString, usedShown);
    QFETCH(QStringList, shown);
    QLocale::setDefault(locale);
    prepareStage(stageTime, usedTime, answers);
    QVERIFY(openResults());

    const CellGrid& s = *results_->gScore();
    QCOMPARE(s.text(0, 0), QStringLiteral("SCORE"));
    QCOMPARE(s.text(1, 0), score);
    QCOMPARE(s.text(0, 1), QStringLiteral("Maximum Time (sec.) : "));
    QCOMPARE(s.text(0, 2), maxShown);
    QCOMPARE(s.text(1, 1), QStringLiteral("Used Time (sec.) : "));
    QCOMPARE(s.text(1, 2), usedShown);
    QCOMPARE(s.textColor(1, 0), QColor(Qt::red));
    QCOMPARE(s.cellFont(1, 0).pixelSize(), pointsToPixels(36));

    CellGrid* list = results_->gTumSorular();
    const QImage painted = grabbed(list);
    const QImage check = QImage(QString::fromLatin1(assets::checkMark)).convertToFormat(QImage::Format_RGB32);
    for (int n = 1; n <= kQuestionsPerStage; ++n) {
      const CellPos at = answerCell(n);
      const QRect rect = list->cellRect(at.row, at.col);
      const QImage cell = painted.copy(rect);
      const QString expected = shown.at(n - 1);
      const QByteArray where = QByteArray("question ") + QByteArray::number(n);
      QVERIFY2(list->background(at.row, at.col) == kAnswerBackground, where);
      QVERIFY2(list->text(at.row - 2, at.col) == QString::fromStdString(quotientOf(n)), where);
      if (expected == kCheck) {
        QVERIFY2(list->text(at.row, at.col) == QStringLiteral(" "), where);
        const QPoint centred((rect.width() - check.width()) / 2, (rect.height() - check.height()) / 2);
        QVERIFY2(cell.copy(QRect(centred, check.size())) == check, where);
      } else if (expected == QStringLiteral(" ")) {
        QVERIFY2(list->text(at.row, at.col) == expected, where);
        QVERIFY2(allOf(cell, kAnswerBackground), where);
      } else {
        QVERIFY2(list->text(at.row, at.col) == expected, where);
        QVERIFY2(list->picture(at.row, at.col).isNull(), where);
        QVERIFY2(redPixels(cell) > 10, where);
      }
    }
  }

  void placesTheGridsOnTheScreen() {
    const ScreenCase* expected = screenCase();
    QVERIFY2(expected, "a start window size this test has no figures for");
    prepareStage(240, QStringLiteral("197.3"), QStringList(10, QStringLiteral("=")));
    QVERIFY(openResults());

    QCOMPARE(results_->size(), expected->screen);
    QCOMPARE(results_->gScore()->geometry(), expected->score);
    QCOMPARE(results_->gTumSorular()->geometry(), expected->list);
    QCOMPARE(results_->btnFinish()->geometry(), expected->finish);
    QCOMPARE(int(results_->listGridWidth()), expected->list.width());
    QCOMPARE(int(results_->listGridHeight()), 244);
    QCOMPARE(results_->gTumSorular()->font().pixelSize(), expected->listPixels);
    QCOMPARE(results_->gTumSorular()->cellFont(6, 0).pixelSize(), expected->labelPixels);
    // The whole grid on the screen, 10 pixels clear of either side; FINISH on the screen too.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const auto onScreen = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
    QVERIFY(screen.adjusted(10, 0, -10, 0).contains(onScreen(results_->gTumSorular())));
    QVERIFY(screen.contains(onScreen(results_->btnFinish())));
    QCOMPARE(results_->gTumSorular()->text(16, 0), QStringLiteral("QUESTION"));
    QCOMPARE(results_->gTumSorular()->text(18, 0), QStringLiteral("ANSWER"));
    // Dividend and divisor of question 10 in the last block, the result line under the divisor.
    QCOMPARE(results_->gTumSorular()->text(12, 18), QStringLiteral("119700"));
    QCOMPARE(results_->gTumSorular()->text(14, 18), QStringLiteral("210"));
    const QRect line = results_->gTumSorular()->cellRect(15, 18);
    const QImage painted = grabbed(results_->gTumSorular());
    QCOMPARE(QColor(painted.pixel(line.center().x(), line.top() + 2)), QColor(0x80, 0x80, 0x80));
    QCOMPARE(QColor(painted.pixel(line.center().x(), line.top() + 3)), QColor(0xD7, 0xE5, 0xF8));

    // Framed and headed as a screen; the start window keeps its stage look meanwhile.
    QVERIFY(testing::showsTemplate(results_->persistentImage(), {0, 0}, regions::drawing::screenTopLeft));
    QCOMPARE(int(start().stageActive()), 1);
    QVERIFY(testing::showsTemplate(start().persistentImage(), {0, 0}, regions::drawing::stageTopLeft));
  }

  // The stage's name under the buttons and COPY RESULT left of FINISH, reached with Tab; the line
  // it copies names the stage and the type, and gives the score, the right answers and the used
  // time in the user's number format, no answer.
  void copiesTheResultLine_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("daily");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("stageTime");
    QTest::addColumn<QString>("usedTime");
    QTest::addColumn<bool>("allRight");
    QTest::addColumn<QString>("nameLine");
    QTest::addColumn<QString>("copied");
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    QTest::newRow("daily") << en << "A-AK3F-Q9M2"
                           << "2026-12-13" << 8 << 60 << "42.37" << true
                           << QString::fromUtf8("Today's stage 2026-12-13 \u00B7 stage code A-AK3F-Q9M2")
                           << QString::fromUtf8(
                                  "Tessarin daily 2026-12-13 \u00B7 20 / 10 \u00B7 14.161 \u00B7 10 / 10 "
                                  "\u00B7 42.37 s");
    QTest::newRow("code, comma") << de << "4-ADYK-U9JA"
                                 << "" << 2 << 240 << "197,3" << false << QStringLiteral("Stage code 4-ADYK-U9JA")
                                 << QString::fromUtf8(
                                        "Tessarin 4-ADYK-U9JA \u00B7 8 / 4 \u00B7 9 \u00B7 9 / 10 \u00B7 "
                                        "197,30 s");
    QTest::newRow("practice") << en << ""
                              << "" << 0 << 60 << "60" << true
                              << QStringLiteral("Practice stage of questions from the journal")
                              << QString::fromUtf8(
                                     "Tessarin practice \u00B7 4 / 2 \u00B7 10 \u00B7 10 / 10 \u00B7 "
                                     "60.00 s");
  }

  void copiesTheResultLine() {
    QFETCH(QLocale, locale);
    QFETCH(QString, code);
    QFETCH(QString, daily);
    QFETCH(int, type);
    QFETCH(int, stageTime);
    QFETCH(QString, usedTime);
    QFETCH(bool, allRight);
    QFETCH(QString, nameLine);
    QFETCH(QString, copied);
    QLocale::setDefault(locale);
    QStringList answers(10, QStringLiteral("="));
    if (!allRight) answers[4] = QStringLiteral("12");
    prepareStage(stageTime, usedTime, answers);
    QVERIFY(openResults());
    const QRect finish = results_->btnFinish()->geometry();
    const QRect history = results_->btnHistory()->geometry();
    results_->showStageName({.code = code, .dailyDate = daily, .questionType = type});
    QApplication::clipboard()->clear();

    // Nothing the layout places moves; the button mirrors HISTORY, the line stands under them.
    QCOMPARE(results_->btnFinish()->geometry(), finish);
    QCOMPARE(results_->btnHistory()->geometry(), history);
    SkinButton* copy = results_->btnCopyResult();
    QVERIFY(copy->isVisible());
    QCOMPARE(copy->geometry(), QRect(finish.left() - 180, finish.top(), 150, 50));
    QCOMPARE(copy->caption(), QStringLiteral("COPY RESULT"));
    QLabel* line = results_->stageCodeLine();
    QVERIFY(line->isVisible());
    QCOMPARE(line->text(), nameLine);
    QVERIFY(line->geometry().top() > finish.bottom());
    QVERIFY(line->geometry().bottom() < results_->height() - 28);

    // FINISH has the keyboard; Tab, Tab, Space.
    QVERIFY(QTest::qWaitForWindowActive(results_.data()));
    QTRY_VERIFY(results_->btnFinish()->hasFocus());
    QTest::keyClick(results_->btnFinish(), Qt::Key_Tab);
    QTRY_VERIFY(results_->btnHistory()->hasFocus());
    QTest::keyClick(results_->btnHistory(), Qt::Key_Tab);
    QTRY_VERIFY(copy->hasFocus());
    QTest::keyClick(copy, Qt::Key_Space);
    QTRY_COMPARE(QApplication::clipboard()->text(), copied);
    QCOMPARE(line->text(), QStringLiteral("Copied: ") + copied);
    // No answer is given away: none of the quotients is in the line.
    for (int n = 1; n <= kQuestionsPerStage; ++n) QVERIFY(!copied.contains(QString::fromStdString(quotientOf(n))));
    // The screen stays; FINISH still goes back.
    QVERIFY(results_->isVisible());
    QCOMPARE(int(start().stageActive()), 1);
  }

  void finishReturnsToTheStartScreen() {
    prepareStage(60, QStringLiteral("42.37"), QStringList(10, QStringLiteral("=")));
    QVERIFY(openResults());
    QVERIFY(QTest::qWaitForWindowActive(results_.data()));
    SkinButton* finish = results_->btnFinish();
    QCOMPARE(int(results_->finishHover()), 0);
    const QPoint centre(75, 25);
    QVERIFY(testing::pointAt(finish, centre));
    QTRY_COMPARE(int(results_->finishHover()), 1);
    QTest::mouseClick(finish, Qt::LeftButton, {}, centre);

    QCOMPARE(int(start().stageActive()), 0);
    QVERIFY(testing::showsTemplate(start().persistentImage(), {0, 0}, regions::drawing::startTopLeft));
    QVERIFY(start().screensOver().empty());  // unloaded at once
    QVERIFY(results_.isNull() || !results_->isVisible());
    QTRY_VERIFY(results_.isNull());
    QTRY_VERIFY(start().isActiveWindow());
  }
};

TESSARIN_GUI_TEST_MAIN(ResultsWindowTest)
#include "results_window_test.moc"
