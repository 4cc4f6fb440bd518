// The Yes/No confirmation box: its look in every language, the replies, the self-answer and the
// timers that keep running while it is open.
#include <QApplication>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <memory>

#include "dialogs/confirmation_box.h"

using namespace tessarin;

namespace {

// Stands in for the stage screen: a window with the trmMsgBox timer wired to the tick.
struct StageForm {
  QWidget window;
  QTimer* trmMsgBox = new QTimer(&window);
  StageForm() {
    trmMsgBox->setObjectName(QStringLiteral("trmMsgBox"));
    QObject::connect(trmMsgBox, &QTimer::timeout, &autoAnswerTick);
    window.resize(400, 300);
    window.show();
  }
};

struct Run {
  int reply = -1;
  bool sawBox = false;
  bool watchdogFired = false;
};

// Asks with confirmationRequest on form. While the box is open and on screen, `step` runs every
// few milliseconds until it returns true. A watchdog closes any box still open after five seconds
// and marks the run as failed: nothing else can stop a box that never answers.
Run ask(QWidget& form, const std::function<bool(QMessageBox&)>& step) {
  Run run;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QMessageBox* box = confirmationBoxHwnd;
    if (!box || !box->isVisible() || !box->windowHandle() || !box->windowHandle()->isExposed()) return;
    run.sawBox = true;
    if (step(*box)) poll.stop();
  });
  QTimer watchdog;
  watchdog.setSingleShot(true);
  watchdog.setInterval(5000);
  QObject::connect(&watchdog, &QTimer::timeout, [&] {
    run.watchdogFired = true;
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->done(QDialog::Rejected);
  });
  poll.start();
  watchdog.start();
  run.reply = showConfirmation(confirmationRequest, form);
  return run;
}

// Where a key pressed by the user lands in the box.
QWidget* keyTarget(QMessageBox& box) { return box.focusWidget() ? box.focusWidget() : &box; }

enum class Action { Enter, ClickYes, ClickNo, Escape, CloseWindow };

}  // namespace

class ConfirmationBoxTest : public QObject {
  Q_OBJECT
  std::unique_ptr<QTranslator> translator_;

 private slots:
  void init() {
    confirmationRequest = ConfirmationRequest{};
    confirmationRequest.caption = QStringLiteral("QUORVEL");
    confirmationRequest.text = QStringLiteral("Do you want to go back?");
    confirmationRequest.autoAnswer = true;
    confirmationRequest.autoAnswerTicks = 5;
    confirmationRequest.tickInterval = 1000;
    confirmationRequest.autoAnswerButton = confirmationNo;
    confirmationBoxHwnd = nullptr;
  }

  void cleanup() {
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
    translator_.reset();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  }

