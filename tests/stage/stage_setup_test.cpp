// The stage screen's set-up from the stored choices, its layout, and a second stage.
#include "stage/column_markers.h"
#include "start/control_strip.h"
#include "support/stage_fixture.h"
#include "support/template_drawing.h"
#include "support/x_window_facts.h"

using namespace tessarin;
using namespace tessarin::testing;

namespace {
int markerCount(StageWindow& w) { return w.markers().count(); }
QRect markerGeometry(StageWindow& w, int i) { return w.markers().marker(i)->geometry(); }

bool showsTemplate(const QImage& shot, QPoint at, QRect templateRect) {
  const QImage& t = templateDrawing();
  for (int dy = 0; dy < templateRect.height(); ++dy)
    for (int dx = 0; dx < templateRect.width(); ++dx)
      if (shot.pixel(at.x() + dx, at.y() + dy) != t.pixel(templateRect.x() + dx, templateRect.y() + dy)) return false;
  return true;
}
}  // namespace

class StageSetupTest : public QObject {
  Q_OBJECT
 private slots:
  void setUpFollowsTheStoredChoices() {
    StageFixture f;
    QVERIFY(f.openStage(1, 8, 1, "3"));
    const StageModel& s = f.model();
    QCOMPARE(s.rightToLeft(), false);
    QCOMPARE(s.questionType(), 8);
    QCOMPARE(s.timerEnabled(), false);
    QCOMPARE(s.concentrationTime(), 3);
    QCOMPARE(s.stageTime(), 1410);
    QCOMPARE(markerCount(*f.stage()), 20);
    QCOMPARE(f.stage()->questionGridWidth(), 694);
    QCOMPARE(f.stage()->questionGridHeight(), 140);
    QCOMPARE(f.stage()->listGridWidth(), 1187);
    QCOMPARE(s.currentQuestion(), 1);
    QCOMPARE(QString::fromStdString(attributeText(s.stageElement(), kStageTimeAttribute)), QStringLiteral("1410"));
    // Question 1 is shown: its dividend in row 1, its divisor right-aligned in row 4.
    const std::string dividend = attributeText(f.question(1), kDividendAttribute);
    const std::string divisor = attributeText(f.question(1), kDivisorAttribute);
    QCOMPARE(f.stage()->gSoru()->text(1, 1), QString(QLatin1Char(dividend[0])));
    QCOMPARE(f.stage()->gSoru()->text(1, 20), QString(QLatin1Char(dividend[19])));
    QCOMPARE(f.stage()->gSoru()->text(4, 11), QString(QLatin1Char(divisor[0])));
    QCOMPARE(f.stage()->gSoru()->text(4, 10), QString());
    QTRY_VERIFY(f.stage()->gSoru()->hasFocus());
    // The clock is not shown, and the countdown shows the full time.
    QCOMPARE(f.stage()->clock().shownText(), QString());
    QCOMPARE(f.stage()->concentration().shownText(), QStringLiteral("03"));
  }

  void aStageThatIsNeverActivatedStartsAnyway() {
    StageFixture f;
    f.writeSettings(1, 0, 0, "3");
    f.makeProgram();
    QVERIFY(f.program->start());
    QVERIFY(QTest::qWaitForWindowActive(&f.start()));
    // Shown without being activated, as under a window manager that keeps the focus elsewhere.
    StageModel model;
    const SettingsChoices stored{.entryDirection = 1, .questionType = 0, .timer = 0, .concentrationTime = "3"};
    auto* stage = new StageWindow(model, f.start(), stored, f.program->stageDoc(), f.clock, StagePlan::fresh());
    stage->setGeometry(f.start().x(), f.start().y() + 25, 1280, 775);
    stage->setAttribute(Qt::WA_ShowWithoutActivating);
    stage->show();
    QVERIFY(QTest::qWaitForWindowExposed(stage));
    // A window manager may hand a new owned window the focus all the same; then there is nothing
    // to show here.
    if (stage->isActiveWindow()) QSKIP("the window manager activated the stage");
    QTRY_VERIFY(!model.settingUp());
    QCOMPARE(model.currentQuestion(), 1);
    QVERIFY(stage->trmConcentration()->isActive());
    stage->unload();
  }

