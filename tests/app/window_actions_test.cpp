// Every state of the program against every action a desktop offers, as one table. For each row
// the program is brought into the state, the action is taken through the X server (as a window
// manager, a task bar, a pager or the keyboard would), and then the table says which screen is in
// front with the keyboard, in which look the start window is, whether the program's windows are
// iconified; from outside it checks the stacking (_NET_CLIENT_LIST_STACKING), WM_STATE,
// _NET_WM_STATE, and that the strip, the web address and the logo corner on the screen are what
// the windows paint. A row that does not apply says why. Runs in a bare X server and under
// openbox; rows that need a window manager say so and are skipped in the bare server.
#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>
#include <QWindow>

#include "design/template_regions.h"
#include "history/history_window.h"
#include "results/results_window.h"
#include "stage/stage_ending.h"
#include "start/background_window.h"
#include "start/control_strip.h"
#include "start/settings_panel.h"
#include "support/pointer.h"
#include "support/stage_fixture.h"
#include "support/x_requests.h"
#include "support/x_window_facts.h"

using namespace tessarin;
using namespace tessarin::testing;

namespace {

enum class State {
  StartAlone,
  WithBackground,
  Countdown,
  Answering,
  BoxOpen,
  Results,
  HistoryFromStart,
  HistoryFromResults
};
enum class Action {
  CloseRequest,      // Alt+F4 or a task bar's "Close" on the window in front
  StripMinimise,     // the strip's minimise area, clicked
  WmMinimise,        // the window manager's own minimise (a task bar's route)
  Restore,           // minimised by the window manager, then activated from the task bar
  ShowDesktop,       // the window manager's "show desktop", then back
  Switcher,          // Alt+Tab, the window manager's window switcher
  ClickBackground,   // the background on (if it is not), then a click on it
  ClickStrip,        // a click on the strip's inert maximise area
  ClickStartWindow,  // a click on the start window left of the strip
  Escape,
  Return,
  Tab,
};

// Who has the keyboard after the action.
enum class Front { Start, Stage, Box, Results, History, Minimised, Ended };
// The start window's look: the start look (title, logo, panel) or the stage look (the top band).
enum class Look { StartLook, StageLook };

struct Row {
  const char* name;
  State state;
  Action action;
  Front front;
  Look look;
  // Where the keyboard focus is inside the front window, by object name or class; empty: anywhere.
  const char* focus = "";
  // A box that comes up is answered: "Yes", "No", or empty when none is expected.
  const char* answer = "";
  // Why the row does not apply; empty when it does.
  const char* notApplicable = "";
  bool needsWindowManager = false;
};

// clang-format off
const Row kRows[] = {
  // Close requests: the screen's own way out.
  {"start alone / close", State::StartAlone, Action::CloseRequest, Front::Ended, Look::StartLook},
  {"background / close on the background", State::WithBackground, Action::CloseRequest, Front::Ended, Look::StartLook},
  {"countdown / close asks CANCEL's question, Yes", State::Countdown, Action::CloseRequest, Front::Start, Look::StartLook, "START", "Yes"},
  {"answering / close asks BACK's question, No", State::Answering, Action::CloseRequest, Front::Stage, Look::StageLook, "gSoru", "No"},
  {"box / close is No", State::BoxOpen, Action::CloseRequest, Front::Stage, Look::StageLook, "gSoru"},
  {"results / close is FINISH", State::Results, Action::CloseRequest, Front::Start, Look::StartLook, "START"},
  {"history from start / close is its FINISH", State::HistoryFromStart, Action::CloseRequest, Front::Start, Look::StartLook, "START"},
  {"history from results / close is its FINISH", State::HistoryFromResults, Action::CloseRequest, Front::Results, Look::StageLook, "FINISH"},
  // The strip's minimise.
  {"start alone / strip minimise", State::StartAlone, Action::StripMinimise, Front::Minimised, Look::StartLook, "", "", "", true},
  {"background / strip minimise", State::WithBackground, Action::StripMinimise, Front::Minimised, Look::StartLook, "", "", "", true},
  {"countdown / strip minimise", State::Countdown, Action::StripMinimise, Front::Minimised, Look::StageLook, "", "", "", true},
  {"answering / strip minimise", State::Answering, Action::StripMinimise, Front::Minimised, Look::StageLook, "", "", "", true},
  {"box / strip minimise", State::BoxOpen, Action::StripMinimise, Front::Box, Look::StageLook, "", "", "the box is modal: the strip under it takes no clicks while it is open; the window manager's minimise works"},
  {"results / strip minimise", State::Results, Action::StripMinimise, Front::Minimised, Look::StageLook, "", "", "", true},
  {"history from start / strip minimise", State::HistoryFromStart, Action::StripMinimise, Front::Minimised, Look::StageLook, "", "", "", true},
  {"history from results / strip minimise", State::HistoryFromResults, Action::StripMinimise, Front::Minimised, Look::StageLook, "", "", "", true},
  // The window manager's minimise.
  {"start alone / wm minimise", State::StartAlone, Action::WmMinimise, Front::Minimised, Look::StartLook, "", "", "", true},
  {"background / wm minimise", State::WithBackground, Action::WmMinimise, Front::Minimised, Look::StartLook, "", "", "", true},
  {"countdown / wm minimise", State::Countdown, Action::WmMinimise, Front::Minimised, Look::StageLook, "", "", "", true},
  {"answering / wm minimise", State::Answering, Action::WmMinimise, Front::Minimised, Look::StageLook, "", "", "", true},
  {"box / wm minimise", State::BoxOpen, Action::WmMinimise, Front::Minimised, Look::StageLook, "", "", "", true},
  {"results / wm minimise", State::Results, Action::WmMinimise, Front::Minimised, Look::StageLook, "", "", "", true},
  {"history from start / wm minimise", State::HistoryFromStart, Action::WmMinimise, Front::Minimised, Look::StageLook, "", "", "", true},
  {"history from results / wm minimise", State::HistoryFromResults, Action::WmMinimise, Front::Minimised, Look::StageLook, "", "", "", true},
  // Restored from the task bar after the window manager's minimise.
  {"start alone / restore", State::StartAlone, Action::Restore, Front::Start, Look::StartLook, "START", "", "", true},
  {"background / restore", State::WithBackground, Action::Restore, Front::Start, Look::StartLook, "START", "", "", true},
  {"countdown / restore", State::Countdown, Action::Restore, Front::Stage, Look::StageLook, "gSoru", "", "", true},
  {"answering / restore", State::Answering, Action::Restore, Front::Stage, Look::StageLook, "gSoru", "", "", true},
  {"box / restore", State::BoxOpen, Action::Restore, Front::Box, Look::StageLook, "", "", "", true},
  {"results / restore", State::Results, Action::Restore, Front::Results, Look::StageLook, "FINISH", "", "", true},
  {"history from start / restore", State::HistoryFromStart, Action::Restore, Front::History, Look::StageLook, "", "", "", true},
  {"history from results / restore", State::HistoryFromResults, Action::Restore, Front::History, Look::StageLook, "", "", "", true},
  // Show the desktop and come back.
  {"start alone / show desktop", State::StartAlone, Action::ShowDesktop, Front::Start, Look::StartLook, "START", "", "", true},
  {"background / show desktop", State::WithBackground, Action::ShowDesktop, Front::Start, Look::StartLook, "START", "", "", true},
  {"answering / show desktop", State::Answering, Action::ShowDesktop, Front::Stage, Look::StageLook, "gSoru", "", "", true},
  {"box / show desktop", State::BoxOpen, Action::ShowDesktop, Front::Box, Look::StageLook, "", "", "", true},
  {"results / show desktop", State::Results, Action::ShowDesktop, Front::Results, Look::StageLook, "FINISH", "", "", true},
  {"history from start / show desktop", State::HistoryFromStart, Action::ShowDesktop, Front::History, Look::StageLook, "", "", "", true},
  // The window switcher: the keyboard stays with the screen in front.
  {"background / switcher", State::WithBackground, Action::Switcher, Front::Start, Look::StartLook, "", "", "", true},
  {"answering / switcher", State::Answering, Action::Switcher, Front::Stage, Look::StageLook, "gSoru", "", "", true},
  {"results / switcher", State::Results, Action::Switcher, Front::Results, Look::StageLook, "", "", "", true},
  // Clicks on the background: the program comes to the front, the background stays behind it.
  {"background / click on it", State::WithBackground, Action::ClickBackground, Front::Start, Look::StartLook, "START"},
  {"answering / click on the background", State::Answering, Action::ClickBackground, Front::Stage, Look::StageLook, "gSoru"},
  {"box / click on the background", State::BoxOpen, Action::ClickBackground, Front::Box, Look::StageLook, "", "", "the box is modal: the strip cannot turn the background on while it is open"},
  {"results / click on the background", State::Results, Action::ClickBackground, Front::Results, Look::StageLook, "FINISH"},
  {"history from start / click on the background", State::HistoryFromStart, Action::ClickBackground, Front::History, Look::StageLook},
  // Clicks on the start window.
  {"start alone / click on the strip", State::StartAlone, Action::ClickStrip, Front::Start, Look::StartLook, "START"},
  {"answering / click on the strip", State::Answering, Action::ClickStrip, Front::Stage, Look::StageLook, "gSoru"},
  {"results / click on the strip", State::Results, Action::ClickStrip, Front::Results, Look::StageLook, "FINISH"},
  {"history from start / click on the strip", State::HistoryFromStart, Action::ClickStrip, Front::History, Look::StageLook},
  {"start alone / click on the window", State::StartAlone, Action::ClickStartWindow, Front::Start, Look::StartLook, "START"},
  {"background / click on the window", State::WithBackground, Action::ClickStartWindow, Front::Start, Look::StartLook, "START"},
  {"countdown / click on the start window", State::Countdown, Action::ClickStartWindow, Front::Stage, Look::StageLook, "gSoru"},
  {"answering / click on the start window", State::Answering, Action::ClickStartWindow, Front::Stage, Look::StageLook, "gSoru"},
  {"results / click on the start window", State::Results, Action::ClickStartWindow, Front::Results, Look::StageLook, "FINISH"},
  {"history from results / click on the start window", State::HistoryFromResults, Action::ClickStartWindow, Front::History, Look::StageLook},
  // Keys.
  {"start alone / Escape", State::StartAlone, Action::Escape, Front::Start, Look::StartLook, "START"},
  {"countdown / Escape asks CANCEL's question, No", State::Countdown, Action::Escape, Front::Stage, Look::StageLook, "gSoru", "No"},
  {"answering / Escape asks BACK's question, Yes", State::Answering, Action::Escape, Front::Start, Look::StartLook, "START", "Yes"},
  {"box / Escape is No", State::BoxOpen, Action::Escape, Front::Stage, Look::StageLook, "gSoru"},
  {"results / Escape is FINISH", State::Results, Action::Escape, Front::Start, Look::StartLook, "START"},
  {"history from start / Escape is its FINISH", State::HistoryFromStart, Action::Escape, Front::Start, Look::StartLook, "START"},
  {"history from results / Escape is its FINISH", State::HistoryFromResults, Action::Escape, Front::Results, Look::StageLook, "FINISH"},
  {"start alone / Return is START", State::StartAlone, Action::Return, Front::Stage, Look::StageLook, "gSoru"},
  {"background / Return is START", State::WithBackground, Action::Return, Front::Stage, Look::StageLook, "gSoru"},
  {"answering / Return is the grid's Enter", State::Answering, Action::Return, Front::Stage, Look::StageLook, "gSoru"},
  {"box / Return is Yes", State::BoxOpen, Action::Return, Front::Start, Look::StartLook, "START"},
  {"results / Return is FINISH", State::Results, Action::Return, Front::Start, Look::StartLook, "START"},
  {"start alone / Tab reaches HISTORY", State::StartAlone, Action::Tab, Front::Start, Look::StartLook, "HISTORY"},
  {"answering / Tab keeps the answer entry", State::Answering, Action::Tab, Front::Stage, Look::StageLook, "gSoru"},
  {"results / Tab reaches HISTORY", State::Results, Action::Tab, Front::Results, Look::StageLook, "HISTORY"},
  {"countdown / switcher", State::Countdown, Action::Switcher, Front::Stage, Look::StageLook, "", "", "the same as while answering: the countdown takes no keys of its own", true},
};
// clang-format on

bool waitFor(const std::function<bool()>& condition, int ms = 5000) { return QTest::qWaitFor(condition, ms); }

void xKey(const char* key) { runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QLatin1String(key)}); }

