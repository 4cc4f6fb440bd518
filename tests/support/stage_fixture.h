#pragma once
// A whole program in process with its own settings folder and a hand-driven time source, opened
// up to a running stage screen, for the stage screen's GUI tests.

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "dialogs/confirmation_box.h"
#include "drill/stage_model.h"
#include "drill/time_source.h"
#include "engine/stage_document.h"
#include "platform/cell_grid.h"
#include "platform/fonts.h"
#include "program.h"
#include "skin/skin_button.h"
#include "stage/concentration.h"
#include "stage/stage_clock.h"
#include "stage/stage_screen.h"
#include "stage/stage_window.h"
#include "start/settings_panel.h"
#include "start/start_window.h"
#include "support/pointer.h"

namespace tessarin::testing {

struct StageFixture {
  QTemporaryDir dir;
  ManualTimeSource clock{36000.0};
  std::unique_ptr<Program> program;

  ~StageFixture() { program.reset(); }

  // The program on this fixture's folder (settings.xml and journal.sqlite) and time source.
  void makeProgram() { program = std::make_unique<Program>(folder(), clock); }
  // The same with its files elsewhere.
  void makeProgram(ProgramFiles files) { program = std::make_unique<Program>(std::move(files), clock); }

  std::filesystem::path folder() const { return std::filesystem::path(dir.path().toStdString()); }

  void writeSettings(int set01, int set02, int set03, const char* set04) {
    QFile file(dir.filePath(QStringLiteral("settings.xml")));
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(QStringLiteral("<?xml version='1.0' encoding='iso-8859-9'?>\n<Ayarlar language='1'>"
                              "<Tessarin set01='%1' set02='%2' set03='%3' set04='%4'/></Ayarlar>\n")
                   .arg(set01)
                   .arg(set02)
                   .arg(set03)
                   .arg(QString::fromLatin1(set04))
                   .toLatin1());
  }

  StartWindow& start() { return program->startWindow(); }
  StageWindow* stage() { return program->stageScreen().window(); }
  StageModel& model() { return program->stageScreen().model(); }
  // The stage's confirmation box on screen, null when none is open.
  QMessageBox* openBox() { return stage() ? stage()->confirmationBox().openBox() : nullptr; }

  // Starts the program and presses "START" with the mouse; true once the stage screen has had
  // its first activation (question 1 shown, countdown running).
  bool openStage(int set01, int set02, int set03, const char* set04) {
    return openStage(set01, set02, set03, set04, {folder(), folder() / "journal.sqlite"});
  }
  bool openStage(int set01, int set02, int set03, const char* set04, ProgramFiles files) {
    writeSettings(set01, set02, set03, set04);
    makeProgram(std::move(files));
    if (!program->start()) return false;
    if (!QTest::qWaitForWindowActive(&start(), kWindowWaitMs)) return false;
    return pressStart();
  }

  bool pressStart() {
    QTest::mouseClick(start().settingsPanel()->startButton(), Qt::LeftButton);
    StageWindow* w = stage();
    if (!w || !QTest::qWaitForWindowExposed(w, kWindowWaitMs)) return false;
    return QTest::qWaitFor([&] { return !model().settingUp(); }, 5000);
  }

  // Lets the countdown run out: the clock starts at the current reading.
  void endCountdown() {
    clock.advance(model().concentrationTime() + 0.01);
    stage()->concentration().tick();
  }

  pugi::xml_node question(int n) { return questionElement(model().stageElement(), n); }
  std::string answer(int n) { return attributeText(question(n), kAnswerAttribute); }

  // Row 7 of the answer grid from the first to the last answer cell, a blank for an empty cell.
  QString answerCells() {
    QString cells;
    for (int c = model().cells().firstColumn(); c <= model().cells().lastColumn(); ++c) {
      const QString t = stage()->gSoru()->text(7, c);
      cells += t.isEmpty() ? QStringLiteral(" ") : t;
    }
    return cells;
  }
};

// Runs `act` on the stage's confirmation box as soon as it is open, from inside its own loop;
// closes the box and records a failure when none comes up within five seconds.
class BoxAnswerer {
 public:
  BoxAnswerer(StageFixture& f, std::function<void(QMessageBox&)> act) : act_(std::move(act)) {
    poll_.setInterval(20);
    QObject::connect(&poll_, &QTimer::timeout, [this, &f] {
      QMessageBox* box = f.openBox();
      if (!box || done_) return;
      done_ = true;
      seen_ = true;
      text_ = box->text();
      act_(*box);
    });
    watchdog_.setSingleShot(true);
    QObject::connect(&watchdog_, &QTimer::timeout, [this] {
      timedOut_ = true;
      if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    poll_.start();
    watchdog_.start(5000);
  }
  bool seen() const { return seen_; }
  bool timedOut() const { return timedOut_; }
  QString text() const { return text_; }

 private:
  std::function<void(QMessageBox&)> act_;
  QTimer poll_, watchdog_;
  bool done_ = false, seen_ = false, timedOut_ = false;
  QString text_;
};

inline void pressYes(QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }
inline void pressNo(QMessageBox& box) {
  QTest::mouseClick(ConfirmationBox::button(box, confirmationNo), Qt::LeftButton);
}

// Moves the pointer onto a skin button (so it tracks it) and clicks it, as a person would.
// False when the button never took up the pointer.
inline bool clickSkinButton(SkinButton* button) {
  if (!QTest::qWaitForWindowExposed(button->window(), kWindowWaitMs)) return false;
  const QPoint centre(button->width() / 2, button->height() / 2);
  if (!pointAt(button, centre) || !QTest::qWaitFor([&] { return button->hoverFlag() == 1; }, kWindowWaitMs))
    return false;
  QTest::mouseClick(button, Qt::LeftButton, {}, centre);
  return true;
}

}  // namespace tessarin::testing

#define TESSARIN_STAGE_TEST_MAIN(TestClass) \
  int main(int argc, char** argv) {         \
    QApplication app(argc, argv);           \
    tessarin::registerFonts();              \
    TestClass test;                         \
    return QTest::qExec(&test, argc, argv); \
  }
