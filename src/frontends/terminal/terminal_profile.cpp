// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/terminal/terminal_profile.h"

#include <algorithm>
#include <array>

#include "frontends/terminal/terminal_colours.h"
#include "frontends/terminal/terminfo_expansion.h"

namespace nivoru {
namespace {

// A terminfo string, empty when the terminal lacks it.
std::string capability(const TerminfoEntry& entry, std::string_view name) {
  const auto found = entry.strings.find(name);
  return found != entry.strings.end() ? found->second : std::string();
}

// A terminfo string without parameters, as it is sent.
std::string plain(const TerminfoEntry& entry, std::string_view name) {
  return expandTerminfo(capability(entry, name), {});
}

bool flag(const TerminfoEntry& entry, std::string_view name) { return entry.flags.contains(name); }

// A missing number is -1, which fails the colour thresholds in coloursOf and stays in the
// profile's lines and columns as "not stated".
int number(const TerminfoEntry& entry, std::string_view name) {
  const auto found = entry.numbers.find(name);
  return found != entry.numbers.end() ? found->second : -1;
}

// cup, setaf and setab take parameters, so they stay as terminfo writes them until there are
// values to expand them with; the other strings are expanded here once.
TerminalStrings stringsOf(const TerminfoEntry& entry) {
  TerminalStrings strings;
  strings.cursorAddress = capability(entry, "cup");
  strings.setForeground = capability(entry, "setaf");
  strings.setBackground = capability(entry, "setab");
  strings.resetAttributes = plain(entry, "sgr0");
  strings.bold = plain(entry, "bold");
  strings.reverse = plain(entry, "rev");
  strings.clearScreen = plain(entry, "clear");
  strings.showCursor = plain(entry, "cnorm");
  strings.hideCursor = plain(entry, "civis");
  strings.enterLineDrawing = plain(entry, "smacs");
  strings.leaveLineDrawing = plain(entry, "rmacs");
  strings.erasesInBackground = flag(entry, "bce");
  // With am but no xenl, a character in the last column wraps at once, so filling the bottom right
  // cell scrolls the screen. With xenl the wrap waits for the next character.
  strings.lastCellScrolls = flag(entry, "am") && !flag(entry, "xenl");
  return strings;
}

// Terminals that show no UTF-8 whatever the locale says (Eterm: every byte a Latin-1 cell).
bool withoutUtf8(std::string_view term) { return term.starts_with("Eterm"); }

// Just the UTF-8 names are replaced: a locale in ISO-8859-15 keeps its own set even on such a
// terminal.
std::string latin1Where(const std::string& codeset) {
  return codeset == "UTF-8" || codeset == "utf8" ? std::string("ISO-8859-1") : codeset;
}

// tmux's own entries (TERM=xterm set inside tmux asks for xterm's 8 colours, and gets them).
bool tmuxEntry(std::string_view term) {
  return term.starts_with("tmux") || term.starts_with("screen");
}

bool promisesDirectColour(std::string_view colourTerm) {
  return colourTerm == "truecolor" || colourTerm == "24bit";
}

// The mode stays Monochrome unless the entry can set both foreground and background and has at
// least 8 colours. Redefinition is tried before direct colour, so an entry that offers both is
// Redefined.
ColourCapabilities coloursOf(const TerminfoEntry& entry, const TerminalStrings& strings) {
  ColourCapabilities colours;
  colours.colours = number(entry, "colors");
  colours.redefine = capability(entry, "initc");
  colours.resetColours = plain(entry, "oc");
  // The prefix tells whether initc is xterm's OSC 4 form, whose entries can also be queried;
  // colourQuestions depends on this.
  colours.osc4 = colours.redefine.starts_with("\x1b]4;");
  colours.cursorCommands = !capability(entry, "Cs").empty() && !capability(entry, "Cr").empty();
  const bool hasColours = !strings.setForeground.empty() && !strings.setBackground.empty();
  if (hasColours && colours.colours >= 8) {
    if (flag(entry, "ccc") && !colours.redefine.empty() && colours.colours >= 16) {
      colours.mode = ColourMode::Redefined;
      // 256 colours or more give 256 candidates, while an 88-colour entry gets 16.
      colours.slotCandidates = colours.colours >= 256 ? 256 : 16;
    } else if (colours.colours >= 0x1000000) {
      colours.mode = ColourMode::Direct;
    } else {
      colours.mode = ColourMode::Mapped;
    }
  }
  return colours;
}

// What ncurses sent to put the terminal in known modes: attributes off, insert mode off, and
// automatic margins as the entry says.
std::string resetModesOf(const TerminfoEntry& entry) {
  std::string out = plain(entry, "sgr0");
  // Without sgr0, the line-drawing set, standout and underline are ended one by one.
  if (out.empty()) out = plain(entry, "rmacs") + plain(entry, "rmso") + plain(entry, "rmul");
  out += plain(entry, "rmir");
  const std::string on = plain(entry, "smam");
  const std::string off = plain(entry, "rmam");
  // The margin mode is touched just where the entry has both strings, and then set to match am, on
  // which lastCellScrolls was based.
  if (!on.empty() && !off.empty()) out += flag(entry, "am") ? on : off;
  return out;
}

}  // namespace

// The strings must be filled before coloursOf reads them, and COLORTERM is weighed last because it
// can override the mode the entry led to.
TerminalProfile profileOf(const TerminfoEntry& entry, const TerminalEnvironment& environment) {
  TerminalProfile profile;
  profile.term = environment.term;
  profile.noUtf8 = withoutUtf8(environment.term);
  profile.codeset = profile.noUtf8 ? latin1Where(environment.codeset) : environment.codeset;
  profile.tmux = environment.tmux;
  profile.tmuxDirect = environment.tmuxDirect;
  profile.resizable = environment.resizable;
  profile.strings = stringsOf(entry);
  profile.colours = coloursOf(entry, profile.strings);
  profile.colours.knownPalette = paletteOfTerm(environment.term);
  // A promise of direct colour lifts Monochrome and Mapped. The colour commands change along with
  // the mode, since the entry's own may expect a colour number rather than red, green and blue.
  if (profile.colours.mode != ColourMode::Redefined && profile.colours.mode != ColourMode::Direct &&
      promisesDirectColour(environment.colourTerm)) {
    profile.colours.mode = ColourMode::Direct;
    profile.strings.setForeground = colour_commands::kDirectForeground;
    profile.strings.setBackground = colour_commands::kDirectBackground;
  }
  profile.keys = keySequences(entry.keys, entry.ownKeys);
  profile.enableCharacterSet = plain(entry, "enacs");
  profile.lineDrawingMap = capability(entry, "acsc");
  profile.enterAlternate = plain(entry, "smcup");
  profile.leaveAlternate = plain(entry, "rmcup");
  profile.scrollRegion = capability(entry, "csr");
  profile.resetModes = resetModesOf(entry);
  profile.keypadOn = plain(entry, "smkx");
  profile.keypadOff = plain(entry, "rmkx");
  profile.lines = number(entry, "lines");
  profile.columns = number(entry, "cols");
  return profile;
}

bool TerminalProfile::waitsForColours() const {
  return colours.mode == ColourMode::Monochrome || colours.mode == ColourMode::Mapped;
}

std::vector<int> TerminalProfile::colourQuestions(const Palette& palette) const {
  if (colours.mode == ColourMode::Redefined) {
    // Without OSC 4 there is no query for the current values, so nothing is asked.
    if (!colours.osc4) return {};
    const std::array<int, 16> slots = colourSlots(palette, colours.slotCandidates);
    return {slots.begin(), slots.end()};
  }
  if (colours.mode == ColourMode::Direct) return {};
  // The entries a redefinition would use, and the 16 standard ones that the role colours of
  // a terminal of 8 or 16 are chosen among.
  const std::array<int, 16> wide = colourSlots(palette, 256);
  std::vector<int> entries(wide.begin(), wide.end());
  for (int i = 0; i < 16; ++i) {
    // A standard entry already among the wide slots is not asked about twice.
    if (std::find(entries.begin(), entries.end(), i) == entries.end()) entries.push_back(i);
  }
  return entries;
}

TerminalProfile TerminalProfile::answered(const TerminalReport& report,
                                          const Palette& palette) const {
  // Redefined and Direct were settled by the entry or COLORTERM, so a report leaves them alone.
  if (!waitsForColours()) return *this;
  const auto known = [&report](auto first, auto last) {
    return std::all_of(first, last, [&report](int entry) {
      return report.entries[static_cast<std::size_t>(entry)].has_value();
    });
  };
  // These must be the slots colourQuestions asked about, so pass the same palette: an entry that
  // was not asked about has no answer and counts as unknown.
  const std::array<int, 16> wide = colourSlots(palette, 256);
  std::array<int, 16> ansi{};
  for (int i = 0; i < 16; ++i) ansi[static_cast<std::size_t>(i)] = i;
  TerminalProfile profile = *this;
  // The wide slots are tried first. If one of them went unanswered but 0 to 15 are all known, the
  // 16 standard entries are used.
  if (known(wide.begin(), wide.end())) {
    profile.colours.slotCandidates = 256;
  } else if (known(ansi.begin(), ansi.end())) {
    profile.colours.slotCandidates = 16;
  } else {
    if (tmux && colours.mode == ColourMode::Mapped && tmuxEntry(term)) profile.useTmuxColours();
    return profile;
  }
  // It answers for every entry it would be asked to change: it can change them.
  profile.colours.mode = ColourMode::Redefined;
  profile.colours.osc4 = true;
  // An 8-colour entry given 256 candidates cannot be relied on to address slot 200, so the indexed
  // commands replace its own. An entry with 256 colours and a setaf keeps its commands.
  if (colours.colours < profile.colours.slotCandidates || strings.setForeground.empty()) {
    profile.strings.setForeground = colour_commands::kIndexedForeground;
    profile.strings.setBackground = colour_commands::kIndexedBackground;
  }
  return profile;
}

// The mode or colour count and the two commands change together, so the encoder never pairs one
// with the other's form. Without direct colour, an entry of 256 or more is left as it is.
void TerminalProfile::useTmuxColours() {
  if (tmuxDirect) {
    colours.mode = ColourMode::Direct;
    strings.setForeground = colour_commands::kDirectForeground;
    strings.setBackground = colour_commands::kDirectBackground;
  } else if (colours.colours < 256) {
    colours.colours = 256;
    strings.setForeground = colour_commands::kIndexedForeground;
    strings.setBackground = colour_commands::kIndexedBackground;
  }
}

std::string TerminalProfile::enterText(int rows) const {
  std::string out = enableCharacterSet + enterAlternate;
  // Rows count from 0 here: 30 rows give the region 0 to 29, the whole screen.
  if (!scrollRegion.empty()) out += expandTerminfo(scrollRegion, {0, rows - 1});
  return out + resetModes + keypadOn;
}

// The attributes reset, and the line-drawing set left where that does not do it.
std::string TerminalProfile::resetText() const {
  // An empty rmacs is found at position 0 and adds nothing; an empty sgr0 does not contain a real
  // rmacs, so that is then sent by itself.
  const bool leaves = strings.resetAttributes.find(strings.leaveLineDrawing) != std::string::npos;
  return strings.resetAttributes + (leaves ? std::string() : strings.leaveLineDrawing);
}

std::string TerminalProfile::leaveText(std::string_view colourRestore, int rows) const {
  std::string out = resetText();
  out += colourRestore;
  out += strings.showCursor;
  if (leaveAlternate.empty()) out += strings.clearScreen;
  // Sent on both sides of rmcup, because leaving the alternate screen can put the cursor back
  // where it was saved.
  const std::string lastRow = expandTerminfo(strings.cursorAddress, {rows - 1, 0});
  // The shell's prompt then comes on the last row, as it did after ncurses.
  return out + lastRow + leaveAlternate + "\r" + keypadOff + lastRow;
}

std::string TerminalProfile::emergencyText(std::string_view colourRestore,
                                           std::string_view colourResetAll,
                                           std::size_t capacity) const {
  // What must follow the colours is built first, so that its length counts when the colour text is
  // chosen.
  std::string rest = strings.showCursor;
  if (leaveAlternate.empty()) rest += strings.clearScreen;
  rest += keypadOff + leaveAlternate;
  // Cut short, a colour command would swallow everything after it.
  std::string out = resetText();
  // With a capacity of 512, 10 bytes of reset, 480 of restore and 40 of rest make 530, so
  // colourResetAll is sent instead. A total of exactly 512 still keeps the restore.
  const std::string_view colourText =
      out.size() + colourRestore.size() + rest.size() > capacity ? colourResetAll : colourRestore;
  out += colourText;
  return out + rest;
}

}  // namespace nivoru
