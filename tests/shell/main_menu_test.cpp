// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/main_menu.h"

#include <gtest/gtest.h>

#include "support/screen_fixture.h"

namespace nivoru {
namespace {

// Checks the main menu in two ways: by the strings it composes from a verb's principal parts, and
// by what it draws. setVerb puts the parts into the shared program first. composeMainMenu then
// returns the item codes and fills program.menuLines, which items reads back, so it has to run
// before items. The later tests run the menu itself and inspect the surface it leaves.
class MainMenuTest : public testing::ScreenTest {
 protected:
  void setVerb(const char* present, const char* perfect, const char* supine) {
    program.verb.presentForm = present;
    program.verb.perfectForm = perfect;
    program.verb.supineForm = supine;
  }
  std::vector<std::string> items(const std::string& codes) const {
    std::vector<std::string> out;
    for (std::size_t i = 1; i <= codes.size() / 2; ++i) out.push_back(toUtf8(program.menuLines[i]));
    return out;
  }
};

TEST_F(MainMenuTest, HeaderJoinsThePartsInCapitals) {
  setVerb("amo", "amavi", "amatum");
  EXPECT_EQ(buildHeader(program.verb), "AMO   AMAVI   AMATUM");
  setVerb("for", "", "fatus");
  // An empty part still keeps its separators: three spaces on either side of the missing perfect
  // give six.
  EXPECT_EQ(buildHeader(program.verb), "FOR      FATUS");
  setVerb("", "", "");
  EXPECT_EQ(buildHeader(program.verb), "      ");
  setVerb(cp437("áÑz1").c_str(), "", "");
  EXPECT_EQ(toUtf8(buildHeader(program.verb)), "áÑZ1      ");
}

TEST_F(MainMenuTest, ItemsFollowThePrincipalParts) {
  struct Case {
    const char *present, *perfect, *supine, *codes;
  };
  // In these rows 03 needs a part longer than one character, 04 needs a present or a supine, and
  // 05 to 10 stay whatever the parts are.
  const Case cases[] = {
      {"", "", "", "050607080910"},
      {"amo", "amavi", "amatum", "01020304050607080910"},
      {"utor", "", "usus", "01020304050607080910"},
      {"amo", "", "", "010304050607080910"},
      {"", "amavi", "", "0203050607080910"},
      {"o", "", "", "0104050607080910"},  // one character: no nominal forms
      {"", "", "u", "0204050607080910"},
      {"", "x", "", "02050607080910"},
  };
  for (const auto& c : cases) {
    setVerb(c.present, c.perfect, c.supine);
    EXPECT_EQ(composeMainMenu(program), c.codes)
        << c.present << "/" << c.perfect << "/" << c.supine;
  }
  setVerb("amo", "amavi", "amatum");
  const std::string codes = composeMainMenu(program);
  EXPECT_EQ(items(codes), (std::vector<std::string>{
                              "Tema de presente", "Perfecto", "Formas nominales", "Perífrasis",
                              "Ejemplos", "Escribir un verbo", "Instrucciones", "Configuración",
                              "Paradigmas de presente", "Salir"}));
  EXPECT_EQ(toUtf8(program.menuLines[0]), "OPCIONES:");
}

TEST_F(MainMenuTest, StartUpMenuLooksExactlyLikeThis) {
  // No keys are queued, so the script runs out while the menu waits, and its first frame stays on
  // the surface.
  EXPECT_FALSE(runProgramToEnd());
  testing::expectGolden(surface(), "main_menu_start");
  EXPECT_EQ(textAt(11, 34, 9), "OPCIONES:");
  EXPECT_EQ(textAt(13, 22, 1), "►");
  EXPECT_EQ(textAt(13, 57, 1), "◄");
  EXPECT_TRUE(testing::lineHasColour(surface(), 192, 186, 432, 186, 12));
  EXPECT_TRUE(testing::lineHasColour(surface(), 192, 294, 432, 294, 12));
  EXPECT_TRUE(testing::lineHasColour(surface(), 192, 186, 192, 294, 12));
  EXPECT_TRUE(testing::lineHasColour(surface(), 432, 186, 432, 294, 12));
  EXPECT_EQ(surface().pixel(193, 187), 0);
  EXPECT_EQ(surface().pixel(433, 186), 0);
  EXPECT_EQ(surface().pixel(192, 295), 0);
}

TEST_F(MainMenuTest, LeavingEndsTheProgramWithStatusZero) {
  for (const auto* key : {"6", "ESC"}) {
    testing::ScreenTest::keys({key});
    int status = -1;
    EXPECT_TRUE(run([&](Program& p) { status = runProgram(p); })) << key;
    EXPECT_EQ(status, 0);
  }
}

TEST_F(MainMenuTest, TenItemMenuIsPlacedHigher) {
  setVerb("amo", "amavi", "amatum");
  EXPECT_FALSE(run([](Program& p) { runMainMenuPass(p); }));
  EXPECT_EQ(textAt(9, 34, 9), "OPCIONES:");
  EXPECT_EQ(textAt(11, 30, 16), "Tema de presente");
  EXPECT_EQ(textAt(20, 30, 5), "Salir");
  // Four items more than at start-up raise the top by two rows, 186 - 32 = 154, and lower the
  // bottom by two, 294 + 32 = 326.
  EXPECT_TRUE(testing::lineHasColour(surface(), 192, 154, 432, 154, 12));
  EXPECT_TRUE(testing::lineHasColour(surface(), 192, 326, 432, 326, 12));
}

}  // namespace
}  // namespace nivoru
