// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/window/window_keys.h"

#include <array>
#include <utility>

#include "screen/text.h"

namespace nivoru {

std::optional<Key> keyForKeyPress(SDL_Keycode keycode, std::uint16_t modifiers) {
  static const std::array<std::pair<SDL_Keycode, const Key*>, 14> kKeys = {{
      {SDLK_UP, &keys::kUp},
      {SDLK_DOWN, &keys::kDown},
      {SDLK_LEFT, &keys::kLeft},
      {SDLK_RIGHT, &keys::kRight},
      {SDLK_RETURN, &keys::kEnter},
      {SDLK_KP_ENTER, &keys::kEnter},
      {SDLK_ESCAPE, &keys::kEscape},
      {SDLK_BACKSPACE, &keys::kBackspace},
      {SDLK_HOME, &keys::kHome},
      {SDLK_END, &keys::kEnd},
      {SDLK_PAGEUP, &keys::kPageUp},
      {SDLK_PAGEDOWN, &keys::kPageDown},
      {SDLK_INSERT, &keys::kInsert},
      {SDLK_DELETE, &keys::kDelete},
  }};
  // With Num Lock on, the keypad types digits, which come as text instead.
  static const std::array<std::pair<SDL_Keycode, const Key*>, 10> kKeypadKeys = {{
      {SDLK_KP_8, &keys::kUp},
      {SDLK_KP_2, &keys::kDown},
      {SDLK_KP_4, &keys::kLeft},
      {SDLK_KP_6, &keys::kRight},
      {SDLK_KP_7, &keys::kHome},
      {SDLK_KP_1, &keys::kEnd},
      {SDLK_KP_9, &keys::kPageUp},
      {SDLK_KP_3, &keys::kPageDown},
      {SDLK_KP_0, &keys::kInsert},
      {SDLK_KP_PERIOD, &keys::kDelete},
  }};
  for (const auto& [code, key] : kKeys) {
    if (keycode == code) return *key;
  }
  if ((modifiers & KMOD_NUM) == 0) {
    for (const auto& [code, key] : kKeypadKeys) {
      if (keycode == code) return *key;
    }
  }
  // Tab and Ctrl+letter type control codes, which SDL never sends as text. Shift+Tab is the
  // PC's back-tab, scan code 15.
  if (keycode == SDLK_TAB) {
    return (modifiers & KMOD_SHIFT) != 0 ? keys::kShiftTab : keys::kTab;
  }
  if (keycode >= SDLK_F1 && keycode <= SDLK_F12) {
    return keys::functionKey(static_cast<int>(keycode - SDLK_F1) + 1);
  }
  // Ctrl with Alt is AltGr on some systems, which types text of its own.
  if (keycode >= SDLK_a && keycode <= SDLK_z && keycode != SDLK_c && (modifiers & KMOD_CTRL) != 0 &&
      (modifiers & KMOD_ALT) == 0) {
    return Key(1, static_cast<char>(keycode - SDLK_a + 1));
  }
  return std::nullopt;
}

bool isInterrupt(SDL_Keycode keycode, std::uint16_t modifiers) {
  return keycode == SDLK_c && (modifiers & KMOD_CTRL) != 0;
}

bool isFullScreenToggle(SDL_Keycode keycode, std::uint16_t modifiers) {
  const bool enter = keycode == SDLK_RETURN || keycode == SDLK_KP_ENTER;
  return keycode == SDLK_F11 || (enter && (modifiers & KMOD_ALT) != 0);
}

std::vector<Key> keysForTypedText(std::string_view utf8) {
  std::vector<Key> keys;
  for (const char32_t codePoint : decodeUtf8(utf8)) {
    if (auto key = keyForTypedText(codePoint)) keys.push_back(std::move(*key));
  }
  return keys;
}

}  // namespace nivoru