  void looksTheSameInEveryLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::newRow("English") << "en_US";
    QTest::newRow("German") << "de_DE";
    QTest::newRow("Turkish") << "tr_TR";
  }
  void looksTheSameInEveryLanguage() {
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    // With Qt's own translations loaded, standard buttons would read "&Ja", "&Evet" and so on.
    translator_ = std::make_unique<QTranslator>();
    if (translator_->load(QLocale(locale), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      QCoreApplication::installTranslator(translator_.get());

    StageForm form;
    confirmationRequest.ownerHwnd = &form.window;
    confirmationRequest.text = QStringLiteral("Do you want to finish this stage?");
    QString title, text, defaultText, yesText, noText;
    QStringList buttonTexts;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QWidget* owner = nullptr;
    const Run run = ask(form.window, [&](QMessageBox& box) {
      title = box.windowTitle();
      text = box.text();
      icon = box.icon();
      owner = box.parentWidget();
      for (QAbstractButton* b : box.buttons()) buttonTexts << b->text();
      if (box.defaultButton()) defaultText = box.defaultButton()->text();
      if (auto* b = confirmationButton(box, confirmationYes)) yesText = b->text();
      if (auto* b = confirmationButton(box, confirmationNo)) noText = b->text();
      box.close();
      return true;
    });
    QVERIFY(!run.watchdogFired);
    QCOMPARE(title, QStringLiteral("QUORVEL"));
    QCOMPARE(text, QStringLiteral("Do you want to finish this stage?"));
    QCOMPARE(icon, QMessageBox::Question);
    QCOMPARE(owner, &form.window);
    buttonTexts.sort();
    QCOMPARE(buttonTexts, QStringList({"No", "Yes"}));
    QCOMPARE(defaultText, QStringLiteral("Yes"));
    QCOMPARE(yesText, QStringLiteral("Yes"));
    QCOMPARE(noText, QStringLiteral("No"));
  }

  void repliesAndAfterwards_data() {
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("autoAnswer");
    QTest::addColumn<int>("expected");
    QTest::newRow("Enter answers Yes") << Action::Enter << true << confirmationYes;
    QTest::newRow("click on Yes") << Action::ClickYes << false << confirmationYes;
    QTest::newRow("click on No") << Action::ClickNo << true << confirmationNo;
    QTest::newRow("Escape answers No") << Action::Escape << false << confirmationNo;
    QTest::newRow("closing the window answers No") << Action::CloseWindow << true << confirmationNo;
  }
  void repliesAndAfterwards() {
    QFETCH(Action, action);
    QFETCH(bool, autoAnswer);
    QFETCH(int, expected);
    StageForm form;
    confirmationRequest.ownerHwnd = &form.window;
    confirmationRequest.autoAnswer = autoAnswer;
    confirmationRequest.tickInterval = 700;
    bool timerRan = !autoAnswer;
    int timerInterval = 0;
    QMessageBox* openBox = nullptr;
    const Run run = ask(form.window, [&](QMessageBox& box) {
      openBox = confirmationBoxHwnd;
      timerRan = form.trmMsgBox->isActive();
      timerInterval = form.trmMsgBox->interval();
      switch (action) {
        case Action::Enter:
          QTest::keyClick(keyTarget(box), Qt::Key_Return);
          break;
        case Action::Escape:
          QTest::keyClick(keyTarget(box), Qt::Key_Escape);
          break;
        case Action::ClickYes:
          QTest::mouseClick(confirmationButton(box, confirmationYes), Qt::LeftButton);
          break;
        case Action::ClickNo:
          QTest::mouseClick(confirmationButton(box, confirmationNo), Qt::LeftButton);
          break;
        case Action::CloseWindow:
          box.close();
          break;
      }
      return true;
    });
    QVERIFY(!run.watchdogFired);
    QVERIFY(run.sawBox);
    QCOMPARE(run.reply, expected);
    QVERIFY(openBox != nullptr);
    QCOMPARE(timerRan, autoAnswer);
    QCOMPARE(timerInterval, 700);
    QVERIFY(!form.trmMsgBox->isActive());
    QVERIFY(confirmationBoxHwnd.isNull());
  }

  void answersItselfAtTheCount_data() {
    QTest::addColumn<int>("button");
    QTest::newRow("No") << confirmationNo;
    QTest::newRow("Yes") << confirmationYes;
  }
  void answersItselfAtTheCount() {
    QFETCH(int, button);
    StageForm form;
    confirmationRequest.ownerHwnd = &form.window;
    confirmationRequest.autoAnswerTicks = 3;
    confirmationRequest.tickInterval = 20;
    confirmationRequest.autoAnswerButton = button;
    int highestCountWhileOpen = 0;
    const Run run = ask(form.window, [&](QMessageBox&) {
      highestCountWhileOpen = std::max(highestCountWhileOpen, confirmationRequest.tickCount);
      return false;
    });
    QVERIFY(!run.watchdogFired);
    QVERIFY(run.sawBox);
    QCOMPARE(run.reply, button);
    QCOMPARE(confirmationRequest.tickCount, 3);
    QVERIFY(highestCountWhileOpen < 3);
    QVERIFY(!form.trmMsgBox->isActive());
    QVERIFY(confirmationBoxHwnd.isNull());
  }

  void neverAnswersItselfAtZeroOrLess_data() {
    QTest::addColumn<int>("ticks");
    QTest::newRow("0") << 0;
    QTest::newRow("-1") << -1;
    QTest::newRow("-4") << -4;
  }
  void neverAnswersItselfAtZeroOrLess() {
    QFETCH(int, ticks);
    StageForm form;
    confirmationRequest.ownerHwnd = &form.window;
    confirmationRequest.autoAnswerTicks = ticks;
    confirmationRequest.tickInterval = 5;
    const Run run = ask(form.window, [&](QMessageBox& box) {
      if (confirmationRequest.tickCount < 10) return false;
      QTest::mouseClick(confirmationButton(box, confirmationYes), Qt::LeftButton);
      return true;
    });
    QVERIFY(!run.watchdogFired);
    QCOMPARE(run.reply, confirmationYes);  // the user's answer, not the box's "No"
    QVERIFY(confirmationRequest.tickCount >= 10);
    QVERIFY(!form.trmMsgBox->isActive());
  }

  void otherWindowsTimersKeepTickingWhileOpen() {
    StageForm form;
    confirmationRequest.ownerHwnd = &form.window;
    confirmationRequest.autoAnswer = false;
    QWidget other;
    QTimer clock(&other);
    int clockTicks = 0;
    connect(&clock, &QTimer::timeout, [&] { ++clockTicks; });
    clock.start(10);
    int ticksWhenOpen = -1;
    const Run run = ask(form.window, [&](QMessageBox& box) {
      if (ticksWhenOpen < 0) ticksWhenOpen = clockTicks;
      if (clockTicks < ticksWhenOpen + 5) return false;
      QTest::mouseClick(confirmationButton(box, confirmationNo), Qt::LeftButton);
      return true;
    });
    QVERIFY2(!run.watchdogFired, "the other window's timer stood still while the box was open");
    QCOMPARE(run.reply, confirmationNo);
  }

  void formWithoutTheTimerShowsNoBox() {
    QWidget form;
    QTimer otherTimer(&form);
    otherTimer.setObjectName(QStringLiteral("trmSure"));
    confirmationRequest.ownerHwnd = &form;
    const Run run = ask(form, [](QMessageBox& box) {
      box.close();
      return true;
    });
    QVERIFY(!run.watchdogFired);
    QVERIFY(!run.sawBox);
    QCOMPARE(run.reply, confirmationNotShown);
    QVERIFY(!otherTimer.isActive());
  }

  void tickWithoutABoxDoesNothing() {
    StageForm form;
    confirmationRequest.ownerHwnd = &form.window;
    confirmationRequest.autoAnswerTicks = 1;
    const Run run = ask(form.window, [](QMessageBox& box) {
      box.close();
      return true;
    });
    QCOMPARE(run.reply, confirmationNo);
    // A tick that comes late, after the box has closed, neither counts nor answers.
    autoAnswerTick();
    QCOMPARE(confirmationRequest.tickCount, 0);
    QVERIFY(confirmationBoxHwnd.isNull());
  }
};

QTEST_MAIN(ConfirmationBoxTest)
#include "confirmation_box_test.moc"
