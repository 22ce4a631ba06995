// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conjugation/display_support.h"
#include "conjugation/screens.h"
#include "engine/ending_choice.h"
#include "support/screen_fixture.h"

namespace nivoru::testing {
namespace {

constexpr int kColumnStarts[] = {6, 21, 36, 51, 66};

// Five texts laid out in the table's columns from column 6, as far as column 78.
std::string inColumns(const std::vector<std::string>& texts) {
  std::string out;
  for (const std::string& text : texts) out += text + std::string(15 - text.size(), ' ');
  return out.substr(0, 73);
}

class PresentTableTest : public ScreenTest {
 protected:
  // Draws the table afresh and leaves it waiting for the key after the script. Every run
  // starts from a cleared screen, so a later run shows what its own keys drew.
  void showAfter(const std::vector<std::string_view>& script) {
    pushKeys(display, script);
    ASSERT_FALSE(run(showPresentTable));
  }
};

TEST_F(PresentTableTest, AmoFirstPage) {
  setAmo(program);
  showAfter({});
  expectGolden(surface(), "present_amo_page1");
  EXPECT_EQ(row(3), "     AMO   AMAVI   AMATUM" + std::string(55, ' '));
  EXPECT_EQ(textAt(6, 6, 73),
            inColumns({"Pres. ind.", "Impf. ind.", "Fut. ind.", "Pres. subj.", "Impf. subj"}));
  EXPECT_EQ(textAt(8, 6, 73), inColumns({"amo", "amabam", "amabo", "amem", "amarem"}));
  EXPECT_EQ(textAt(15, 6, 73), inColumns({"amor", "amabar", "amabor", "amer", "amarer"}));
}

// The same page reached through the menus: Ejemplos, amo, Tema de presente.
TEST_F(PresentTableTest, AmoThroughTheMenus) {
  keys({"ENTER", "ENTER", "ENTER"});
  EXPECT_FALSE(runProgramToEnd());
  expectGolden(surface(), "present_amo_page1");
}

TEST_F(PresentTableTest, AmoSeventhPage) {
  setAmo(program);
  showAfter({"LEFT"});
  expectGolden(surface(), "present_amo_page7");
  EXPECT_EQ(textAt(6, 6, 73),
            inColumns({"Fut. imp.", "Pres. ind.", "Impf. ind.", "Fut. ind.", "Pres. subj."}));
  EXPECT_EQ(textAt(8, 6, 2), "- ");
  EXPECT_EQ(textAt(9, 6, 6), "amato ");
  EXPECT_EQ(textAt(15, 6, 2), "- ");
  EXPECT_EQ(textAt(16, 6, 7), "amator ");
  EXPECT_EQ(textAt(8, 66, 5), "amem ");
}

TEST_F(PresentTableTest, DeponentShowsOnlyTheUpperBlock) {
  setVerb(program, "sequor", "", "secutus", 3);
  showAfter({});
  expectGolden(surface(), "present_sequor");
  EXPECT_EQ(textAt(4, 1, 58), "     Tema de presente en consonante (3ª), formas pasivas. ");
  EXPECT_EQ(textAt(8, 6, 73), inColumns({"sequor", "sequebar", "sequar", "sequar", "sequerer"}));
  // Row 14 holds the upper box's bottom line; nothing is below it.
  for (int r = 15; r <= 28; ++r) EXPECT_EQ(row(r), std::string(80, ' ')) << "row " << r;
  EXPECT_TRUE(lineHasColour(surface(), 26, 217, 626, 217, 12));
  EXPECT_TRUE(lineHasColour(surface(), 26, 218, 26, 329, 0));
}

TEST_F(PresentTableTest, BoxEdgesStayWholeOnEveryPage) {
  setAmo(program);
  std::vector<std::string_view> script;
  for (int page = 1; page <= 7; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    showAfter(script);
    for (const int y : {105, 217, 329}) EXPECT_TRUE(lineHasColour(surface(), 26, y, 626, y, 12));
    for (const int x : {26, 626}) EXPECT_TRUE(lineHasColour(surface(), x, 105, x, 329, 12));
    // The insides are cleared to the background, the edges untouched.
    EXPECT_TRUE(lineHasColour(surface(), 27, 106, 625, 106, 0));
    EXPECT_TRUE(lineHasColour(surface(), 27, 328, 625, 328, 0));
    script.push_back("RIGHT");
  }
}

// Each key script is run from the first page; only the last character of a key counts, so
// the capital letters act like the arrows and everything else is ignored.
TEST_F(PresentTableTest, KeysRotateTheTenses) {
  struct Case {
    std::vector<std::string_view> keys;
    int page;
  };
  const std::vector<Case> cases = {
      {{}, 1},
      {{"RIGHT"}, 2},
      {{"DOWN"}, 2},
      {{"M"}, 2},
      {{"P"}, 2},
      {{"LEFT"}, 7},
      {{"UP"}, 7},
      {{"K"}, 7},
      {{"H"}, 7},
      {{"LEFT", "LEFT"}, 6},
      {{"RIGHT", "RIGHT", "RIGHT", "RIGHT", "RIGHT", "RIGHT"}, 7},
      {{"RIGHT", "RIGHT", "RIGHT", "RIGHT", "RIGHT", "RIGHT", "RIGHT"}, 1},
      {{"LEFT", "RIGHT"}, 1},
      {{"ESC", "7", "m", "x"}, 1},
  };
  setAmo(program);
  for (const Case& c : cases) {
    showAfter(c.keys);
    for (int k = 0; k < 5; ++k) {
      const MoodTense& tense = kPresentSystemTenses[static_cast<std::size_t>(c.page - 1 + k) %
                                                    kPresentSystemTenses.size()];
      const std::string caption = program.tables.tenseCaption(tense);
      const std::string form =
          presentSystemForm(program.verb, program.tables, tense, Voice::Active, kPersonNumbers[0]);
      EXPECT_EQ(textAt(6, kColumnStarts[k], caption.size() + 1), caption + " ")
          << "page " << c.page << ", column " << k + 1;
      EXPECT_EQ(textAt(8, kColumnStarts[k], form.size() + 1), form + " ")
          << "page " << c.page << ", column " << k + 1;
    }
  }
}

TEST_F(PresentTableTest, EnterReturnsFromAnyPage) {
  setAmo(program);
  keys({"RIGHT", "RIGHT", "ENTER"});
  EXPECT_TRUE(run(showPresentTable));
  EXPECT_EQ(display.pendingKeys(), 0u);
}

TEST_F(PresentTableTest, ImperativeColumnsShowMissingForms) {
  setVerb(program, "moneo", "monui", "monitum", 2);
  showAfter({"RIGHT", "RIGHT"});  // page 3: Fut. ind. .. Fut. imp.; the imperatives in 4, 5
  const char* presentImperative[] = {"-", "mone", "-", "-", "monete", "-"};
  for (int person = 1; person <= 6; ++person) {
    const std::string form = presentImperative[person - 1];
    EXPECT_EQ(textAt(7 + person, 51, form.size() + 1), form + " ") << "person " << person;
  }
  EXPECT_EQ(textAt(8, 66, 2), "- ");   // future imperative active s1
  EXPECT_EQ(textAt(11, 66, 2), "- ");  // and p1
  EXPECT_EQ(textAt(19, 66, 2), "- ");  // passive p2
}

// A long typed verb: forms wider than their column are cut with », so none reaches the next
// column, the box's right line or another row, and paging leaves nothing behind.
TEST_F(PresentTableTest, LongTypedVerbStaysInsideItsColumns) {
  setVerb(program, "circumambulo", "circumambulavi", "circumambulatum", 1);
  showAfter({});
  expectGolden(surface(), "present_long_verb");
  EXPECT_EQ(textAt(19, 21, 16), "circumambulaba»c");  // circumambulabamini, then its future
  EXPECT_EQ(textAt(8, 66, 14), "circumambula»│");     // circumambularem: 13 cells, the line
  const std::string firstPage = screenText(surface());

  // Every page is drawn over the ones before it, and seven steps come back to the first.
  std::vector<std::string_view> script;
  for (int steps = 1; steps <= 7; ++steps) {
    script.push_back("RIGHT");
    showAfter(script);
    SCOPED_TRACE("after " + std::to_string(steps) + " steps");
    EXPECT_TRUE(lineHasColour(surface(), 626, 105, 626, 329, 12));
    EXPECT_TRUE(lineHasColour(surface(), 632, 96, 639, 335, 0));  // column 80 stays empty
    std::string line;
    for (int c = 0; c < 74; ++c) line += "─";
    EXPECT_EQ(textAt(14, 5, 74), line);  // the shared box line and nothing else
    for (int r = 22; r <= 28; ++r) EXPECT_EQ(row(r), std::string(80, ' ')) << "row " << r;
  }
  EXPECT_EQ(screenText(surface()), firstPage);
}

// A form with the -re ending is as long as its letters: one that fits its column is shown whole.
TEST_F(PresentTableTest, FormsWithTheReEndingAreCutOnlyWhenTheirLettersDoNotFit) {
  program.endings.switchPassiveTail();
  setVerb(program, "commemoro", "commemoravi", "commemoratum", 1);
  showAfter({});
  EXPECT_EQ(textAt(16, 66, 14), "commemorarere│");  // impf. subj., 13 letters in 13 cells
  EXPECT_EQ(textAt(17, 66, 14), "commemoraret»│");  // commemoraretur does not fit
  // Fifteen letters fill one of the first four columns, up to the next column's form.
  setVerb(program, std::string(12, 'a') + "o", "", "", 1);
  showAfter({});
  EXPECT_EQ(textAt(16, 51, 16), std::string(12, 'a') + "erea");
}

// A header wider than row 3 is cut there, so the subtitle and the table keep their rows.
TEST_F(PresentTableTest, LongHeaderIsCutToItsRow) {
  setVerb(program, std::string(39, 'a') + "o", std::string(39, 'b') + "i",
          std::string(38, 'c') + "um", 1);
  showAfter({});
  EXPECT_EQ(textAt(3, 1, 6), "     A");
  EXPECT_EQ(textAt(3, 80, 1), "»");
  EXPECT_EQ(textAt(4, 1, 25), "     Tema de presente en ");
  EXPECT_EQ(textAt(6, 6, 10), "Pres. ind.");
  EXPECT_EQ(textAt(8, 1, 3), "s1 ");
  EXPECT_EQ(textAt(20, 1, 3), "p3 ");
}

}  // namespace
}  // namespace nivoru::testing
