#pragma once

#include <QAccessible>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace tessarin {

// The accessible interface of a part of a widget that is no widget itself (an area of a picture,
// an item of a grid): it has no children, no object and no text to set, and lives in its
// widget's window under the widget's interface. Subclasses give its name, place, role and state.
class AccessibleLeaf : public QAccessibleInterface {
 public:
  explicit AccessibleLeaf(QWidget* owner) : owner_(owner) {}

  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return owner_ ? QAccessible::queryAccessibleInterface(owner_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}

 private:
  QPointer<QWidget> owner_;
};

}  // namespace tessarin
