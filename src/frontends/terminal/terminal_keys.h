// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "screen/display.h"

namespace nivoru {

// What a piece of the terminal's input means to the program.
enum class TerminalInputKind {
  KeyPress,  // a key for the program
  Quit,      // Ctrl+C: raw mode delivers it as a byte, not as SIGINT
  Nothing,   // a key the program has no use for
};

struct TerminalInput {
  TerminalInputKind kind = TerminalInputKind::Nothing;
  Key key;
  friend bool operator==(const TerminalInput&, const TerminalInput&) = default;
};

// What the key a terminfo key capability names (kcuu1, kf13, ka1) means.
//
// Arrows become the PC extended keys ("\0H" up, "\0P" down, "\0K" left, "\0M" right); kent
// ENTER and kbs Backspace their one-character keys. The other function keys also become
// extended keys with their PC scan codes, as a PC keyboard delivers them, so a page that ends
// on any key ends on them too: kf1..kf10 "\0;".."\0D", kf11 "\0\x85", kf12 "\0\x86" (terminfo
// numbers them with Shift as kf13..kf24, with Ctrl as kf25..kf36, with both as kf37..kf48 and
// with Alt as kf49..kf60: their PC codes 84..93, 94..103, 104..113 and 135..140), Home "\0G"
// (khome, ka1), End "\0O" (kend, kc1), Page Up "\0I" (kpp, ka3), Page Down "\0Q" (knp, kc3),
// the keypad's middle key "\0L" (kb2), Insert "\0R", Delete "\0S", Shift+Tab "\0\x0F" (kcbt).
// Every other key (the mouse, kf61, Shift+Left, a terminal's own names such as kUP5) gives
// nothing.
TerminalInput keyCapabilityInput(std::string_view capability);

// What a typed character means: ENTER for CR and LF, ESC, Backspace for BS and DEL, Quit for
// Ctrl+C; otherwise its code page 437 byte, a control character (Tab, Ctrl+A) its own code,
// and one code page 437 lacks keys::kUnshowable. A value that is no character gives nothing.
TerminalInput typedInput(char32_t character);

// A key's bytes as the terminal sends them, and what they mean.
struct KeySequence {
  std::string bytes;
  TerminalInput input;
  friend bool operator==(const KeySequence&, const KeySequence&) = default;
};

// A terminfo capability: its name and its string.
using Capability = std::pair<std::string, std::string>;

// Every key the terminal may send, as ncurses would take them: each standard key capability
// in the order given (where two give the same bytes, the later one counts), then each of the
// entry's own key names and after them the sequences of the common terminals (xterm, the
// Linux console, rxvt, VT220, in both cursor-key modes), these only where their bytes neither
// are nor begin nor extend a key already there. A terminal often says it is another
// (TERM=xterm inside tmux, say), and its keys would otherwise arrive as ESC and letters that
// act on their own; the keys the entry names keep their meaning.
std::vector<KeySequence> keySequences(const std::vector<Capability>& standard,
                                      const std::vector<Capability>& extended);

}  // namespace nivoru
