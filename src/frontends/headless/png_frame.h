// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "screen/palette.h"
#include "screen/surface.h"

namespace nivoru {

// Writes the 640 x 480 frame in the palette's colours. Returns false when the file cannot
// be written.
bool writePng(const std::string& path, const Surface& surface, const Palette& palette);

// Writes an 8-bit RGB picture: `rgb` holds width × height pixels, three bytes each, row by
// row. Returns false when the file cannot be written or the sizes do not fit.
bool writeRgbPng(const std::string& path, int width, int height,
                 const std::vector<std::uint8_t>& rgb);

}  // namespace nivoru
