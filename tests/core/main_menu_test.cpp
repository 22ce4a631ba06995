// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/main_menu.h"

#include <gtest/gtest.h>

#include "support/screen_fixture.h"

namespace nivoru {
namespace {

// Covers the main menu from its parts to its picture: the header text, the list of actions derived
// from the verb's forms, and the menu as drawn. The forms are written straight into program.verb,
// and setVerb leaves the conjugation alone. Header and list are checked by plain calls; the
// drawing tests run the menu as a coroutine, where false means it still waits for a key and true
// that it ended.
class MainMenuTest : public testing::ScreenTest {
 protected:
  void setVerb(const char* present, const char* perfect, const char* supine) {
    program.verb.presentForm = present;
    program.verb.perfectForm = perfect;
    program.verb.supineForm = supine;
  }
};

TEST_F(MainMenuTest, HeaderJoinsThePartsInCapitals) {
  setVerb("amo", "amavi", "amatum");
  EXPECT_EQ(buildHeader(program.verb), "AMO   AMAVI   AMATUM");
  setVerb("for", "", "fatus");
  // An empty part keeps its separators, so two gaps of three blanks meet as six; with all parts
  // empty those six are the whole header.
  EXPECT_EQ(buildHeader(program.verb), "FOR      FATUS");
  setVerb("", "", "");
  EXPECT_EQ(buildHeader(program.verb), "      ");
  // The verb and the header are CP437 text, hence the conversion both ways. Here z becomes Z,
  // while á keeps its small form.
  setVerb(cp437("áÑz1").c_str(), "", "");
  EXPECT_EQ(toUtf8(buildHeader(program.verb)), "áÑZ1      ");
}

TEST_F(MainMenuTest, ItemsFollowThePrincipalParts) {
  using enum MenuAction;
  // The screens of the verb come first; the six others are always there.
  const std::vector<MenuAction> always = {Examples,      EnterVerb,        Instructions,
                                          Configuration, PresentParadigms, Leave};
  struct Case {
    const char *present, *perfect, *supine;
    std::vector<MenuAction> verbScreens;
  };
  // The cases follow these rules: the present system needs a present form, the perfect system a
  // perfect or a supine, the periphrastics a present or a supine, and the nominal forms a part of
  // more than one character.
  const Case cases[] = {
      {"", "", "", {}},
      {"amo", "amavi", "amatum", {PresentSystem, PerfectSystem, NominalForms, Periphrastics}},
      {"utor", "", "usus", {PresentSystem, PerfectSystem, NominalForms, Periphrastics}},
      {"amo", "", "", {PresentSystem, NominalForms, Periphrastics}},
      {"", "amavi", "", {PerfectSystem, NominalForms}},
      {"o", "", "", {PresentSystem, Periphrastics}},  // one character: no nominal forms
      {"", "", "u", {PerfectSystem, Periphrastics}},
      {"", "x", "", {PerfectSystem}},
  };
  for (const auto& c : cases) {
    setVerb(c.present, c.perfect, c.supine);
    std::vector<MenuAction> expected = c.verbScreens;
    expected.insert(expected.end(), always.begin(), always.end());
    const MainMenu main = composeMainMenu(program);
    EXPECT_EQ(main.actions, expected) << c.present << "/" << c.perfect << "/" << c.supine;
    // Actions and items are parallel lists, so an entry missing from one would shift the choices
    // after it.
    EXPECT_EQ(main.menu.items.size(), expected.size());
  }
  setVerb("amo", "amavi", "amatum");
  const MainMenu main = composeMainMenu(program);
  std::vector<std::string> items;
  for (const Text& item : main.menu.items) items.push_back(toUtf8(item));
  EXPECT_EQ(items, (std::vector<std::string>{"Tema de presente", "Perfecto", "Formas nominales",
                                             "Perífrasis", "Ejemplos", "Escribir un verbo",
                                             "Instrucciones", "Configuración",
                                             "Paradigmas de presente", "Salir"}));
  EXPECT_EQ(toUtf8(main.menu.title), "OPCIONES:");
  EXPECT_EQ(main.menu.width, 26);
}

TEST_F(MainMenuTest, StartUpMenuLooksExactlyLikeThis) {
  EXPECT_FALSE(runProgramToEnd());
  testing::expectGolden(surface(), "main_menu_start");
  EXPECT_EQ(textAt(11, 34, 9), "OPCIONES:");
  EXPECT_EQ(textAt(13, 22, 1), "►");
  EXPECT_EQ(textAt(13, 57, 1), "◄");
  EXPECT_TRUE(testing::lineHasColour(surface(), 192, 186, 432, 186, 12));
  EXPECT_TRUE(testing::lineHasColour(surface(), 192, 294, 432, 294, 12));
  EXPECT_TRUE(testing::lineHasColour(surface(), 192, 186, 192, 294, 12));
  EXPECT_TRUE(testing::lineHasColour(surface(), 432, 186, 432, 294, 12));
  // Background just inside, to the right of and below the outline shows that its lines are one
  // pixel wide there.
  EXPECT_EQ(surface().pixel(193, 187), 0);
  EXPECT_EQ(surface().pixel(433, 186), 0);
  EXPECT_EQ(surface().pixel(192, 295), 0);
}

TEST_F(MainMenuTest, LeavingEndsTheProgramWithStatusZero) {
  // With no verb set the menu has six items and Salir is the sixth; with all three parts it would
  // be the tenth.
  for (const auto* key : {"6", "ESC"}) {
    testing::ScreenTest::keys({key});
    int status = -1;
    EXPECT_TRUE(run([&](Program& p) -> Task<> { status = co_await runMainMenu(p); })) << key;
    EXPECT_EQ(status, 0);
  }
}

TEST_F(MainMenuTest, TenItemMenuIsPlacedHigher) {
  setVerb("amo", "amavi", "amatum");
  EXPECT_FALSE(run([](Program& p) -> Task<> { co_await runMainMenuPass(p); }));
  EXPECT_EQ(textAt(9, 34, 9), "OPCIONES:");
  EXPECT_EQ(textAt(11, 30, 16), "Tema de presente");
  EXPECT_EQ(textAt(20, 30, 5), "Salir");
  // Four more items need 4 * 16 = 64 more pixels, shared equally above and below: compared with
  // the start-up menu, 186 - 32 = 154 and 294 + 32 = 326.
  EXPECT_TRUE(testing::lineHasColour(surface(), 192, 154, 432, 154, 12));
  EXPECT_TRUE(testing::lineHasColour(surface(), 192, 326, 432, 326, 12));
}

}  // namespace
}  // namespace nivoru
