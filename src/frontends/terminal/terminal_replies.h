// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/terminal/terminal_colours.h"

// Asking the terminal what it shows: the colour of palette entries and of the cursor (xterm's
// OSC 4 and OSC 12 queries), closed by a device-attributes request that every terminal
// answers, so that the last reply says that no more will come. Pure: the bytes to send are
// built here and the bytes read are taken apart here.
namespace nivoru {

// What the terminal has said about itself so far.
struct TerminalReport {
  std::array<std::optional<TrueColour>, 256> entries{};
  std::optional<TrueColour> cursor;
  bool answeredColours = false;  // at least one palette entry was reported
  bool answered = false;         // the device attributes came back
  int replies = 0;               // every reply taken so far, to notice new ones
};

// The queries for `entries` (and the cursor's colour when `cursor`), then the device
// attributes request.
std::string terminalQueries(const std::vector<int>& entries, bool cursor);

// A colour as xterm's colour commands take and report it: "rgb:" with 1 to 4 hex digits a
// channel ("rgba:" with a fourth for alpha), or "#" with 1 to 4 digits a channel.
std::optional<TrueColour> parseColourSpec(std::string_view spec);
std::string colourSpec(TrueColour colour);

// OSC 4 setting an entry, OSC 104 resetting one, OSC 12 / 112 for the cursor.
std::string setEntry(int entry, TrueColour colour);
std::string resetEntry(int entry);
std::string setCursorColour(TrueColour colour);
std::string resetCursorColour();

// The cursor's colour as reported, to give again after OSC 112 for a terminal without it (st);
// none where it is black, which is what alacritty reports for a cursor in the colour of the
// text under it, whose look OSC 112 alone puts back.
std::optional<TrueColour> cursorToSetAgain(const TerminalReport& report);

// What puts back colours changed with OSC 4 (the entries `changed`) and, when `cursorChanged`,
// the cursor's colour: each entry reset by number (OSC 104 with one number, which every such
// terminal takes, where a list is not), then given the value the terminal reported before the
// change, where it did; the reset of all entries (`resetAll`, OSC 104 alone) only where some
// value is unknown, since it also resets entries that were never touched. The cursor: OSC 112,
// then the reported colour, for terminals without 112 (st).
std::string putBackColours(const std::vector<int>& changed, bool cursorChanged,
                           const TerminalReport& report, std::string_view resetAll);

// Sorts the bytes read from the terminal into replies and typed keys. While replies are
// expected, an OSC reply (ESC ] ... BEL or ST) and the device attributes (ESC [ ? ... c) are
// taken out; everything else, and everything once no reply is expected, is given back as keys
// in the order it came.
class ReplyReader {
 public:
  // One more query batch sent: its device-attributes reply is awaited.
  void expect() { ++awaited_; }
  // No reply is awaited any more (the terminal answers nothing); held bytes come back.
  std::string stopExpecting();
  bool expecting() const { return awaited_ > 0; }
  // Bytes that may begin a reply wait for the rest; `holding` says some do.
  bool holding() const { return !held_.empty(); }

  // Takes bytes read from the terminal and returns the ones that are keys.
  std::string take(std::string_view bytes);
  // After a pause: a lone ESC held back is a key after all; a reply cut short is dropped.
  std::string flushHeld();

  const TerminalReport& report() const { return report_; }

 private:
  enum class Match { Incomplete, Reply, NotReply };
  Match match(std::string_view bytes, std::size_t& length);
  void understand(std::string_view reply);

  int awaited_ = 0;
  std::string held_;
  TerminalReport report_;
};

}  // namespace nivoru
