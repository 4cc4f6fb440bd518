#pragma once

#include <QAccessible>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace tessarin {

// The interfaces a widget's accessible interface hands out for parts of itself that are not
// widgets (areas of a picture, cells of a grid). Each part keeps one interface, registered with
// Qt under a key of the caller's choosing, for as long as the cache lives; the cache lets them
// all go when it goes.
class AccessibleChildCache {
 public:
  AccessibleChildCache() = default;
  AccessibleChildCache(const AccessibleChildCache&) = delete;
  AccessibleChildCache& operator=(const AccessibleChildCache&) = delete;
  ~AccessibleChildCache() {
    for (const auto& entry : ids_) QAccessible::deleteAccessibleInterface(entry.second);
  }

  // The interface kept under key, made by make() the first time.
  QAccessibleInterface* get(const QString& key, const std::function<QAccessibleInterface*()>& make) {
    for (const auto& [k, id] : ids_)
      if (k == key) return QAccessible::accessibleInterface(id);
    QAccessibleInterface* made = make();
    ids_.emplace_back(key, QAccessible::registerAccessibleInterface(made));
    return made;
  }

 private:
  std::vector<std::pair<QString, QAccessible::Id>> ids_;
};

}  // namespace tessarin
