// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <cstdint>

namespace nivoru {

// One byte per pixel row, most significant bit = leftmost pixel.
using Glyph = std::array<std::uint8_t, 16>;

// The 8 x 16 glyph of every code page 437 character.
const std::array<Glyph, 256>& glyphTable();

}  // namespace nivoru
