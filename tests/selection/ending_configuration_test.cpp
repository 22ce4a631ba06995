// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "selection/screens.h"
#include "support/screen_fixture.h"

namespace nivoru {
namespace {

using testing::expectGolden;
using testing::lineHasColour;

// The second person singular passive of the indicative and subjunctive tenses.
constexpr std::array<int, 5> kTailRows = {8, 20, 32, 44, 56};

class EndingConfigurationTest : public testing::ScreenTest {
 protected:
  const ParadigmTables& tables() const { return program.tables; }
  std::array<std::string, 5> row8() const {
    std::array<std::string, 5> endings;
    for (int c = 1; c <= 5; ++c) endings[c - 1] = tables().ending(8, c);
    return endings;
  }
};

TEST_F(EndingConfigurationTest, PageAsItStarts) {
  EXPECT_FALSE(run(configureEndings));
  EXPECT_EQ(textAt(5, 25, 25), "C O N F I G U R A C I O N");
  EXPECT_EQ(colourAt(5, 25), 3);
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
  const std::array<std::string, 5> switched = {"are ", "re ", "ere ", "ere ", "re "};
  EXPECT_EQ(row8(), switched);
  EXPECT_EQ(tables().ending(32, 1), "abere ");
  EXPECT_EQ(tables().ending(56, 5), "rere ");
  EXPECT_EQ(tables().endingAlternates[2], "e ");
  EXPECT_EQ(tables().endingAlternates[3], "is");
  EXPECT_EQ(textAt(12, 45, 7), "   -re ");
  expectGolden(surface(), "selection_configuration_after_1");

  keys({"1", "ENTER"});
  EXPECT_TRUE(run(configureEndings));
  const ParadigmTables fresh = loadParadigmTables();
  for (const int r : kTailRows) {
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(tables().ending(r, c), fresh.ending(r, c)) << r;
  }
  EXPECT_EQ(tables().ending(32, 1), "aberis");
  EXPECT_EQ(tables().endingAlternates, fresh.endingAlternates);
  EXPECT_EQ(tables().endings, fresh.endings);
}

TEST_F(EndingConfigurationTest, TwoSwitchesThePerfectPlural) {
  keys({"2"});
  EXPECT_FALSE(run(configureEndings));
  EXPECT_EQ(tables().perfectEndings[6], "ere");
  EXPECT_EQ(tables().endingAlternates[1], "erunt");
  EXPECT_EQ(textAt(13, 45, 9), "   -ere  ");
  keys({"2", "0"});
  EXPECT_TRUE(run(configureEndings));
  EXPECT_EQ(tables().perfectEndings[6], "erunt");
  EXPECT_EQ(tables().endingAlternates[1], "ere");
}

TEST_F(EndingConfigurationTest, OtherDigitsRedrawAndStay) {
  keys({"3", "5", "9"});
  EXPECT_FALSE(run(configureEndings));
  EXPECT_EQ(tables().endings, loadParadigmTables().endings);
  EXPECT_EQ(textAt(5, 25, 25), "C O N F I G U R A C I O N");
}

TEST_F(EndingConfigurationTest, AnyOtherKeyClearsAndLeaves) {
  for (const char* key : {"0", "ENTER", "x", "ESC", "UP", "RIGHT", "H"}) {
    keys({key});
    EXPECT_TRUE(run(configureEndings)) << key;
    for (int r = 1; r <= 30; ++r) EXPECT_EQ(row(r), std::string(80, ' ')) << key << " row " << r;
  }
  EXPECT_EQ(tables().endings, loadParadigmTables().endings);
}

TEST_F(EndingConfigurationTest, SwitchReachesOnlyVerbsSetAfterIt) {
  const int passive2 = formSlot(Tense::PresentIndicative, 2, FormVoice::Passive);
  keys({"1"});
  ASSERT_TRUE(run(chooseExampleVerb));
  keys({"1", "0"});
  ASSERT_TRUE(run(configureEndings));
  EXPECT_EQ(program.verb.presentForms[passive2], "amaris");

  keys({"1"});
  ASSERT_TRUE(run(chooseExampleVerb));
  EXPECT_EQ(program.verb.presentForms[passive2], "amare ");
  EXPECT_EQ(program.verb.presentForms[formSlot(Tense::FutureIndicative, 2, FormVoice::Passive)],
            "amabere ");

  keys({"duco", "ENTER", "2", "ENTER", "ENTER"});
  ASSERT_TRUE(run(enterVerb));
  EXPECT_EQ(program.verb.presentForms[passive2], "ducere ");
}

}  // namespace
}  // namespace nivoru
