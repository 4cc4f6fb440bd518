#pragma once

#include <vector>

namespace tessarin {

// The column markers of the question being shown: one per dividend digit, marker i above
// column D - i of the written division (marker 0 above the units digit). Each is set or empty.
class MarkerRow {
 public:
  // D empty markers.
  void reset(int count);
  int count() const { return static_cast<int>(set_.size()); }
  bool isSet(int index) const;
  // Index 0 to D - 1 toggles that marker. A negative index takes the next in keyboard order:
  // while marker D - 1 is empty it sets the lowest-numbered empty marker, otherwise it empties
  // the lowest-numbered set one. Other indices do nothing.
  void toggle(int index);
  // Empties every marker.
  void clear();
  // The written division's columns highlighted by the set markers, from the right.
  std::vector<int> highlightedColumns() const;

 private:
  std::vector<bool> set_;
};

}  // namespace tessarin
