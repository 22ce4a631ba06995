// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conjugation/display_support.h"
#include "conjugation/screens.h"
#include "support/screen_fixture.h"

namespace nivoru::testing {
namespace {

class PerfectTableTest : public ScreenTest {
 protected:
  // Draws the screen afresh and leaves it waiting for the key after the script.
  void showAfter(const std::vector<std::string_view>& script) {
    pushKeys(display, script);
    ASSERT_FALSE(run(showPerfectTable));
  }
};

TEST_F(PerfectTableTest, AmoWithPanelAtMasculineFirstSingular) {
  setAmo(program);
  showAfter({});
  expectGolden(surface(), "perfect_amo");
  EXPECT_EQ(textAt(3, 35, 29), "     Tema de perfecto activo ");
  const char* firstColumn[] = {"amavi", "amavisti", "amavit", "amavimus", "amavistis", "amaverunt"};
  for (int person = 1; person <= 6; ++person) {
    const std::string form = firstColumn[person - 1];
    EXPECT_EQ(textAt(6 + person, 6, form.size() + 1), form + " ") << "person " << person;
  }
  EXPECT_EQ(textAt(15, 24, 34), "Perfecto pasivo (s1 masculino)    ");
  EXPECT_EQ(textAt(25, 15, 54), "Género M-F-N:  ◄  ►   Personas: ↑  ↓    Salir: <ENTER>");
}

// The same screen reached through the menus: Ejemplos, amo, Perfecto.
TEST_F(PerfectTableTest, AmoThroughTheMenus) {
  keys({"ENTER", "ENTER", "DOWN", "ENTER"});
  EXPECT_FALSE(runProgramToEnd());
  expectGolden(surface(), "perfect_amo");
}

TEST_F(PerfectTableTest, BoxesAtTheirPixels) {
  setAmo(program);
  showAfter({"DOWN", "RIGHT"});
  // The grid box.
  for (const int y : {89, 201}) EXPECT_TRUE(lineHasColour(surface(), 26, y, 626, y, 12));
  for (const int x : {26, 626}) EXPECT_TRUE(lineHasColour(surface(), x, 89, x, 201, 12));
  // The panel's box, redrawn on every pass: top in the middle of row 16.
  for (const int y : {248, 344}) EXPECT_TRUE(lineHasColour(surface(), 172, y, 409, y, 12));
  for (const int x : {172, 409}) EXPECT_TRUE(lineHasColour(surface(), x, 248, x, 344, 12));
}

// Each key script runs from masculine s1. Only the last character of a key counts, so the
// capital letters K, M, H and P act as the arrows; other keys redraw the panel unchanged.
TEST_F(PerfectTableTest, KeysStepGenderAndPerson) {
  struct Case {
    std::vector<std::string_view> keys;
    const char* caption;
  };
  const std::vector<Case> cases = {
      {{}, "(s1 masculino)"},
      {{"RIGHT"}, "(s1 femenino)"},
      {{"M"}, "(s1 femenino)"},
      {{"RIGHT", "RIGHT"}, "(s1 neutro)"},
      {{"RIGHT", "RIGHT", "RIGHT"}, "(s1 masculino)"},
      {{"LEFT"}, "(s1 neutro)"},
      {{"K"}, "(s1 neutro)"},
      {{"DOWN"}, "(s2 masculino)"},
      {{"P"}, "(s2 masculino)"},
      {{"UP"}, "(p3 masculino)"},
      {{"H"}, "(p3 masculino)"},
      {{"UP", "DOWN"}, "(s1 masculino)"},
      {{"DOWN", "DOWN", "DOWN"}, "(p1 masculino)"},
      {{"DOWN", "DOWN", "DOWN", "DOWN", "DOWN", "DOWN"}, "(s1 masculino)"},
      {{"LEFT", "UP", "UP"}, "(p2 neutro)"},
      {{"5", "ESC", "x"}, "(s1 masculino)"},
  };
  setAmo(program);
  for (const Case& c : cases) {
    showAfter(c.keys);
    const std::string caption = c.caption;
    EXPECT_EQ(textAt(15, 40, caption.size()), caption) << c.keys.size() << " keys";
  }
}

TEST_F(PerfectTableTest, EnterLeavesAndOtherKeysStay) {
  setAmo(program);
  keys({"5", "ESC", "LEFT", "ENTER"});
  EXPECT_TRUE(run(showPerfectTable));
  EXPECT_EQ(display.pendingKeys(), 0u);
}

TEST_F(PerfectTableTest, PerfectWithoutSupineLeavesOnAnyKey) {
  setVerb(program, "amo", "amavi", "", 1);
  showAfter({});
  expectGolden(surface(), "perfect_without_supine");
  EXPECT_EQ(textAt(3, 35, 22), "     Tema de perfecto ");
  keys({"x"});
  EXPECT_TRUE(run(showPerfectTable));
}

TEST_F(PerfectTableTest, SemideponentShowsOnlyThePanel) {
  setVerb(program, "gaudeo", "", "gavisus", 2);
  showAfter({});
  expectGolden(surface(), "perfect_gaudeo");
  EXPECT_EQ(textAt(4, 24, 27), "Perfecto (s1 masculino)    ");
  EXPECT_EQ(textAt(6, 24, 15), "gavisus sum    ");
  EXPECT_EQ(textAt(14, 15, 14), "Género M-F-N: ");
}

// The perfect follows the ending chosen now, even for a verb set before the choice.
TEST_F(PerfectTableTest, SwitchedEndingShowsAtOnce) {
  setAmo(program);
  program.endings.switchPerfectPlural();
  showAfter({});
  EXPECT_EQ(textAt(12, 6, 8), "amavere ");
}

// A header of exactly 75 characters fills columns 6 to 80 and fits: it is shown whole, and
// the cursor waiting at the end of row 3 sends what follows to the next row. With a perfect
// form the heading goes to row 4; without one the panel starts on row 5, its footer on 15.
TEST_F(PerfectTableTest, HeaderThatFillsTheRowIsShownWhole) {
  struct Case {
    std::string present, perfect, supine;
    int headingRow, panelRow, footerRow;
  };
  const std::vector<Case> cases = {
      {std::string(57, 'a') + "o", "amavi", "amatum", 4, 16, 26},
      {std::string(62, 'u') + "tor", "", "usus", 0, 5, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.present);
    setVerb(program, c.present, c.perfect, c.supine, c.perfect.empty() ? 3 : 1);
    const std::string header = buildHeader(program.verb);
    ASSERT_EQ(header.size(), 75u);
    showAfter({});
    EXPECT_EQ(textAt(3, 1, 80), "     " + header);
    EXPECT_EQ(colourAt(3, 80), 3);
    if (c.headingRow > 0) {
      EXPECT_EQ(textAt(c.headingRow, 35, 28), "     Tema de perfecto activo");
    } else {
      EXPECT_EQ(row(4), std::string(80, ' '));
    }
    EXPECT_EQ(textAt(c.panelRow, 24, 8), "Perfecto");
    EXPECT_EQ(textAt(c.footerRow, 15, 14), "Género M-F-N: ");
  }
  // One character more is cut to end by column 79, as before.
  setVerb(program, std::string(63, 'u') + "tor", "", "usus", 3);
  showAfter({});
  EXPECT_EQ(textAt(3, 79, 2), "» ");
  EXPECT_EQ(textAt(4, 24, 8), "Perfecto");
  EXPECT_EQ(textAt(14, 15, 14), "Género M-F-N: ");
}

// A long typed verb and a header of 3 × 40 characters: the header is cut to row 3, so the
// heading moves to row 4 and the rest one row down as with any header of 30 or more; the
// forms are cut to their columns and nothing passes the grid box's right line.
TEST_F(PerfectTableTest, LongHeaderAndLongForms) {
  setVerb(program, std::string(39, 'a') + "o", std::string(39, 'b') + "i",
          std::string(38, 'c') + "um", 1);
  showAfter({"DOWN", "DOWN", "DOWN", "DOWN", "RIGHT"});
  expectGolden(surface(), "perfect_long_header");
  EXPECT_EQ(textAt(3, 80, 1), " ");
  EXPECT_EQ(textAt(3, 79, 1), "»");
  EXPECT_EQ(textAt(4, 35, 28), "     Tema de perfecto activo");
  // The captions are on row 6, where the grid box's top line crosses them.
  std::string captions;
  for (int c = 5; c <= 14; ++c) captions += static_cast<char>(surface().cell(6, c).character);
  EXPECT_EQ(captions, "Perf. ind.");
  EXPECT_EQ(textAt(8, 1, 3), "s1 ");
  EXPECT_EQ(textAt(13, 1, 3), "p3 ");
  EXPECT_EQ(textAt(16, 24, 30), "Perfecto pasivo (p2 femenino) ");
  EXPECT_EQ(textAt(26, 15, 14), "Género M-F-N: ");
  EXPECT_TRUE(lineHasColour(surface(), 626, 89, 626, 201, 12));
  EXPECT_TRUE(lineHasColour(surface(), 632, 48, 639, 479, 0));  // column 80 stays empty

  // Coming back to masculine s1 gives the same screen as the first drawing.
  showAfter({});
  const std::string first = screenText(surface());
  showAfter({"DOWN", "RIGHT", "UP", "LEFT"});
  EXPECT_EQ(screenText(surface()), first);
}

}  // namespace
}  // namespace nivoru::testing
