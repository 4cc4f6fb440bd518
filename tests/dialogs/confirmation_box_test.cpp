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

// Stands in for the stage screen: a window and the confirmation box it owns.
struct StageForm {
  // The window is declared first, so it is built before the box that is handed it and destroyed
  // after it.
  QWidget window;
  ConfirmationBox box{window};
  StageForm() {
    // The window is on screen before any box opens over it, and the language test compares the
    // box's parent widget against it.
    window.resize(400, 300);
    window.show();
  }
};

// The result of one ask call: reply is -1 only until the box returns, sawBox is set once the poll
// finds the box visible and exposed, and watchdogFired records that the five-second limit ended
// the box.
struct Run {
  int reply = -1;
  bool sawBox = false;
  bool watchdogFired = false;
};

// Asks `request` through the form's box. While the box is open and on screen, `step` runs every
// few milliseconds until it returns true. A watchdog closes any box still open after five seconds
// and marks the run as failed: nothing else can stop a box that never answers.
Run ask(StageForm& form, const ConfirmationRequest& request, const std::function<bool(QMessageBox&)>& step) {
  // Run, both timers and the poll lambda all live in this frame, and every capture is by
  // reference; the timers are destroyed on return, so no later timeout can touch a dead Run.
  Run run;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QMessageBox* box = form.box.openBox();
    // A key or click sent before the box is visible and exposed could be lost, so the step waits
    // for all four conditions.
    if (!box || !box->isVisible() || !box->windowHandle() || !box->windowHandle()->isExposed()) return;
    run.sawBox = true;
    // Once the step returns true the poll stops, so a step that closes or answers the box runs
    // only once.
    if (step(*box)) poll.stop();
  });
  QTimer watchdog;
  watchdog.setSingleShot(true);
  watchdog.setInterval(5000);
  QObject::connect(&watchdog, &QTimer::timeout, [&] {
    run.watchdogFired = true;
    // The box is expected to be the active modal widget; rejecting it makes ask return, so a stuck
    // test fails within five seconds instead of hanging.
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->done(QDialog::Rejected);
  });
  // Both timers are started before ask, because their lambdas can only run while ask has not yet
  // returned.
  poll.start();
  watchdog.start();
  run.reply = form.box.ask(request);
  return run;
}

// Where a key pressed by the user lands in the box.
QWidget* keyTarget(QMessageBox& box) { return box.focusWidget() ? box.focusWidget() : &box; }

// The five ways the replies test ends an open box.
enum class Action { Enter, ClickYes, ClickNo, Escape, CloseWindow };

}  // namespace

class ConfirmationBoxTest : public QObject {
  Q_OBJECT
  std::unique_ptr<QTranslator> translator_;
  // Rebuilt by init before every test function, so changes made by one test never reach the next.
  ConfirmationRequest request_;

 private slots:
  // The base request: a self-answer of No after 5 ticks of 1000 ms; each test changes only the
  // fields it checks.
  void init() {
    request_ = ConfirmationRequest{};
    request_.caption = QStringLiteral("QUORVEL");
    request_.text = QStringLiteral("Do you want to go back?");
    request_.autoAnswer = true;
    request_.autoAnswerTicks = 5;
    request_.tickInterval = 1000;
    request_.autoAnswerButton = confirmationNo;
  }

