// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/window/window_scale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "frontends/window/window_geometry.h"
#include "screen/surface.h"

namespace nivoru {
namespace {

constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

std::vector<std::uint32_t> scaled(const std::vector<std::uint32_t>& frame, const Placement& place) {
  std::vector<std::uint32_t> out(std::size_t(place.width) * std::size_t(place.height), 0);
  scaleFrame(frame, place, out, place.width);
  return out;
}

// Black with white lines on every fourth row (or column) from `offset`: four such frames have
// a line on every row, and neighbouring lines stay apart in any picture.
std::vector<std::uint32_t> lines(bool rows, int offset) {
  std::vector<std::uint32_t> frame(std::size_t(kScreenWidth) * kScreenHeight, kBlack);
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if ((rows ? y : x) % 4 == offset)
        frame[std::size_t(y) * kScreenWidth + std::size_t(x)] = kWhite;
    }
  }
  return frame;
}

// Along one line of output pixels across the lines: each line shows at least once at half
// strength or more (no row or column of a glyph is lost), and only the pixels at either end
// of a line's run are blends, the pixel where it meets the black (none is blurred more than
// one step). Returns what is wrong, or nothing.
std::string checkLines(const std::vector<std::uint32_t>& pixels, int expectedLines) {
  std::vector<std::uint32_t> level;
  for (const std::uint32_t pixel : pixels) level.push_back(pixel & 0xFF);
  int shown = 0;
  for (std::size_t start = 0; start < level.size(); ++start) {
    if (level[start] == 0) continue;
    std::size_t end = start;
    std::uint32_t strongest = 0;
    for (; end < level.size() && level[end] != 0; ++end)
      strongest = std::max(strongest, level[end]);
    for (std::size_t i = start + 1; i + 1 < end; ++i) {
      if (level[i] != 255) return "a blend inside the line at " + std::to_string(i);
    }
    if (strongest < 128) return "a line only faintly shown at " + std::to_string(start);
    ++shown;
    start = end;
  }
  if (shown != expectedLines) return std::to_string(shown) + " lines shown";
  return {};
}

TEST(WindowScaleTest, SharpPicturesKeepEveryRowAndColumnAndBlurOneStepAtMost) {
  // The sharp placements between whole scales, from the frame doubled, tripled and quintupled.
  const Extent drawables[] = {{1000, 750}, {1366, 768},  {800, 600},  {1279, 960},
                              {712, 600},  {1921, 1081}, {3840, 2160}};
  for (const Extent drawable : drawables) {
    const Placement place = placeSurface(drawable);
    ASSERT_TRUE(place.smoothed()) << drawable.width << " x " << drawable.height;
    for (int offset = 0; offset < 4; ++offset) {
      const std::vector<std::uint32_t> across = scaled(lines(false, offset), place);
      const std::vector<std::uint32_t> down = scaled(lines(true, offset), place);
      std::vector<std::uint32_t> row(across.begin(), across.begin() + place.width);
      std::vector<std::uint32_t> column;
      for (int y = 0; y < place.height; ++y)
        column.push_back(down[std::size_t(y) * std::size_t(place.width)]);
      EXPECT_EQ(checkLines(row, kScreenWidth / 4), "")
          << "columns from " << offset << " at " << drawable.width << " x " << drawable.height;
      EXPECT_EQ(checkLines(column, kScreenHeight / 4), "")
          << "rows from " << offset << " at " << drawable.width << " x " << drawable.height;
    }
  }
}

TEST(WindowScaleTest, WholeScalesRepeatEveryPixelExactly) {
  std::vector<std::uint32_t> frame(std::size_t(kScreenWidth) * kScreenHeight);
  for (std::size_t i = 0; i < frame.size(); ++i)
    frame[i] = 0xFF000000u | std::uint32_t(i * 2654435761u >> 8);
  for (const int scale : {1, 2, 3}) {
    const Placement place{0, 0, scale * kScreenWidth, scale * kScreenHeight, scale};
    const std::vector<std::uint32_t> out = scaled(frame, place);
    std::size_t wrong = 0;
    for (int y = 0; y < place.height; ++y) {
      for (int x = 0; x < place.width; ++x) {
        const std::size_t from = std::size_t(y / scale) * kScreenWidth + std::size_t(x / scale);
        wrong += out[std::size_t(y) * std::size_t(place.width) + std::size_t(x)] != frame[from];
      }
    }
    EXPECT_EQ(wrong, 0u) << "scale " << scale;
  }
}

TEST(WindowScaleTest, OneColourStaysThatColourToTheEdgesAndNothingPastThem) {
  // Blending at the picture's edges must not reach outside the frame, and the rows' padding
  // (a texture's pitch) is left alone.
  constexpr std::uint32_t kBlue = 0xFF000049u;
  constexpr std::uint32_t kUntouched = 0x12345678u;
  const std::vector<std::uint32_t> frame(std::size_t(kScreenWidth) * kScreenHeight, kBlue);
  for (const Extent drawable : {Extent{1366, 768}, Extent{500, 400}, Extent{320, 240}}) {
    const Placement place = placeSurface(drawable);
    const int pitch = place.width + 3;
    std::vector<std::uint32_t> out(std::size_t(pitch) * std::size_t(place.height), kUntouched);
    scaleFrame(frame, place, out, pitch);
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
      const bool padding = int(i % std::size_t(pitch)) >= place.width;
      wrong += out[i] != (padding ? kUntouched : kBlue);
    }
    EXPECT_EQ(wrong, 0u) << drawable.width << " x " << drawable.height;
  }
}

TEST(WindowScaleTest, AnOutputTooSmallForThePlacementIsLeftAlone) {
  const std::vector<std::uint32_t> frame(std::size_t(kScreenWidth) * kScreenHeight, kWhite);
  const Placement place = placeSurface({1000, 750});
  std::vector<std::uint32_t> out(std::size_t(place.width) * std::size_t(place.height) - 1, kBlack);
  scaleFrame(frame, place, out, place.width);
  EXPECT_EQ(out.front(), kBlack);
}

}  // namespace
}  // namespace nivoru