// The pixels the X server shows in a rectangle of the screen.
QImage onScreen(const QRect& global) {
  return QGuiApplication::primaryScreen()
      ->grabWindow(0, global.x(), global.y(), global.width(), global.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// Whether the screen shows what the widget paints in a rectangle of its own.
bool showsWhatItPaints(QWidget& w, const QRect& local) {
  const QImage painted = w.grab(local).toImage().convertToFormat(QImage::Format_RGB32);
  const QImage shown = onScreen(QRect(w.mapToGlobal(local.topLeft()), local.size()));
  if (qEnvironmentVariableIsSet("SHOTS") && painted != shown) {
    painted.save(QStringLiteral("/tmp/desk_painted.png"));
    shown.save(QStringLiteral("/tmp/desk_shown.png"));
  }
  return painted == shown;
}

// Whether a skin button on the screen shows the dotted focus frame: black dots along the row 6
// pixels below its top edge, where the bar is otherwise a light blue.
bool showsFocusFrame(QWidget& button) {
  const QImage shown = onScreen(QRect(button.mapToGlobal(QPoint(0, 0)), button.size()));
  for (int x = 8; x < shown.width() - 9; ++x)
    if (shown.pixel(x, 6) == qRgb(0, 0, 0)) return true;
  return false;
}

}  // namespace

class WindowActionsTest : public QObject {
  Q_OBJECT
  std::unique_ptr<StageFixture> f_;
  StageFixture& f() { return *f_; }
  StartWindow& start() { return f().start(); }

  // The window that has the keyboard in a Front, null for none.
  QWidget* windowOf(Front front) {
    switch (front) {
      case Front::Start:
        return &start();
      case Front::Stage:
        return f().stage();
      case Front::Box:
        return f().openBox();
      case Front::Results:
        return f().program->resultsWindow();
      case Front::History:
        return f().program->historyWindow();
      default:
        return nullptr;
    }
  }

  // The program's windows on show, bottom first as they should stand.
  std::vector<QWidget*> shownWindows() {
    std::vector<QWidget*> windows;
    if (BackgroundWindow* b = start().backgroundWindow(); b && b->isVisible()) windows.push_back(b);
    windows.push_back(&start());
    for (SkinnedScreen* s : start().screensOver())
      if (s->isVisible()) windows.push_back(s);
    if (QMessageBox* box = f().openBox()) windows.push_back(box);
    return windows;
  }

  void clickStrip(int area) {
    const QPoint at = start().controlStrip()->mapToGlobal(QPoint(17 * (area - 1) + 9, 7));
    xClick(at);
  }

  void showBackground() {
    clickStrip(ControlStrip::Background);
    QVERIFY(waitFor([&] { return start().backgroundWindow() && start().backgroundWindow()->isVisible(); }));
    QVERIFY(QTest::qWaitForWindowExposed(start().backgroundWindow()));
    QVERIFY(waitFor([&] { return QGuiApplication::focusWindow() != nullptr; }));
  }

  // Brings a fresh program into the state; the box of BoxOpen is opened by the caller.
  void enter(State state) {
    f_ = std::make_unique<StageFixture>();
    f().writeSettings(0, 0, 0, "3");
    f().makeProgram();
    QVERIFY(f().program->start());
    QVERIFY(QTest::qWaitForWindowActive(&start()));
    // The pointer away from the strip, so that no area is lit in a picture.
    xMoveTo(start().mapToGlobal(QPoint(300, 300)));
    switch (state) {
      case State::StartAlone:
        return;
      case State::WithBackground:
        showBackground();
        return;
      case State::HistoryFromStart:
        start().settingsPanel()->historyButton()->click();
        QVERIFY(
            waitFor([&] { return f().program->historyWindow() && f().program->historyWindow()->isActiveWindow(); }));
        return;
      default:
        break;
    }
    QVERIFY(f().pressStart());
    if (state == State::Countdown) return;
    f().endCountdown();
    if (state == State::Answering || state == State::BoxOpen) return;
    f().clock.advance(f().model().stageTime() + 1.0);
    f().stage()->clock().tick();
    QVERIFY(waitFor([&] { return f().program->resultsWindow() && f().program->resultsWindow()->isActiveWindow(); }));
    if (state == State::Results) return;
    clickSkinButton(f().program->resultsWindow()->btnHistory());
    QVERIFY(waitFor([&] { return f().program->historyWindow() && f().program->historyWindow()->isActiveWindow(); }));
  }

  static void xMoveTo(QPoint global) {
    runTool(QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())});
    (void)waitFor([&] { return QCursor::pos() == global; }, 2000);
  }

  // The window an action aims at in a state.
  QWidget* frontOf(State state) {
    switch (state) {
      case State::WithBackground:
        return start().backgroundWindow();
      case State::StartAlone:
        return &start();
      case State::Countdown:
      case State::Answering:
        return f().stage();
      case State::BoxOpen:
        return f().openBox();
      case State::Results:
        return f().program->resultsWindow();
      default:
        return f().program->historyWindow();
    }
  }

  void act(const Row& row) {
    switch (row.action) {
      case Action::CloseRequest:
        xCloseRequest(*frontOf(row.state));
        return;
      case Action::StripMinimise:
        clickStrip(ControlStrip::Minimise);
        return;
      case Action::WmMinimise:
        xMinimise(start());
        return;
      case Action::Restore: {
        xMinimise(start());
        QVERIFY(waitFor([&] { return iconic(start()) && start().isMinimized(); }));
        xActivate(start());
        return;
      }
      case Action::ShowDesktop:
        xShowDesktop(true);
        QVERIFY(waitFor([&] { return !start().windowHandle()->isExposed(); }));
        xShowDesktop(false);
        return;
      case Action::Switcher:
        xKey("alt+Tab");
        return;
      case Action::ClickBackground: {
        if (!start().backgroundWindow() || !start().backgroundWindow()->isVisible()) showBackground();
        // The bottom-right corner of the screen, beside the start window.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        xClick(screen.bottomRight() - QPoint(20, 20));
        return;
      }
      case Action::ClickStrip:
        clickStrip(3);
        return;
      case Action::ClickStartWindow:
        xClick(start().mapToGlobal(QPoint(200, 10)));
        return;
      case Action::Escape:
        xKey("Escape");
        return;
      case Action::Return:
        xKey("Return");
        return;
      case Action::Tab:
        xKey("Tab");
        return;
    }
  }

  // The checks after the action, from inside and from outside.
  void check(const Row& row, QSignalSpy& ended) {
    if (row.front == Front::Ended) {
      QVERIFY(waitFor([&] { return ended.count() == 1; }));
      QVERIFY(!start().isVisible());
      return;
    }
    QVERIFY2(waitFor([&] { return (start().stageActive() != 0) == (row.look == Look::StageLook); }),
             "the start window is in the other look");
    if (row.front == Front::Minimised) {
      QVERIFY(waitFor([&] { return start().isMinimized(); }));
      for (SkinnedScreen* s : start().screensOver())
        QVERIFY2(waitFor([&] { return iconic(*s) || !s->isVisible(); }), "an owned screen stayed on the desktop");
      QVERIFY(waitFor([&] { return iconic(start()) && netWmStateHas(start(), "_NET_WM_STATE_HIDDEN"); }));
      if (BackgroundWindow* b = start().backgroundWindow())
        QVERIFY2(waitFor([&] { return !b->isVisible() || iconic(*b); }), "the background stayed on the desktop");
      return;
    }
    QWidget* front = nullptr;
    QVERIFY2(waitFor([&] {
               front = windowOf(row.front);
               return front && front->isVisible();
             }),
             "the expected window is not on show");
    QVERIFY2(hasKeyboard(*front), "the expected window does not have the keyboard");
    if (*row.focus) {
      QVERIFY2(waitFor([&] {
                 QWidget* w = QApplication::focusWidget();
                 if (!w) return false;
                 const auto* button = qobject_cast<QAbstractButton*>(w);
                 const auto* skin = qobject_cast<SkinButton*>(w);
                 const QString name = button ? button->text() : skin ? skin->caption() : w->objectName();
                 return name == QLatin1String(row.focus) ||
                        (QByteArray(row.focus) == "gSoru" && f().stage() && w == f().stage()->gSoru());
               }),
               qPrintable(QStringLiteral("focus on %1, not %2")
                              .arg(QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                                               : "nothing",
                                   QLatin1String(row.focus))));
    }
    const std::vector<QWidget*> windows = shownWindows();
    if (underWindowManager()) {
      // Bottom first: background, start window, the screen over it, a box.
      for (std::size_t i = 1; i < windows.size(); ++i)
        QVERIFY2(
            standsAbove(*windows[i], *windows[i - 1]),
            qPrintable(QStringLiteral("%1 does not stand above %2")
                           .arg(windows[i]->metaObject()->className(), windows[i - 1]->metaObject()->className())));
      for (QWidget* w : windows) {
        QVERIFY(waitFor([&] { return xprop(w->winId(), "WM_STATE").contains(QLatin1String("Normal")); }));
        QVERIFY(!netWmStateHas(*w, "_NET_WM_STATE_HIDDEN"));
      }
    }
    // The owned screens and the background stay out of task bars and pagers; the start window is
    // the program's one entry.
    for (QWidget* w : windows) {
      if (w == &start() || qobject_cast<QMessageBox*>(w)) continue;
      QVERIFY2(netWmStateHas(*w, "_NET_WM_STATE_SKIP_TASKBAR") && netWmStateHas(*w, "_NET_WM_STATE_SKIP_PAGER"),
               w->metaObject()->className());
    }
    QVERIFY(!netWmStateHas(start(), "_NET_WM_STATE_SKIP_TASKBAR"));
    // Every pixel painted again: the start window's top band with the web address and the strip,
    // and the logo corner of the window in front. Under a compositor (mutter) the X server's root
    // window does not hold the composited picture, so there is nothing to read back.
    if (qgetenv("TESSARIN_TEST_WM") == "mutter") return;
    xMoveTo(start().mapToGlobal(QPoint(300, 300)));
    QVERIFY2(waitFor([&] { return showsWhatItPaints(start(), QRect(0, 0, start().width(), 25)); }),
             "the start window's top band on the screen is not what it paints");
    QWidget* screen = windows.back();
    if (qobject_cast<QMessageBox*>(screen)) screen = windows[windows.size() - 2];
    const QRect corner = screen == &start()
                             ? QRect(0, 0, 300, 120)
                             : QRect(0, 0, regions::screenTopLeft.width(), regions::screenTopLeft.height());
    QVERIFY2(waitFor([&] { return showsWhatItPaints(*screen, corner); }), "the logo corner is not what it paints");
  }

  // A box that the action brings up is answered as the row says, once its own checks are done.
  void answerBox(const Row& row, bool& seen) {
    QMessageBox* box = f().openBox();
    if (!box || seen) return;
    seen = true;
    if (QByteArray(row.answer) == "Yes")
      pressYes(*box);
    else
      pressNo(*box);
  }

 private slots:
  void table_data() {
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(kRows)); ++i) QTest::newRow(kRows[i].name) << i;
  }

  void table() {
    QFETCH(int, row);
    const Row& r = kRows[row];
    if (*r.notApplicable) QSKIP(r.notApplicable);
    if (r.needsWindowManager && !underWindowManager()) QSKIP("needs a window manager");
    enter(r.state);
    if (QTest::currentTestFailed()) return;
    QSignalSpy ended(&start(), &StartWindow::programEnded);

    if (r.state != State::BoxOpen) {
      // Keys go where the X server has its keyboard focus: wait until it is where it should be.
      QWidget* holder = r.state == State::WithBackground ? &start() : frontOf(r.state);
      QVERIFY(hasKeyboard(*holder));
      bool seen = false;
      QTimer poll;
      poll.setInterval(50);
      connect(&poll, &QTimer::timeout, [&] {
        if (*r.answer) answerBox(r, seen);
      });
      poll.start();
      act(r);
      if (*r.answer) QVERIFY2(waitFor([&] { return seen && !f().openBox(); }), "no box came up");
      check(r, ended);
      return;
    }
    // The box runs its own loop: the action and the checks run inside it, then it is answered.
    bool done = false;
    QTimer poll;
    poll.setInterval(50);
    connect(&poll, &QTimer::timeout, [&] {
      if (done || !f().openBox()) return;
      done = true;
      poll.stop();
      QVERIFY(hasKeyboard(*f().openBox()));
      act(r);
      if (r.front == Front::Box || r.front == Front::Minimised) {
        check(r, ended);
        if (QMessageBox* box = f().openBox()) pressNo(*box);
      }
    });
    poll.start();
    QTimer::singleShot(0, f().stage(), [this] { f().stage()->ending().confirmGoBack(); });
    QVERIFY(waitFor([&] { return done && !f().openBox(); }, 20000));
    if (r.front != Front::Box && r.front != Front::Minimised) check(r, ended);
  }

  // The background area clicked again and again where the pointer already is: every click counts.
  void everyStripClickCounts() {
    enter(State::StartAlone);
    // Over the strip's first area as the X server places the window, before the first click.
    QVERIFY(pointAt(start().controlStrip(), QPoint(9, 7)));
    for (const bool shownAfter : {true, false, true}) {
      runTool(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("1")});
      QVERIFY(waitFor([&] { return start().backgroundShown() == shownAfter; }));
      QVERIFY(waitFor([&] { return start().backgroundWindow()->isVisible() == shownAfter; }));
      // The next click goes to the strip once the program stands over the background again.
      if (shownAfter && underWindowManager()) QVERIFY(standsAbove(start(), *start().backgroundWindow()));
    }
  }

  // The strip's minimise while a history opened from the start window is open, then after it:
  // it iconifies every time, and the program comes back whole each time.
  void theStripMinimisesAgainAndAgain() {
    if (!underWindowManager()) QSKIP("needs a window manager");
    enter(State::HistoryFromStart);
    const auto minimiseAndRestore = [&](QWidget& front) {
      clickStrip(ControlStrip::Minimise);
      QVERIFY(waitFor([&] { return iconic(start()) && start().isMinimized(); }));
      xActivate(start());
      QVERIFY(waitFor([&] { return !iconic(start()); }));
      QVERIFY(hasKeyboard(front));
    };
    minimiseAndRestore(*f().program->historyWindow());
    minimiseAndRestore(*f().program->historyWindow());
    xKey("Escape");
    QVERIFY2(waitFor([&] { return f().program->historyWindow() == nullptr && start().stageActive() == 0; }),
             qPrintable(QStringLiteral("focus: %1")
                            .arg(QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                                             : "none")));
    minimiseAndRestore(start());
    QVERIFY(f().pressStart());
    minimiseAndRestore(*f().stage());
  }

  // The whole drill without a mouse: START by Return, an answer and Return for each question,
  // Return on the finish question's default "Yes", Tab to HISTORY and Return, Escape back to the
  // results, Return for FINISH: the start screen with START focused.
  void theWholeDrillByKeyboard() {
    enter(State::StartAlone);
    QVERIFY(hasKeyboard(start()));
    QCOMPARE(QApplication::focusWidget(), start().settingsPanel()->startButton());
    xKey("Return");
    QVERIFY(waitFor([&] { return f().stage() && !f().model().settingUp(); }));
    QVERIFY(waitFor([&] { return QApplication::focusWidget() == f().stage()->gSoru(); }));
    QVERIFY(hasKeyboard(*f().stage()));
    f().endCountdown();
    for (int n = 1; n <= 10; ++n) {
      xKey("1");
      QVERIFY(waitFor([&] { return f().answer(n) == "1"; }));
      if (n < 10) {
        xKey("Return");
        QVERIFY(waitFor([&] { return f().model().currentQuestion() == n + 1; }));
      }
    }
    bool asked = false;
    QTimer poll;
    poll.setInterval(50);
    connect(&poll, &QTimer::timeout, [&] {
      if (asked || !f().openBox()) return;
      asked = true;
      QCOMPARE(f().openBox()->text(), QStringLiteral("Do you want to finish this stage?"));
      QVERIFY(hasKeyboard(*f().openBox()));
      xKey("Return");
    });
    poll.start();
    xKey("Return");
    ResultsWindow* results = nullptr;
    QVERIFY(waitFor([&] {
      results = f().program->resultsWindow();
      return asked && results != nullptr;
    }));
    QVERIFY(hasKeyboard(*results));
    QVERIFY(waitFor([&] { return QApplication::focusWidget() == results->btnFinish(); }));
    QVERIFY(results->btnFinish()->keyboardReachable());
    QVERIFY(
        waitFor([&] { return showsFocusFrame(*results->btnFinish()) && !showsFocusFrame(*results->btnHistory()); }));
    xKey("Tab");
    QVERIFY(waitFor([&] { return QApplication::focusWidget() == results->btnHistory(); }));
    QVERIFY(results->btnHistory()->keyboardReachable());
    QVERIFY(
        waitFor([&] { return showsFocusFrame(*results->btnHistory()) && !showsFocusFrame(*results->btnFinish()); }));
    xKey("Return");
    QVERIFY(waitFor([&] { return f().program->historyWindow() != nullptr; }));
    QVERIFY(hasKeyboard(*f().program->historyWindow()));
    xKey("Escape");
    QVERIFY(
        waitFor([&] { return !f().program->historyWindow() && QApplication::focusWidget() == results->btnFinish(); }));
    QVERIFY(hasKeyboard(*results));
    xKey("Return");
    QVERIFY(waitFor([&] { return start().stageActive() == 0 && !f().program->resultsWindow(); }));
    QVERIFY(waitFor([&] { return QApplication::focusWidget() == start().settingsPanel()->startButton(); }));
  }

  void cleanup() { f_.reset(); }
};

TESSARIN_STAGE_TEST_MAIN(WindowActionsTest)
#include "window_actions_test.moc"
