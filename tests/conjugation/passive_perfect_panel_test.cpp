// SPDX-License-Identifier: GPL-2.0-or-later
#include "conjugation/passive_perfect_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "conjugation/display_support.h"
#include "support/grammar_names.h"
#include "support/screen_fixture.h"

namespace nivoru::testing {
namespace {

using namespace grammar_names;

constexpr int kPanelRow = 15;

class PassivePerfectPanelTest : public ScreenTest {
 protected:
  void drawPanel(Gender gender, PersonNumber person) {
    program.screen.locate(kPanelRow, 1);
    drawPassivePerfectPanel(program.screen, program.tables,
                            buildParadigm(program.verb, program.tables, program.endings), gender,
                            person);
  }
  void drawFresh(Gender gender, PersonNumber person) {
    program.screen.drawTitleLine();
    drawPanel(gender, person);
  }
};

TEST_F(PassivePerfectPanelTest, MasculineFirstSingular) {
  setAmo(program);
  drawFresh(Gender::Masculine, kS1);
  EXPECT_EQ(textAt(15, 24, 34), "Perfecto pasivo (s1 masculino)    ");
  const char* forms[] = {"amatus sum", "amatus eram", "amatus ero", "amatus sim", "amatus essem"};
  const char* captions[] = {"Perf. ind.", "Plusc. ind.", "Fut. perf.", "Perf. subj.",
                            "Plusc. subj."};
  for (int r = 0; r < 5; ++r) {
    EXPECT_EQ(textAt(17 + r, 7, 12), (captions[r] + std::string(12, ' ')).substr(0, 12));
    EXPECT_EQ(textAt(17 + r, 24, 16), (forms[r] + std::string(16, ' ')).substr(0, 16));
    EXPECT_EQ(colourAt(17 + r, 7), 1);
    EXPECT_EQ(colourAt(17 + r, 24), 3);
  }
  EXPECT_EQ(program.screen.cursorRow(), kPanelRow + 8);
  EXPECT_EQ(program.screen.cursorColumn(), 1);
  EXPECT_EQ(program.screen.colour(), 1);
}

TEST_F(PassivePerfectPanelTest, FemininePlural) {
  setAmo(program);
  drawFresh(Gender::Feminine, kP2);
  expectGolden(surface(), "perfect_panel_feminine_p2");
  EXPECT_EQ(textAt(15, 24, 33), "Perfecto pasivo (p2 femenino)    ");
  EXPECT_EQ(textAt(17, 24, 16), "amatae estis    ");
}

TEST_F(PassivePerfectPanelTest, NeuterPlural) {
  setAmo(program);
  drawFresh(Gender::Neuter, kP1);
  expectGolden(surface(), "perfect_panel_neuter_p1");
  EXPECT_EQ(textAt(17, 24, 15), "amata sumus    ");
}

TEST_F(PassivePerfectPanelTest, WithoutPerfectNoPasivo) {
  setVerb(program, "utor", "", "usus", 3);
  drawFresh(Gender::Masculine, kS1);
  EXPECT_EQ(textAt(15, 24, 27), "Perfecto (s1 masculino)    ");
  EXPECT_EQ(textAt(17, 24, 12), "usus sum    ");
}

TEST_F(PassivePerfectPanelTest, BoxAtFixedPixelsDrawnAfterTheText) {
  setAmo(program);
  drawFresh(Gender::Feminine, kP1);  // amatae sumus: the longest line of amo
  const int top = 16 * kPanelRow + 8;
  for (const int y : {top, top + 96}) EXPECT_TRUE(lineHasColour(surface(), 172, y, 409, y, 12));
  for (const int x : {172, 409}) EXPECT_TRUE(lineHasColour(surface(), x, top, x, top + 96, 12));
  EXPECT_EQ(program.screen.lastPointY(), top + 96);
}

// The trailing blanks cover what a longer line left: one step of gender or person drawn
// over the panel gives the same screen as a fresh drawing.
TEST_F(PassivePerfectPanelTest, RedrawCoversALongerPanel) {
  setAmo(program);
  drawFresh(Gender::Masculine, kS1);
  drawPanel(Gender::Feminine, kP1);  // "masculino" is longer than "femenino"
  drawPanel(Gender::Feminine, kS3);  // amatae sumus before, amata est now
  const std::string over = screenText(surface());
  drawFresh(Gender::Feminine, kS3);
  EXPECT_EQ(screenText(surface()), over);
}

// A long typed supine: each form line is cut to the 28 cells inside the box, the caption line
// stays on its row and nothing reaches past the box's right line.
TEST_F(PassivePerfectPanelTest, LongParticipleStaysInsideTheBox) {
  setVerb(program, "amo", "amavi", std::string(40, 'x') + "um", 1);
  drawFresh(Gender::Feminine, kP2);
  const std::string cut = std::string(27, 'x') + "»";
  for (int r = 17; r <= 21; ++r) {
    EXPECT_EQ(textAt(r, 24, 29), cut + "│") << "row " << r;
    EXPECT_EQ(textAt(r, 53, 28), std::string(28, ' ')) << "row " << r;
  }
  EXPECT_EQ(textAt(15, 24, 33), "Perfecto pasivo (p2 femenino)    ");
  EXPECT_EQ(program.screen.cursorRow(), kPanelRow + 8);
  EXPECT_TRUE(lineHasColour(surface(), 409, 16 * kPanelRow + 8, 409, 16 * kPanelRow + 104, 12));
}

}  // namespace
}  // namespace nivoru::testing
