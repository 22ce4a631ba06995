// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/window/window_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace nivoru {
namespace {

TEST(WindowKeysTest, KeyPressesBecomeProgramKeys) {
  struct Case {
    SDL_Keycode keycode;
    std::uint16_t modifiers;
    std::optional<Key> expected;
  };
  const Case cases[] = {
      {SDLK_UP, KMOD_NONE, keys::kUp},
      {SDLK_DOWN, KMOD_NONE, keys::kDown},
      {SDLK_LEFT, KMOD_NONE, keys::kLeft},
      {SDLK_RIGHT, KMOD_NONE, keys::kRight},
      {SDLK_RETURN, KMOD_NONE, keys::kEnter},
      {SDLK_KP_ENTER, KMOD_NONE, keys::kEnter},
      {SDLK_ESCAPE, KMOD_NONE, keys::kEscape},
      {SDLK_BACKSPACE, KMOD_NONE, keys::kBackspace},
      // Modifiers held by accident do not change what these keys mean.
      {SDLK_UP, KMOD_LSHIFT, keys::kUp},
      {SDLK_RETURN, KMOD_NUM, keys::kEnter},
      // The keypad arrows work while Num Lock is off; with it on they type digits as text.
      {SDLK_KP_8, KMOD_NONE, keys::kUp},
      {SDLK_KP_2, KMOD_NONE, keys::kDown},
      {SDLK_KP_4, KMOD_NONE, keys::kLeft},
      {SDLK_KP_6, KMOD_NONE, keys::kRight},
      {SDLK_KP_8, KMOD_NUM, std::nullopt},
      {SDLK_KP_5, KMOD_NONE, std::nullopt},
      // Characters arrive as typed text, so their key presses must not give a second key.
      {SDLK_a, KMOD_NONE, std::nullopt},
      {SDLK_7, KMOD_NONE, std::nullopt},
      {SDLK_SPACE, KMOD_NONE, std::nullopt},
      {SDLK_h, KMOD_LSHIFT, std::nullopt},
      {SDLK_LSHIFT, KMOD_LSHIFT, std::nullopt},
      // Keys that type no text: Tab, the editing keys, the function keys, Ctrl+letter.
      {SDLK_TAB, KMOD_NONE, keys::kTab},
      {SDLK_TAB, KMOD_LSHIFT, Key{'\0', '\x0F'}},
      {SDLK_HOME, KMOD_NONE, keys::kHome},
      {SDLK_END, KMOD_NONE, keys::kEnd},
      {SDLK_PAGEUP, KMOD_NONE, keys::kPageUp},
      {SDLK_PAGEDOWN, KMOD_NONE, keys::kPageDown},
      {SDLK_INSERT, KMOD_NONE, keys::kInsert},
      {SDLK_DELETE, KMOD_NONE, keys::kDelete},
      {SDLK_KP_7, KMOD_NONE, keys::kHome},
      {SDLK_KP_3, KMOD_NONE, keys::kPageDown},
      {SDLK_KP_PERIOD, KMOD_NONE, keys::kDelete},
      {SDLK_KP_PERIOD, KMOD_NUM, std::nullopt},
      {SDLK_F1, KMOD_NONE, Key{'\0', 59}},
      {SDLK_F10, KMOD_NONE, Key{'\0', 68}},
      {SDLK_F11, KMOD_NONE, Key{'\0', static_cast<char>(133)}},
      {SDLK_F12, KMOD_LSHIFT, Key{'\0', static_cast<char>(134)}},
      {SDLK_F13, KMOD_NONE, std::nullopt},
      {SDLK_a, KMOD_LCTRL, Key("\x01")},
      {SDLK_z, KMOD_RCTRL | KMOD_LSHIFT, Key("\x1a")},
      // Ctrl+C is the interrupt, not a key; Ctrl+Alt is AltGr, which types text.
      {SDLK_c, KMOD_LCTRL, std::nullopt},
      {SDLK_e, KMOD_LCTRL | KMOD_LALT, std::nullopt},
      {SDLK_1, KMOD_LCTRL, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(keyForKeyPress(c.keycode, c.modifiers), c.expected)
        << "keycode " << c.keycode << " with modifiers " << c.modifiers;
  }
}

TEST(WindowKeysTest, OnlyControlCInterrupts) {
  EXPECT_TRUE(isInterrupt(SDLK_c, KMOD_LCTRL));
  EXPECT_TRUE(isInterrupt(SDLK_c, KMOD_RCTRL | KMOD_NUM));
  EXPECT_FALSE(isInterrupt(SDLK_c, KMOD_NONE));
  EXPECT_FALSE(isInterrupt(SDLK_c, KMOD_LSHIFT));
  EXPECT_FALSE(isInterrupt(SDLK_d, KMOD_LCTRL));
}

TEST(WindowKeysTest, F11AndAltEnterAloneToggleFullScreen) {
  EXPECT_TRUE(isFullScreenToggle(SDLK_F11, KMOD_NONE));
  EXPECT_TRUE(isFullScreenToggle(SDLK_F11, KMOD_NUM));
  EXPECT_TRUE(isFullScreenToggle(SDLK_RETURN, KMOD_LALT));
  EXPECT_TRUE(isFullScreenToggle(SDLK_KP_ENTER, KMOD_RALT | KMOD_NUM));
  // ENTER alone chooses, ESC keeps its meaning, and the other function keys stay keys.
  EXPECT_FALSE(isFullScreenToggle(SDLK_RETURN, KMOD_NONE));
  EXPECT_FALSE(isFullScreenToggle(SDLK_RETURN, KMOD_LSHIFT));
  EXPECT_FALSE(isFullScreenToggle(SDLK_ESCAPE, KMOD_NONE));
  EXPECT_FALSE(isFullScreenToggle(SDLK_F10, KMOD_NONE));
  EXPECT_FALSE(isFullScreenToggle(SDLK_F12, KMOD_NONE));
}

TEST(WindowKeysTest, TypedTextBecomesOneCodePage437KeyPerCharacter) {
  struct Case {
    std::string utf8;
    std::vector<Key> expected;
  };
  const Case cases[] = {
      {"7", {"7"}},
      {"amo", {"a", "m", "o"}},
      {" ", {" "}},
      {"H", {"H"}},
      {"á", {"\xA0"}},
      {"ñÑ", {"\xA4", "\xA5"}},
      {"¿", {"\xA8"}},
      // Vowel length marks fold, also when typed as a combining mark after the vowel.
      {"amō", {"a", "m", "o"}},
      {"Ăo\u0304", {"A", "o"}},
      {"⌂", {"\x7F"}},
      // No code page 437 form: still a key press, and the characters around it arrive.
      {"€", {keys::kUnshowable}},
      {"a€b", {"a", keys::kUnshowable, "b"}},
      // Code page 437 draws ► at code 16, but a typed ► is not the control code.
      {"►", {keys::kUnshowable}},
      {"\t", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(keysForTypedText(c.utf8), c.expected) << c.utf8;
  }
}

}  // namespace
}  // namespace nivoru
