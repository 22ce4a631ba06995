// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>

#include "screen/display.h"

namespace nivoru {

// What one answer of the ncurses keyboard means to the program.
enum class TerminalInputKind {
  KeyPress,  // a key for the program
  Quit,      // Ctrl+C: raw mode delivers it as a byte, not as SIGINT
  Resize,    // the terminal changed size
  Nothing,   // a key the program has no use for
};

struct TerminalInput {
  TerminalInputKind kind = TerminalInputKind::Nothing;
  Key key;
  friend bool operator==(const TerminalInput&, const TerminalInput&) = default;
};

// Translates one answer of wget_wch: `isKeyCode` when it answered KEY_CODE_YES (`value` is then
// a KEY_ code), otherwise `value` is the typed wide character.
//
// Arrows become the PC extended keys ("\0H" up, "\0P" down, "\0K" left, "\0M" right); ENTER,
// ESC and Backspace their one-character keys. The other function keys also become extended
// keys with their PC scan codes, as a PC keyboard delivers them, so a page that ends on any
// key ends on them too: F1..F10 "\0;".."\0D", F11 "\0\x85", F12 "\0\x86" (with Shift, Ctrl
// or Alt their PC codes 84..93, 94..103, 104..113 and 135..140), Home "\0G", End "\0O", Page
// Up "\0I", Page Down "\0Q", Insert "\0R", Delete "\0S", Shift+Tab "\0\x0F". Typed
// characters become their code page 437 byte, a control character (Tab, Ctrl+A) its own code,
// and one code page 437 lacks keys::kUnshowable; the mouse and unknown key codes give nothing.
TerminalInput translateTerminalInput(bool isKeyCode, std::uint32_t value);

}  // namespace nivoru
