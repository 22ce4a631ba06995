// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conjugation/display_support.h"
#include "conjugation/screens.h"
#include "support/screen_fixture.h"

namespace nivoru::testing {
namespace {

struct Box {
  int top;
  int bottom;
};

// Every pixel of the outline from (282, top) to (562, bottom) is drawn in colour 12.
void expectBox(const Surface& surface, const Box& box) {
  EXPECT_TRUE(lineHasColour(surface, 282, box.top, 562, box.top, 12)) << "top " << box.top;
  EXPECT_TRUE(lineHasColour(surface, 282, box.bottom, 562, box.bottom, 12)) << "bottom";
  EXPECT_TRUE(lineHasColour(surface, 282, box.top, 282, box.bottom, 12)) << "left";
  EXPECT_TRUE(lineHasColour(surface, 562, box.top, 562, box.bottom, 12)) << "right";
}

class NominalFormsTest : public ScreenTest {
 protected:
  // Draws the screen and leaves it waiting for its key.
  void show() { ASSERT_FALSE(run(showNominalForms)); }

  // The caption of a form line in colour 1 from column 7, as far as column 34.
  void expectCaption(int r, const std::string& caption) {
    EXPECT_EQ(textAt(r, 1, 35), "      " + caption + std::string(29 - caption.size(), ' '))
        << "row " << r;
    EXPECT_EQ(colourAt(r, 7), 1) << "row " << r;
  }
  // A form in colour 4 from its column, followed by a blank.
  void expectForm(int r, int column, const std::string& form) {
    EXPECT_EQ(textAt(r, column, form.size() + 1), form + " ") << "row " << r;
    EXPECT_EQ(colourAt(r, column), 4) << "row " << r;
  }
};

struct VerbCase {
  const char* golden;
  const char* present;
  const char* perfect;
  const char* supine;
  int conjugation;  // 1..5
  std::vector<Box> boxes;
};

TEST_F(NominalFormsTest, GroupsAndBoxesFollowThePrincipalParts) {
  const VerbCase cases[] = {
      {"nominal_amo", "amo", "amavi", "amatum", 1, {{88, 184}, {216, 246}, {278, 432}}},
      {"nominal_sequor", "sequor", "", "secutus", 3, {{88, 184}, {216, 370}}},
      {"nominal_gaudeo", "gaudeo", "", "gavisus", 2, {{88, 184}, {216, 370}}},
      {"nominal_perfect_and_supine", "", "amavi", "amatum", 1, {{104, 134}, {166, 320}}},
  };
  for (const VerbCase& c : cases) {
    SCOPED_TRACE(c.golden);
    setVerb(program, c.present, c.perfect, c.supine, c.conjugation);
    show();
    expectGolden(surface(), c.golden);
    for (const Box& box : c.boxes) expectBox(surface(), box);
  }
}

TEST_F(NominalFormsTest, AmoShowsEveryFormInItsRowAndColumn) {
  setAmo(program);
  show();
  EXPECT_EQ(row(3), "      AMO   AMAVI   AMATUM" + std::string(54, ' '));
  EXPECT_EQ(colourAt(3, 7), 3);
  EXPECT_EQ(textAt(4, 38, 25), "Sustantivos     Adjetivos");
  EXPECT_EQ(textAt(5, 1, 31), "    Sobre el tema de presente: ");
  EXPECT_EQ(colourAt(5, 5), 3);
  expectCaption(7, "Infinitivo presente activo");
  expectForm(7, 38, "amare");
  expectCaption(8, "Infinitivo presente pasivo");
  expectForm(8, 38, "amari");
  expectForm(9, 38, "amandum, i, o, o");
  expectForm(10, 54, "amans, ntis");
  expectForm(11, 54, "amandus, a, um");
  EXPECT_EQ(textAt(13, 1, 30), "    Sobre el tema de perfecto:");
  expectCaption(15, "Infinitivo perfecto");
  expectForm(15, 38, "amavisse");
  EXPECT_EQ(textAt(17, 1, 28), "    Sobre el tema de supino:");
  expectForm(19, 38, "amatum, u");
  expectCaption(20, "Participio perfecto pasivo");
  expectForm(20, 54, "amatus, a, um");
  expectForm(21, 54, "amaturus, a, um");
  EXPECT_EQ(textAt(22, 37, 34), std::string(34, ' '));
  expectCaption(23, "Infinitivo perfecto pasivo");
  expectForm(23, 38, "amatum esse");
  expectForm(24, 38, "amaturum esse");
  expectCaption(25, "Infinitivo fut. perf. activo");
  expectForm(25, 38, "amaturum fuisse");
  expectForm(26, 38, "amatum iri");
}

TEST_F(NominalFormsTest, VoiceWordsFollowDeponentsAndSemideponents) {
  setVerb(program, "sequor", "", "secutus", 3);
  show();
  expectCaption(7, "Infinitivo presente pasivo");
  expectForm(7, 38, "sequere");
  expectCaption(8, "Infinitivo presente activo");
  expectForm(8, 38, "sequi");
  expectCaption(16, "Participio perfecto activo");
  expectCaption(19, "Infinitivo perfecto activo");

  setVerb(program, "gaudeo", "", "gavisus", 2);
  show();
  expectCaption(7, "Infinitivo presente activo");
  expectCaption(8, "Infinitivo presente pasivo");
  expectCaption(16, "Participio perfecto activo");
  expectCaption(19, "Infinitivo perfecto activo");

  setVerb(program, "", "amavi", "amatum", 1);
  show();
  expectCaption(13, "Participio perfecto");
  expectCaption(16, "Infinitivo perfecto");
}

// A two-letter supine has an empty stem (a one-letter one, which has nothing to drop at all,
// is too short alone for the menu to offer the screen: the engine's tests cover it).
TEST_F(NominalFormsTest, ShortSupinesLeaveTheBareSuffixes) {
  for (const char* supine : {"um"}) {
    SCOPED_TRACE(supine);
    setVerb(program, "", "", supine, 1);
    show();
    expectForm(8, 38, "um, u");
    expectForm(9, 54, "us, a, um");
    expectForm(10, 54, "urus, a, um");
    expectForm(12, 38, "um esse");
    expectForm(15, 38, "um iri");
    expectBox(surface(), {104, 258});
  }
}

TEST_F(NominalFormsTest, LongTypedFormsStopBeforeTheBoxLine) {
  const std::string present(60, 'a');
  const std::string perfect = std::string(58, 'b') + "vi";
  const std::string supine = std::string(58, 'c') + "um";
  setVerb(program, present + "o", perfect, supine, 1);
  show();
  // The header fills the rest of row 3 and no more, so every group stays in its rows.
  EXPECT_EQ(textAt(3, 1, 6), "      ");
  EXPECT_EQ(textAt(3, 80, 1), "»");
  EXPECT_EQ(textAt(4, 38, 25), "Sustantivos     Adjetivos");
  // Forms from column 38 fill columns 38..70, forms from column 54 columns 54..70.
  EXPECT_EQ(textAt(7, 38, 34), std::string(32, 'a') + "»│");
  EXPECT_EQ(textAt(10, 54, 18), std::string(16, 'a') + "»│");
  EXPECT_EQ(textAt(15, 38, 34), std::string(32, 'b') + "»│");
  EXPECT_EQ(textAt(20, 54, 18), std::string(16, 'c') + "»│");
  for (int r = 4; r <= 30; ++r) EXPECT_EQ(textAt(r, 72, 9), std::string(9, ' ')) << r;
  for (const Box& box : std::vector<Box>{{88, 184}, {216, 246}, {278, 432}}) {
    expectBox(surface(), box);
  }
}

TEST_F(NominalFormsTest, AnyKeyLeaves) {
  setAmo(program);
  for (const char* key : {"RIGHT", "ESC", "x"}) {
    keys({key});
    EXPECT_TRUE(run(showNominalForms)) << key;
  }
}

}  // namespace
}  // namespace nivoru::testing
