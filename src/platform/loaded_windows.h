#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

namespace tessarin {

// The program's loaded top-level windows in the order they were loaded. Windows register when
// they load and leave when they are destroyed.
class LoadedWindows {
 public:
  static void add(QWidget* window);
  static void remove(QWidget* window);
  // Live windows, oldest first.
  static std::vector<QWidget*> inLoadOrder();
};

}  // namespace tessarin