  // Removes the translator installed by the language test and restores the US English locale, so
  // later tests read untranslated texts.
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
    // When the translation file for a locale cannot be loaded, no translator is installed and the
    // same English texts are still expected.
    if (translator_->load(QLocale(locale), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      QCoreApplication::installTranslator(translator_.get());

    StageForm form;
    request_.text = QStringLiteral("Do you want to finish this stage?");
    QString title, text, defaultText, yesText, noText;
    QStringList buttonTexts;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QWidget* owner = nullptr;
    // The step records everything it needs, then closes the box and returns true; the reply itself
    // is not checked here.
    const Run run = ask(form, request_, [&](QMessageBox& box) {
      title = box.windowTitle();
      text = box.text();
      icon = box.icon();
      owner = box.parentWidget();
      for (QAbstractButton* b : box.buttons()) buttonTexts << b->text();
      if (box.defaultButton()) defaultText = box.defaultButton()->text();
      if (auto* b = ConfirmationBox::button(box, confirmationYes)) yesText = b->text();
      if (auto* b = ConfirmationBox::button(box, confirmationNo)) noText = b->text();
      box.close();
      return true;
    });
    QVERIFY(!run.watchdogFired);
    QCOMPARE(title, QStringLiteral("QUORVEL"));
    QCOMPARE(text, QStringLiteral("Do you want to finish this stage?"));
    QCOMPARE(icon, QMessageBox::Question);
    QCOMPARE(owner, &form.window);
    // Sorting removes any dependence on the order in which the platform lays out the buttons.
    buttonTexts.sort();
    QCOMPARE(buttonTexts, QStringList({"No", "Yes"}));
    // The texts stay English under the German and Turkish translators too.
    QCOMPARE(defaultText, QStringLiteral("Yes"));
    QCOMPARE(yesText, QStringLiteral("Yes"));
    QCOMPARE(noText, QStringLiteral("No"));
  }

  // autoAnswer alternates across the rows, so both a box with a running self-answer timer and one
  // without are ended by the user.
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
    request_.autoAnswer = autoAnswer;
    // With 700 ms ticks and five of them, the self-answer would come after about 3.5 s, long after
    // the step's single action.
    request_.tickInterval = 700;
    // Starts at the opposite of the expected value, so the comparison below fails if the step
    // never ran: with autoAnswer true it starts false and stays false.
    bool timerRan = !autoAnswer;
    int timerInterval = 0;
    QMessageBox* openBox = nullptr;
    const Run run = ask(form, request_, [&](QMessageBox& box) {
      openBox = form.box.openBox();
      // Sampled while the box is still open, before the action that closes it.
      timerRan = form.box.timer().isActive();
      timerInterval = form.box.timer().interval();
      switch (action) {
        case Action::Enter:
          // keyTarget sends the key to the focused child, or to the box itself when nothing has
          // focus.
          QTest::keyClick(keyTarget(box), Qt::Key_Return);
          break;
        case Action::Escape:
          QTest::keyClick(keyTarget(box), Qt::Key_Escape);
          break;
        case Action::ClickYes:
          QTest::mouseClick(ConfirmationBox::button(box, confirmationYes), Qt::LeftButton);
          break;
        case Action::ClickNo:
          QTest::mouseClick(ConfirmationBox::button(box, confirmationNo), Qt::LeftButton);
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
    // After ask returns, the timer must be stopped and the box closed in every row, whichever way
    // it ended.
    QCOMPARE(timerRan, autoAnswer);
    QCOMPARE(timerInterval, 700);
    QVERIFY(!form.box.timer().isActive());
    QVERIFY(!form.box.isOpen());
  }

  void answersItselfAtTheCount_data() {
    QTest::addColumn<int>("button");
    QTest::newRow("No") << confirmationNo;
    QTest::newRow("Yes") << confirmationYes;
  }
  // The step only watches and never answers, so the box must answer itself with the chosen button
  // at the third 20 ms tick.
  void answersItselfAtTheCount() {
    QFETCH(int, button);
    StageForm form;
    request_.autoAnswerTicks = 3;
    request_.tickInterval = 20;
    request_.autoAnswerButton = button;
    int highestCountWhileOpen = 0;
    const Run run = ask(form, request_, [&](QMessageBox&) {
      // The answer is given inside the third tick, so the poll never sees a count of 3 while the
      // box is still open.
      highestCountWhileOpen = std::max(highestCountWhileOpen, form.box.tickCount());
      return false;
    });
    QVERIFY(!run.watchdogFired);
    QVERIFY(run.sawBox);
    QCOMPARE(run.reply, button);
    // Exactly 3 afterwards: no tick is counted after the answer.
    QCOMPARE(form.box.tickCount(), 3);
    QVERIFY(highestCountWhileOpen < 3);
    QVERIFY(!form.box.timer().isActive());
    QVERIFY(!form.box.isOpen());
  }

  void neverAnswersItselfAtZeroOrLess_data() {
    QTest::addColumn<int>("ticks");
    QTest::newRow("0") << 0;
    QTest::newRow("-1") << -1;
    QTest::newRow("-4") << -4;
  }
  // With zero or fewer ticks the box must never answer itself. The step waits for ten counted 5 ms
  // ticks, about 50 ms, and then clicks Yes, so a self-answer would show up as init's No.
  void neverAnswersItselfAtZeroOrLess() {
    QFETCH(int, ticks);
    StageForm form;
    request_.autoAnswerTicks = ticks;
    request_.tickInterval = 5;
    const Run run = ask(form, request_, [&](QMessageBox& box) {
      if (form.box.tickCount() < 10) return false;
      QTest::mouseClick(ConfirmationBox::button(box, confirmationYes), Qt::LeftButton);
      return true;
    });
    QVERIFY(!run.watchdogFired);
    QCOMPARE(run.reply, confirmationYes);  // the user's answer, not the box's "No"
    QVERIFY(form.box.tickCount() >= 10);
    QVERIFY(!form.box.timer().isActive());
  }

  // Self-answer is off, so only the click ends the box. If the other window's clock stood still
  // while the box was open, the step would never click and the watchdog would fire after five
  // seconds.
  void otherWindowsTimersKeepTickingWhileOpen() {
    StageForm form;
    request_.autoAnswer = false;
    QWidget other;
    QTimer clock(&other);
    int clockTicks = 0;
    connect(&clock, &QTimer::timeout, [&] { ++clockTicks; });
    clock.start(10);
    int ticksWhenOpen = -1;
    const Run run = ask(form, request_, [&](QMessageBox& box) {
      // The clock count is taken on the first look at the open box; five more ticks are then
      // required.
      if (ticksWhenOpen < 0) ticksWhenOpen = clockTicks;
      if (clockTicks < ticksWhenOpen + 5) return false;
      QTest::mouseClick(ConfirmationBox::button(box, confirmationNo), Qt::LeftButton);
      return true;
    });
    QVERIFY2(!run.watchdogFired, "the other window's timer stood still while the box was open");
    QCOMPARE(run.reply, confirmationNo);
  }

  // The box is closed on the first poll, long before the first 1000 ms tick, so any count above
  // zero could only come from the direct tick call.
  void tickWithoutABoxDoesNothing() {
    StageForm form;
    request_.autoAnswerTicks = 1;
    const Run run = ask(form, request_, [](QMessageBox& box) {
      box.close();
      return true;
    });
    QCOMPARE(run.reply, confirmationNo);
    // A tick that comes late, after the box has closed, neither counts nor answers.
    form.box.tick();
    QCOMPARE(form.box.tickCount(), 0);
    QVERIFY(!form.box.isOpen());
  }
};

// Builds the QApplication that the widgets and the modal box need, then runs every private slot.
QTEST_MAIN(ConfirmationBoxTest)
#include "confirmation_box_test.moc"
