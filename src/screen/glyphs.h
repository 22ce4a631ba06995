// src/screen/glyphs.h
#pragma once
#include <array>
#include <cstdint>
namespace nivoru {
// One byte per pixel row, most significant bit = leftmost pixel.
using Glyph = std::array<std::uint8_t, 16>;
const std::array<Glyph, 256>& glyphTable();
}  // namespace nivoru
