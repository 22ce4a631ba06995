// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/web/web_keys.h"

#include <array>
#include <charconv>
#include <utility>

#include "screen/text.h"

namespace nivoru {

// Matches a key name against one meaning after another and returns at the first that fits:
// Shift+Tab, the named table, function keys, Control with a letter, then typed text. Named and
// function keys come before the Control test, so they keep their meaning while Control is held.
// With Control down, nothing reaches the typed text.
std::optional<Key> keyForWebKey(std::string_view name, int modifiers) {
  static const std::array<std::pair<std::string_view, const Key*>, 15> kNamed = {{
      {"Enter", &keys::kEnter},
      {"Escape", &keys::kEscape},
      {"Backspace", &keys::kBackspace},
      {"Tab", &keys::kTab},
      {"ArrowUp", &keys::kUp},
      {"ArrowDown", &keys::kDown},
      {"ArrowLeft", &keys::kLeft},
      {"ArrowRight", &keys::kRight},
      {"Home", &keys::kHome},
      {"End", &keys::kEnd},
      {"PageUp", &keys::kPageUp},
      {"PageDown", &keys::kPageDown},
      {"Insert", &keys::kInsert},
      {"Delete", &keys::kDelete},
      // Old Edge and Firefox name ESC this way.
      {"Esc", &keys::kEscape},
  }};
  // Must come before the table, whose "Tab" entry matches whatever the modifiers.
  if (name == "Tab" && (modifiers & kWebShift) != 0) return keys::kShiftTab;
  for (const auto& [keyName, key] : kNamed) {
    if (name == keyName) return *key;
  }
  // A lone "F" is the typed letter, so at least one more character is needed.
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
    int number = 0;
    const auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), number);
    // The whole rest must be digits: "F12" gives 12, while "Fn" falls through.
    if (error == std::errc{} && end == name.data() + name.size()) {
      if (Key key = keys::functionKey(number); !key.empty()) return key;
      return std::nullopt;
    }
  }
  if ((modifiers & kWebControl) != 0) {
    if (name.size() != 1) return std::nullopt;
    // Setting bit 0x20 folds case: 'C' (0x43) becomes 'c' and yields 3; '[' becomes '{' and is
    // refused.
    const char letter = static_cast<char>(name[0] | 0x20);
    if (letter < 'a' || letter > 'z') return std::nullopt;
    return Key(1, static_cast<char>(letter - 'a' + 1));
  }
  // Anything else of one character is typed text; longer names are keys without a meaning
  // here ("Shift", "Dead", "Unidentified").
  const std::u32string codePoints = decodeUtf8(name);
  // Counts code points, not bytes, so "é" passes.
  if (codePoints.size() != 1) return std::nullopt;
  return keyForTypedText(codePoints[0]);
}

}  // namespace nivoru
