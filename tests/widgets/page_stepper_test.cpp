// SPDX-License-Identifier: GPL-2.0-or-later
#include "widgets/page_stepper.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/screen_fixture.h"

namespace nivoru {
namespace {

// Feeds keys to stepPage and checks the page it returns. step queues the script, runs the stepper
// until it returns and turns an empty result, which means leaving, into kLeft. The tests cover
// wrapping at both ends and keys that change nothing.
class PageStepperTest : public testing::ScreenTest {
 protected:
  // The page the keys lead to, or kLeft when they leave.
  int step(int current, int first, int last, std::initializer_list<std::string_view> script) {
    keys(script);
    // Neither -1 nor kLeft (-2) is a page in these tests, so a stepper that sets no result can't
    // pass for one that left.
    std::optional<int> result = -1;
    EXPECT_TRUE(run(
        [&](Program& p) -> Task<> { result = co_await stepPage(p.screen, current, first, last); }));
    return result.value_or(kLeft);
  }
  static constexpr int kLeft = -2;
};

TEST_F(PageStepperTest, ArrowsWrapAtBothEndsAndEnterLeaves) {
  struct Case {
    int current, first, last;
    std::string_view key;
    int expected;
  };
  // K and H go back like LEFT and UP, M and P go forward like RIGHT and DOWN; a range of one page,
  // 2 to 2, wraps onto itself.
  const Case cases[] = {
      {1, 1, 7, "LEFT", 7}, {1, 1, 7, "UP", 7},    {7, 1, 7, "RIGHT", 1},
      {7, 1, 7, "DOWN", 1}, {4, 1, 7, "LEFT", 3},  {4, 1, 7, "RIGHT", 5},
      {0, 0, 6, "LEFT", 6}, {6, 0, 6, "RIGHT", 0}, {3, 1, 7, "ENTER", kLeft},
      {3, 1, 7, "K", 2},    {3, 1, 7, "H", 2},     {3, 1, 7, "M", 4},
      {3, 1, 7, "P", 4},    {2, 2, 2, "LEFT", 2},  {2, 2, 2, "DOWN", 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(step(c.current, c.first, c.last, {c.key}), c.expected)
        << c.key << " from " << c.current;
  }
}

TEST_F(PageStepperTest, OtherKeysAreIgnoredWhileTheFooterShows) {
  EXPECT_EQ(step(3, 1, 7, {"ESC", "5", "x", "RIGHT"}), 4);
  EXPECT_EQ(textAt(29, 18, 42), "Otras formas: flechas ◄  ►  Salir: <ENTER>");
  EXPECT_EQ(colourAt(29, 18), 2);
  EXPECT_EQ(program.screen.cursorColumn(), 60);
}

}  // namespace
}  // namespace nivoru
