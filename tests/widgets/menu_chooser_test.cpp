// SPDX-License-Identifier: GPL-2.0-or-later
#include "widgets/menu_chooser.h"

#include <gtest/gtest.h>

#include "support/screen_fixture.h"

namespace nivoru {
namespace {

using testing::ScreenTest;

TEST(HalfRoundedToEvenTest, HalvesGoToTheEvenNeighbour) {
  const std::pair<int, int> cases[] = {{51, 26}, {61, 30}, {69, 34}, {23, 12}, {21, 10},
                                       {54, 27}, {-3, -2}, {-1, 0},  {0, 0}};
  for (const auto& [twice, rounded] : cases) EXPECT_EQ(halfRoundedToEven(twice), rounded) << twice;
}

TEST(MenuGeometryTest, TheThreeMenusOfTheProgram) {
  struct Case {
    int count, width, titleLength;
    MenuGeometry expected;
  };
  const Case cases[] = {
      {6, 26, 9, {27, 12, 34, 192, 186, 432, 294, 22, 57}},
      {8, 36, 17, {22, 11, 30, 152, 170, 472, 310, 17, 62}},
      {2, 29, 22, {26, 14, 28, 184, 218, 448, 262, 21, 59}},
  };
  for (const auto& c : cases) {
    const MenuGeometry g = menuGeometry(c.count, c.width, c.titleLength);
    const MenuGeometry& e = c.expected;
    EXPECT_EQ(std::tie(g.left, g.top, g.titleColumn), std::tie(e.left, e.top, e.titleColumn));
    EXPECT_EQ(std::tie(g.boxLeft, g.boxTop, g.boxRight, g.boxBottom),
              std::tie(e.boxLeft, e.boxTop, e.boxRight, e.boxBottom));
    EXPECT_EQ(std::tie(g.leftPointerColumn, g.rightPointerColumn),
              std::tie(e.leftPointerColumn, e.rightPointerColumn));
  }
  EXPECT_EQ(menuGeometry(7, 26, 9).top, 12);
  EXPECT_EQ(menuGeometry(9, 26, 9).top, 10);
}

class ChooserTest : public ScreenTest {
 protected:
  // A menu of count items "item 1".."item N" in colour 1, as the callers draw it.
  // Returns the chosen item, or 0 when the keys ran out first.
  int choose(int count, std::initializer_list<std::string_view> script) {
    Menu menu{"TITLE:", {}, 26};
    for (int i = 1; i <= count; ++i) menu.items.push_back("item " + std::to_string(i));
    keys(script);
    program.screen.setColour(1);
    int chosen = 0;
    run([&](Program& p) -> Task<> { chosen = co_await chooseFromMenu(p.screen, menu); });
    return chosen;
  }
};

TEST_F(ChooserTest, KeysMoveTheHighlightAndChoose) {
  struct Case {
    int count;
    std::initializer_list<std::string_view> keys;
    int chosen;
  };
  const Case cases[] = {
      {6, {"ENTER"}, 1},
      {6, {"DOWN", "DOWN", "ENTER"}, 3},
      {6, {"UP", "ENTER"}, 6},          // up from the first wraps to the last
      {6, {"UP", "DOWN", "ENTER"}, 1},  // and down from the last back to the first
      {6, {"DOWN", "ESC"}, 6},          // ESC takes the last item
      {2, {"3", "0", "2"}, 2},          // digits beyond the count and 0 are ignored
      {6, {"4"}, 4},
      {6, {"P", "P", "H", "ENTER"}, 2},  // capitals act as the arrows
      {6, {"LEFT", "RIGHT", "x", "ENTER"}, 1},
      {10, {"UP", "ENTER"}, 10},
  };
  for (const auto& c : cases) EXPECT_EQ(choose(c.count, c.keys), c.chosen);
}

TEST_F(ChooserTest, HighlightIsRedrawnForIgnoredKeysAndMovesWithTheArrows) {
  EXPECT_EQ(choose(6, {"DOWN", "x"}), 0);  // still waiting, the second item highlighted
  EXPECT_EQ(textAt(14, 22, 1), "►");
  EXPECT_EQ(textAt(14, 57, 1), "◄");
  EXPECT_EQ(colourAt(14, 30), 15);
  EXPECT_EQ(colourAt(13, 30), 1);
  EXPECT_EQ(textAt(13, 22, 1), " ");
  EXPECT_EQ(textAt(28, 20, 40), "Elige con las teclas  ↑ ↓ y pulsa ENTER.");
}

TEST_F(ChooserTest, LeavingRemovesTheFooterOnly) {
  EXPECT_EQ(choose(6, {"DOWN", "ENTER"}), 2);
  EXPECT_EQ(row(28), std::string(80, ' '));
  EXPECT_EQ(textAt(14, 30, 6), "item 2");
  EXPECT_EQ(colourAt(14, 30), 1);
  EXPECT_EQ(program.screen.cursorRow(), 28);
  EXPECT_EQ(program.screen.cursorColumn(), 74);
}

TEST_F(ChooserTest, ADigitChoosesWithoutRemovingTheHighlight) {
  EXPECT_EQ(choose(6, {"3"}), 3);
  EXPECT_EQ(colourAt(13, 30), 15);  // the first item was highlighted when 3 was pressed
  EXPECT_EQ(textAt(13, 22, 1), "►");
}

}  // namespace
}  // namespace nivoru
