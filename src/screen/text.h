// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "text/codec.h"

// How a text meets the width of its space on a screen.
namespace nivoru {

// Marks a text cut short to fit its space.
inline constexpr char kContinues = '\xAF';  // »

// A typed verb can make forms wider than their space on a screen. They are cut to the width,
// the last cell showing » so that the reader knows the form goes on; texts that fit are
// untouched, and trailing blanks do not count in deciding whether a text fits.
Text fitToWidth(const Text& text, int width);

}  // namespace nivoru
