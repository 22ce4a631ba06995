// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/terminal/frame_encoder.h"
#include "frontends/terminal/terminal_keys.h"
#include "frontends/terminal/terminal_replies.h"
#include "frontends/terminal/terminal_roles.h"
#include "screen/palette.h"

// What a terminal is: what its terminfo entry and its environment say, and then what its
// answers to the colour queries add. A value, built once from the answers, so every choice it
// makes is tested with a given entry and no terminal.
namespace nivoru {

// The answers of a terminal's terminfo entry, as terminfo writes them.
struct TerminfoEntry {
  std::map<std::string, std::string, std::less<>> strings;
  std::map<std::string, int, std::less<>> numbers;
  std::set<std::string, std::less<>> flags;
  // The key capabilities (names that begin with k) in the order ncurses takes them, and the
  // entry's own (kUP5, say).
  std::vector<Capability> keys;
  std::vector<Capability> ownKeys;
};

// What the program's environment says of the terminal.
struct TerminalEnvironment {
  std::string term;         // TERM, for messages
  std::string colourTerm;   // COLORTERM: "truecolor" or "24bit" promise direct colour
  std::string codeset;      // the locale's character set, as nl_langinfo names it
  bool tmux = false;        // inside tmux (TMUX is set)
  bool tmuxDirect = false;  // and tmux says the terminal it runs in takes direct colour
  // The terminal says who it is (XTERM_VERSION, VTE_VERSION, KONSOLE_VERSION, MLTERM) and is
  // one that grows its window when asked (CSI 8 ; rows ; columns t).
  bool resizable = false;
};

// How the screen's colours reach the terminal.
enum class ColourMode {
  Monochrome,  // none: the highlight in reverse video
  Mapped,      // the nearest of the terminal's own colours
  Direct,      // 0xRRGGBB as they are
  Redefined,   // 16 of the terminal's entries given the palette's colours
};

struct ColourCapabilities {
  ColourMode mode = ColourMode::Monochrome;
  int colours = 0;              // colors
  int slotCandidates = 0;       // 16 or 256: the entries a redefinition may use
  bool osc4 = false;            // entries redefined with xterm's OSC 4, whose values can be asked
  std::string redefine;         // initc as terminfo writes it
  std::string resetColours;     // oc
  bool cursorCommands = false;  // the entry has Cs and Cr: the cursor's colour can be set
  // The palette TERM stands for, where it stands for one (the roles of 8 or 16 colours).
  std::optional<KnownPalette> knownPalette;
  friend bool operator==(const ColourCapabilities&, const ColourCapabilities&) = default;
};

struct TerminalProfile {
  std::string term;
  // The character set the terminal shows: the locale's, but Latin-1 for a terminal type that
  // has no UTF-8 (Eterm) where the locale's is UTF-8 (`noUtf8` says so).
  std::string codeset;
  bool noUtf8 = false;
  bool tmux = false;
  bool tmuxDirect = false;
  bool resizable = false;
  TerminalStrings strings;  // what the encoder sends, colour commands as chosen
  ColourCapabilities colours;
  std::vector<KeySequence> keys;
  // As the terminal is entered and left, ncurses' way: the alternate character set enabled,
  // the alternate screen and the keypad mode, the scrolling region and the attributes set to
  // known values.
  std::string enableCharacterSet;  // enacs
  std::string lineDrawingMap;      // acsc
  std::string enterAlternate;      // smcup
  std::string leaveAlternate;      // rmcup
  std::string scrollRegion;        // csr as terminfo writes it
  std::string resetModes;          // sgr0 (or its parts), rmir, smam or rmam
  std::string keypadOn;            // smkx
  std::string keypadOff;           // rmkx
  int lines = 0;                   // the entry's size, for a terminal that does not say its own
  int columns = 0;                 //
  friend bool operator==(const TerminalProfile&, const TerminalProfile&) = default;

  // The terminal cannot place the cursor (TERM=dumb): the cells would run together.
  bool placesCursor() const { return !strings.cursorAddress.empty(); }

  // Whether the first frame waits (100 ms at most) for the answer to the colour queries: only
  // where the entry does not already promise the palette's own colours.
  bool waitsForColours() const;
  // The entries the terminal is asked about with the first palette (its cursor's colour is
  // asked too): those a redefinition changes, so that they can be put back, or where the
  // answer is waited for, every one it could offer.
  std::vector<int> colourQuestions(const Palette& palette) const;

  // The profile once the terminal has answered: a terminal that reports every entry it would
  // be asked to change (xterm with TERM=xterm) has them redefined with OSC 4. Inside tmux,
  // which answers no colour query, with one of its entries (tmux*, screen*), the colours are
  // direct where tmux says the terminal it
  // runs in takes them, and from the 256-colour cube otherwise (tmux takes both whatever the
  // entry says).
  TerminalProfile answered(const TerminalReport& report, const Palette& palette) const;
  void useTmuxColours();

  std::string resetText() const;
  // What takes the terminal in: the alternate character set enabled, alternate screen,
  // scrolling region, known modes, keypad mode.
  std::string enterText(int rows) const;
  // What gives it back, `colourRestore` among it: attributes reset, cursor shown, the picture
  // cleared where there is no alternate screen to leave (so that the shell does not go on
  // over a blue screen), the alternate screen and keypad mode left, the cursor on the last
  // row.
  std::string leaveText(std::string_view colourRestore, int rows) const;
  // The same, for a dying process to send, at most `capacity` bytes: past the room, the resets
  // of all colours stand in for the values read.
  std::string emergencyText(std::string_view colourRestore, std::string_view colourResetAll,
                            std::size_t capacity) const;
};

// The profile of a terminal from its entry and environment.
TerminalProfile profileOf(const TerminfoEntry& entry, const TerminalEnvironment& environment);

}  // namespace nivoru
