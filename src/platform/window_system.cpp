/*
 * Sets QT_QPA_PLATFORM to "xcb" only when the user left it empty and DISPLAY is set. Otherwise the
 * environment is left untouched; chooseWindowSystem makes the decision.
 */
#include "platform/window_system.h"

#include <QByteArray>
#include <QString>

namespace tessarin {

std::string chooseWindowSystem(const std::string& userChoice, const std::string& xDisplay) {
  if (!userChoice.empty() || xDisplay.empty()) return {};
  return "xcb";
}

void applyWindowSystemChoice() {
  const std::string choice = chooseWindowSystem(qEnvironmentVariable("QT_QPA_PLATFORM").toStdString(),
                                                qEnvironmentVariable("DISPLAY").toStdString());
  if (!choice.empty()) qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(choice));
}

}  // namespace tessarin
