// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "selection/screens.h"
#include "support/grammar_names.h"
#include "support/screen_fixture.h"

namespace nivoru {
namespace {

using namespace grammar_names;
using testing::expectGolden;

// Chooses verbs from the menu of examples with scripted keys and checks the verb state that
// results, the forms built from it and the menu itself. Every choice writes into the one verb held
// by the program, and the forms are computed from that verb and the ending tables. A run that ends
// with the menu still waiting gives false and leaves the verb as it was.
class ExampleVerbsTest : public testing::ScreenTest {
 protected:
  // The reference is to the program's own verb, so the next choice changes what it shows.
  const VerbState& choose(const char* key) {
    keys({key});
    EXPECT_TRUE(run(chooseExampleVerb)) << key;
    return program.verb;
  }
  std::string form(const MoodTense& tense, PersonNumber person, Voice voice) const {
    return presentSystemForm(program.verb, program.tables, tense, voice, person);
  }
};

TEST_F(ExampleVerbsTest, EachRowSetsTheWholeVerb) {
  struct Expected {
    const char* key;
    const char* present;
    VerbVoice voice;
    Conjugation conjugation;
    const char* stem;
    const char* perfect;
    const char* supine;
  };
  // Deponents have no perfect, and their participle stands in the supine field. gaudeo has the
  // same gap but counts as active. The ESC row repeats the eighth, because Escape takes the last
  // item.
  const std::vector<Expected> rows = {
      {"1", "amo", VerbVoice::Active, Conjugation::First, "am", "amavi", "amatum"},
      {"2", "moneo", VerbVoice::Active, Conjugation::Second, "mone", "monui", "monitum"},
      {"3", "duco", VerbVoice::Active, Conjugation::Third, "duc", "duxi", "ductum"},
      {"4", "capio", VerbVoice::Active, Conjugation::ThirdMixed, "cap", "cepi", "captum"},
      {"5", "audio", VerbVoice::Active, Conjugation::Fourth, "audi", "audivi", "auditum"},
      {"6", "for", VerbVoice::Deponent, Conjugation::First, "f", "", "fatus"},
      {"7", "sequor", VerbVoice::Deponent, Conjugation::Third, "sequ", "", "secutus"},
      {"8", "gaudeo", VerbVoice::Active, Conjugation::Second, "gaude", "", "gavisus"},
      {"ESC", "gaudeo", VerbVoice::Active, Conjugation::Second, "gaude", "", "gavisus"},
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
    const Voice voice = e.voice == VerbVoice::Active ? Voice::Active : Voice::Passive;
    EXPECT_EQ(form(kPresentIndicative, kS1, voice), e.present) << e.key;
  }
}

TEST_F(ExampleVerbsTest, FormsFollowStemAndClass) {
  choose("6");
  EXPECT_EQ(form(kPresentIndicative, kS1, Voice::Passive), "for");
  // The stem is only f, so the ending brings the vowel: f + aris.
  EXPECT_EQ(form(kPresentIndicative, kS2, Voice::Passive), "faris");
  choose("7");
  EXPECT_EQ(form(kPresentIndicative, kS2, Voice::Passive), "sequeris");
  EXPECT_EQ(form(kPresentImperative, kS2, Voice::Passive), "sequere");
  choose("4");
  // The stem cap has lost its i, so the mixed class must supply it in the ending, cap + iunt, and
  // leave it out in cape below.
  EXPECT_EQ(form(kPresentIndicative, kP3, Voice::Active), "capiunt");
  EXPECT_EQ(form(kFutureImperative, kP3, Voice::Active), "capiunto");
  EXPECT_EQ(form(kPresentImperative, kS2, Voice::Active), "cape");
  choose("2");
  // Here and for audi the form is the bare stem, which already ends in its vowel.
  EXPECT_EQ(form(kPresentImperative, kS2, Voice::Active), "mone");
  choose("5");
  EXPECT_EQ(form(kPresentImperative, kS2, Voice::Active), "audi");
  choose("1");
  EXPECT_EQ(presentNominalForm(program.verb, program.tables, NominalKind::Gerundive), "amandus");
}

TEST_F(ExampleVerbsTest, ArrowsAndEnterChooseToo) {
  keys({"DOWN", "DOWN", "ENTER"});
  ASSERT_TRUE(run(chooseExampleVerb));
  EXPECT_EQ(program.verb.presentForm, "duco");
  // The menu opens on its first item again, and UP wraps round to the last. Had it remembered
  // duco, UP would have given moneo.
  keys({"UP", "ENTER"});
  ASSERT_TRUE(run(chooseExampleVerb));
  EXPECT_EQ(program.verb.presentForm, "gaudeo");
}

TEST_F(ExampleVerbsTest, NoOtherKeyLeaves) {
  keys({"0", "9", "LEFT", "x"});
  EXPECT_FALSE(run(chooseExampleVerb));
  // Nothing is written until an item is chosen, so the verb is still the empty one the test began
  // with.
  EXPECT_EQ(program.verb.presentForm, "");
}

TEST_F(ExampleVerbsTest, Menu) {
  EXPECT_FALSE(run(chooseExampleVerb));
  EXPECT_EQ(textAt(10, 30, 17), "E J E M P L O S :");
  EXPECT_EQ(textAt(12, 25, 30), "amo       amavi     amatum    ");
  // Each part takes ten cells. With no perfect, the participle moves up into the second field
  // instead of leaving a gap.
  EXPECT_EQ(textAt(19, 25, 30), "gaudeo    gavisus             ");
  EXPECT_EQ(textAt(12, 17, 1), "►");
  EXPECT_EQ(textAt(12, 62, 1), "◄");
  expectGolden(surface(), "selection_examples_menu");
}

}  // namespace
}  // namespace nivoru
