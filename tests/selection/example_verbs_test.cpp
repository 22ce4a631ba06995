// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "selection/screens.h"
#include "support/screen_fixture.h"

namespace nivoru {
namespace {

using testing::expectGolden;

// Runs the screen of example verbs and checks that one key fills in the whole verb: its forms,
// voice, class and stem. Each choice writes to program.verb, from which the tests then build
// inflected forms to see that stem and class fit together. A run that ends without a choice has to
// leave the verb as it was.
class ExampleVerbsTest : public testing::ScreenTest {
 protected:
  // The result refers to program.verb itself, so the next choose() changes what an earlier
  // reference shows. A run that does not end is reported with its key, and the old verb is
  // returned.
  const VerbState& choose(const char* key) {
    keys({key});
    EXPECT_TRUE(run(chooseExampleVerb)) << key;
    return program.verb;
  }
  std::string form(PresentTense tense, int person, FormVoice voice) const {
    return presentSystemForm(program.verb, program.tables, formSlot(tense, person, voice));
  }
};

TEST_F(ExampleVerbsTest, EachRowSetsTheWholeVerb) {
  struct Expected {
    const char* key;
    const char* present;
    Voice voice;
    Conjugation conjugation;
    const char* stem;
    const char* perfect;
    const char* supine;
  };
  // An empty perfect is part of the data: for, sequor and gaudeo have only two forms. gaudeo still
  // counts as active, unlike the two deponents. ESC gives the same verb as 8, the last row.
  const std::vector<Expected> rows = {
      {"1", "amo", Voice::Active, Conjugation::First, "am", "amavi", "amatum"},
      {"2", "moneo", Voice::Active, Conjugation::Second, "mone", "monui", "monitum"},
      {"3", "duco", Voice::Active, Conjugation::Third, "duc", "duxi", "ductum"},
      {"4", "capio", Voice::Active, Conjugation::ThirdMixed, "cap", "cepi", "captum"},
      {"5", "audio", Voice::Active, Conjugation::Fourth, "audi", "audivi", "auditum"},
      {"6", "for", Voice::Deponent, Conjugation::First, "f", "", "fatus"},
      {"7", "sequor", Voice::Deponent, Conjugation::Third, "sequ", "", "secutus"},
      {"8", "gaudeo", Voice::Active, Conjugation::Second, "gaude", "", "gavisus"},
      {"ESC", "gaudeo", Voice::Active, Conjugation::Second, "gaude", "", "gavisus"},
  };
  for (const Expected& e : rows) {
    // Start from a typed verb, so that every field has to be written.
    setVerb(program.verb, {"x", "x", "x", Conjugation::First}, program.endings);
    const VerbState& verb = choose(e.key);
    EXPECT_EQ(verb.presentForm, e.present) << e.key;
    EXPECT_EQ(verb.voice, e.voice) << e.key;
    EXPECT_EQ(verb.conjugation, e.conjugation) << e.key;
    EXPECT_EQ(verb.presentStem, e.stem) << e.key;
    EXPECT_EQ(verb.perfectForm, e.perfect) << e.key;
    EXPECT_EQ(verb.supineForm, e.supine) << e.key;
    // The first person of the voice the verb is conjugated in gives the present back.
    const FormVoice voice = e.voice == Voice::Active ? FormVoice::Active : FormVoice::Passive;
    // A deponent has its present in the passive slots, so for comes from the first person passive
    // and amo from the first person active.
    EXPECT_EQ(form(PresentTense::PresentIndicative, 1, voice), e.present) << e.key;
  }
}

TEST_F(ExampleVerbsTest, FormsFollowStemAndClass) {
  choose("6");
  // The stem is the single letter f; the endings supply the rest, as in f + aris.
  EXPECT_EQ(form(PresentTense::PresentIndicative, 1, FormVoice::Passive), "for");
  EXPECT_EQ(form(PresentTense::PresentIndicative, 2, FormVoice::Passive), "faris");
  choose("7");
  EXPECT_EQ(form(PresentTense::PresentIndicative, 2, FormVoice::Passive), "sequeris");
  EXPECT_EQ(form(PresentTense::PresentImperative, 2, FormVoice::Passive), "sequere");
  choose("4");
  // The stem cap has no i, so the i of capiunt has to come from the endings of the mixed class;
  // cape shows that it is not added everywhere.
  EXPECT_EQ(form(PresentTense::PresentIndicative, 6, FormVoice::Active), "capiunt");
  EXPECT_EQ(form(PresentTense::FutureImperative, 6, FormVoice::Active), "capiunto");
  EXPECT_EQ(form(PresentTense::PresentImperative, 2, FormVoice::Active), "cape");
  choose("2");
  // The second and fourth classes keep their vowel in the stem, so this imperative is the bare
  // stem: mone, and audi below.
  EXPECT_EQ(form(PresentTense::PresentImperative, 2, FormVoice::Active), "mone");
  choose("5");
  EXPECT_EQ(form(PresentTense::PresentImperative, 2, FormVoice::Active), "audi");
  choose("1");
  EXPECT_EQ(presentSystemForm(program.verb, program.tables, formSlot(NominalSlot::Gerundive)),
            "amandus");
}

TEST_F(ExampleVerbsTest, ArrowsAndEnterChooseToo) {
  // The pointer starts on the first row, so two steps down reach the third.
  keys({"DOWN", "DOWN", "ENTER"});
  ASSERT_TRUE(run(chooseExampleVerb));
  EXPECT_EQ(program.verb.presentForm, "duco");
  // The new run starts on the first row again, and UP wraps round to the last.
  keys({"UP", "ENTER"});
  ASSERT_TRUE(run(chooseExampleVerb));
  EXPECT_EQ(program.verb.presentForm, "gaudeo");
}

TEST_F(ExampleVerbsTest, NoOtherKeyLeaves) {
  // The rows go from 1 to 8, so 0 and 9 lie just outside them. The keys run out with the menu
  // still open and no verb set.
  keys({"0", "9", "LEFT", "x"});
  EXPECT_FALSE(run(chooseExampleVerb));
  EXPECT_EQ(program.verb.presentForm, "");
}

TEST_F(ExampleVerbsTest, Menu) {
  EXPECT_FALSE(run(chooseExampleVerb));
  EXPECT_EQ(textAt(10, 30, 17), "E J E M P L O S :");
  EXPECT_EQ(textAt(12, 25, 30), "amo       amavi     amatum    ");
  // Each part is padded to ten cells. Without a perfect the supine moves up into the second
  // column, as in the gaudeo row, and the blanks fall at the end.
  EXPECT_EQ(textAt(19, 25, 30), "gaudeo    gavisus             ");
  EXPECT_EQ(textAt(12, 17, 1), "►");
  EXPECT_EQ(textAt(12, 62, 1), "◄");
  expectGolden(surface(), "selection_examples_menu");
}

}  // namespace
}  // namespace nivoru
