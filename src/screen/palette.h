// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <cstdint>

namespace nivoru {

// Red, green and blue levels 0..63, as a VGA DAC holds them.
struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

using Palette = std::array<Rgb, 16>;

// The standard 16 colours of a PC display.
constexpr Palette defaultPalette() {
  return {{{0, 0, 0},
           {0, 0, 42},
           {0, 42, 0},
           {0, 42, 42},
           {42, 0, 0},
           {42, 0, 42},
           {42, 21, 0},
           {42, 42, 42},
           {21, 21, 21},
           {21, 21, 63},
           {21, 63, 21},
           {21, 63, 63},
           {63, 21, 21},
           {63, 21, 63},
           {63, 63, 21},
           {63, 63, 63}}};
}

// The colour attributes by the role they play on every screen.
namespace colour {
inline constexpr int kBackground = 0;  // cleared screen, erased areas
inline constexpr int kText = 1;        // running text and menu items
inline constexpr int kTitle = 2;       // the title row and the key-help lines
inline constexpr int kHeading = 3;     // headings, labels, the forms of the grids
inline constexpr int kForm = 4;        // generated forms and typed replies
inline constexpr int kOutline = 12;    // rectangles around menus and tables
inline constexpr int kHighlight = 15;  // the highlighted menu item
}  // namespace colour

// A 0..63 level as an 8-bit intensity, as a VGA DAC shows it (0 -> 0, 63 -> 255).
constexpr std::uint8_t eightBitLevel(std::uint8_t level) {
  const int clipped = level > 63 ? 63 : level;
  return static_cast<std::uint8_t>((clipped * 255 + 31) / 63);
}

// A colour in 8 bits a level, as 0xRRGGBB: what the PNG writer, the window and the page
// draw with.
constexpr std::uint32_t rgb24(const Rgb& colour) {
  return std::uint32_t{eightBitLevel(colour.red)} << 16 |
         std::uint32_t{eightBitLevel(colour.green)} << 8 | eightBitLevel(colour.blue);
}

// The 16 attributes' colours so.
using Rgb24Palette = std::array<std::uint32_t, 16>;
constexpr Rgb24Palette rgb24Palette(const Palette& palette) {
  Rgb24Palette colours{};
  for (std::size_t i = 0; i < palette.size(); ++i) colours[i] = rgb24(palette[i]);
  return colours;
}

// One level of a 0xRRGGBB colour: 16 red, 8 green, 0 blue.
constexpr std::uint8_t levelAt(std::uint32_t rgb, int shift) {
  return static_cast<std::uint8_t>(rgb >> shift & 0xFF);
}

}  // namespace nivoru
