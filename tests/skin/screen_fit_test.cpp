// The factor that shrinks the stage block and the results list into a narrow window. Widths
// worked out by hand: the question list of type t is 120 + 5 (180 - D) D / 15 pixels (D = 2t + 4),
// the answer grid's cells 34 D + 12; the answer area adds 10 pixels and BACK and FINISH 360.
#include <gtest/gtest.h>

#include "skin/screen_fit.h"

namespace tessarin {
namespace {

constexpr double kList8 = 3560.0 / 3;  // type 8: 120 + 5 * 160 * 20 / 15, about 1186.67
constexpr double kCells8 = 692;        // type 8: 34 * 20 + 12
constexpr double kList7 = 1092;        // type 7: 120 + 5 * 162 * 18 / 15
constexpr double kCells7 = 624;        // type 7: 34 * 18 + 12
constexpr double kList0 = 1064.0 / 3;  // type 0: 120 + 5 * 176 * 4 / 15, about 354.67
constexpr double kCells0 = 148;        // type 0: 34 * 4 + 12

struct StageCase {
  const char* name;
  int window;
  double list, cells;
  double factor;
};

TEST(StageFit, ShrinksOnlyWhatDoesNotFitWithTenPixelsEachSide) {
  const StageCase cases[] = {
      {"type 8 on 1280", 1280, kList8, kCells8, 1.0},
      {"type 8 on 1366", 1366, kList8, kCells8, 1.0},
      {"type 0 on 1024", 1024, kList0, kCells0, 1.0},
      // The list is the wider part: 1004 pixels of room for 1186.67.
      {"type 8 on 1024", 1024, kList8, kCells8, 3012.0 / 3560},
      {"type 7 on 1024", 1024, kList7, kCells7, 1004.0 / 1092},
      // The list fits in 1187 pixels of room, and in no less.
      {"type 8 on 1207", 1207, kList8, kCells8, 1.0},
      {"type 8 on 1206", 1206, kList8, kCells8, 3558.0 / 3560},
      // The answer area with its buttons is the wider part: 692 + 10 + 360 fits in 1082 - 20.
      {"narrow list, area just fits", 1082, 500, kCells8, 1.0},
      {"narrow list, area one pixel short", 1081, 500, kCells8, 691.0 / 692},
      {"narrow list, area too wide", 1024, 500, 700, 634.0 / 700},
      // A window narrower than any screen the program accepts keeps half size.
      {"far too narrow", 400, kList8, kCells8, 0.5},
  };
  for (const StageCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(stageFit(c.window, c.list, c.cells), c.factor);
    // Where everything fits the factor is exactly 1, so the sizes keep their exact arithmetic.
    if (c.factor == 1.0) {
      EXPECT_EQ(stageFit(c.window, c.list, c.cells), 1.0);
    }
  }
}

TEST(ResultsFit, TheNarrowListShrinksOnA1024PixelWindowOnly) {
  // 80 + 10 * 6 + 5 * 168 + 4 * 12 + 6 = 1034 on a narrow window, 1164 (text columns 194) on a
  // wide one.
  EXPECT_EQ(resultsFit(1280, 1164), 1.0);
  EXPECT_EQ(resultsFit(1366, 1164), 1.0);
  EXPECT_EQ(resultsFit(1054, 1034), 1.0);
  EXPECT_DOUBLE_EQ(resultsFit(1053, 1034), 1033.0 / 1034);
  EXPECT_DOUBLE_EQ(resultsFit(1024, 1034), 1004.0 / 1034);
}

TEST(FitFactor, FixedPartsTakeRoomFirst) {
  EXPECT_EQ(fitFactor(1000, 880, 100), 1.0);
  EXPECT_DOUBLE_EQ(fitFactor(1000, 880, 200), 780.0 / 880);
  // No room left for the scalable part at all.
  EXPECT_DOUBLE_EQ(fitFactor(300, 100, 400), kSmallestFit);
}

}  // namespace
}  // namespace tessarin
