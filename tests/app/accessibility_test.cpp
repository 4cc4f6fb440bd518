// What a screen reader finds on every screen: the names, roles and values of the controls a user
// reaches, read through QAccessible as an assistive technology reads them.
#include <QAccessible>
#include <QLabel>
#include <QRegularExpression>

#include "results/results_window.h"
#include "start/control_strip.h"
#include "support/stage_fixture.h"
#include "support/start_window_fixture.h"

using namespace tessarin;
using namespace tessarin::testing;

namespace {

QAccessibleInterface* ai(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

QString nameOf(QAccessibleInterface* iface) { return iface ? iface->text(QAccessible::Name) : QString(); }

// The child of the interface under the middle of a cell of a grid.
QAccessibleInterface* itemAt(CellGrid* grid, int row, int col) {
  const QPoint global = grid->mapToGlobal(grid->cellRect(row, col).center());
  return ai(grid)->childAt(global.x(), global.y());
}

QString attr(StageFixture& f, int n, const char* name) {
  return QString::fromStdString(attributeText(f.question(n), name));
}

ResultsWindow* openResults() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* results = qobject_cast<ResultsWindow*>(w); results && results->isVisible()) return results;
  return nullptr;
}

void typeDigits(QWidget* grid, const QString& digits) {
  for (QChar d : digits) QTest::keyClick(grid, d.toLatin1());
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT
 private slots:
  void startScreen() {
    StartFixture f;
    QVERIFY(f.open());
    SettingsPanel* panel = f.window->settingsPanel();

    QAccessibleInterface* start = ai(panel->startButton());
    QCOMPARE(start->role(), QAccessible::Button);
    QCOMPARE(nameOf(start), QStringLiteral("START"));

    // Each list carries its label's words, and its label is related to it as its label.
    const std::array<std::pair<QComboBox*, QString>, 4> lists = {{
        {panel->entryDirectionList(), QStringLiteral("Type the answer from :")},
        {panel->questionTypeList(), QStringLiteral("Question Type :")},
        {panel->timerList(), QStringLiteral("Timer is enabled :")},
        {panel->concentrationTimeList(), QStringLiteral("Concentration Time (sec.) :")},
    }};
    for (const auto& [list, label] : lists) {
      QAccessibleInterface* iface = ai(list);
      QCOMPARE(iface->role(), QAccessible::ComboBox);
      QCOMPARE(list->accessibleName() + QStringLiteral(" :"), label);
      const auto labels = iface->relations(QAccessible::Label);
      QCOMPARE(labels.size(), 1);
      QCOMPARE(nameOf(labels.first().first), label);
      QCOMPARE(iface->text(QAccessible::Value), list->currentText());
    }

    // The strip's three working buttons, where they are drawn; pressing one acts as a click.
    ControlStrip* strip = f.window->controlStrip();
    QAccessibleInterface* stripIface = ai(strip);
    QCOMPARE(stripIface->role(), QAccessible::ToolBar);
    QCOMPARE(stripIface->childCount(), 3);
    const QStringList names = {QStringLiteral("Background"), QStringLiteral("Minimise"), QStringLiteral("Close")};
    const QList<int> lefts = {0, 17, 51};
    for (int i = 0; i < 3; ++i) {
      QAccessibleInterface* part = stripIface->child(i);
      QCOMPARE(part->role(), QAccessible::Button);
      QCOMPARE(nameOf(part), names[i]);
      QCOMPARE(part->rect(), QRect(strip->mapToGlobal(QPoint(lefts[i], 0)), QSize(17, 15)));
      QCOMPARE(stripIface->indexOfChild(part), i);
      QCOMPARE(part->parent(), stripIface);
    }
    const QPoint onClose = strip->mapToGlobal(QPoint(60, 7));
    QCOMPARE(nameOf(stripIface->childAt(onClose.x(), onClose.y())), QStringLiteral("Close"));
    const QPoint onMaximise = strip->mapToGlobal(QPoint(40, 7));
    QCOMPARE(stripIface->childAt(onMaximise.x(), onMaximise.y()), nullptr);

    QAccessibleInterface* background = stripIface->child(0);
    QVERIFY(background->actionInterface());
    QCOMPARE(background->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    background->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(f.window->backgroundShown());
    background->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!f.window->backgroundShown());
  }

  // Type 0 (60 s, two-digit quotients), right to left, clock shown, 3-second countdown.
  void stageScreen() {
    StageFixture f;
    QVERIFY(f.openStage(0, 0, 0, "3"));
    StageWindow* w = f.stage();

    // CANCEL during the countdown; BACK and FINISH once the stage runs.
    QAccessibleInterface* cancel = ai(w->btnCancel());
    QCOMPARE(cancel->role(), QAccessible::Button);
    QCOMPARE(nameOf(cancel), QStringLiteral("CANCEL"));
    QVERIFY(!cancel->state().invisible);

    QAccessibleInterface* clock = ai(w->picTime());
    QCOMPARE(clock->role(), QAccessible::Clock);
    QCOMPARE(nameOf(clock), QStringLiteral("Clock"));
    QCOMPARE(clock->text(QAccessible::Value), QStringLiteral("01:00"));

    f.endCountdown();
    QTRY_VERIFY(w->btnBack()->isVisible());
    for (auto [button, caption] : {std::pair{w->btnBack(), "BACK"}, std::pair{w->btnFinish(), "FINISH"}}) {
      QAccessibleInterface* iface = ai(button);
      QCOMPARE(iface->role(), QAccessible::Button);
      QCOMPARE(nameOf(iface), QString::fromLatin1(caption));
      QVERIFY(!iface->state().invisible);
      QCOMPARE(iface->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    }

    // The clock's value follows the shown time, in either mode.
    f.clock.advance(0.51f);
    w->clock().tick();
    QCOMPARE(clock->text(QAccessible::Value), QStringLiteral("00:59"));
    f.clock.advance(1.0f);
    w->clock().tick();
    QCOMPARE(clock->text(QAccessible::Value), QStringLiteral("00:58"));
    QTest::mouseClick(w->picTime(), Qt::LeftButton);  // elapsed time from the next second on
    f.clock.advance(1.0f);
    w->clock().tick();
    QCOMPARE(clock->text(QAccessible::Value), QStringLiteral("00:03"));

    // The question list: ten blocks, named by what they show.
    CellGrid* list = w->gTumSorular();
    QAccessibleInterface* listIface = ai(list);
    QCOMPARE(listIface->role(), QAccessible::List);
    QCOMPARE(listIface->childCount(), 10);
    for (int n = 1; n <= 10; ++n) {
      QAccessibleInterface* block = listIface->child(n - 1);
      QCOMPARE(block->role(), QAccessible::ListItem);
      QCOMPARE(nameOf(block), QStringLiteral("Question %1: %2 \u00F7 %3, no answer")
                                  .arg(n)
                                  .arg(attr(f, n, kDividendAttribute), attr(f, n, kDivisorAttribute)));
    }

    // The answer grid: the current cell is the focused, editable child; typed digits name their
    // cells. Type 0: the answer cells are columns 3 and 4 of row 7, typing starts in column 4.
    CellGrid* grid = w->gSoru();
    QAccessibleInterface* gridIface = ai(grid);
    QCOMPARE(gridIface->role(), QAccessible::Table);
    QCOMPARE(nameOf(gridIface), QStringLiteral("Answer"));
    QTRY_VERIFY(grid->hasFocus());
    QAccessibleInterface* current = gridIface->focusChild();
    QVERIFY(current);
    QCOMPARE(current, itemAt(grid, 7, 4));
    QCOMPARE(current->role(), QAccessible::Cell);
    QVERIFY(current->state().focused);
    QVERIFY(current->state().editable);
    QCOMPARE(nameOf(current), QString());
    // The dividend's digits are cells of their own.
    QCOMPARE(nameOf(itemAt(grid, 1, 1)), attr(f, 1, kDividendAttribute).left(1));
    QVERIFY(!itemAt(grid, 1, 1)->state().editable);

    const QString quotient = attr(f, 1, kCorrectAnswerAttribute);
    QCOMPARE(quotient.size(), 2);
    typeDigits(grid, quotient.right(1));  // right to left: the units digit first
    QCOMPARE(nameOf(itemAt(grid, 7, 4)), quotient.right(1));
    QVERIFY(!itemAt(grid, 7, 4)->state().focused);
    QCOMPARE(gridIface->focusChild(), itemAt(grid, 7, 3));
    typeDigits(grid, quotient.left(1));
    QCOMPARE(nameOf(itemAt(grid, 7, 3)), quotient.left(1));
    QCOMPARE(nameOf(listIface->child(0)),
             QStringLiteral("Question 1: %1 \u00F7 %2, answer %3")
                 .arg(attr(f, 1, kDividendAttribute), attr(f, 1, kDivisorAttribute), quotient));

    // The stage time runs out: the results screen, with question 1 right and the rest unanswered.
    f.clock.advance(60.0f);
    w->clock().tick();
    ResultsWindow* results = nullptr;
    QTRY_VERIFY((results = openResults()) != nullptr);

    QAccessibleInterface* finish = ai(results->btnFinish());
    QCOMPARE(finish->role(), QAccessible::Button);
    QCOMPARE(nameOf(finish), QStringLiteral("FINISH"));

    QAccessibleInterface* score = ai(results->gScore());
    QCOMPARE(score->childCount(), 3);
    QCOMPARE(nameOf(score->child(0)), QStringLiteral("SCORE 1"));
    QCOMPARE(nameOf(score->child(1)), QStringLiteral("Maximum Time (sec.) : 60.00"));
    QVERIFY(QRegularExpression(QStringLiteral("^Used Time \\(sec\\.\\) : 6\\d\\.\\d\\d$"))
                .match(nameOf(score->child(2)))
                .hasMatch());

    QAccessibleInterface* questions = ai(results->gTumSorular());
    QCOMPARE(questions->role(), QAccessible::List);
    QCOMPARE(questions->childCount(), 10);
    QCOMPARE(nameOf(questions->child(0)),
             QStringLiteral("Question 1: %1 \u00F7 %2 = %3, answer correct")
                 .arg(attr(f, 1, kDividendAttribute), attr(f, 1, kDivisorAttribute), quotient));
    QCOMPARE(nameOf(questions->child(9)), QStringLiteral("Question 10: %1 \u00F7 %2 = %3, answer none")
                                              .arg(attr(f, 10, kDividendAttribute), attr(f, 10, kDivisorAttribute),
                                                   attr(f, 10, kCorrectAnswerAttribute)));
  }
};

TESSARIN_STAGE_TEST_MAIN(AccessibilityTest)

#include "accessibility_test.moc"
