// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/main_menu.h"
#include "frontends/headless/headless_display.h"
#include "selection/screens.h"
#include "support/screen_fixture.h"

namespace nivoru {
namespace {

std::vector<Key> typed(std::string_view utf8) {
  HeadlessDisplay display;
  display.typeText(utf8);
  std::vector<Key> keys;
  while (display.pendingKeys() > 0) keys.push_back(display.waitKey());
  return keys;
}

TEST(ScriptKeysTest, NamesGiveTheirKeysAndAnythingElseIsText) {
  const std::pair<std::string_view, std::optional<Key>> cases[] = {
      {"ENTER", keys::kEnter},
      {"BACKSPACE", keys::kBackspace},
      {"TAB", keys::kTab},
      {"HOME", keys::kHome},
      {"END", keys::kEnd},
      {"PGUP", keys::kPageUp},
      {"PGDN", keys::kPageDown},
      {"INS", keys::kInsert},
      {"DEL", keys::kDelete},
      {"F1", Key{'\0', 59}},
      {"F10", Key{'\0', 68}},
      {"F11", Key{'\0', static_cast<char>(133)}},
      {"F12", Key{'\0', static_cast<char>(134)}},
      // Words that only look like names are typed.
      {"F0", std::nullopt},
      {"F13", std::nullopt},
      {"F01", std::nullopt},
      {"F1x", std::nullopt},
      {"F", std::nullopt},
      {"tab", std::nullopt},
      {"HOMER", std::nullopt},
  };
  for (const auto& [name, expected] : cases) {
    EXPECT_EQ(namedKey(name), expected) << name;
  }
}

TEST(ScriptKeysTest, TypedTextIsOneKeyPerCharacterAsAKeyboardGivesIt) {
  const std::pair<std::string_view, std::vector<Key>> cases[] = {
      {"amo", {"a", "m", "o"}},
      {"ñ", {"\xA4"}},
      // Vowel length marks fold to the plain vowel.
      {"amō", {"a", "m", "o"}},
      {"ĀĂĒĔĪĬŌŎŪŬȲ", {"A", "A", "E", "E", "I", "I", "O", "O", "U", "U", "Y"}},
      {"āăēĕīĭōŏūŭȳ", {"a", "a", "e", "e", "i", "i", "o", "o", "u", "u", "y"}},
      // A macron typed as a combining mark after its vowel adds no key.
      {"amo\u0304", {"a", "m", "o"}},
      // No code page 437 form: still a key press, between the others.
      {"a€b", {"a", keys::kUnshowable, "b"}},
      {"\xFF", {keys::kUnshowable}},
      // ⌂ is a character of its own, not a Backspace.
      {"⌂", {"\x7F"}},
      // Controls are for the key names.
      {"\t\r\x7F", {}},
  };
  for (const auto& [utf8, expected] : cases) {
    EXPECT_EQ(typed(utf8), expected) << utf8;
  }
}

// The configuration page ends on any key that is not a digit, whichever key that is.
TEST(ScriptKeysTest, EveryKindOfKeyLeavesTheConfigurationPage) {
  const std::string_view steps[] = {"TAB",  "F1",  "F5",  "F12", "HOME", "END", "PGUP",
                                    "PGDN", "INS", "DEL", "€",   "⌂",    "ō"};
  for (const std::string_view step : steps) {
    HeadlessDisplay display;
    Program program;
    startUp(program);
    display.pushScriptStep(step);
    Task<> page = openScreen(program, configureEndings);
    EXPECT_TRUE(testing::runOnScript(page, program.screen, display)) << step;
  }
  HeadlessDisplay display;
  Program program;
  startUp(program);
  display.pushKey("\x01");  // Ctrl+A
  Task<> page = openScreen(program, configureEndings);
  EXPECT_TRUE(testing::runOnScript(page, program.screen, display));
}

class TypedVerbTest : public testing::ScreenTest {};

TEST_F(TypedVerbTest, AVerbTypedWithMacronsIsTakenWithPlainVowels) {
  keys({"2", "amō", "ENTER"});
  EXPECT_FALSE(runProgramToEnd());
  EXPECT_EQ(textAt(6, 57, 6), "? amo ");
  EXPECT_EQ(textAt(15, 29, 18), "amo  as  are  (1ª)");
}

}  // namespace
}  // namespace nivoru