  void gridSizesByQuestionType_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("gridWidth");
    QTest::addColumn<int>("listWidth");
    QTest::addColumn<QString>("clock");  // the whole stage time before the clock starts
    QTest::newRow("4 / 2") << 0 << 150 << 355 << "01:00";
    QTest::newRow("10 / 5") << 3 << 354 << 687 << "06:00";
  }
  void gridSizesByQuestionType() {
    QFETCH(int, type);
    QFETCH(int, gridWidth);
    QFETCH(int, listWidth);
    QFETCH(QString, clock);
    StageFixture f;
    QVERIFY(f.openStage(0, type, 0, "60"));
    QCOMPARE(f.stage()->questionGridWidth(), gridWidth);
    QCOMPARE(f.stage()->questionGridHeight(), 140);
    QCOMPARE(f.stage()->listGridWidth(), listWidth);
    QCOMPARE(f.stage()->gSoru()->size(), QSize(gridWidth, 140));
    QVERIFY(f.model().rightToLeft());
    QCOMPARE(f.stage()->clock().shownText(), clock);
  }

  void layoutOnA1280By775Screen() {
    StageFixture f;
    QVERIFY(f.openStage(1, 3, 0, "60"));
    StageWindow* w = f.stage();
    QCOMPARE(w->geometry(), QRect(f.start().x(), f.start().y() + 25, 1280, 775));
    // The clock frame: caps at 630 and 861, slices from 699 to 860, the clock area over them.
    const QImage shot = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(showsTemplate(shot, {630, 26}, {474, 97, 69, 57}));
    QVERIFY(showsTemplate(shot, {861, 26}, {610, 97, 69, 57}));
    QCOMPARE(w->picTime()->geometry(), QRect(699, 0, 162, 81));
    // The list and the answer area are one block centred vertically: 191 + 100 + (140 + 54).
    const QRect list = w->gTumSorular()->geometry();
    const QRect area = w->pSoruAlt()->geometry();
    QCOMPARE(list.height(), 191);
    QCOMPARE(area.top(), list.bottom() + 1 + 100);
    QCOMPARE(area.size(), QSize(354 + 8, 140 + 54));
    QVERIFY(qAbs(list.top() - (775 - (area.bottom() + 1))) <= 1);
    QVERIFY(qAbs(list.center().x() - 640) <= 1);
    QVERIFY(qAbs(area.center().x() - 640) <= 1);
    QCOMPARE(w->gSoru()->geometry(), QRect(4, 50, 354, 140));
    // BACK and FINISH 30 pixels beside the answer area, their bottoms level with it.
    QCOMPARE(w->btnBack()->geometry(), QRect(area.left() - 180, area.bottom() + 1 - 50, 150, 50));
    QCOMPARE(w->btnFinish()->geometry(), QRect(area.right() + 1 + 30, area.bottom() + 1 - 50, 150, 50));
    // The countdown area lies over the stage while it counts, with CANCEL in it.
    QCOMPARE(w->picConcentration()->geometry(), QRect(20, 105, 1240, 625));
    QVERIFY(w->picConcentration()->isVisible());
    QCOMPARE(w->btnCancel()->geometry(), QRect(545, 545, 150, 50));
    // The markers: marker 0 over the units column, 34 pixels apart, 10 pixels from the top.
    QCOMPARE(markerGeometry(*w, 0), QRect(4 + 354 - 8 - 32, 10, 32, 32));
    QCOMPARE(markerGeometry(*w, 1), QRect(4 + 354 - 8 - 32 - 34, 10, 32, 32));
    // The start window's strip and the stage screen's top make one header.
    const QImage strip = f.start().grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(showsTemplate(strip, {0, 0}, {195, 97, 195, 25}));
    QVERIFY(showsTemplate(shot, {0, 0}, {195, 122, 200, 10}));

    // After the countdown the area is gone and a new layout does not bring it back.
    f.endCountdown();
    QVERIFY(!w->picConcentration()->isVisible());
    w->paintScreen();
    QVERIFY(!w->picConcentration()->isVisible());
  }

  void centringTheStartWindowTakesTheStageAlong() {
    StageFixture f;
    QVERIFY(f.openStage(1, 0, 0, "3"));
    // Away from the centre first (a window manager may keep a window where it placed it).
    if (!underWindowManager()) {
      f.start().move(11, 7);
      QTRY_COMPARE(f.start().pos(), QPoint(11, 7));
    }
    f.stage()->move(300, 300);
    QTRY_COMPARE(f.stage()->pos(), QPoint(300, 300));
    // The background button of the strip, still usable above the stage.
    ControlStrip* strip = f.start().controlStrip();
    QVERIFY(pointAt(strip, QPoint(9, 7)));
    QTRY_COMPARE(int(strip->hoverArea()), 1);
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(9, 7));
    QVERIFY(f.start().backgroundShown());
    QCOMPARE(f.start().pos(), QPoint(0, 0));
    QCOMPARE(f.stage()->geometry(), QRect(0, 25, 1280, 775));
    // The background hands the focus to the stage screen, not to the start window.
    QTRY_VERIFY(f.stage()->isActiveWindow());
  }

  void aSecondStartRunsTheWholeSetUpAgain() {
    StageFixture f;
    QVERIFY(f.openStage(1, 0, 0, "3"));
    const pugi::xml_node stageElement = f.model().stageElement();
    const std::string firstDividend = attributeText(f.question(1), kDividendAttribute) +
                                      attributeText(f.question(2), kDividendAttribute) +
                                      attributeText(f.question(3), kDividendAttribute);
    QTest::keyClicks(f.stage()->gSoru(), QStringLiteral("12"));
    QCOMPARE(f.answer(1), std::string("12"));
    // Leave the stage with BACK and "Yes".
    f.endCountdown();
    {
      BoxAnswerer answerer(f, pressYes);
      QVERIFY(clickSkinButton(f.stage()->btnBack()));
      QVERIFY(answerer.seen());
      QVERIFY(!answerer.timedOut());
    }
    QTRY_VERIFY(f.stage() == nullptr);
    QCOMPARE(f.start().stageActive(), std::int16_t(0));
    // Choose another type and start again: new questions in the same stage document.
    QTRY_VERIFY(f.start().isActiveWindow());
    f.start().settingsPanel()->questionTypeList()->setCurrentIndex(2);
    QVERIFY(f.pressStart());
    QCOMPARE(f.model().stageElement(), stageElement);
    QCOMPARE(f.model().questionType(), 2);
    QCOMPARE(markerCount(*f.stage()), 8);
    QCOMPARE(f.model().currentQuestion(), 1);
    QVERIFY(!f.model().settingUp());
    QCOMPARE(f.answer(1), std::string());
    QVERIFY(attributeText(f.question(1), kDividendAttribute) + attributeText(f.question(2), kDividendAttribute) +
                attributeText(f.question(3), kDividendAttribute) !=
            firstDividend);
    QCOMPARE(f.stage()->concentration().shownText(), QStringLiteral("03"));
    QCOMPARE(f.stage()->btnBack()->hoverFlag(), std::uint8_t(0));
  }
};

TESSARIN_STAGE_TEST_MAIN(StageSetupTest)
#include "stage_setup_test.moc"
