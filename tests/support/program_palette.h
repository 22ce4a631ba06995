// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "screen/palette.h"

namespace nivoru::testing {

// The palette the program runs with, as a real start-up sets it: attributes 0 to 4 its own,
// the rest the defaults.
const Palette& programPalette();

}  // namespace nivoru::testing
