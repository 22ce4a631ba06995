// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/window/window_scale.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "screen/surface.h"

namespace nivoru {
namespace {

// The two surface pixels an output pixel blends along one direction, and the second's share
// in 256ths.
struct Tap {
  int first = 0;
  int second = 0;
  std::uint32_t share = 0;
};

// Maps each of `size` output pixels to its tap. With surfaceSize 640, prescale 2 and size 960,
// pixel 1 gets position 384, one and a half repeated pixels: left 1 and right 2 fall in surface
// pixels 0 and 1, so share is 128.
std::vector<Tap> tapsFor(int surfaceSize, int prescale, int size) {
  std::vector<Tap> taps(static_cast<std::size_t>(size));
  const long long repeated = static_cast<long long>(prescale) * surfaceSize;
  for (int i = 0; i < size; ++i) {
    // The pixel's centre in repeated pixels, less half a pixel, in 256ths.
    const long long position =
        std::max(0LL, ((2LL * i + 1) * repeated - size) * 256 / (2LL * size));
    const long long left = std::min(position >> 8, repeated - 1);
    // At the far edge there is no next pixel, so the last one stands in for it and the index stays
    // inside the frame.
    const long long right = std::min(left + 1, repeated - 1);
    Tap& tap = taps[static_cast<std::size_t>(i)];
    tap.first = static_cast<int>(left / prescale);
    tap.second = static_cast<int>(right / prescale);
    // Two repeats of one surface pixel have the same colour, so the fraction between them is
    // dropped.
    tap.share = tap.first == tap.second ? 0 : static_cast<std::uint32_t>(position & 255);
  }
  return taps;
}

std::uint32_t channel(std::uint32_t colour, int shift) { return (colour >> shift) & 0xFF; }

// a and b are the upper pair, c and d the lower. The weights of the four sum to 65536, so a
// channel peaks at 255 * 65536 and fits 32 bits. Adding 32768 rounds to nearest: halfway from 0 to
// 255 gives 128.
std::uint32_t blend(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d,
                    std::uint32_t across, std::uint32_t down) {
  // The loop skips the top byte, so a blended pixel is opaque whatever alpha its sources had.
  std::uint32_t result = 0xFF000000u;
  for (const int shift : {0, 8, 16}) {
    const std::uint32_t top = channel(a, shift) * (256 - across) + channel(b, shift) * across;
    const std::uint32_t bottom = channel(c, shift) * (256 - across) + channel(d, shift) * across;
    const std::uint32_t both = top * (256 - down) + bottom * down;
    result |= ((both + 32768) >> 16) << shift;
  }
  return result;
}

}  // namespace

void scaleFrame(std::span<const std::uint32_t> frame, const Placement& place,
                std::span<std::uint32_t> out, int pitch) {
  if (place.width <= 0 || place.height <= 0 || place.prescale <= 0 || pitch < place.width) return;
  // The last row needs only its width, not a full pitch: width 960, height 2 and pitch 1000 need
  // 1960 pixels.
  const std::size_t needed = static_cast<std::size_t>(place.height - 1) * std::size_t(pitch) +
                             static_cast<std::size_t>(place.width);
  if (frame.size() < std::size_t(kScreenWidth) * kScreenHeight || out.size() < needed) return;
  const std::vector<Tap> columns = tapsFor(kScreenWidth, place.prescale, place.width);
  const std::vector<Tap> rows = tapsFor(kScreenHeight, place.prescale, place.height);
  const auto at = [&](int row, int column) {
    return frame[static_cast<std::size_t>(row) * kScreenWidth + static_cast<std::size_t>(column)];
  };
  for (std::size_t y = 0; y < rows.size(); ++y) {
    const Tap& row = rows[y];
    std::uint32_t* line = out.data() + y * static_cast<std::size_t>(pitch);
    for (std::size_t x = 0; x < columns.size(); ++x) {
      const Tap& column = columns[x];
      const std::uint32_t a = at(row.first, column.first);
      const std::uint32_t b = at(row.first, column.second);
      const std::uint32_t c = at(row.second, column.first);
      const std::uint32_t d = at(row.second, column.second);
      // Most pixels lie inside one surface pixel, or between pixels of one colour.
      line[x] = a == b && a == c && a == d ? a : blend(a, b, c, d, column.share, row.share);
    }
  }
}

}  // namespace nivoru
