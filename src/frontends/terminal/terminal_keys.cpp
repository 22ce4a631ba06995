// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/terminal/terminal_keys.h"

#include <curses.h>

namespace nivoru {
namespace {

TerminalInput key(const Key& k) { return {TerminalInputKind::KeyPress, k}; }

TerminalInput extended(int scanCode) { return key(Key{'\0', static_cast<char>(scanCode)}); }

// ncurses numbers F1..F12 with Shift as F13..F24, with Ctrl as F25..F36, with both as
// F37..F48 and with Alt as F49..F60; a PC keyboard gives each group scan codes of its own.
TerminalInput functionKey(int number) {
  const int group = (number - 1) / 12;
  const int plain = (number - 1) % 12 + 1;
  if (group == 0) return key(keys::functionKey(plain));
  // F1..F10 then F11 and F12 of Shift, Ctrl (Ctrl+Shift alike) and Alt.
  constexpr int kFirst[] = {0, 84, 94, 94, 104};
  constexpr int kEleventh[] = {0, 135, 137, 137, 139};
  const auto g = static_cast<std::size_t>(group);
  return extended(plain <= 10 ? kFirst[g] + plain - 1 : kEleventh[g] + plain - 11);
}

TerminalInput translateKeyCode(std::uint32_t code) {
  switch (code) {
    case KEY_UP: return key(keys::kUp);
    case KEY_DOWN: return key(keys::kDown);
    case KEY_LEFT: return key(keys::kLeft);
    case KEY_RIGHT: return key(keys::kRight);
    case KEY_ENTER: return key(keys::kEnter);
    case KEY_BACKSPACE: return key(keys::kBackspace);
    case KEY_RESIZE: return {TerminalInputKind::Resize, {}};
    case KEY_HOME:
    case KEY_A1: return key(keys::kHome);
    case KEY_PPAGE:
    case KEY_A3: return key(keys::kPageUp);
    case KEY_B2: return extended(76);  // the keypad's middle key
    case KEY_END:
    case KEY_C1: return key(keys::kEnd);
    case KEY_NPAGE:
    case KEY_C3: return key(keys::kPageDown);
    case KEY_IC: return key(keys::kInsert);
    case KEY_DC: return key(keys::kDelete);
    case KEY_BTAB: return key(keys::kShiftTab);
    default: break;
  }
  const int number = static_cast<int>(code) - KEY_F0;
  if (number >= 1 && number <= 60) return functionKey(number);
  return {};
}

}  // namespace

TerminalInput translateTerminalInput(bool isKeyCode, std::uint32_t value) {
  if (isKeyCode) return translateKeyCode(value);
  switch (value) {
    case 3: return {TerminalInputKind::Quit, {}};
    case '\n':
    case '\r': return key(keys::kEnter);
    case 27: return key(keys::kEscape);
    case 8:
    case 127: return key(keys::kBackspace);
    default: break;
  }
  // Tab, Ctrl+letters and characters code page 437 lacks are keys too: a page that ends on
  // any key ends on them.
  if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return {};
  // Ctrl+Space: a key, but a lone zero would read as half an extended key.
  if (value == 0) return key(keys::kUnshowable);
  return key(keyForCharacter(static_cast<char32_t>(value)));
}

}  // namespace nivoru
