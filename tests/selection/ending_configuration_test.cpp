// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "selection/screens.h"
#include "support/grammar_names.h"
#include "support/screen_fixture.h"

namespace nivoru {
namespace {

using namespace grammar_names;
using testing::expectGolden;
using testing::lineHasColour;

// Runs the page that switches between alternative verb endings, feeding it scripted keys and
// reading back the screen and the program's state. A run gives true when the page is left and
// false when the keys run out while it still waits. The program lives through a whole test, so a
// second run starts from the endings the first one left. The last test goes on to choose verbs, to
// show when a switch takes effect.
class EndingConfigurationTest : public testing::ScreenTest {
 protected:
  const EndingChoice& endings() const { return program.endings; }
  std::string passive(const MoodTense& tense, PersonNumber person) const {
    return presentSystemForm(program.verb, program.tables, tense, Voice::Passive, person);
  }
};

TEST_F(EndingConfigurationTest, PageAsItStarts) {
  EXPECT_FALSE(run(configureEndings));
  EXPECT_EQ(textAt(5, 25, 25), "C O N F I G U R A C I O N");
  EXPECT_EQ(colourAt(5, 25), 3);
  // The hyphen stands in column 48, so column 49 below is the first letter of the ending.
  EXPECT_EQ(textAt(12, 45, 7), "   -ris");
  EXPECT_EQ(colourAt(12, 49), 4);
  EXPECT_EQ(textAt(13, 45, 9), "   -erunt");
  EXPECT_EQ(colourAt(13, 57), 4);
  EXPECT_EQ(colourAt(12, 4), 1);
  // The frame: every pixel of its four edges.
  EXPECT_TRUE(lineHasColour(surface(), 0, 24, 632, 24, 3));
  EXPECT_TRUE(lineHasColour(surface(), 0, 472, 632, 472, 3));
  EXPECT_TRUE(lineHasColour(surface(), 0, 24, 0, 472, 3));
  EXPECT_TRUE(lineHasColour(surface(), 632, 24, 632, 472, 3));
  expectGolden(surface(), "selection_configuration");
}

TEST_F(EndingConfigurationTest, OneSwitchesTheSecondPersonPassiveTail) {
  keys({"1"});
  EXPECT_FALSE(run(configureEndings));
  EXPECT_EQ(endings().passiveTail, PassiveTail::Re);
  EXPECT_EQ(endings().perfectPlural, PerfectPlural::Erunt);
  // The trailing blank matters: the shorter ending has to wipe the s left over from -ris.
  EXPECT_EQ(textAt(12, 45, 7), "   -re ");
  expectGolden(surface(), "selection_configuration_after_1");

  // The same key switches back, since the choice made in the run above is still in force.
  keys({"1", "ENTER"});
  EXPECT_TRUE(run(configureEndings));
  EXPECT_EQ(endings(), EndingChoice{});
  // The tables are never rewritten.
  EXPECT_TRUE(program.tables == loadParadigmTables());
}

TEST_F(EndingConfigurationTest, TwoSwitchesThePerfectPlural) {
  keys({"2"});
  EXPECT_FALSE(run(configureEndings));
  EXPECT_EQ(endings().perfectPlural, PerfectPlural::Ere);
  EXPECT_EQ(endings().passiveTail, PassiveTail::Ris);
  // Two blanks after -ere cover the last two letters of -erunt.
  EXPECT_EQ(textAt(13, 45, 9), "   -ere  ");
  keys({"2", "0"});
  EXPECT_TRUE(run(configureEndings));
  EXPECT_EQ(endings(), EndingChoice{});
  EXPECT_TRUE(program.tables == loadParadigmTables());
}

TEST_F(EndingConfigurationTest, OtherDigitsRedrawAndStay) {
  keys({"3", "5", "9"});
  // False means that all three digits were used up and the page is still waiting for a key.
  EXPECT_FALSE(run(configureEndings));
  EXPECT_EQ(endings(), EndingChoice{});
  EXPECT_EQ(textAt(5, 25, 25), "C O N F I G U R A C I O N");
}

TEST_F(EndingConfigurationTest, AnyOtherKeyClearsAndLeaves) {
  // The program is shared by all the rounds, so each key has to open the page anew, leave it and
  // blank the screen.
  for (const char* key : {"0", "ENTER", "x", "ESC", "UP", "RIGHT", "H"}) {
    keys({key});
    EXPECT_TRUE(run(configureEndings)) << key;
    for (int r = 1; r <= 30; ++r) EXPECT_EQ(row(r), std::string(80, ' ')) << key << " row " << r;
  }
  EXPECT_EQ(endings(), EndingChoice{});
}

TEST_F(EndingConfigurationTest, SwitchReachesOnlyVerbsSetAfterIt) {
  keys({"1"});
  ASSERT_TRUE(run(chooseExampleVerb));
  keys({"1", "0"});
  ASSERT_TRUE(run(configureEndings));
  // The verb was set while -ris was in force and keeps it; only setting a verb again picks up the
  // new ending.
  EXPECT_EQ(passive(kPresentIndicative, kS2), "amaris");

  keys({"1"});
  ASSERT_TRUE(run(chooseExampleVerb));
  EXPECT_EQ(passive(kPresentIndicative, kS2), "amare");
  EXPECT_EQ(passive(kFutureIndicative, kS2), "amabere");

  // The 2 answers the class question with the third conjugation, and the last two ENTERs leave the
  // perfect and supine empty. A typed verb takes the switched ending just as an example does.
  keys({"duco", "ENTER", "2", "ENTER", "ENTER"});
  ASSERT_TRUE(run(enterVerb));
  EXPECT_EQ(passive(kPresentIndicative, kS2), "ducere");
}

}  // namespace
}  // namespace nivoru
