// The chart's thinned lines: up to one point per pixel column every point stays; beyond that each
// column keeps its highest (smallest y) and lowest point in the order they came, one point where
// they are the same.
#include "history/thin_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessarin {
namespace {

struct Case {
  const char* name;
  double columns;
  std::vector<QPointF> given;
  std::vector<QPointF> kept;
};

TEST(ThinLine, KeepsEachColumnsHighestAndLowestInOrder) {
  const Case cases[] = {
      {"nothing given", 4, {}, {}},
      {"no more points than columns: all of them, two in one column too",
       3,
       {{0.2, 5}, {0.7, 1}, {1.5, 9}},
       {{0.2, 5}, {0.7, 1}, {1.5, 9}}},
      {"more points than columns",
       3,
       {// column 0: the highest before the lowest, the first and last in between
        {0.1, 5},
        {0.4, 1},
        {0.6, 9},
        {0.9, 3},
        // column 1: all at one height, the first stays
        {1.2, 4},
        {1.5, 4},
        {1.7, 4},
        // column 2: the lowest before the highest
        {2.1, 8},
        {2.3, 2},
        {2.5, 5}},
       {{0.4, 1}, {0.6, 9}, {1.2, 4}, {2.1, 8}, {2.3, 2}}},
      {"one point alone in its column among crowded ones",
       2,
       {{0.1, 3}, {0.5, 7}, {1.5, 2}},
       {{0.1, 3}, {0.5, 7}, {1.5, 2}}},
  };
  for (const Case& c : cases) {
    ThinLine line(c.given.size(), c.columns);
    for (const QPointF& at : c.given) line.add(at);
    EXPECT_EQ(line.points(), c.kept) << c.name;
  }
}

}  // namespace
}  // namespace tessarin
