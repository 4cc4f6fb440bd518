#pragma once

#include <QAccessibleWidget>
#include <QPointer>

#include "platform/accessible_child_cache.h"
#include "platform/accessible_leaf.h"

namespace tessarin {

class PictureArea;

// What a screen reader sees of a PictureArea: the role it was given (a window for a top-level
// screen), its accessible name, the text last drawn into it as its value, and after its child
// widgets one pressable child per part.
class PictureAreaAccessible : public QAccessibleWidget {
 public:
  explicit PictureAreaAccessible(PictureArea* area);

  QAccessible::Role role() const override;
  QString text(QAccessible::Text t) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;

 private:
  PictureArea* area() const;
  int widgetChildCount() const { return QAccessibleWidget::childCount(); }

  mutable AccessibleChildCache parts_;
};

// One part of a PictureArea: a button with the part's name and rectangle; pressing it runs the
// part's action.
class PictureAreaPartAccessible : public AccessibleLeaf, public QAccessibleActionInterface {
 public:
  PictureAreaPartAccessible(PictureArea* area, int index);

  bool isValid() const override;
  QString text(QAccessible::Text t) const override;
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Button; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<PictureArea> area_;
  int index_;
};

}  // namespace tessarin
