// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "frontends/window/window_display.h"
#include "screen/palette.h"
#include "screen/surface.h"

namespace nivoru {
namespace {

// Checks how palette levels from 0 to 63 widen to 32-bit colours and how a surface of colour
// numbers becomes a frame of them. The expected values are packed here with full alpha, then red,
// green and blue down to the lowest byte. The first two tests pin argbPalette to numbers, so the
// frame test can use its output as the expected colours.
std::uint32_t argb(int red, int green, int blue) {
  return 0xFF000000u | std::uint32_t(red) << 16 | std::uint32_t(green) << 8 | std::uint32_t(blue);
}

TEST(WindowPaletteTest, EveryLevelWidensToTheNearestEightBitIntensity) {
  for (int level = 0; level <= 63; ++level) {
    // Level 18 gives 72.86, so 73, and 63 gives exactly 255. No level falls on a half, so the rule
    // for ties does not matter.
    const auto expected = static_cast<int>(std::lround(level * 255.0 / 63.0));
    Palette palette{};
    // One channel per entry, so a swapped channel shows up.
    palette[5] = {static_cast<std::uint8_t>(level), 0, 0};
    palette[6] = {0, static_cast<std::uint8_t>(level), 0};
    palette[7] = {0, 0, static_cast<std::uint8_t>(level)};
    const ArgbPalette colours = argbPalette(palette);
    EXPECT_EQ(colours[5], argb(expected, 0, 0)) << "red level " << level;
    EXPECT_EQ(colours[6], argb(0, expected, 0)) << "green level " << level;
    EXPECT_EQ(colours[7], argb(0, 0, expected)) << "blue level " << level;
  }
}

TEST(WindowPaletteTest, TheProgramsColoursComeOutAsTheDacShowsThem) {
  Palette palette = defaultPalette();
  palette[0] = {0, 0, 18};
  palette[1] = {42, 40, 52};
  const ArgbPalette colours = argbPalette(palette);
  EXPECT_EQ(colours[0], argb(0, 0, 73));
  EXPECT_EQ(colours[1], argb(170, 162, 210));
  EXPECT_EQ(colours[12], argb(255, 85, 85));
  EXPECT_EQ(colours[15], argb(255, 255, 255));
}

TEST(WindowPaletteTest, FrameShowsEachPixelInItsAttributesColour) {
  Surface surface;
  // The four corners catch a wrong row stride or swapped axes; the pixel kinds vary but must not
  // affect the colour.
  surface.setPixel(0, 0, 12, PixelKind::Outline);
  surface.setPixel(639, 0, 15, PixelKind::Fill);
  surface.setPixel(0, 479, 1, PixelKind::Glyph);
  surface.setPixel(639, 479, 4, PixelKind::Fill);
  Palette palette = defaultPalette();
  palette[4] = {42, 52, 38};
  std::vector<std::uint32_t> pixels;
  convertFrame(surface, palette, pixels);

  // Fatal on failure, because the lookups below index the vector unchecked.
  ASSERT_EQ(pixels.size(), std::size_t(kScreenWidth) * kScreenHeight);
  const ArgbPalette colours = argbPalette(palette);
  const auto at = [&](int x, int y) { return pixels[std::size_t(y) * kScreenWidth + x]; };
  EXPECT_EQ(at(0, 0), colours[12]);
  EXPECT_EQ(at(639, 0), colours[15]);
  EXPECT_EQ(at(0, 479), colours[1]);
  EXPECT_EQ(at(639, 479), argb(170, 210, 154));
  // Pixels never drawn take entry 0.
  EXPECT_EQ(at(1, 0), colours[0]);
  EXPECT_EQ(at(320, 240), colours[0]);
}

TEST(WindowPaletteTest, PaletteChangeRecoloursPixelsAlreadyDrawn) {
  Surface surface;
  surface.setPixel(10, 10, 3, PixelKind::Fill);
  Palette palette = defaultPalette();
  std::vector<std::uint32_t> pixels;
  convertFrame(surface, palette, pixels);
  // The surface is left alone and the same vector is filled again: 33, 43 and 34 must now give
  // 134, 174 and 138.
  palette[3] = {33, 43, 34};
  convertFrame(surface, palette, pixels);
  EXPECT_EQ(pixels[10 * kScreenWidth + 10], argb(134, 174, 138));
}

}  // namespace
}  // namespace nivoru
