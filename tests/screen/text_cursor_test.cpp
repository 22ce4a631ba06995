// SPDX-License-Identifier: GPL-2.0-or-later
#include "screen/text_cursor.h"

#include <gtest/gtest.h>

#include "screen/palette.h"

namespace nivoru {
namespace {

// Checks which colour a text cursor takes and how a palette is packed into 24-bit values. The
// characters are drawn first, the cell colours are read from the finished surface, and each
// position is then looked up in that result. A position outside the screen, or no position at all,
// has to give no colour.
TEST(TextCursorTest, TakesTheColourOfTheCellBeforeItAndNeverTheBackground) {
  Surface surface;
  surface.drawCharacter(5, 10, '?', colour::kText);
  surface.drawCharacter(5, 11, 'a', colour::kForm);
  surface.drawCharacter(5, 80, 'x', colour::kHeading);
  surface.drawCharacter(1, 1, 'N', colour::kTitle);
  const CellColours colours = cellColoursOf(surface);
  struct Case {
    std::optional<CellPosition> cell;
    std::optional<int> colour;
  };
  const Case cases[] = {
      {CellPosition{5, 11}, colour::kText},        // after the prompt
      {CellPosition{5, 12}, colour::kForm},        // after a typed letter
      {CellPosition{6, 1}, colour::kHeading},      // the row above's last cell comes before
      {CellPosition{1, 1}, colour::kTitle},        // nothing before: its own
      {CellPosition{20, 40}, colour::kHighlight},  // after a blank of the background
      {CellPosition{31, 1}, std::nullopt},        {CellPosition{1, 81}, std::nullopt},
      {CellPosition{0, 5}, std::nullopt},         {std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(textCursorColour(colours, c.cell), c.colour)
        << (c.cell ? c.cell->row : 0) << "," << (c.cell ? c.cell->column : 0);
  }
}

TEST(TextCursorTest, PaletteColoursInEightBitsALevel) {
  Palette palette = defaultPalette();
  // The expected bytes are level * 255 / 63 rounded to the nearest: 18 gives 72.86, so 73 (0x49),
  // and 52 gives 210.48, so 210 (0xD2).
  palette[0] = {0, 0, 18};
  palette[1] = {42, 40, 52};
  const Rgb24Palette colours = rgb24Palette(palette);
  EXPECT_EQ(colours[0], 0x000049u);
  EXPECT_EQ(colours[1], 0xAAA2D2u);
  EXPECT_EQ(colours[15], 0xFFFFFFu);
  // The second argument is a bit position: 16, 8 and 0 pick the first, second and third level of
  // the entry.
  EXPECT_EQ(levelAt(colours[1], 16), 0xAA);
  EXPECT_EQ(levelAt(colours[1], 8), 0xA2);
  EXPECT_EQ(levelAt(colours[1], 0), 0xD2);
}

}  // namespace
}  // namespace nivoru
