// The column markers: clicks, the keypad's star in keyboard order, highlighting, clearing.
#include <gtest/gtest.h>

#include "stage_model_fixture.h"

namespace tessarin::testing {
namespace {

std::string setMarkers(const MarkerRow& row) {
  std::string set;
  for (int i = 0; i < row.count(); ++i)
    if (row.isSet(i)) set += std::to_string(i);
  return set;
}

TEST(Markers, StarSetsFromTheRightThenEmptiesFromTheRight) {
  ModelStage s(kLeftToRight, 0);  // four markers
  s.startClock();
  const char* expected[] = {"0", "01", "012", "0123", "123", "23", "3", "", "0"};
  for (const char* set : expected) {
    EXPECT_EQ(s.play("*"), StageChange::Markers);
    EXPECT_EQ(setMarkers(s.model.markers()), set);
  }
}

TEST(Markers, ClicksThenStar) {
  ModelStage s(kLeftToRight, 0);
  s.startClock();
  s.model.clickMarker(0);
  s.model.clickMarker(2);
  EXPECT_EQ(setMarkers(s.model.markers()), "02");
  s.play("*");  // marker 3 is empty, so the lowest empty one is set
  EXPECT_EQ(setMarkers(s.model.markers()), "012");
  s.model.clickMarker(3);
  s.play("*");  // marker 3 is set: the lowest set one is emptied
  EXPECT_EQ(setMarkers(s.model.markers()), "123");
}

TEST(Markers, AClickOnASetMarkerEmptiesItAndItsColumnOnly) {
  ModelStage s(kLeftToRight, 0);  // D = 4: marker i above column 4 - i
  s.startClock();
  s.model.clickMarker(0);
  s.model.clickMarker(1);
  s.model.clickMarker(2);
  EXPECT_EQ(s.model.markers().highlightedColumns(), (std::vector<int>{4, 3, 2}));
  s.model.clickMarker(2);
  EXPECT_EQ(setMarkers(s.model.markers()), "01");
  EXPECT_EQ(s.model.markers().highlightedColumns(), (std::vector<int>{4, 3}));
}

TEST(Markers, ClicksOutsideTheRowDoNothing) {
  ModelStage s(kLeftToRight, 0);
  s.startClock();
  EXPECT_EQ(s.model.clickMarker(4), StageChange::Nothing);
  EXPECT_EQ(s.model.clickMarker(-1), StageChange::Nothing);
  EXPECT_EQ(setMarkers(s.model.markers()), "");
}

TEST(Markers, LongestRowMarkerIndicesAndColumns) {
  ModelStage s(kRightToLeft, 8);  // D = 20
  s.startClock();
  s.model.clickMarker(19);
  s.model.clickMarker(0);
  EXPECT_EQ(s.model.markers().highlightedColumns(), (std::vector<int>{20, 1}));
  s.play("*");  // marker 19 is set: marker 0, the lowest set one, is emptied
  EXPECT_EQ(setMarkers(s.model.markers()), "19");
}

TEST(Markers, AnotherQuestionClearsEveryMarker) {
  for (const char* keys : {"+", "\n"}) {
    ModelStage s(kLeftToRight, 0);
    s.startClock();
    s.play("***");
    s.play(keys);
    EXPECT_EQ(setMarkers(s.model.markers()), "") << keys;
    EXPECT_TRUE(s.model.markers().highlightedColumns().empty());
  }
  ModelStage s(kLeftToRight, 0);
  s.startClock();
  s.play("*");
  s.model.clickQuestion(6);
  EXPECT_EQ(setMarkers(s.model.markers()), "");
}

}  // namespace
}  // namespace tessarin::testing
