/*
 * Keeps one static list of guarded pointers. A destroyed window's pointer turns null; such entries
 * are pruned on every removal and skipped when read.
 */
#include "platform/loaded_windows.h"

#include <algorithm>

namespace tessarin {

namespace {
std::vector<QPointer<QWidget>>& windows() {
  static std::vector<QPointer<QWidget>> list;
  return list;
}
}  // namespace

void LoadedWindows::add(QWidget* window) {
  // Removing first moves a window added again to the end, so no window appears twice.
  remove(window);
  windows().emplace_back(window);
}

void LoadedWindows::remove(QWidget* window) {
  auto& list = windows();
  list.erase(std::remove_if(list.begin(), list.end(),
                            [window](const QPointer<QWidget>& w) { return w.isNull() || w == window; }),
             list.end());
}

std::vector<QWidget*> LoadedWindows::inLoadOrder() {
  std::vector<QWidget*> live;
  for (const auto& w : windows())
    if (!w.isNull()) live.push_back(w.data());
  return live;
}

}  // namespace tessarin
