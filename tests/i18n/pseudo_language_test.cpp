// The program in the pseudo language, whose every text is a third longer than the English and
// bracketed ("[START··]"): on the start window, the stage (countdown and answering), the
// confirmation box, the results and the history, every text a user sees is bracketed (none
// escaped translation) and lies whole within its place and clear of every other text.
//
// Texts that are not translatable by nature are left out of the bracket check: those without a
// letter (numbers, times, dates, the question types "4 / 2", the stage code's digits) and the
// program's names and web address, which stay the same in every language. They are still checked
// for room and overlaps.
//
// The German and Turkish catalogues go through the same screens: every text whole and apart.
#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QStyleOptionComboBox>
#include <QTranslator>
#include <QTreeView>
#include <QXmlStreamReader>
#include <memory>

#include "history/history_window.h"
#include "platform/cell_grid.h"
#include "platform/fonts.h"
#include "platform/text_places.h"
#include "platform/translations.h"
#include "results/results_window.h"
#include "start/settings_panel.h"
#include "support/stage_fixture.h"

using namespace tessarin;
using namespace tessarin::testing;

namespace {

// A text as the user sees it: where (in its window's pixels), and the room it had there.
struct Seen {
  QString text;
  QRect box;
  QRect room;
  QString widget;
  const QObject* choiceOf = nullptr;  // entries of one list: shown one at a time
};

bool translatableByNature(const QString& text) {
  static const QStringList names = {QStringLiteral("QUORVEL TESSARIN"), QStringLiteral("TESSARIN"),
                                    QStringLiteral("QUORVEL"), QString::fromLatin1(StartWindow::kWebAddress)};
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }) && !names.contains(text);
}

// Bracketed, leaving out the colon a screen puts after a label ("[BEST SCORE····] :").
bool bracketed(const QString& text) {
  QString t = text.trimmed();
  if (t.endsWith(QLatin1Char(':'))) t = t.chopped(1).trimmed();
  return t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'));
}

QString nameOf(const QWidget* w) {
  return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
}

// The width a standard control gives its text.
int textRoom(const QWidget& w) {
  if (const auto* list = qobject_cast<const QComboBox*>(&w)) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = false;
    return list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).width();
  }
  if (qobject_cast<const QPushButton*>(&w)) return w.width() - 2 * w.style()->pixelMetric(QStyle::PM_ButtonMargin);
  return qobject_cast<const QLabel*>(&w)->contentsRect().width();
}

// Every text shown on `window` now: what the program painted itself and what the standard
// controls show.
std::vector<Seen> textsOn(QWidget& window) {
  (void)window.grab();  // paints every control now, so their texts are noted as they are
  std::vector<Seen> seen;
  for (const PlacedText& t : TextPlaces::placed()) {
    const QWidget* w = t.widget.data();
    if (w == nullptr || w->window() != &window || !w->isVisible()) continue;
    const QPoint at = w->mapTo(&window, QPoint(0, 0));
    seen.push_back({t.text, t.bounds.translated(at), t.room.intersected(w->rect()).translated(at), nameOf(w)});
  }
  const auto add = [&](const QWidget& w, const QString& text, const QObject* choiceOf = nullptr) {
    if (text.isEmpty()) return;
    const QPoint at = w.mapTo(&window, QPoint(0, 0));
    const int width = w.fontMetrics().horizontalAdvance(text);
    const int room = textRoom(w);
    seen.push_back({text, QRect(at + QPoint((w.width() - width) / 2, 0), QSize(width, w.height())),
                    QRect(at + QPoint((w.width() - room) / 2, 0), QSize(room, w.height())), nameOf(&w), choiceOf});
  };
  for (QLabel* label : window.findChildren<QLabel*>())
    if (label->isVisible()) add(*label, label->text());
  for (QPushButton* button : window.findChildren<QPushButton*>())
    if (button->isVisible()) add(*button, button->text());
  for (QComboBox* list : window.findChildren<QComboBox*>()) {
    if (!list->isVisible()) continue;
    for (int i = 0; i < list->count(); ++i) add(*list, list->itemText(i), list);  // any entry can be chosen
  }
  for (QHeaderView* header : window.findChildren<QHeaderView*>()) {
    if (!header->isVisible()) continue;
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin);
    for (int s = 0; s < header->count(); ++s) {
      const QString text = header->model()->headerData(s, header->orientation()).toString();
      const QPoint at = header->mapTo(&window, QPoint(header->sectionViewportPosition(s), 0));
      const int width = header->fontMetrics().horizontalAdvance(text);
      seen.push_back({text, QRect(at + QPoint(margin, 0), QSize(width, header->height())),
                      QRect(at + QPoint(margin, 0), QSize(header->sectionSize(s) - 2 * margin, header->height())),
                      QStringLiteral("header")});
    }
  }
  return seen;
}

