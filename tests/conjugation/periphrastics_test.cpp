// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "conjugation/display_support.h"
#include "conjugation/screens.h"
#include "support/screen_fixture.h"

namespace nivoru::testing {
namespace {

// Checks the page of periphrastic forms by setting a verb's principal parts in program, drawing
// the page and reading its text, colours and box lines back from the surface. The page is left
// waiting for a key, so what is read is the finished drawing. Text and pixel positions go
// together: a cell is 8 pixels wide and 16 high, so a page that starts one row lower has its box
// 16 pixels lower.
struct Box {
  int left, top, right, bottom;
};

void expectBox(const Surface& surface, const Box& b) {
  EXPECT_TRUE(lineHasColour(surface, b.left, b.top, b.right, b.top, 12)) << "top";
  EXPECT_TRUE(lineHasColour(surface, b.left, b.bottom, b.right, b.bottom, 12)) << "bottom";
  EXPECT_TRUE(lineHasColour(surface, b.left, b.top, b.left, b.bottom, 12)) << "left";
  EXPECT_TRUE(lineHasColour(surface, b.right, b.top, b.right, b.bottom, 12)) << "right";
  // Nothing of the outline above or below it: the box is exactly there.
  EXPECT_NE(surface.pixel(b.right, b.top - 1), 12);
  EXPECT_NE(surface.pixel(b.right, b.bottom + 1), 12);
  EXPECT_NE(surface.pixel(b.right + 1, b.top + 1), 12);
}

class PeriphrasticsTest : public ScreenTest {
 protected:
  // False means the page has not ended: no key is queued, so it stands drawn and waiting. A failed
  // ASSERT leaves only this function, and the test's own checks still run.
  void show() { ASSERT_FALSE(run(showPeriphrastics)); }
};

struct VerbCase {
  const char* name;
  const char* present;
  const char* perfect;
  const char* supine;
  int conjugation;  // 1..5
  Box box;
  bool golden;
};

TEST_F(PeriphrasticsTest, TheBoxFollowsTheCaptionsShown) {
  // The right edge follows the captions. Both together take 45 cells from column 24 and the line
  // stands in column 70, x = 69 * 8 = 552; the passive caption alone takes 19, which puts it in
  // column 44, x = 43 * 8 = 344. Without a supine the block starts eight rows higher: 230 - 8 * 16
  // = 102.
  const VerbCase cases[] = {
      {"periphrastics_amo", "amo", "amavi", "amatum", 1, {172, 230, 552, 426}, true},
      {"periphrastics_utor", "utor", "", "usus", 3, {172, 230, 552, 426}, true},
      {"periphrastics_present_and_perfect", "amo", "amavi", "", 1, {172, 102, 344, 298}, true},
      {"perfect and supine", "", "amavi", "amatum", 1, {172, 230, 408, 426}, false},
      {"empty present stem", "o", "", "", 1, {172, 102, 200, 298}, false},
  };
  for (const VerbCase& c : cases) {
    SCOPED_TRACE(c.name);
    setVerb(program, c.present, c.perfect, c.supine, c.conjugation);
    show();
    if (c.golden) expectGolden(surface(), c.name);
    expectBox(surface(), c.box);
  }
}

TEST_F(PeriphrasticsTest, AmoFormsStandInTheirColumns) {
  setAmo(program);
  show();
  EXPECT_EQ(textAt(3, 1, 52), "      AMO   AMAVI   AMATUM     Formas perifrásticas ");
  EXPECT_EQ(colourAt(3, 7), 3);
  EXPECT_EQ(colourAt(3, 32), 1);
  EXPECT_EQ(textAt(5, 24, 30), "Perfecto pasivo (s1 masculino)");
  EXPECT_EQ(textAt(14, 24, 45), "Perífrasis activas" + std::string(8, ' ') + "Perífrasis pasivas ");
  EXPECT_EQ(textAt(16, 7, 11), "Pres. ind. ");
  EXPECT_EQ(colourAt(16, 7), 1);
  // The active form is the supine without its last letter plus -rus, amatu + rus. Its 12
  // characters and 14 blanks fill the 26 cells up to the passive column at 50.
  EXPECT_EQ(textAt(16, 24, 40), "amaturus sum" + std::string(14, ' ') + "amandus sum   ");
  EXPECT_EQ(colourAt(16, 24), 3);
  EXPECT_EQ(colourAt(16, 50), 3);
  EXPECT_EQ(textAt(20, 7, 11), "Impf. subj ");
  EXPECT_EQ(row(21),
            std::string(21, ' ') + "│" + std::string(47, ' ') + "│" + std::string(10, ' '));
  EXPECT_EQ(textAt(26, 7, 13), "Plusc. subj. ");
  EXPECT_EQ(textAt(26, 24, 42), "amaturus fuissem" + std::string(10, ' ') + "amandus fuissem ");
}

TEST_F(PeriphrasticsTest, DeponentTakesBothStemsFromItsParts) {
  setVerb(program, "utor", "", "usus", 3);
  show();
  EXPECT_EQ(textAt(5, 24, 24), "Perfecto (s1 masculino) ");
  EXPECT_EQ(textAt(16, 24, 38), "usurus sum" + std::string(16, ' ') + "utendus sum ");
  EXPECT_EQ(textAt(22, 24, 38), "usurus fui" + std::string(16, ' ') + "utendus fui ");
}

TEST_F(PeriphrasticsTest, WithoutASupineThePassiveFormsMoveToColumn24) {
  setVerb(program, "amo", "amavi", "", 1);
  show();
  EXPECT_EQ(row(5), std::string(80, ' '));
  EXPECT_EQ(textAt(6, 24, 19), "Perífrasis pasivas ");
  EXPECT_EQ(textAt(8, 24, 12), "amandus sum ");
  EXPECT_EQ(textAt(18, 24, 16), "amandus fuissem ");
}

TEST_F(PeriphrasticsTest, ALongHeaderPushesThePageDownOneRow) {
  // The three parts end at 6 + 41 + 3 + 5 + 3 + 6 = 64 cells. Five blanks and the 21 cells of the
  // title would make 90, past column 80, so the title goes to row 4.
  setVerb(program, std::string(40, 'a') + "o", "amavi", "amatum", 1);
  show();
  EXPECT_EQ(textAt(4, 1, 26), "     Formas perifrásticas ");
  EXPECT_EQ(textAt(6, 24, 8), "Perfecto");
  EXPECT_EQ(textAt(15, 24, 18), "Perífrasis activas");
  expectBox(surface(), {172, 246, 552, 442});
}

// A header too long for row 3 runs on to row 4 as any long text does, and what follows it
// moves down with it.
TEST_F(PeriphrasticsTest, AHeaderLongerThanItsRowWrapsAndKeepsTheSupine) {
  // AO and the blanks around it end at column 11, so 69 of the 70 letters b fit in row 3 and the
  // last one opens row 4 with the I.
  setVerb(program, "ao", std::string(70, 'b') + "i", "cum", 1);
  show();
  EXPECT_EQ(textAt(3, 1, 13), "      AO   BB");
  EXPECT_EQ(textAt(3, 80, 1), "B");
  EXPECT_EQ(textAt(4, 1, 34), "BI   CUM     Formas perifrásticas ");
  EXPECT_EQ(colourAt(4, 6), 3);
  EXPECT_EQ(colourAt(4, 14), 1);
  EXPECT_EQ(textAt(6, 24, 8), "Perfecto");
  EXPECT_EQ(textAt(15, 24, 18), "Perífrasis activas");
  EXPECT_EQ(textAt(27, 24, 13), "curus fuissem");
  expectBox(surface(), {172, 246, 552, 442});
}

TEST_F(PeriphrasticsTest, LongTypedFormsStayInsideTheirColumns) {
  const std::string supine = std::string(58, 'c') + "um";
  // The perfect starts at column 71, with 10 of its 60 letters in row 3 and 50 in row 4. After
  // three blanks the supine has 27 cells left: 26 letters and the mark ».
  setVerb(program, std::string(60, 'a') + "o", std::string(58, 'b') + "vi", supine, 1);
  show();
  // The header fills rows 3 and 4 and is cut at the end of row 4: one more row would push
  // the last form line to the bottom of the screen. Everything below moves two rows.
  EXPECT_EQ(textAt(4, 49, 4), "VI  ");
  EXPECT_EQ(textAt(4, 80, 1), "»");
  EXPECT_EQ(textAt(5, 1, 26), "     Formas perifrásticas ");
  EXPECT_EQ(textAt(16, 24, 45), "Perífrasis activas" + std::string(8, ' ') + "Perífrasis pasivas ");
  // The first and last lines of both groups of tenses: rows 16, 20, 22 and 26 of the ordinary
  // page, moved down two.
  for (int r : {18, 22, 24, 28}) {
    SCOPED_TRACE(r);
    // Active forms fill columns 24..49, passive forms 50..69, before the box line.
    EXPECT_EQ(textAt(r, 24, 47), std::string(25, 'c') + "»" + std::string(19, 'a') + "»│");
    EXPECT_EQ(textAt(r, 71, 10), std::string(10, ' '));
  }
  expectBox(surface(), {172, 262, 552, 458});
  EXPECT_EQ(row(30), std::string(80, ' '));
}

// The longest replies make the longest headers: still two rows, and nothing scrolls.
TEST_F(PeriphrasticsTest, TheLongestPossibleHeaderStillLeavesTheTitleInPlace) {
  const std::string longest(kLongestReply, 'a');
  setVerb(program, longest + "o", longest + "vi", longest + "um", 1);
  show();
  EXPECT_EQ(textAt(1, 3, 6), "Nivoru");
  EXPECT_EQ(textAt(4, 80, 1), "»");
  EXPECT_EQ(textAt(5, 1, 26), "     Formas perifrásticas ");
  expectBox(surface(), {172, 262, 552, 458});
}

TEST_F(PeriphrasticsTest, AnActiveFormThatEndsRightBeforeThePassiveColumnIsShownWhole) {
  // Fourteen letters and the 12 characters of "urus fuissem" make exactly 26 cells, so the passive
  // form follows with no blank between.
  setVerb(program, "amo", "", std::string(14, 'c') + "um", 1);
  show();
  // The longest active line, the pluperfect subjunctive, takes columns 24..49.
  EXPECT_EQ(textAt(26, 24, 41), std::string(14, 'c') + "urus fuissem" + "amandus fuissem");
}

TEST_F(PeriphrasticsTest, OneLetterSupineGivesTheBareEnding) {
  // Taking the last letter off "s" leaves nothing, so -rus stands alone.
  setVerb(program, "", "", "s", 1);
  show();
  EXPECT_EQ(textAt(16, 24, 8), "rus sum ");
  EXPECT_EQ(textAt(26, 24, 12), "rus fuissem ");
}

TEST_F(PeriphrasticsTest, AnyKeyLeaves) {
  setAmo(program);
  for (const char* key : {"LEFT", "ENTER", "q"}) {
    keys({key});
    EXPECT_TRUE(run(showPeriphrastics)) << key;
  }
}

}  // namespace
}  // namespace nivoru::testing
