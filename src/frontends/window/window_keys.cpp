#include "frontends/window/window_keys.h"

#include <array>
#include <utility>

#include "screen/text.h"

namespace nivoru {

std::optional<Key> keyForKeyPress(SDL_Keycode keycode, std::uint16_t modifiers) {
  static const std::array<std::pair<SDL_Keycode, const Key*>, 8> kKeys = {{
      {SDLK_UP, &keys::kUp},
      {SDLK_DOWN, &keys::kDown},
      {SDLK_LEFT, &keys::kLeft},
      {SDLK_RIGHT, &keys::kRight},
      {SDLK_RETURN, &keys::kEnter},
      {SDLK_KP_ENTER, &keys::kEnter},
      {SDLK_ESCAPE, &keys::kEscape},
      {SDLK_BACKSPACE, &keys::kBackspace},
  }};
  // With Num Lock on, the keypad types digits, which come as text instead.
  static const std::array<std::pair<SDL_Keycode, const Key*>, 4> kKeypadArrows = {{
      {SDLK_KP_8, &keys::kUp},
      {SDLK_KP_2, &keys::kDown},
      {SDLK_KP_4, &keys::kLeft},
      {SDLK_KP_6, &keys::kRight},
  }};
  for (const auto& [code, key] : kKeys) {
    if (keycode == code) return *key;
  }
  if ((modifiers & KMOD_NUM) == 0) {
    for (const auto& [code, key] : kKeypadArrows) {
      if (keycode == code) return *key;
    }
  }
  return std::nullopt;
}

bool isInterrupt(SDL_Keycode keycode, std::uint16_t modifiers) {
  return keycode == SDLK_c && (modifiers & KMOD_CTRL) != 0;
}

std::vector<Key> keysForTypedText(std::string_view utf8) {
  std::vector<Key> keys;
  for (const char32_t codePoint : decodeUtf8(utf8)) {
    if (const auto code = typedCharacter(codePoint)) {
      keys.emplace_back(1, static_cast<char>(*code));
    }
  }
  return keys;
}

}  // namespace nivoru
