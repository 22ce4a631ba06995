// SPDX-License-Identifier: GPL-2.0-or-later
#include "screen/surface.h"

#include <gtest/gtest.h>

#include <random>

#include "frontends/headless/text_dump.h"
#include "screen/screen_layer.h"
#include "screen/text.h"

namespace nivoru {
namespace {

// Drives a screen layer with drawing calls and checks that the view kept for each cell agrees with
// what the cell's pixels show. The fixture starts a fresh screen for every test, and its helper
// reads a cell both ways before turning it into text. Fixed scenes cover box joins, overdrawing,
// erasing and scrolling; the last test mixes such calls at random and also checks the list of
// changed cells. Text positions are rows and columns from 1, while boxes and points use pixels
// from 0, with cells 8 pixels wide and 16 high.
class CellViewTest : public ::testing::Test {
 protected:
  CellViewTest() { screen.initScreen(); }
  // What the cell shows by the surface's own views, which must agree with the pixels.
  std::string shown(int row, int column) const {
    const CellView view = screen.surface().view(row, column);
    // EXPECT rather than ASSERT, because the fatal macros cannot be used in a function that
    // returns a value.
    EXPECT_EQ(view, viewCell(screen.surface(), row, column)) << row << ", " << column;
    return toUtf8(Text(1, static_cast<char>(view.character)));
  }
  ScreenLayer screen;
};

TEST_F(CellViewTest, OutlinesShowAsBoxDrawingCharactersWithTheirJoins) {
  // Two boxes sharing an edge, like the present-system table.
  screen.drawBox(26, 105, 626, 217, 12);
  // The top edge, y 217, is the first box's bottom edge. It falls in row 14 (y 208 to 223), so the
  // corners there must turn into the side joins ├ and ┤.
  screen.drawBox(26, 217, 626, 329, 12);
  const std::tuple<int, int, const char*> cases[] = {
      {7, 4, "┌"},   {7, 40, "─"},  {7, 79, "┐"}, {10, 4, "│"},  {10, 79, "│"}, {14, 4, "├"},
      {14, 40, "─"}, {14, 79, "┤"}, {21, 4, "└"}, {21, 79, "┘"}, {10, 40, " "},
  };
  for (const auto& [row, column, expected] : cases) {
    EXPECT_EQ(shown(row, column), expected) << row << ", " << column;
  }
  EXPECT_EQ(viewCell(screen.surface(), 7, 4).colour, 12);
}

TEST_F(CellViewTest, TheLaterOfCharacterAndOutlineWins) {
  screen.locate(10, 10);
  screen.setColour(3);
  screen.printText("ab", TextEnd::Nothing);
  screen.drawBox(72, 0, 72, 479, 12);  // a vertical line through column 10
  EXPECT_EQ(shown(10, 10), "│");
  EXPECT_EQ(shown(10, 11), "b");
  // Printing moved the cursor on, so it has to be put back before the same cell is printed again.
  screen.locate(10, 10);
  screen.printText("a", TextEnd::Nothing);  // the same character again still repaints
  EXPECT_EQ(shown(10, 10), "a");
  // Pixel (72, 150) belongs to cell (10, 10), x 72 to 79 and y 144 to 159. It was part of the
  // line, so repainting must also have taken away its outline mark.
  EXPECT_NE(screen.surface().kind(72, 150), PixelKind::Outline);
  screen.locate(10, 10);
  screen.printText("c", TextEnd::Nothing);
  EXPECT_EQ(shown(10, 10), "c");
  EXPECT_EQ(viewCell(screen.surface(), 10, 10).colour, 3);
}

TEST_F(CellViewTest, ErasedCharactersAndBlanksShowAsBackground) {
  screen.locate(5, 5);
  screen.setColour(4);
  screen.printText("x y", TextEnd::Nothing);
  // Covers exactly cell (5, 5): x from (5 - 1) * 8 = 32 and y from (5 - 1) * 16 = 64. The blank in
  // column 6 is not touched, yet it must equal an empty view although it was printed in colour 4.
  screen.fillBox(32, 64, 39, 79, 0);
  EXPECT_EQ(viewCell(screen.surface(), 5, 5), CellView{});
  EXPECT_EQ(viewCell(screen.surface(), 5, 6), CellView{});
  EXPECT_EQ(viewCell(screen.surface(), 5, 7), (CellView{'y', 4}));
}

TEST_F(CellViewTest, ScrollingMovesCharactersWithTheirPixels) {
  screen.locate(2, 1);
  screen.printText("moved", TextEnd::Nothing);
  screen.locate(29, 1);
  // The line end on row 29 is what scrolls: everything moves up one row, so the word goes from row
  // 2 to row 1.
  screen.printText("", TextEnd::NewLine);
  EXPECT_EQ(rowText(screen.surface(), 1).substr(0, 5), "moved");
  EXPECT_EQ(rowText(screen.surface(), 2).substr(0, 5), "     ");
}

// The views kept while drawing agree with what the pixels show, cell for cell, through any
// mix of text, boxes, fills, points, scrolling and clearing, and the cells said to have
// changed include every one whose view did.
TEST_F(CellViewTest, KeptViewsAgreeWithThePixelsThroughAnyDrawing) {
  // The fixed seed makes a failing step come back on the next run of the same build.
  std::mt19937 random(20261231);
  auto pick = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  std::array<CellView, kRows * kColumns> before{};
  std::uint64_t version = screen.surface().version();
  for (int step = 0; step < 3000; ++step) {
    switch (pick(0, 9)) {
      case 0:
      case 1:
      case 2:
        screen.locate(pick(1, 30), pick(1, 80));
        screen.setColour(pick(0, 15));
        screen.printText(Text(std::size_t(pick(1, 12)), static_cast<char>(pick(32, 255))),
                         pick(0, 1) == 0 ? TextEnd::Nothing : TextEnd::NewLine);
        break;
      case 3:
      case 4: {
        // Boxes may start left of or above the screen and run past its right and bottom edges, so
        // clipping is exercised too.
        const int x = pick(-10, 640), y = pick(-10, 480);
        screen.drawBox(x, y, x + pick(0, 200), y + pick(0, 120), pick(0, 15));
        break;
      }
      case 5: {
        const int x = pick(0, 630), y = pick(0, 470);
        screen.fillBox(x, y, x + pick(0, 60), y + pick(0, 40), pick(0, 15));
        break;
      }
      case 6: screen.plotPoint(pick(0, 639), pick(0, 479)); break;
      case 7:
        screen.locate(30, 1);
        screen.printText(Text(std::size_t(pick(1, 90)), 'x'));  // scrolls
        break;
      case 8:
        screen.locate(pick(1, 30), 1);
        screen.printSpaces(pick(1, 100));
        break;
      default:
        // Clearing is kept rare, about one step in 210, so that drawing has time to pile up
        // between clears.
        if (pick(0, 20) == 0) screen.clearScreen();
        break;
    }
    if (step % 25 != 0) continue;
    const Surface& surface = screen.surface();
    std::array<bool, kRows * kColumns> listed{};
    surface.forEachCellChangedSince(version, [&](int row, int column) {
      listed[std::size_t((row - 1) * kColumns + column - 1)] = true;
    });
    for (int row = 1; row <= kRows; ++row) {
      for (int column = 1; column <= kColumns; ++column) {
        const std::size_t cell = std::size_t((row - 1) * kColumns + column - 1);
        const CellView oracle = viewCell(surface, row, column);
        ASSERT_EQ(surface.view(row, column), oracle)
            << "step " << step << " at " << row << ", " << column;
        // The check goes one way only: a changed view must be listed, but a listed cell may look
        // the same as before, for instance when it was drawn over and then restored.
        if (oracle != before[cell]) {
          ASSERT_TRUE(listed[cell]) << "step " << step << " at " << row << ", " << column;
        }
        before[cell] = oracle;
      }
    }
    // Taken together with the saved views, so the next check compares both against the same
    // moment, 25 steps earlier.
    version = surface.version();
  }
}

}  // namespace
}  // namespace nivoru
