// The start window: start-up on every screen size, the settings panel, the start look, "START".
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "assets/asset_names.h"
#include "platform/fonts.h"
#include "platform/screen_info.h"
#include "start/control_strip.h"
#include "start/settings_panel.h"
#include "support/start_window_fixture.h"
#include "support/x_window_facts.h"

using namespace tessarin;
using namespace tessarin::testing;

class StartWindowTest : public QObject {
  Q_OBJECT
  QSize screen_;

  bool fullSizeWindow() const { return screen_.height() >= 800 && screen_.width() >= 1280; }

 private slots:
  void initTestCase() { screen_ = ScreenInfo::screenSize(); }

  void startUpSizesTheWindowByScreenHeight() {
    StartFixture f;
    if (screen_.height() < 768) {
      // The message, an OK button only, then the end, with the defaults already on disk.
      QString text, title;
      QMessageBox::StandardButtons buttons;
      QMessageBox::Icon icon = QMessageBox::Question;
      bool fixed = false, iconShown = false, wholeTitle = false, noMaximise = false;
      QTimer answer;
      answer.setInterval(50);
      connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
          answer.stop();
          (void)QTest::qWaitForWindowExposed(box);
          text = box->text();
          title = box->windowTitle();
          buttons = box->standardButtons();
          icon = box->icon();
          // Fixed in size, with the program's icon, and wider than its title in a bold face
          // with room for the title bar's icon and close button.
          fixed = box->minimumSize() == box->maximumSize();
          iconShown = !box->windowIcon().isNull() && carriesIcon(*box);
          QFont bold = box->font();
          bold.setBold(true);
          wholeTitle = box->width() >= QFontMetrics(bold).horizontalAdvance(box->windowTitle()) + 60;
          noMaximise =
              !underWindowManager() ||
              (QTest::qWaitFor([&] { return !xprop(box->winId(), "_NET_WM_ALLOWED_ACTIONS").isEmpty(); }, 2000) &&
               !offersMaximise(*box));
          QTest::keyClick(box, Qt::Key_Return);
        }
      });
      QTimer watchdog;
      watchdog.setSingleShot(true);
      connect(&watchdog, &QTimer::timeout, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
      });
      answer.start();
      watchdog.start(5000);
      StartWindow window(f.folder());
      QVERIFY(!window.load());
      QCOMPARE(text, QStringLiteral("Minimum secreen resolution must be 1024x768"));
      QCOMPARE(title, QString::fromLatin1(StartWindow::kTitle));
      QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
      QCOMPARE(icon, QMessageBox::NoIcon);
      QVERIFY(fixed);
      QVERIFY(iconShown);
      QVERIFY(wholeTitle);
      QVERIFY(noMaximise);
      QVERIFY(readFile(f.settingsPath()).contains(QStringLiteral("set04=\"60\"")));
      return;
    }
    QVERIFY(f.open());
    const QRect g = f.window->geometry();
    if (screen_.height() < 800) {
      QCOMPARE(g, QRect(QPoint(0, 0), screen_));
    } else if (screen_.width() < 1280) {
      // As wide as the screen, so the control strip stays on it.
      QCOMPARE(g.size(), QSize(screen_.width(), 800));
      QCOMPARE(g.x(), 0);
      const QRect strip = f.window->controlStrip()->geometry().translated(g.topLeft());
      QVERIFY(QRect(QPoint(0, 0), screen_).contains(strip));
    } else {
      QCOMPARE(g.size(), QSize(1280, 800));
      const QRect work = ScreenInfo::workArea();
      QCOMPARE(g.x(), std::max(0, work.x() + (work.width() - 1280) / 2));
      QCOMPARE(g.y(), std::max(0, work.y() + (work.height() - 800) / 2));
    }
    QTRY_VERIFY(f.window->settingsPanel()->startButton()->hasFocus());
    QCOMPARE(f.window->stageActive(), std::int16_t(0));
    // The program's icon and the address's hand pointer arrive once the window has painted.
    QTRY_COMPARE(f.window->windowIcon().availableSizes(), QList<QSize>{QSize(256, 256)});
    const QCursor hand = f.window->webAddressLabel()->cursor();
    QCOMPARE(hand.shape(), Qt::BitmapCursor);
    QCOMPARE(hand.pixmap().size(), QSize(assets::handSize, assets::handSize));
    QCOMPARE(hand.hotSpot(), QPoint(assets::handHotSpotX, assets::handHotSpotY));
  }

  void panelStripAndAddressStandWhereTheyBelong() {
    if (screen_.height() < 768) QSKIP("the program ends on this screen");
    StartFixture f;
    QVERIFY(f.open());
    const int w = f.window->width(), h = f.window->height();
    SettingsPanel* panel = f.window->settingsPanel();
    QCOMPARE(panel->geometry(), QRect((w - 750) / 2, h - 290, 750, 240));
    QCOMPARE(panel->startButton()->geometry(), QRect(287, 180, 175, 45));
    if (fullSizeWindow()) QCOMPARE(panel->geometry(), QRect(265, 510, 750, 240));
    QCOMPARE(f.window->controlStrip()->geometry(), QRect(w - 72, 4, 68, 15));

    // Labels right-aligned 15 pixels left of the centre line of "START", lists on it, each list
    // 4 pixels above its label, rows 20 pixels apart from the bottom up.
    const int centre = 375;
    QLabel* above = nullptr;
    for (int index : {3, 0, 1, 2}) {
      QLabel* label = panel->infoLabel(index);
      QCOMPARE(label->geometry().right() + 1, centre - 15);
      if (above) QCOMPARE(label->y(), above->y() + above->height() + 20);
      above = label;
    }
    QCOMPARE(panel->infoLabel(2)->y() + panel->infoLabel(2)->height() + 20, panel->startButton()->y());
    const QList<std::pair<QComboBox*, int>> lists = {{panel->entryDirectionList(), 3},
                                                     {panel->questionTypeList(), 0},
                                                     {panel->timerList(), 1},
                                                     {panel->concentrationTimeList(), 2}};
    for (const auto& [list, index] : lists) {
      QCOMPARE(list->x(), centre);
      QCOMPARE(list->width(), 140);
      QCOMPARE(list->y(), panel->infoLabel(index)->y() - 4);
    }
    QCOMPARE(panel->infoLabel(3)->text(), QStringLiteral("Type the answer from :"));
    QCOMPARE(panel->infoLabel(2)->text(), QStringLiteral("Concentration Time (sec.) :"));

    QLabel* url = f.window->webAddressLabel();
    QCOMPARE(url->geometry().right() + 1, f.window->controlStrip()->x() - 20);
    QCOMPARE(url->y(), 3);
    QCOMPARE(f.window->webAddressShadow()->pos(), url->pos() + QPoint(1, 1));

    // Each label is exactly as large as its text, as the toolkit measures it.
    for (QLabel* label : {panel->infoLabel(0), panel->infoLabel(1), panel->infoLabel(2), panel->infoLabel(3), url,
                          f.window->webAddressShadow()})
      QCOMPARE(label->size(), label->sizeHint());
  }

  // The line that says the choices or the journal cannot be saved: one line, centred under the
  // panel, clear of it and inside the window; none when there is nothing to say.
  void noticeStandsUnderThePanel() {
    if (screen_.height() < 768) QSKIP("the program ends on this screen");
    StartFixture f;
    QVERIFY(f.open());
    QVERIFY(f.window->noticeLabel() == nullptr || f.window->noticeLabel()->isHidden());
    const QString line =
        QStringLiteral("Your choices and stages cannot be saved: they are kept only until Tessarin closes.");
    f.window->showNotice(line);
    QLabel* notice = f.window->noticeLabel();
    QVERIFY(notice != nullptr && notice->isVisible());
    QCOMPARE(notice->text(), line);
    QCOMPARE(notice->size(), notice->sizeHint());
    const QRect panel = f.window->settingsPanel()->geometry();
    const QRect at = notice->geometry();
    QVERIFY2(at.top() > panel.bottom() && at.bottom() < f.window->height() - 4, qPrintable(QString::number(at.top())));
    QVERIFY(at.left() >= 0 && at.right() < f.window->width());
    QVERIFY(std::abs(at.left() - (f.window->width() - 1 - at.right())) <= 1);
    QVERIFY(!notice->wordWrap());
    f.window->showNotice(QString());
    QVERIFY(notice->isHidden());
  }

  void startLookIsPaintedFromTheTemplate() {
    if (!fullSizeWindow()) QSKIP("checked on a 1280 x 800 window");
    StartFixture f;
    QVERIFY(f.open());
    const QImage shot = f.window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage& t = templateDrawing();
    // The control frame around the panel at (265, 510), 750 x 240: edges 4 pixels wide outside
    // the panel, corners at the outer border from (261, 506) to (1018, 753).
    QVERIFY(showsTemplate(shot, {461, 506}, {562, 282, 4, 4}));
    QVERIFY(showsTemplate(shot, {461, 750}, {562, 365, 4, 4}));
    QVERIFY(showsTemplate(shot, {261, 626}, {544, 303, 4, 4}));
    QVERIFY(showsTemplate(shot, {1015, 626}, {656, 303, 4, 4}));
    QVERIFY(showsTemplate(shot, {261, 506}, {544, 282, 4, 4}));
    QVERIFY(showsTemplate(shot, {1015, 506}, {650 + 6, 282, 4, 4}));
    QVERIFY(showsTemplate(shot, {261, 750}, {544, 359 + 6, 4, 4}));
    QVERIFY(showsTemplate(shot, {1015, 750}, {650 + 6, 359 + 6, 4, 4}));

    // Logo and banner with their left edge at x = 422, the banner 60 pixels above the logo.
    const int title = QFontMetrics(makeFont(Face::Arial, 28, true)).height();
    const int logoTop = qRound((std::nearbyint(800 - 342 - title) - 300) / 2.0 + title + 80);
    QVERIFY(showsTemplate(shot, {422, logoTop}, {68, 241, 435, 300}));
    QVERIFY(showsTemplate(shot, {422, logoTop - 60}, {728, 241, 436, 45}));

    // 128 top tiles: every tile between the side bands shows the start band below the title.
    for (int i = 2; i < 126; ++i)
      QVERIFY2(showsTemplate(shot, {10 * i, 90}, {220, 90, 10, 7}), qPrintable(QString::number(i)));
    // The bottom corners and the bottom band.
    QVERIFY(showsTemplate(shot, {1240, 760}, {t.width() - 40, t.height() - 40, 40, 40}));
    QVERIFY(showsTemplate(shot, {600, 780}, {50, t.height() - 20, 10, 20}));

    // The title in #C00000, centred on x = 640, its top at 45.
    int first = -1, last = -1, top = 10000;
    for (int y = 40; y < 100; ++y)
      for (int x = 300; x < 980; ++x)
        if (shot.pixelColor(x, y) == QColor(0xC0, 0x00, 0x00)) {
          if (first < 0 || x < first) first = x;
          last = std::max(last, x);
          top = std::min(top, y);
        }
    QVERIFY(first > 0);
    QVERIFY(qAbs((first + last) / 2 - 640) <= 2);
    QVERIFY2(top >= 45 && top <= 56, qPrintable(QString::number(top)));
  }

  // The panel's labels, lists, drop-down lists and buttons all read in Tahoma 12 points bold.
  void panelTextsAreTahomaBold() {
    if (screen_.height() < 768) QSKIP("the program ends on this screen");
    StartFixture f;
    QVERIFY(f.open());
    SettingsPanel* panel = f.window->settingsPanel();
    const QFont tahoma = makeFont(Face::Tahoma, 12, true);
    const auto check = [&](const QWidget* w) {
      const QFontInfo shown(w->font());
      return shown.family() == tahoma.family() && shown.pixelSize() == 16 && shown.bold();
    };
    for (int i = 0; i < 4; ++i) QVERIFY(check(panel->infoLabel(i)));
    QVERIFY(check(panel->startButton()));
    QVERIFY(check(panel->historyButton()));
    for (QComboBox* list :
         {panel->entryDirectionList(), panel->questionTypeList(), panel->timerList(), panel->concentrationTimeList()}) {
      QVERIFY(check(list));
      list->showPopup();
      QTRY_VERIFY(list->view()->isVisible());
      QVERIFY2(check(list->view()), qPrintable(list->accessibleName()));
      list->hidePopup();
    }
  }

  // The code column and TODAY'S STAGE stand in the panel's free places: inside it, clear of every
  // label, list and button it had, and reached with Tab after HISTORY.
  void codeAndTodayStandClearOfThePanelsControls() {
    if (screen_.height() < 768) QSKIP("the program ends on this screen");
    StartFixture f;
    QVERIFY(f.open());
    SettingsPanel* panel = f.window->settingsPanel();
    const QList<QWidget*> added = {panel->todayButton(), panel->codeField(), panel->playCodeButton(),
                                   panel->codeMessage()};
    const QList<QWidget*> before = {
        panel->infoLabel(0),         panel->infoLabel(1),       panel->infoLabel(2), panel->infoLabel(3),
        panel->entryDirectionList(), panel->questionTypeList(), panel->timerList(),  panel->concentrationTimeList(),
        panel->startButton(),        panel->historyButton()};
    for (QWidget* widget : added) {
      QVERIFY2(panel->rect().contains(widget->geometry()), qPrintable(widget->objectName()));
      for (QWidget* other : before) QVERIFY(!widget->geometry().intersects(other->geometry()));
    }
    QCOMPARE(panel->todayButton()->geometry(), QRect(92, 180, 175, 45));
    QCOMPARE(panel->todayButton()->text(), QStringLiteral("TODAY'S STAGE"));

    // Tab from "START": HISTORY, TODAY'S STAGE, the code field, PLAY.
    panel->startButton()->setFocus();
    QTRY_VERIFY(panel->startButton()->hasFocus());
    for (QWidget* next : {static_cast<QWidget*>(panel->historyButton()), static_cast<QWidget*>(panel->todayButton()),
                          static_cast<QWidget*>(panel->codeField()), static_cast<QWidget*>(panel->playCodeButton())}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QTRY_COMPARE(QApplication::focusWidget(), next);
    }
  }

  // A typed code is played with Enter or PLAY; a mistyped one is refused with the reason and
  // nothing is played; TODAY'S STAGE asks for the day's stage with the stored choices.
  void aCodeIsPlayedAndAMistypedOneRefused() {
    if (screen_.height() < 768) QSKIP("the program ends on this screen");
    StartFixture f;
    QVERIFY(f.open());
    SettingsPanel* panel = f.window->settingsPanel();
    QList<StageCode> played;
    int daily = 0;
    int fresh = 0;
    QObject::connect(f.window.get(), &StartWindow::codeStageRequested,
                     [&](const QRect&, const SettingsChoices&, StageCode code) { played << code; });
    QObject::connect(f.window.get(), &StartWindow::dailyStageRequested,
                     [&](const QRect&, const SettingsChoices&) { ++daily; });
    QObject::connect(f.window.get(), &StartWindow::stageRequested, [&] { ++fresh; });

    // What is typed, and the reason shown (the whole text, or its first sentence where an example
    // code follows).
    const QString mistyped = QStringLiteral(
        "This stage code is mistyped: a character is wrong or two are swapped. Check it and type it again.");
    const QList<std::pair<QString, QString>> refused = {
        {QStringLiteral("2-A222-222F"), mistyped},  // the check character changed
        {QStringLiteral("2-A222-22E2"), mistyped},  // the last two swapped
        {QStringLiteral("2-A222"), QStringLiteral("A stage code has 9 characters, this one has 5.")},
        {QStringLiteral("2-A2O2-222E"),
         QStringLiteral("Stage codes have no 0, O, 1, I or L: check the character \"O\".")},
        {QString(), QStringLiteral("Type a stage code.")},
    };
    for (const auto& [typed, message] : refused) {
      panel->codeField()->setFocus();
      panel->codeField()->clear();
      QTest::keyClicks(panel->codeField(), typed);
      QTest::keyClick(panel->codeField(), Qt::Key_Return);
      QCOMPARE(f.window->stageActive(), std::int16_t(0));
      QVERIFY(panel->codeMessage()->isVisible());
      QVERIFY2(panel->codeMessage()->text().startsWith(message), qPrintable(panel->codeMessage()->text()));
      QVERIFY(panel->codeField()->hasFocus());
    }
    QVERIFY(played.isEmpty());
    QCOMPARE(fresh, 0);

    // Lower case, blanks left out: "2-A222-222E" is type 0, seed 0.
    panel->codeField()->clear();
    QTest::keyClicks(panel->codeField(), QStringLiteral("2a22 2222e"));
    QTest::keyClick(panel->codeField(), Qt::Key_Return);
    QCOMPARE(played.size(), 1);
    QVERIFY(played[0] == (StageCode{0, 0}));
    QVERIFY(panel->codeMessage()->isHidden());
    QCOMPARE(f.window->stageActive(), std::int16_t(1));
    // While the stage is open nothing more starts.
    panel->playCodeButton()->click();
    panel->todayButton()->click();
    QCOMPARE(played.size(), 1);
    QCOMPARE(daily, 0);

    // No stage window took the keyboard here, so the start window stays active: "START" is given
    // the focus as the activation would.
    f.window->returnToStart();
    panel->startButton()->setFocus();
    QTest::keyClick(panel->startButton(), Qt::Key_Tab);
    QTest::keyClick(panel->historyButton(), Qt::Key_Tab);
    QTRY_VERIFY(panel->todayButton()->hasFocus());
    QTest::keyClick(panel->todayButton(), Qt::Key_Space);
    QCOMPARE(daily, 1);
    QCOMPARE(fresh, 0);
    QCOMPARE(f.window->stageActive(), std::int16_t(1));
  }

  void listsShowTheStoredChoicesAndStartStoresThem() {
    if (screen_.height() < 768) QSKIP("the program ends on this screen");
    StartFixture f;
    {
      QFile file(f.settingsPath());
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(
          "<?xml version='1.0' encoding='iso-8859-9'?>\n<Ayarlar language='1'>"
          "<Tessarin set01='0' set02='8' set03='1' set04='15'/></Ayarlar>\n");
    }
    QVERIFY(f.open());
    SettingsPanel* panel = f.window->settingsPanel();
    QCOMPARE(panel->entryDirectionList()->currentText(), QStringLiteral("right to left"));
    QCOMPARE(panel->questionTypeList()->currentText(), QStringLiteral("20 / 10"));
    QCOMPARE(panel->timerList()->currentText(), QStringLiteral("No"));
    QCOMPARE(panel->concentrationTimeList()->currentText(), QStringLiteral("15"));

    // Change two choices with the keyboard, then press "START" with the mouse.
    panel->questionTypeList()->setFocus();
    QTest::keyClick(panel->questionTypeList(), Qt::Key_Up);
    QTest::keyClick(panel->questionTypeList(), Qt::Key_Up);
    QTest::keyClick(panel->questionTypeList(), Qt::Key_Up);
    QTest::keyClick(panel->questionTypeList(), Qt::Key_Up);
    QTest::keyClick(panel->questionTypeList(), Qt::Key_Up);
    panel->concentrationTimeList()->setFocus();
    QTest::keyClick(panel->concentrationTimeList(), Qt::Key_Down);
    QCOMPARE(panel->questionTypeList()->currentText(), QStringLiteral("10 / 5"));
    QCOMPARE(panel->concentrationTimeList()->currentText(), QStringLiteral("20"));

    QRect opened;
    SettingsChoices handedOver;
    QObject::connect(f.window.get(), &StartWindow::stageRequested, [&](const QRect& g, const SettingsChoices& c) {
      opened = g;
      handedOver = c;
    });
    QTest::mouseClick(panel->startButton(), Qt::LeftButton);
    QCOMPARE(f.window->stageActive(), std::int16_t(1));
    const QRect g = f.window->geometry();
    QCOMPARE(opened, QRect(g.x(), g.y() + 25, g.width(), g.height() - 25));
    // The stage screen gets the four choices with the request: "right to left" is position 0,
    // "10 / 5" is type 3, "No" is position 1, and the concentration time its own text.
    const SettingsChoices expected{.entryDirection = 0, .questionType = 3, .timer = 1, .concentrationTime = "20"};
    QVERIFY(handedOver == expected);
    const QString saved = readFile(f.settingsPath());
    QVERIFY2(saved.contains(QStringLiteral("set02=\"3\"")), qPrintable(saved));
    QVERIFY2(saved.contains(QStringLiteral("set04=\"20\"")), qPrintable(saved));
    QVERIFY2(saved.contains(QStringLiteral("set01=\"0\"")), qPrintable(saved));
    QVERIFY2(saved.contains(QStringLiteral("set03=\"1\"")), qPrintable(saved));

    // The stage look: the top 25 pixels continue into the stage screen's header.
    const QImage shot = f.window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(showsTemplate(shot, {0, 0}, {195, 97, 195, 25}));
    QVERIFY(showsTemplate(shot, {600, 0}, {400, 97, 10, 25}));

    // Back from the stage: the start look again, and "START" has the focus.
    f.window->returnToStart();
    QCOMPARE(f.window->stageActive(), std::int16_t(0));
    QTRY_VERIFY(panel->startButton()->hasFocus());
    QCOMPARE(panel->questionTypeList()->currentText(), QStringLiteral("10 / 5"));
  }
};

TESSARIN_GUI_TEST_MAIN(StartWindowTest)
#include "start_window_test.moc"
