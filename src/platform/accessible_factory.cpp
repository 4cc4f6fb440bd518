/*
 * Registers with Qt's accessibility system a factory that builds the accessible interfaces of
 * PictureArea and CellGrid, doing so once per process however often installation is requested.
 */
#include "platform/accessible_factory.h"

#include <QAccessible>

#include "platform/cell_grid.h"
#include "platform/cell_grid_accessible.h"
#include "platform/picture_area.h"
#include "platform/picture_area_accessible.h"

namespace tessarin {

namespace {
// Asked with each class name of an object's class chain, most derived first.
QAccessibleInterface* platformFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("tessarin::PictureArea")) {
    if (auto* area = qobject_cast<PictureArea*>(object)) return new PictureAreaAccessible(area);
  } else if (className == QLatin1String("tessarin::CellGrid")) {
    if (auto* grid = qobject_cast<CellGrid*>(object)) return new CellGridAccessible(grid);
  }
  return nullptr;
}
}  // namespace

void installPlatformAccessibility() {
  // The function-local static runs the lambda only on the first call, and the language makes that
  // initialisation thread-safe, so each widget constructor can call this and the factory is added
  // once.
  static const bool installed = [] {
    QAccessible::installFactory(platformFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace tessarin