// What is wrong with the texts: escaped translation (in the pseudo language, where every
// translated text is bracketed), cut off, or overlapping another text.
QStringList problems(const std::vector<Seen>& seen, bool bracketsExpected = true) {
  QStringList found;
  for (const Seen& s : seen) {
    if (bracketsExpected && translatableByNature(s.text) && !bracketed(s.text))
      found << QStringLiteral("not translated: \"%1\" on %2").arg(s.text, s.widget);
    // One pixel of grace for the glyphs' antialiased edge.
    if (!s.room.adjusted(-1, -1, 1, 1).contains(s.box))
      found << QStringLiteral("cut off: \"%1\" on %2 needs %3 x %4 at (%5, %6), has %7 x %8 at (%9, %10)")
                   .arg(s.text, s.widget)
                   .arg(s.box.width())
                   .arg(s.box.height())
                   .arg(s.box.x())
                   .arg(s.box.y())
                   .arg(s.room.width())
                   .arg(s.room.height())
                   .arg(s.room.x())
                   .arg(s.room.y());
  }
  for (std::size_t i = 0; i < seen.size(); ++i)
    for (std::size_t j = i + 1; j < seen.size(); ++j) {
      // The same text twice is its shadow (the header, the title, the web address).
      if (seen[i].text == seen[j].text) continue;
      if (seen[i].choiceOf != nullptr && seen[i].choiceOf == seen[j].choiceOf) continue;
      const QRect common = seen[i].box.intersected(seen[j].box);
      if (common.width() > 1 && common.height() > 1)
        found << QStringLiteral("overlap: \"%1\" (%2) and \"%3\" (%4)")
                     .arg(seen[i].text, seen[i].widget, seen[j].text, seen[j].widget);
    }
  return found;
}

// The problems of the texts on `window`; a problem too when one of `expected` is not among them
// (the check would see nothing if the texts were not noted).
QStringList problemsOn(QWidget& window, const QString& where, const QStringList& expected, bool pseudo) {
  const std::vector<Seen> seen = textsOn(window);
  QStringList found = problems(seen, pseudo);
  for (const QString& text : expected)
    if (std::none_of(seen.begin(), seen.end(), [&](const Seen& s) { return s.text == text; }))
      found << QStringLiteral("not seen: \"%1\"").arg(text);
  for (QString& p : found) p.prepend(where + QStringLiteral(": "));
  return found;
}

QString text(const char* context, const char* english) { return QCoreApplication::translate(context, english); }

bool waitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 10000); }
}  // namespace

class PseudoLanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { TextPlaces::setRecording(true); }

  // The check itself finds each kind of fault.
  void theCheckFindsFaults() {
    const QRect room(0, 0, 100, 20);
    QCOMPARE(problems({{QStringLiteral("[START··]"), QRect(10, 0, 80, 20), room, {}}}), QStringList());
    QCOMPARE(problems({{QStringLiteral("12.345"), QRect(10, 0, 80, 20), room, {}},
                       {QStringLiteral("QUORVEL TESSARIN"), QRect(0, 30, 80, 20), QRect(0, 30, 100, 20), {}}}),
             QStringList());
    QCOMPARE(problems({{QStringLiteral("START"), QRect(10, 0, 80, 20), room, {}}}).size(), 1);
    QCOMPARE(problems({{QStringLiteral("[START··]"), QRect(-10, 0, 120, 20), room, {}}}).size(), 1);
    QCOMPARE(problems({{QStringLiteral("[A··]"), QRect(0, 0, 60, 20), room, {}},
                       {QStringLiteral("[B··]"), QRect(50, 0, 50, 20), room, {}}})
                 .size(),
             1);
  }

  // The pseudo language, where every text must be bracketed, and the two real languages, whose
  // words must fit as well.
  // Every letter of the German and Turkish texts (ä ö ü ß, ç ğ ı İ ö ş ü, the quotes) has a glyph in
  // each face the program registers, bold and regular, so none is drawn from another font or as a box.
  void everyLetterHasAGlyph() {
    QSet<char32_t> letters;
    for (const char* language : {"de", "tr"}) {
      QFile file(QStringLiteral(TESSARIN_SOURCE_FOLDER "/translations/tessarin_%1.ts").arg(QLatin1String(language)));
      QVERIFY(file.open(QIODevice::ReadOnly));
      QXmlStreamReader xml(&file);
      while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("translation"))
          for (char32_t c : xml.readElementText().toUcs4()) letters.insert(c);
      }
      QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    }
    for (const QString& letter : {QStringLiteral("ç"), QStringLiteral("ğ"), QStringLiteral("ı"), QStringLiteral("İ"),
                                  QStringLiteral("ş"), QStringLiteral("ß"), QStringLiteral("ä")})
      QVERIFY2(letters.contains(letter.toUcs4().constFirst()), qPrintable(letter));
    for (Face face : {Face::Tahoma, Face::Arial, Face::Verdana})
      for (bool bold : {false, true}) {
        const QFontMetrics metrics(makeFont(face, 12, bold));
        for (char32_t c : letters)
          QVERIFY2(
              c < 0x80 || metrics.inFontUcs4(c),
              qPrintable(QStringLiteral("U+%1 in %2").arg(quint32(c), 4, 16, QLatin1Char('0')).arg(familyFor(face))));
      }
  }

  void everyScreen_data() {
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("startText");
    QTest::addColumn<QString>("finishQuestion");
    QTest::newRow("pseudo") << QStringLiteral(TESSARIN_PSEUDO_CATALOGUE) << QStringLiteral("[START··]")
                            << QStringLiteral("[Do you want to finish this stage?···········]");
    QTest::newRow("German") << QStringLiteral(TESSARIN_CATALOGUE_FOLDER "/tessarin_de.qm") << QStringLiteral("START")
                            << QStringLiteral("Möchten Sie diese Etappe beenden?");
    QTest::newRow("Turkish") << QStringLiteral(TESSARIN_CATALOGUE_FOLDER "/tessarin_tr.qm") << QStringLiteral("BAŞLA")
                             << QStringLiteral("Bu etabı bitirmek istiyor musunuz?");
  }
  void everyScreen() {
    QFETCH(QString, catalogue);
    QFETCH(QString, startText);
    QFETCH(QString, finishQuestion);
    const bool pseudo = catalogue == QLatin1String(TESSARIN_PSEUDO_CATALOGUE);
    const std::unique_ptr<QTranslator> translator(loadTranslationFile(*QCoreApplication::instance(), catalogue));
    QVERIFY(translator);
    StageFixture f;
    f.clock.set(30000.0);
    f.writeSettings(0, 8, 0, "3");  // the longest questions: "20 / 10"
    f.makeProgram();
    QVERIFY(f.program->start());
    QVERIFY(QTest::qWaitForWindowExposed(&f.start()));
    QStringList found =
        problemsOn(f.start(), QStringLiteral("start window"),
                   {startText, text("tessarin::SettingsPanel", "Question Type :"),
                    text("tessarin::StartWindow", "MENTAL DIVISION DRILL"), QStringLiteral("QUORVEL TESSARIN")},
                   pseudo);
    // The texts are there at all, and in the language loaded.
    QCOMPARE(f.start().settingsPanel()->startButton()->text(), startText);

    QVERIFY(f.pressStart());
    QVERIFY(QTest::qWaitForWindowExposed(f.stage()));
    found << problemsOn(*f.stage(), QStringLiteral("stage, countdown"),
                        {text("tessarin::StageWindow", "CANCEL"), text("tessarin::StageWindow", "COMPETITION STAGE")},
                        pseudo);
    f.endCountdown();
    QVERIFY(waitFor([&] { return f.stage()->clock().running(); }));
    for (int n = 1; n <= 10; ++n) {
      QTest::keyClick(f.stage()->gSoru(), Qt::Key_1);
      if (n < 10) QTest::keyClick(f.stage()->gSoru(), Qt::Key_Return);
    }
    found << problemsOn(*f.stage(), QStringLiteral("stage, answering"),
                        {text("tessarin::StageWindow", "BACK"), text("tessarin::StageWindow", "FINISH")}, pseudo);
    {
      BoxAnswerer answerer(f, [&](QMessageBox& box) {
        found << problemsOn(box, QStringLiteral("confirmation box"),
                            {text("tessarin::ConfirmationBox", "Yes"), text("tessarin::ConfirmationBox", "No")},
                            pseudo);
        pressYes(box);
      });
      QTest::keyClick(f.stage()->gSoru(), Qt::Key_Return);
      QCOMPARE(answerer.text(), finishQuestion);
    }
    QVERIFY(waitFor([&] { return f.start().findChild<ResultsWindow*>() != nullptr; }));
    ResultsWindow* results = f.start().findChild<ResultsWindow*>();
    QVERIFY(QTest::qWaitForWindowExposed(results));
    found << problemsOn(
        *results, QStringLiteral("results"),
        {text("tessarin::ResultsWindow", "RESULTS"), text("tessarin::QuestionGrid", "QUESTION"),
         text("tessarin::ScoreGrid", "SCORE"), text("Results", "New personal best for %1").arg("20 / 10")},
        pseudo);
    // Numbers as in English whatever the language: the stage time of "20 / 10", two decimals.
    QCOMPARE(results->gScore()->text(0, 2), QStringLiteral("1410.00"));

    QVERIFY(clickSkinButton(results->btnHistory()));
    QVERIFY(waitFor([&] { return f.program->historyWindow() != nullptr; }));
    HistoryWindow* history = f.program->historyWindow();
    QVERIFY(QTest::qWaitForWindowExposed(history));
    QVERIFY(waitFor([&] { return history->findChild<QTreeView*>()->model()->rowCount() > 0; }));
    // The chosen stage's questions are read after the list, off the interface thread.
    const QString stageQuestions = text("tessarin::HistoryWindow", "Questions of the stage");
    QVERIFY(waitFor([&] {
      const auto grids = history->findChildren<CellGrid*>();
      return std::any_of(grids.begin(), grids.end(),
                         [&](CellGrid* g) { return g->accessibleName() == stageQuestions && g->isVisible(); });
    }));
    found << problemsOn(*history, QStringLiteral("history"),
                        {text("tessarin::HistoryWindow", "TRAINING HISTORY"), text("tessarin::StageListModel", "DATE"),
                         text("tessarin::StageQuestions", "SLOWEST %1")
                             .arg(text("tessarin::StageQuestions", "%1 s").arg(QStringLiteral("0.00")))},
                        pseudo);

    for (const QString& p : found) qWarning("%s", qPrintable(p));
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 problems, listed above").arg(found.size())));
  }
};

TESSARIN_STAGE_TEST_MAIN(PseudoLanguageTest)
#include "pseudo_language_test.moc"
