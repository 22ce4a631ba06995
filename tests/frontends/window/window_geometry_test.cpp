// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/window/window_geometry.h"

#include <gtest/gtest.h>

namespace nivoru {
namespace {

TEST(WindowGeometryTest, PlacesTheSurfaceAtTheLargestWholeScaleCentred) {
  struct Case {
    Extent drawable;
    Placement expected;
  };
  const Case cases[] = {
      {{640, 480}, {0, 0, 1}},
      {{1280, 960}, {0, 0, 2}},
      {{1300, 1000}, {10, 20, 2}},
      // One pixel short of the next scale in either direction keeps the smaller one.
      {{1279, 960}, {319, 240, 1}},
      {{1280, 959}, {320, 239, 1}},
      // The tighter direction decides; the other gets the borders.
      {{2560, 1000}, {640, 20, 2}},
      {{1920, 1440}, {0, 0, 3}},
      {{1921, 1081}, {320, 60, 2}},
      // Too small for the surface: scale 1, cut on the right and bottom, centred where it fits.
      {{600, 400}, {0, 0, 1}},
      {{700, 400}, {30, 0, 1}},
      {{600, 500}, {0, 10, 1}},
      // A minimised window reports no area at all.
      {{0, 0}, {0, 0, 1}},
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
