// SPDX-License-Identifier: GPL-2.0-or-later
#include "screen/surface.h"

#include <gtest/gtest.h>

#include "frontends/headless/headless_display.h"
#include "frontends/headless/text_dump.h"
#include "screen/screen_layer.h"
#include "screen/text.h"

namespace nivoru {
namespace {

class CellViewTest : public ::testing::Test {
 protected:
  CellViewTest() { screen.initScreen(); }
  std::string shown(int row, int column) const {
    return toUtf8(Text(1, static_cast<char>(viewCell(screen.surface(), row, column).character)));
  }
  HeadlessDisplay display;
  ScreenLayer screen;
};

TEST_F(CellViewTest, OutlinesShowAsBoxDrawingCharactersWithTheirJoins) {
  // Two boxes sharing an edge, like the present-system table.
  screen.drawBox(26, 105, 626, 217, 12);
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
  screen.locate(10, 10);
  screen.printText("a", TextEnd::Nothing);  // the same character again still repaints
  EXPECT_EQ(shown(10, 10), "a");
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
  screen.fillBox(32, 64, 39, 79, 0);
  EXPECT_EQ(viewCell(screen.surface(), 5, 5), CellView{});
  EXPECT_EQ(viewCell(screen.surface(), 5, 6), CellView{});
  EXPECT_EQ(viewCell(screen.surface(), 5, 7), (CellView{'y', 4}));
}

TEST_F(CellViewTest, ScrollingMovesCharactersWithTheirPixels) {
  screen.locate(2, 1);
  screen.printText("moved", TextEnd::Nothing);
  screen.locate(29, 1);
  screen.printText("", TextEnd::NewLine);
  EXPECT_EQ(rowText(screen.surface(), 1).substr(0, 5), "moved");
  EXPECT_EQ(rowText(screen.surface(), 2).substr(0, 5), "     ");
}

}  // namespace
}  // namespace nivoru
