// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/window/window_geometry.h"

#include <algorithm>

#include "screen/surface.h"

namespace nivoru {

bool Placement::smoothed() const {
  return width != prescale * kScreenWidth || height != prescale * kScreenHeight;
}

int initialScale(Extent usableDesktop) {
  const bool doubleFits =
      usableDesktop.width >= 2 * kScreenWidth && usableDesktop.height >= 2 * kScreenHeight;
  return doubleFits ? 2 : 1;
}

Placement placeSurface(Extent drawable) {
  const int width = std::max(0, drawable.width);
  const int height = std::max(0, drawable.height);
  // The largest scale that fits, min(width / 640, height / 480), is kept as the size it gives:
  // in whole numbers, so that the rule has no rounding of its own.
  Extent fit{width, width * kScreenHeight / kScreenWidth};
  if (width * kScreenHeight > height * kScreenWidth)
    fit = {height * kScreenWidth / kScreenHeight, height};
  const int whole = std::min(width / kScreenWidth, height / kScreenHeight);
  // whole >= 0.9 x the largest scale, on the limiting side.
  const bool wholeFillsEnough = whole >= 1 && 10 * whole * kScreenWidth >= 9 * fit.width;
  Placement place;
  if (wholeFillsEnough) {
    place.width = whole * kScreenWidth;
    place.height = whole * kScreenHeight;
    place.prescale = whole;
  } else {
    place.width = fit.width;
    place.height = fit.height;
    place.prescale = whole + 1;
  }
  place.x = (width - place.width) / 2;
  place.y = (height - place.height) / 2;
  return place;
}

}  // namespace nivoru
