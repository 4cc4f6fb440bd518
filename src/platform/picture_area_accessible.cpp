/*
 * Exposes a PictureArea to accessibility clients: its widget children come first, followed by one
 * button child for each AccessiblePart, at index widgetChildCount() plus the part's position. Part
 * interfaces are built on demand through parts_, keyed by the part's number. Each part interface
 * keeps the area through a QPointer and its index, and it rereads the area's part list on every
 * query. A removed area or a shortened list therefore makes it invalid instead of reading past the
 * end.
 */
#include "platform/picture_area_accessible.h"

#include "platform/picture_area.h"

namespace tessarin {

PictureAreaAccessible::PictureAreaAccessible(PictureArea* area) : QAccessibleWidget(area) {}

PictureArea* PictureAreaAccessible::area() const { return static_cast<PictureArea*>(widget()); }

QAccessible::Role PictureAreaAccessible::role() const {
  // A top-level area reports Window whatever role was set on it.
  return area()->isWindow() ? QAccessible::Window : area()->accessibleRole();
}

QString PictureAreaAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Value) return area()->drawnText();
  return QAccessibleWidget::text(t);
}

int PictureAreaAccessible::childCount() const {
  return widgetChildCount() + static_cast<int>(area()->accessibleParts().size());
}

QAccessibleInterface* PictureAreaAccessible::child(int index) const {
  const int widgets = widgetChildCount();
  if (index < widgets) return QAccessibleWidget::child(index);
  const int part = index - widgets;
  if (part >= static_cast<int>(area()->accessibleParts().size())) return nullptr;
  // The factory captures the part index, and the cache key is that index as a string.
  return parts_.get(QString::number(part), [&] { return new PictureAreaPartAccessible(area(), part); });
}

int PictureAreaAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (!child) return -1;
  // Children with an object are resolved by the base class; other children are compared by pointer
  // with child(i) for each part index.
  if (child->object()) return QAccessibleWidget::indexOfChild(child);
  for (int i = widgetChildCount(); i < childCount(); ++i)
    if (PictureAreaAccessible::child(i) == child) return i;
  return -1;
}

QAccessibleInterface* PictureAreaAccessible::childAt(int x, int y) const {
  if (QAccessibleInterface* widgetChild = QAccessibleWidget::childAt(x, y)) return widgetChild;
  // childAt receives screen coordinates, while part rectangles are in area pixels. Widget children
  // win, and where parts overlap, the first part in the list wins.
  const QPoint local = area()->mapFromGlobal(QPoint(x, y));
  const auto& parts = area()->accessibleParts();
  for (std::size_t i = 0; i < parts.size(); ++i)
    if (parts[i].rect.contains(local)) return child(widgetChildCount() + static_cast<int>(i));
  return nullptr;
}

bool PictureAreaPartAccessible::isValid() const {
  return area_ && index_ < static_cast<int>(area_->accessibleParts().size());
}

PictureAreaPartAccessible::PictureAreaPartAccessible(PictureArea* area, int index)
    : AccessibleLeaf(area), area_(area), index_(index) {}

QString PictureAreaPartAccessible::text(QAccessible::Text t) const {
  if (t != QAccessible::Name || !isValid()) return {};
  return area_->accessibleParts()[static_cast<std::size_t>(index_)].name;
}

QRect PictureAreaPartAccessible::rect() const {
  if (!isValid()) return {};
  const QRect local = area_->accessibleParts()[static_cast<std::size_t>(index_)].rect;
  // The part's area-pixel rectangle is moved to screen coordinates and keeps its size.
  return QRect(area_->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State PictureAreaPartAccessible::state() const {
  QAccessible::State s;
  if (!area_ || !area_->isVisible()) s.invisible = true;
  return s;
}

void* PictureAreaPartAccessible::interface_cast(QAccessible::InterfaceType type) {
  return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

void PictureAreaPartAccessible::doAction(const QString& actionName) {
  // Only the press action runs, and only while the part still exists and has a callable action.
  if (actionName != pressAction() || !isValid()) return;
  const auto& press = area_->accessibleParts()[static_cast<std::size_t>(index_)].press;
  if (press) press();
}

}  // namespace tessarin
