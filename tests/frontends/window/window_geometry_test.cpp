// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/window/window_geometry.h"

#include <gtest/gtest.h>

namespace nivoru {
namespace {

TEST(WindowGeometryTest, PlacesTheLargestFourByThreePictureCentred) {
  struct Case {
    Extent drawable;
    Placement expected;  // x, y, width, height, prescale
  };
  const Case cases[] = {
      // Whole scales, exact or with borders.
      {{640, 480}, {0, 0, 640, 480, 1}},
      {{1280, 960}, {0, 0, 1280, 960, 2}},
      {{1300, 1000}, {10, 20, 1280, 960, 2}},
      {{700, 500}, {30, 10, 640, 480, 1}},
      {{1920, 1440}, {0, 0, 1920, 1440, 3}},
      {{2560, 1440}, {320, 0, 1920, 1440, 3}},
      // The tighter direction decides; the other gets the borders.
      {{2560, 1000}, {640, 20, 1280, 960, 2}},
      // One pixel short of a whole scale: the fit, from the frame doubled.
      {{1279, 960}, {0, 0, 1279, 959, 2}},
      {{1280, 959}, {1, 0, 1278, 959, 2}},
      // The 90 % rule at its edge: 640 is 90.01 % of 711 and 89.89 % of 712.
      {{711, 600}, {35, 60, 640, 480, 1}},
      {{712, 600}, {0, 33, 712, 534, 2}},
      // Between whole scales: the fit, sharp from the next whole number.
      {{1000, 750}, {0, 0, 1000, 750, 2}},
      {{1366, 768}, {171, 0, 1024, 768, 2}},
      {{800, 600}, {0, 0, 800, 600, 2}},
      {{1921, 1081}, {240, 0, 1441, 1081, 3}},
      {{3840, 2160}, {480, 0, 2880, 2160, 5}},
      // Below 1 x: smoothed down from the frame itself.
      {{500, 400}, {0, 12, 500, 375, 1}},
      {{320, 240}, {0, 0, 320, 240, 1}},
      {{639, 480}, {0, 0, 639, 479, 1}},
      // A minimised window reports no area at all, or a nonsense one.
      {{0, 0}, {0, 0, 0, 0, 1}},
      {{-5, 300}, {0, 150, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(placeSurface(c.drawable), c.expected)
        << c.drawable.width << " x " << c.drawable.height;
  }
}

TEST(WindowGeometryTest, OpensAtDoubleSizeOnlyWhereTheDesktopHoldsIt) {
  struct Case {
    Extent usable;
    int scale;
  };
  const Case cases[] = {
      {{1280, 960}, 2}, {{1920, 1040}, 2}, {{3840, 2160}, 2}, {{1279, 1024}, 1},
      {{1280, 959}, 1}, {{1366, 728}, 1},  {{640, 480}, 1},   {{0, 0}, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(initialScale(c.usable), c.scale) << c.usable.width << " x " << c.usable.height;
  }
}

}  // namespace
}  // namespace nivoru
