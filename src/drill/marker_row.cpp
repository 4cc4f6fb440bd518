#include "drill/marker_row.h"

#include <algorithm>

namespace tessarin {

void MarkerRow::reset(int count) { set_.assign(static_cast<std::size_t>(std::max(count, 0)), false); }

bool MarkerRow::isSet(int index) const {
  return index >= 0 && index < count() && set_[static_cast<std::size_t>(index)];
}

void MarkerRow::toggle(int index) {
  if (set_.empty() || index >= count()) return;
  if (index >= 0) {
    set_[static_cast<std::size_t>(index)] = !set_[static_cast<std::size_t>(index)];
    return;
  }
  // From the right: set them one by one, then empty them one by one, and start over.
  const bool emptying = set_.back();
  const auto next = std::find(set_.begin(), set_.end(), emptying);
  if (next != set_.end()) *next = !emptying;
}

void MarkerRow::clear() { std::fill(set_.begin(), set_.end(), false); }

std::vector<int> MarkerRow::highlightedColumns() const {
  std::vector<int> columns;
  for (int i = 0; i < count(); ++i)
    if (isSet(i)) columns.push_back(count() - i);
  return columns;
}

}  // namespace tessarin
