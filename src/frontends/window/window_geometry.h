// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

namespace nivoru {

// A width and height in pixels.
struct Extent {
  int width = 0;
  int height = 0;
  friend bool operator==(const Extent&, const Extent&) = default;
};

// Where the 640 x 480 surface lands in the window's drawable area and how it gets there: each
// surface pixel is first repeated `prescale` times in each direction; where that is not
// already width x height, the repeated frame is smoothed to that size.
struct Placement {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int prescale = 1;
  bool smoothed() const;
  friend bool operator==(const Placement&, const Placement&) = default;
};

// The smallest window: half the surface, where smoothing down still takes in every pixel row
// and column of the frame.
inline constexpr Extent kSmallestWindow{320, 240};

// The scale a new window opens at: 2 where the desktop's usable area holds 1280 x 960, else 1.
int initialScale(Extent usableDesktop);

// The largest 4:3 picture that fits the drawable area, centred with black borders. A whole
// scale is kept where it fills at least 90 % of the limiting side, so that it stays sharp;
// otherwise the frame is repeated by the next whole number above the fit and smoothed down
// to it, which blends at most one pixel at each edge between two surface pixels and keeps
// every pixel row of a glyph. Below 1 x the frame is smoothed down as it is.
Placement placeSurface(Extent drawable);

}  // namespace nivoru
