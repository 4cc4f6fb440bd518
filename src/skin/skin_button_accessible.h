#pragma once

#include <QAccessibleWidget>

namespace tessarin {

class SkinButton;

// What a screen reader sees of a SkinButton: a push button named by its caption (unless it was
// given an accessible name of its own) whose press action runs the button's action.
class SkinButtonAccessible : public QAccessibleWidget {
 public:
  explicit SkinButtonAccessible(SkinButton* button);

  QString text(QAccessible::Text t) const override;
  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;

  // Installs, once per process, the factory that gives every SkinButton this interface.
  static void install();

 private:
  SkinButton* button() const;
};

}  // namespace tessarin
