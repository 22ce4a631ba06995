// SPDX-License-Identifier: GPL-2.0-or-later
#include "screen/glyphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>

namespace nivoru {
namespace {

int inkCount(const Glyph& glyph) {
  int count = 0;
  for (std::uint8_t row : glyph) count += std::popcount(row);
  return count;
}

bool pixel(const Glyph& glyph, int row, int column) {
  return ((glyph[static_cast<std::size_t>(row)] >> (7 - column)) & 1) != 0;
}

std::uint8_t mirrored(std::uint8_t row) {
  int out = 0;
  for (int bit = 0; bit < 8; ++bit) {
    if ((row >> bit) & 1) out |= 0x80 >> bit;
  }
  return static_cast<std::uint8_t>(out);
}

TEST(GlyphsTest, BlankCodesHaveNoPixels) {
  for (int code : {0x00, 0x20, 0xFF}) {
    EXPECT_EQ(inkCount(glyphTable()[static_cast<std::size_t>(code)]), 0) << "code " << code;
  }
}

TEST(GlyphsTest, LetterAHasApexCrossbarAndTwoLegs) {
  const Glyph& a = glyphTable()[0x41];
  int top = 0;
  while (top < 16 && a[static_cast<std::size_t>(top)] == 0) ++top;
  int bottom = 15;
  while (bottom > top && a[static_cast<std::size_t>(bottom)] == 0) --bottom;
  ASSERT_LT(top, bottom);

  // A capital sits on the baseline: nothing in the descender rows.
  EXPECT_GE(top, 1);
  EXPECT_LE(bottom, 12);
  // Narrow apex, a wide crossbar somewhere between, and two legs apart at the foot.
  EXPECT_LE(std::popcount(a[static_cast<std::size_t>(top)]), 2);
  bool crossbar = false;
  for (int row = top + 1; row < bottom; ++row) {
    crossbar = crossbar || std::popcount(a[static_cast<std::size_t>(row)]) >= 6;
  }
  EXPECT_TRUE(crossbar);
  EXPECT_TRUE(pixel(a, bottom, 0) || pixel(a, bottom, 1));
  EXPECT_TRUE(pixel(a, bottom, 5) || pixel(a, bottom, 6));
  EXPECT_FALSE(pixel(a, bottom, 3) || pixel(a, bottom, 4));
}

TEST(GlyphsTest, FullBlockFillsTheCell) {
  for (std::uint8_t row : glyphTable()[0xDB]) EXPECT_EQ(row, 0xFF);
}

// Box-drawing lines must reach the cell edges so that neighbouring cells join.
TEST(GlyphsTest, HorizontalLineSpansTheWidth) {
  bool full = false;
  for (std::uint8_t row : glyphTable()[0xC4]) full = full || row == 0xFF;
  EXPECT_TRUE(full);
}

TEST(GlyphsTest, VerticalLineSpansTheHeight) {
  int common = 0xFF;
  for (std::uint8_t row : glyphTable()[0xB3]) common &= row;
  EXPECT_NE(common, 0);
}

// The VGA triangles: 11 rows tall, 7 pixels wide at the middle row, the eighth column left as
// the gap to the next cell.
TEST(GlyphsTest, TrianglesAreTheVgaShapesPointingOppositeWays) {
  const Glyph& right = glyphTable()[0x10];
  const Glyph& left = glyphTable()[0x11];
  int inkRows = 0;
  int widest = 0;
  for (std::uint8_t row : right) {
    inkRows += row != 0 ? 1 : 0;
    widest = std::max(widest, std::popcount(row));
  }
  EXPECT_EQ(inkRows, 11);
  EXPECT_EQ(widest, 7);
  for (std::size_t row = 0; row < 16; ++row) {
    EXPECT_EQ(left[row], static_cast<std::uint8_t>(mirrored(right[row]) << 1)) << "row " << row;
  }
  // ► has its flat side on the left, which pins down the bit order.
  int edge = -1;
  for (std::uint8_t row : right) {
    if (row == 0) continue;
    const int lead = std::countl_zero(row);
    if (edge < 0) edge = lead;
    EXPECT_EQ(lead, edge);
  }
}

// The double-line frame characters join their neighbours: ═ reaches both sides, ║ top and
// bottom, and ╔ the right side and the bottom on the same two lines.
TEST(GlyphsTest, DoubleLinesReachTheCellEdges) {
  const Glyph& horizontal = glyphTable()[0xCD];
  const Glyph& vertical = glyphTable()[0xBA];
  const Glyph& corner = glyphTable()[0xC9];
  int lines = 0;
  for (std::uint8_t row : horizontal) lines += row == 0xFF ? 1 : 0;
  EXPECT_EQ(lines, 2);
  int common = 0xFF;
  for (std::uint8_t row : vertical) common &= row;
  // Two strokes: two separate runs of set bits.
  const auto runs = std::popcount(static_cast<unsigned>(common & ~(common >> 1)));
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(corner[15], vertical[15]);
  for (std::size_t row = 0; row < 16; ++row) {
    EXPECT_EQ(corner[row] & 1, horizontal[row] & 1) << "row " << row;
  }
}

// Covers the printable runs 33..126 and 128..254, and IBM's graphics for the control codes.
TEST(GlyphsTest, EveryCodeButTheBlanksHasInk) {
  for (int code = 1; code <= 254; ++code) {
    if (code == 0x20) continue;
    EXPECT_GT(inkCount(glyphTable()[static_cast<std::size_t>(code)]), 0) << "code " << code;
  }
}

}  // namespace
}  // namespace nivoru
