#pragma once
// A start window loaded from a settings folder of its own, shown and active, for GUI tests.

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "platform/fonts.h"
#include "skin/template_picture.h"
#include "start/start_window.h"
#include "support/pointer.h"
#include "support/template_drawing.h"

namespace tessarin::testing {

struct StartFixture {
  QTemporaryDir dir;
  std::unique_ptr<StartWindow> window;

  std::filesystem::path folder() const { return std::filesystem::path(dir.path().toStdString()); }
  QString settingsPath() const { return dir.filePath(QStringLiteral("settings.xml")); }

  // Loads, shows and activates the start window; false when any step fails.
  bool open() {
    window = std::make_unique<StartWindow>(folder());
    if (!window->load()) return false;
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowExposed(window.get(), kWindowWaitMs) ||
        !QTest::qWaitForWindowActive(window.get(), kWindowWaitMs))
      return false;
    // Start every test with the pointer in the middle of the window, away from the strip.
    return pointAt(window.get(), window->rect().center());
  }
};

// True when the block of the shot at `at` shows the template rectangle pixel for pixel.
inline bool showsTemplate(const QImage& shot, QPoint at, QRect templateRect) {
  const QImage& t = templateDrawing();
  for (int dy = 0; dy < templateRect.height(); ++dy)
    for (int dx = 0; dx < templateRect.width(); ++dx)
      if (shot.pixel(at.x() + dx, at.y() + dy) != t.pixel(templateRect.x() + dx, templateRect.y() + dy)) return false;
  return true;
}

inline QString readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

}  // namespace tessarin::testing

#define TESSARIN_GUI_TEST_MAIN(TestClass)   \
  int main(int argc, char** argv) {         \
    QApplication app(argc, argv);           \
    tessarin::registerFonts();              \
    TestClass test;                         \
    return QTest::qExec(&test, argc, argv); \
  }
