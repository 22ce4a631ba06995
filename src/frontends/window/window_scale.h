// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <span>

#include "frontends/window/window_geometry.h"

namespace nivoru {

// Draws the 640 x 480 ARGB frame as `place` shows it: `out` holds place.height rows of
// `pitch` pixels, of which the first place.width are written. Each output pixel samples the
// frame repeated place.prescale times at the pixel's centre, blending the two nearest
// repeated pixels in each direction (in 1/256 steps), so a whole scale repeats pixels exactly
// and a smoothed one blends only where two surface pixels meet. Pure arithmetic, so that a
// test can draw the same picture.
void scaleFrame(std::span<const std::uint32_t> frame, const Placement& place,
                std::span<std::uint32_t> out, int pitch);

}  // namespace nivoru
