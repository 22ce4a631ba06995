// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/program.h"
#include "frontends/headless/headless_display.h"
#include "support/screen_fixture.h"

namespace nivoru::testing {
namespace {

using Script = std::vector<std::string>;

// Keys from start-up, with no verb yet, that set a verb and come back to the main menu.
struct VerbSetup {
  std::string name;
  Script keys;
  int menuItems;  // what the main menu offers for that verb, "Salir" included
};

std::string repeated(char letter, std::size_t count) { return std::string(count, letter); }

// "Escribir un verbo" is item 2 of the first menu. A class menu follows the present form
// whenever its stem does not end in e, which holds for every verb typed here: "1" or "2"
// answers it. The last replies are the perfect and the supine, or a deponent's participle.
Script typed(const Script& replies) {
  Script keys = {"2"};
  for (const std::string& reply : replies) {
    keys.push_back(reply);
    if (reply != "1" && reply != "2") keys.push_back("ENTER");
  }
  return keys;
}

std::vector<VerbSetup> verbSetups() {
  std::vector<VerbSetup> setups;
  const char* const examples[] = {"amo",   "moneo", "duco",   "capio",
                                  "audio", "for",   "sequor", "gaudeo"};
  for (int row = 1; row <= 8; ++row) {
    setups.push_back({examples[row - 1], {"1", std::to_string(row)}, 10});
  }
  // Replies: present form, class answer, then perfect and supine (or the participle).
  setups.push_back({"nothing", typed({"", "", ""}), 6});
  setups.push_back({"only_perfect", typed({"", "amavi", ""}), 8});
  setups.push_back({"letter_o", typed({"o", "1", "", ""}), 8});
  setups.push_back({"letter_r", typed({"r", "2", "s"}), 10});
  setups.push_back({"one_letter_supine", typed({"amo", "1", "amavi", "s"}), 10});
  setups.push_back({"deponent_utor", typed({"utor", "2", "usus"}), 10});
  setups.push_back(
      {"long_forms",
       typed({repeated('a', 59) + "o", "1", repeated('b', 58) + "vi", repeated('c', 58) + "um"}),
       10});
  return setups;
}

// The keys that walk through a screen and leave it again, by its menu item.
Script leavingKeys(const std::string& item, const VerbState& verb) {
  if (item == "Tema de presente") return {"RIGHT", "RIGHT", "LEFT", "ENTER"};
  if (item == "Perfecto") {
    // Without a supine there is no panel to step through, and any key leaves.
    if (verb.supineForm.empty()) return {"x"};
    return {"RIGHT", "LEFT", "DOWN", "UP", "UP", "ENTER"};
  }
  if (item == "Formas nominales") return {"LEFT"};
  if (item == cp437("Perífrasis")) return {"ESC"};
  if (item == "Ejemplos") return {"3"};
  if (item == "Escribir un verbo") return {"sequor", "ENTER", "2", "secutus", "ENTER"};
  if (item == "Instrucciones") return {"ENTER", "ESC", "RIGHT", "x"};
  if (item == cp437("Configuración")) return {"1", "2", "7", "1", "2", "ENTER"};
  if (item == "Paradigmas de presente") {
    return {"RIGHT", "RIGHT", "RIGHT", "RIGHT", "RIGHT", "RIGHT", "RIGHT", "LEFT", "ENTER"};
  }
  return {};
}

class WalkAllScreensTest : public ScreenTest, public ::testing::WithParamInterface<VerbSetup> {
 protected:
  // Every walk starts as a fresh run does, with no verb, whatever the walk before it left.
  bool runFromStart() {
    program.verb = VerbState{};
    return runProgramToEnd();
  }

  void push(const Script& script) {
    for (const std::string& step : script) display.pushScriptStep(step);
  }

  bool mainMenuShown() const {
    for (int r = 1; r <= 30; ++r) {
      if (row(r).find("OPCIONES:") != std::string::npos) return true;
    }
    return false;
  }

  void expectScreenStateInRange() const {
    const ScreenLayer& screen = program.screen;
    EXPECT_GE(screen.row(), 1);
    EXPECT_LE(screen.row(), 30);
    EXPECT_GE(screen.column(), 1);
    EXPECT_LE(screen.column(), 81);
    EXPECT_GE(screen.colour(), 0);
    EXPECT_LE(screen.colour(), 15);
    EXPECT_GE(screen.lastPointX(), 0);
    EXPECT_LT(screen.lastPointX(), kScreenWidth);
    EXPECT_GE(screen.lastPointY(), 0);
    EXPECT_LT(screen.lastPointY(), kScreenHeight);
  }
};

TEST_P(WalkAllScreensTest, EveryMenuItemReturnsToTheMainMenu) {
  const VerbSetup& setup = GetParam();
  push(setup.keys);
  ASSERT_FALSE(runFromStart());
  ASSERT_TRUE(mainMenuShown()) << "the verb set-up did not come back to the main menu";
  const MainMenu main = composeMainMenu(program);
  const VerbState verb = program.verb;
  // Item 1 first, as the menu numbers them.
  std::vector<Text> items{""};
  items.insert(items.end(), main.menu.items.begin(), main.menu.items.end());
  const int count = static_cast<int>(main.menu.items.size());
  ASSERT_EQ(items[count], "Salir");
  ASSERT_EQ(count, setup.menuItems);

  for (int item = 1; item <= count; ++item) {
    SCOPED_TRACE(toUtf8(items[item]));
    Script opening = setup.keys;
    opening.insert(opening.end(), item - 1, "DOWN");
    opening.push_back("ENTER");
    push(opening);
    if (items[item] == "Salir") {
      EXPECT_TRUE(runFromStart());
      continue;
    }
    // Inside the screen, waiting for its first key.
    ASSERT_FALSE(runFromStart());
    EXPECT_FALSE(mainMenuShown());
    expectScreenStateInRange();

    push(opening);
    push(leavingKeys(items[item], verb));
    ASSERT_FALSE(runFromStart());
    EXPECT_TRUE(mainMenuShown());
    expectScreenStateInRange();
  }
}

INSTANTIATE_TEST_SUITE_P(Verbs, WalkAllScreensTest, ::testing::ValuesIn(verbSetups()),
                         [](const ::testing::TestParamInfo<VerbSetup>& setup) {
                           return setup.param.name;
                         });

}  // namespace
}  // namespace nivoru::testing
