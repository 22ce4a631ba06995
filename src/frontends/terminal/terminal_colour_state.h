// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frontends/terminal/terminal_colours.h"
#include "frontends/terminal/terminal_profile.h"
#include "frontends/terminal/terminal_replies.h"
#include "screen/palette.h"
#include "screen/text_cursor.h"

// The colours the terminal shows for the program, and what puts its own back. The texts that
// set and restore them are pure functions of what they depend on; ColourState keeps only what
// has been done so far (the entries changed, the cursor's colour), so every exit puts back
// exactly that.
namespace nivoru {

// The palette on a terminal: each attribute's ink, the background's colour, each attribute's
// terminal colour where it has one (-1 otherwise), and the text that redefines the entries
// used (empty where the terminal takes the colours as they are).
struct PaletteSetting {
  std::array<TerminalInk, 16> inks{};
  int background = -1;
  std::array<int, 16> entries{};
  std::string text;
};

// `shown` is what the terminal reported of its first 16 entries.
PaletteSetting paletteSetting(const ColourCapabilities& colours, const Palette& palette,
                              const ShownColours& shown);

// The colour an attribute's text shows in, where it is known.
std::optional<TrueColour> shownColour(const ColourCapabilities& colours, const Palette& palette,
                                      const PaletteSetting& setting, const TerminalReport& report,
                                      int attribute);

// How the typing cursor is coloured: not yet known (the answer is awaited), not at all, by the
// terminal (it can put its own colour back), or drawn as a cell of the frame (urxvt tells its
// colours but not its cursor's, so a colour given to its cursor would stay after the program).
enum class CursorColouring { Unknown, None, Terminal, Drawn };
CursorColouring cursorColouring(const ColourCapabilities& colours, const TerminalReport& report,
                                bool expectingReplies);

// What puts back the entries `redefined` and, where `cursorChanged`, the cursor's colour: with
// OSC 4 each entry's reported value (putBackColours); otherwise oc, or, where the entry has
// none, xterm's standard values given with initc, then the cursor's colour.
std::string colourRestoreText(const ColourCapabilities& colours, const std::vector<int>& redefined,
                              bool cursorChanged, const TerminalReport& report);

// The same, with nothing known: every colour reset at once.
std::string colourResetAllText(const ColourCapabilities& colours, bool cursorChanged);

// The text that gives the cursor `colour`, or puts back the terminal's own (also where the
// terminal lacks OSC 112 but reported its colour).
std::string cursorColourText(std::optional<TrueColour> colour, const TerminalReport& report);

class ColourState {
 public:
  explicit ColourState(ColourCapabilities colours) : colours_(std::move(colours)) {}

  const ColourCapabilities& capabilities() const { return colours_; }
  // The terminal's answers made more of it (TerminalProfile::answered).
  void setCapabilities(ColourCapabilities colours) { colours_ = std::move(colours); }

  // Entries the palette would redefine that the terminal has not reported yet: they are
  // asked about first, in the same write, so that their values can be put back.
  std::vector<int> entriesToAsk(const Palette& palette, const TerminalReport& report) const;

  // Takes the palette: its setting, with the entries it redefines noted for the restore.
  const PaletteSetting& usePalette(const Palette& palette, const TerminalReport& report);

  // The colour of the text-mode cursor at `cell` of a frame with `cellColours`, by the rule of
  // text_cursor.h, where it is known.
  std::optional<TrueColour> cursorColour(const CellColours& cellColours,
                                         std::optional<CellPosition> cell,
                                         const TerminalReport& report) const;

  // The text that changes the cursor's colour to `colour` (nothing: the terminal's own), empty
  // when it is that already.
  std::string showCursorColour(std::optional<TrueColour> colour, const TerminalReport& report);

  CursorColouring cursorColouring(const TerminalReport& report, bool expectingReplies) const {
    return nivoru::cursorColouring(colours_, report, expectingReplies);
  }

  // What puts back everything changed so far, as the terminal has reported it, and the same
  // with nothing known. A report of an entry that gives the very colour the program set is
  // taken for no report: it came after the change (alacritty answers with the colour current
  // when it replies).
  std::string restoreText(const TerminalReport& report) const;
  std::string resetAllText() const { return colourResetAllText(colours_, cursorChanged_); }
  // The terminal has been given back (a stop): the cursor has its own colour again.
  void cursorPutBack() { cursorShown_.reset(); }
  // The cursor has been given a colour at some time: every exit puts the terminal's back.
  bool cursorChanged() const { return cursorChanged_; }

 private:
  ColourCapabilities colours_;
  Palette palette_{};
  PaletteSetting setting_;
  std::vector<int> redefined_;                          // every entry changed so far
  std::array<std::optional<TrueColour>, 256> given_{};  // the colour each was given last
  std::optional<TrueColour> cursorShown_;
  bool cursorChanged_ = false;
};

}  // namespace nivoru
