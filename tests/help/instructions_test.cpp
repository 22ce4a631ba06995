// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "conjugation/display_support.h"
#include "help/screens.h"
#include "support/screen_fixture.h"

namespace nivoru::testing {
namespace {

// Drives showInstructions with a fixed list of keys. A false result from run means the list ran
// out while a page still waited, so the surface holds that page; true means the screens ended.
class InstructionsTest : public ScreenTest {
 protected:
  // Turns the pages before this one and leaves it waiting for its key.
  void showPage(int page) {
    // Page 1 needs no key and page 3 needs two. Each run starts again at page 1, so calls can
    // follow one another in any order.
    for (int turn = 1; turn < page; ++turn) keys({"x"});
    ASSERT_FALSE(run(showInstructions));
  }

  void expectFrame() {
    // With cells of 8 x 16 pixels, the top line crosses the middle of row 2 and the bottom line
    // the middle of row 30; the sides run down the left edges of columns 1 and 80.
    EXPECT_TRUE(lineHasColour(surface(), 0, 24, 632, 24, 3));
    EXPECT_TRUE(lineHasColour(surface(), 0, 472, 632, 472, 3));
    EXPECT_TRUE(lineHasColour(surface(), 0, 24, 0, 472, 3));
    EXPECT_TRUE(lineHasColour(surface(), 632, 24, 632, 472, 3));
  }
};

TEST_F(InstructionsTest, FourFramedPages) {
  // The pages look the same with or without a verb and whatever the ending settings are.
  for (const bool withVerb : {false, true}) {
    SCOPED_TRACE(withVerb ? "with a verb" : "without a verb");
    if (withVerb) {
      setAmo(program);
      program.endings.switchPassiveTail();
    }
    for (int page = 1; page <= 4; ++page) {
      SCOPED_TRACE(page);
      showPage(page);
      // Both passes compare with the same four pictures, which is what proves that the verb and
      // the settings have no effect.
      expectGolden(surface(), "help_page" + std::to_string(page));
      expectFrame();
      // The frame crosses no character: column 1 and columns 80 of rows 3..30 stay blank.
      for (int r = 3; r <= 30; ++r) {
        // cell gives the written character, a blank here, while textAt shows the frame line in the
        // same place as │.
        EXPECT_EQ(surface().cell(r, 1).character, ' ') << "row " << r;
        EXPECT_EQ(surface().cell(r, 80).character, ' ') << "row " << r;
      }
    }
  }
}

TEST_F(InstructionsTest, ExampleAnswersStandInTheRightHandColumn) {
  showPage(2);
  struct Answer {
    int row;
    const char* text;
    int colour;
  };
  const Answer answers[] = {
      {5, "    Ejemplos", 1}, {6, "    amo", 3},      {7, "    amavi", 3},
      {8, "    amatum", 3},   {11, "    utor", 3},    {12, "    usus", 3},
      {15, "    gaudeo", 3},  {16, "    <ENTER>", 1}, {17, "    gavisus", 3},
  };
  for (const Answer& answer : answers) {
    const std::string text = answer.text;
    // Reads one column past the text, so a longer answer fails: "    amo" is 7 long and columns 57
    // to 64 are read.
    EXPECT_EQ(textAt(answer.row, 57, text.size() + 1), text + " ") << "row " << answer.row;
    EXPECT_EQ(colourAt(answer.row, 61), answer.colour) << "row " << answer.row;
  }
  EXPECT_EQ(textAt(6, 61, 3), "amo");
  EXPECT_EQ(textAt(8, 2, 10), " · Supino ");
  EXPECT_EQ(textAt(16, 2, 10), " · (nada) ");
  // The last text of the page leaves the cursor on its own row.
  EXPECT_EQ(program.screen.row(), 28);
}

TEST_F(InstructionsTest, LongestTextsStayOnTheirRows) {
  showPage(1);
  // Column 1 shows the frame's left line.
  EXPECT_EQ(textAt(17, 1, 80),
            "│  ·los temas de presente 'irregulares': sum, volo, fio, fero, eo, edo, inquam │");
  EXPECT_EQ(textAt(28, 5, 20), "Los temas de perfect");
  showPage(3);
  EXPECT_EQ(textAt(8, 1, 80),
            "│   Para ver otros, se pulsan las teclas de flechas <-- y -->, con lo que los  │");
  EXPECT_EQ(textAt(24, 5, 13), "Se muestran l");
  EXPECT_EQ(program.screen.row(), 24);
}

TEST_F(InstructionsTest, CreditsStayInsideTheirArea) {
  showPage(4);
  EXPECT_EQ(textAt(4, 20, 37), "A C E R C A   D E L   P R O G R A M A");
  EXPECT_EQ(colourAt(4, 20), 3);
  // Without this flag an empty page would pass, as the checks below run only for characters that
  // are not blank.
  bool anyText = false;
  for (int r = 5; r <= 30; ++r) {
    for (int c = 1; c <= 80; ++c) {
      const bool blank = surface().cell(r, c).character == ' ';
      if (!blank) {
        anyText = true;
        EXPECT_TRUE(r >= 6 && r <= 28 && c >= 3 && c <= 79) << "row " << r << ", column " << c;
        EXPECT_EQ(colourAt(r, c), 1) << "row " << r << ", column " << c;
      }
    }
  }
  EXPECT_TRUE(anyText);
}

TEST_F(InstructionsTest, AnyKeyTurnsAPage) {
  keys({"ENTER", "ESC", "RIGHT"});
  EXPECT_FALSE(run(showInstructions));
  EXPECT_EQ(textAt(4, 20, 9), "A C E R C");
  // ESC as the second key turns the page like the others; only the fourth key, pressed on the last
  // page, ends the screens.
  keys({"ENTER", "ESC", "RIGHT", "q"});
  EXPECT_TRUE(run(showInstructions));
}

}  // namespace
}  // namespace nivoru::testing
