// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/window/window_geometry.h"

#include <algorithm>

#include "screen/surface.h"

namespace nivoru {

int initialScale(Extent usableDesktop) {
  const bool doubleFits =
      usableDesktop.width >= 2 * kScreenWidth && usableDesktop.height >= 2 * kScreenHeight;
  return doubleFits ? 2 : 1;
}

Placement placeSurface(Extent drawable) {
  const int scale =
      std::max(1, std::min(drawable.width / kScreenWidth, drawable.height / kScreenHeight));
  return {std::max(0, (drawable.width - scale * kScreenWidth) / 2),
          std::max(0, (drawable.height - scale * kScreenHeight) / 2), scale};
}

}  // namespace nivoru
