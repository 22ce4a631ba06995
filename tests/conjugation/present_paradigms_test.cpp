// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conjugation/display_support.h"
#include "conjugation/screens.h"
#include "support/screen_fixture.h"

namespace nivoru::testing {
namespace {

// Five cells in the columns 6, 21, 36, 51 and 66, as far as column 77.
std::string inColumns(const std::vector<std::string>& cells) {
  std::string out;
  // A cell may have at most 15 bytes: the subtraction is unsigned, and a longer cell would wrap it
  // to a huge count. Five cells give 75 characters, and the cut to 72 ends at column 77, before
  // the box line.
  for (const std::string& cell : cells) out += cell + std::string(15 - cell.size(), ' ');
  return out.substr(0, 72);
}

std::string pageTitle(const std::string& tenseName) {
  // The four blanks at the end are part of the drawn title. Futuro indicativo is four letters
  // shorter than Imperfecto indicativo, so they cover just what the longer name would leave
  // behind.
  return tenseName + " de las cinco conjugaciones    ";
}

class PresentParadigmsTest : public ScreenTest {
 protected:
  // Draws the screen and leaves it waiting on the page the keys lead to.
  void showAfter(std::initializer_list<std::string_view> script) {
    // The keys must be queued before run, which returns false once they are used up and the screen
    // wants another.
    keys(script);
    ASSERT_FALSE(run(showPresentParadigms));
  }
};

TEST_F(PresentParadigmsTest, PresentIndicativeOpensTheScreen) {
  showAfter({});
  expectGolden(surface(), "paradigms_page0");
  EXPECT_EQ(textAt(3, 6, 50), pageTitle("Presente indicativo"));
  EXPECT_EQ(colourAt(3, 6), 2);
  EXPECT_EQ(row(5), "     Primera        Segunda        Tercera        3ª mixta       Cuarta" +
                        std::string(9, ' '));
  EXPECT_EQ(textAt(7, 1, 2), "s1");
  EXPECT_EQ(textAt(19, 1, 2), "p3");
  // Rows 7 to 12 hold the six active persons and rows 14 to 19 the passive ones; the middle box
  // line at y = 201 lies in row 13 between them.
  EXPECT_EQ(textAt(7, 6, 72), inColumns({"amo", "moneo", "dico", "capio", "audio"}));
  EXPECT_EQ(colourAt(7, 6), 3);
  EXPECT_EQ(textAt(12, 6, 72), inColumns({"amant", "monent", "dicunt", "capiunt", "audiunt"}));
  EXPECT_EQ(textAt(14, 6, 72), inColumns({"amor", "moneor", "dicor", "capior", "audior"}));
  EXPECT_TRUE(lineHasColour(surface(), 26, 89, 626, 89, 12));
  EXPECT_TRUE(lineHasColour(surface(), 26, 201, 626, 201, 12));
  EXPECT_TRUE(lineHasColour(surface(), 26, 313, 626, 313, 12));
  EXPECT_TRUE(lineHasColour(surface(), 26, 89, 26, 313, 12));
  EXPECT_TRUE(lineHasColour(surface(), 626, 89, 626, 313, 12));
  EXPECT_EQ(textAt(29, 18, 42), "Otras formas: flechas ◄  ►  Salir: <ENTER>");
}

TEST_F(PresentParadigmsTest, ImperativeShowsMissingFormsWithoutStem) {
  showAfter({"RIGHT", "RIGHT", "RIGHT", "RIGHT", "RIGHT"});
  expectGolden(surface(), "paradigms_page5");
  EXPECT_EQ(textAt(3, 6, 50), pageTitle("Presente imperativo"));
  // These are s1, s3, p1 and p3, first active and then seven rows lower passive. Rows 8, 11, 15
  // and 18 belong to the second persons, which do have an imperative.
  for (int r : {7, 9, 10, 12, 14, 16, 17, 19}) {
    EXPECT_EQ(textAt(r, 6, 72), inColumns({"-", "-", "-", "-", "-"})) << "row " << r;
  }
  EXPECT_EQ(textAt(8, 6, 72), inColumns({"ama", "mone", "dice", "cape", "audi"}));
  EXPECT_EQ(textAt(15, 6, 72), inColumns({"amare", "monere", "dicere", "capere", "audire"}));
}

TEST_F(PresentParadigmsTest, ANewPageLeavesNoTraceOfTheOneBefore) {
  // The same page reached from the longer "Imperfecto indicativo" and from the other side.
  showAfter({"RIGHT", "RIGHT"});
  EXPECT_EQ(textAt(3, 1, 80), "     " + pageTitle("Futuro indicativo") + std::string(27, ' '));
  // This has to be a copy, since the next run draws on the same surface. Five steps left from page
  // 0 of seven also lead to page 2.
  const Surface fromPageOne = surface();
  showAfter({"LEFT", "LEFT", "LEFT", "LEFT", "LEFT"});
  EXPECT_EQ(surface().pixels(), fromPageOne.pixels());
  EXPECT_EQ(screenText(surface()), screenText(fromPageOne));
}

TEST_F(PresentParadigmsTest, PagesWrapAtBothEnds) {
  showAfter({"LEFT"});
  EXPECT_EQ(textAt(3, 6, 17), "Futuro imperativo");
  // From page 0, UP goes round to 6, the first DOWN returns to 0 and the second reaches 1.
  showAfter({"UP", "DOWN", "DOWN"});
  EXPECT_EQ(textAt(3, 6, 21), "Imperfecto indicativo");
}

TEST_F(PresentParadigmsTest, EndingsAreReadAsThePageIsDrawn) {
  // The -re form of the second person singular passive, switched after the verb was set.
  setAmo(program);
  program.endings.switchPassiveTail();
  showAfter({});
  EXPECT_EQ(textAt(15, 6, 15), "amare          ");
  EXPECT_EQ(textAt(15, 21, 7), "monere ");
  EXPECT_EQ(textAt(15, 66, 7), "audire ");
}

TEST_F(PresentParadigmsTest, EnterLeavesAndTheVerbDoesNotMatter) {
  keys({"RIGHT", "ENTER"});
  EXPECT_TRUE(run(showPresentParadigms));
  // Kept as text before the second run redraws the surface, which can still be read after ENTER
  // has ended the screen.
  const std::string withoutVerb = screenText(surface());
  setVerb(program, "sequor", "", "secutus", 3);
  keys({"RIGHT", "ENTER"});
  EXPECT_TRUE(run(showPresentParadigms));
  EXPECT_EQ(screenText(surface()), withoutVerb);
}

}  // namespace
}  // namespace nivoru::testing
