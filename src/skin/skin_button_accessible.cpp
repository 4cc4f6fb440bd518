/*
 * Gives screen readers a push-button view of SkinButton through an accessibility factory that is
 * installed once. The name falls back to the button's caption when no accessible name is set. The
 * single press action runs press() only while the button is visible.
 */
#include "skin/skin_button_accessible.h"

#include "skin/skin_button.h"

namespace tessarin {

namespace {
QAccessibleInterface* skinFactory(const QString& className, QObject* object) {
  if (className != QLatin1String("tessarin::SkinButton")) return nullptr;
  auto* button = qobject_cast<SkinButton*>(object);
  return button ? new SkinButtonAccessible(button) : nullptr;
}
}  // namespace

SkinButtonAccessible::SkinButtonAccessible(SkinButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

SkinButton* SkinButtonAccessible::button() const { return static_cast<SkinButton*>(widget()); }

QString SkinButtonAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Name && button()->accessibleName().isEmpty()) return button()->caption();
  return QAccessibleWidget::text(t);
}

QStringList SkinButtonAccessible::actionNames() const { return {pressAction()}; }

void SkinButtonAccessible::doAction(const QString& actionName) {
  if (actionName == pressAction() && button()->isVisible()) button()->press();
}

void SkinButtonAccessible::install() {
  // The static initialiser runs the installation once, even though every SkinButton constructor
  // calls install().
  static const bool installed = [] {
    QAccessible::installFactory(skinFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace tessarin
