#include "frontends/terminal/terminal_keys.h"

#include <curses.h>

namespace nivoru {
namespace {

TerminalInput key(const Key& k) { return {TerminalInputKind::KeyPress, k}; }

TerminalInput extended(int scanCode) { return key(Key{'\0', static_cast<char>(scanCode)}); }

// PC scan codes of the function keys F1..F12.
int functionKeyScanCode(int number) {
  if (number <= 10) return 58 + number;
  return 133 + (number - 11);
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
    case KEY_A1: return extended(71);
    case KEY_PPAGE:
    case KEY_A3: return extended(73);
    case KEY_B2: return extended(76);
    case KEY_END:
    case KEY_C1: return extended(79);
    case KEY_NPAGE:
    case KEY_C3: return extended(81);
    case KEY_IC: return extended(82);
    case KEY_DC: return extended(83);
    case KEY_BTAB: return extended(15);
    default: break;
  }
  const int number = static_cast<int>(code) - KEY_F0;
  if (number >= 1 && number <= 12) return extended(functionKeyScanCode(number));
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
  if (const auto code = typedCharacter(static_cast<char32_t>(value))) {
    return key(Key(1, static_cast<char>(*code)));
  }
  return {};
}

}  // namespace nivoru
