// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

namespace nivoru {

// A width and height in pixels.
struct Extent {
  int width = 0;
  int height = 0;
};

// Where the 640 x 480 surface lands in the window's drawable area: its top-left corner and
// the whole-number factor every surface pixel is repeated by in each direction.
struct Placement {
  int x = 0;
  int y = 0;
  int scale = 1;
  friend bool operator==(const Placement&, const Placement&) = default;
};

// The scale a new window opens at: 2 where the desktop's usable area holds 1280 x 960, else 1.
int initialScale(Extent usableDesktop);

// The largest whole-number scale that fits the drawable area, centred with black borders. An
// area smaller than the surface keeps scale 1 and is cut on the right and bottom only, so
// the title row and the first columns stay in view.
Placement placeSurface(Extent drawable);

}  // namespace nivoru
