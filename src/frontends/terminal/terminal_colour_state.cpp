// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/terminal/terminal_colour_state.h"

#include <algorithm>

#include "frontends/terminal/terminfo_expansion.h"

namespace nivoru {
namespace {

// A colour level 0..1000, as initc takes it, from an 8-bit one.
int terminfoLevel(int eightBit) { return (eightBit * 1000 + 127) / 255; }

// The initc parameters go in the order entry, red, green, blue, with each level scaled to 0..1000:
// an 8-bit 128 becomes (128000 + 127) / 255 = 502. The OSC 4 form takes the 8-bit colour unscaled.
std::string redefinition(const ColourCapabilities& colours, int entry, TrueColour c) {
  if (colours.osc4) return setEntry(entry, c);
  return expandTerminfo(colours.redefine, {entry, terminfoLevel(c.red), terminfoLevel(c.green),
                                           terminfoLevel(c.blue)});
}

bool contains(const std::vector<int>& entries, int entry) {
  return std::find(entries.begin(), entries.end(), entry) != entries.end();
}

// The palettes the terminal may show: what it reported (the rest as its type's palette, or
// xterm's), else its type's, else any that a type stands for.
std::vector<AnsiPalette> likelyPalettes(const ColourCapabilities& colours,
                                        const ShownColours& shown) {
  const bool reported = std::any_of(shown.begin(), shown.end(), [](const auto& c) { return c; });
  // A single reported colour is enough to leave this branch and settle on one palette. Without
  // any, and without a known type, the caller gets every candidate to choose colours against.
  if (!reported && !colours.knownPalette) {
    std::vector<AnsiPalette> all;
    all.reserve(kTypePalettes.size());
    for (const KnownPalette known : kTypePalettes) all.push_back(knownPalette(known));
    return all;
  }
  AnsiPalette likely = knownPalette(colours.knownPalette.value_or(KnownPalette::Xterm));
  for (std::size_t i = 0; i < likely.size(); ++i) {
    if (shown[i]) likely[i] = *shown[i];
  }
  return {likely};
}

PaletteSetting mapped(const ColourCapabilities& colours, const Palette& palette,
                      const ShownColours& shown) {
  PaletteSetting setting;
  // -1 stays in place when there are fewer than 256 colours; shownColour then works from the ink
  // and the terminal's report instead.
  setting.entries.fill(-1);
  if (colours.colours >= 256) {
    const std::array<int, 16> entries = mapPalette(palette, 256);
    for (std::size_t i = 0; i < entries.size(); ++i) setting.inks[i] = {entries[i]};
    setting.entries = entries;
    setting.background = entries[0];
  } else {
    const RoleColours roles = roleColours(palette, colours.colours, likelyPalettes(colours, shown));
    setting.inks = roles.inks;
    setting.background = roles.background;
  }
  return setting;
}

}  // namespace

PaletteSetting paletteSetting(const ColourCapabilities& colours, const Palette& palette,
                              const ShownColours& shown) {
  PaletteSetting setting;
  setting.entries.fill(-1);
  switch (colours.mode) {
    // The highlight differs from the other attributes only by reverse video; the background stays
    // -1, the terminal's own.
    case ColourMode::Monochrome: setting.inks[colour::kHighlight].reverse = true; break;
    // Each attribute gets a slot of its own, and `text` collects the sixteen redefinitions. It has
    // to reach the terminal for the inks, which name only slots, to show the palette's colours.
    case ColourMode::Redefined: {
      const std::array<int, 16> slots = colourSlots(palette, colours.slotCandidates);
      for (std::size_t i = 0; i < slots.size(); ++i) {
        setting.text += redefinition(colours, slots[i], trueColourOf(palette[i]));
        setting.inks[i] = {slots[i]};
      }
      setting.entries = slots;
      setting.background = slots[0];
      break;
    }
    // The inks carry the colours themselves, so no entry is changed: `entries` stays at -1 and
    // `text` stays empty.
    case ColourMode::Direct:
      for (std::size_t i = 0; i < setting.inks.size(); ++i) {
        setting.inks[i] = {directColour(palette[i])};
      }
      setting.background = directColour(palette[0]);
      break;
    case ColourMode::Mapped: return mapped(colours, palette, shown);
  }
  return setting;
}

std::optional<TrueColour> shownColour(const ColourCapabilities& colours, const Palette& palette,
                                      const PaletteSetting& setting, const TerminalReport& report,
                                      int attribute) {
  // The mask keeps the index within the 16 attributes: 17 reads as 1.
  const auto index = static_cast<std::size_t>(attribute & 15);
  switch (colours.mode) {
    case ColourMode::Monochrome: return std::nullopt;
    case ColourMode::Redefined:
    case ColourMode::Direct: return trueColourOf(palette[index]);
    case ColourMode::Mapped:
      // Only the 256-colour mapping fills these entries. The answer is xterm's standard colour for
      // the entry, and the report is not consulted.
      if (setting.entries[index] >= 0) return xtermColour(setting.entries[index]);
      break;
  }
  const TerminalInk ink = setting.inks[index];
  // A negative foreground is the terminal's own text colour, which no palette entry gives.
  if (ink.foreground < 0) return std::nullopt;
  // A bold colour of 8 is drawn bright by most terminals.
  const int entry = ink.foreground + (ink.bold && ink.foreground < 8 ? 8 : 0);
  // Bold 3 looks up entry 11; plain 3 looks up entry 3. What the terminal reported goes before
  // xterm's standard value.
  const auto& reported = report.entries[static_cast<std::size_t>(entry)];
  return reported ? *reported : xtermColour(entry);
}

CursorColouring cursorColouring(const ColourCapabilities& colours, const TerminalReport& report,
                                bool expectingReplies) {
  if (colours.mode == ColourMode::Monochrome) return CursorColouring::None;
  // It said what the cursor's colour is, so it can be put back.
  if (report.cursor) return CursorColouring::Terminal;
  // Unknown lasts only while replies are awaited; once they are not, a silent terminal has its
  // cursor's colour left alone. The tests below can thus rely on an answer having come.
  if (!report.answered) return expectingReplies ? CursorColouring::Unknown : CursorColouring::None;
  // It tells its colours but keeps the cursor's to itself (urxvt).
  if (report.answeredColours) return CursorColouring::Drawn;
  // It answers no colour query (tmux): its entry says whether it takes the cursor's colour.
  return colours.cursorCommands ? CursorColouring::Terminal : CursorColouring::None;
}

std::string colourRestoreText(const ColourCapabilities& colours, const std::vector<int>& redefined,
                              bool cursorChanged, const TerminalReport& report) {
  // With nothing redefined, this path still serves to put back the cursor's colour. The fallback
  // text is OSC 104 without an entry number, which resets the whole palette.
  if (colours.osc4 || redefined.empty()) {
    return putBackColours(
        redefined, cursorChanged, report,
        colours.resetColours.empty() ? std::string("\x1b]104\a") : colours.resetColours);
  }
  std::string out;
  if (!colours.resetColours.empty()) {
    out += colours.resetColours;
  } else {
    // Nothing resets them: xterm's standard values are the nearest to the truth for every
    // terminal that has these entries.
    for (const int entry : redefined) out += redefinition(colours, entry, xtermColour(entry));
  }
  // The entries are dealt with above, so the empty list and empty reset text leave only the cursor
  // to this call.
  return out + putBackColours({}, cursorChanged, report, "");
}

std::string colourResetAllText(const ColourCapabilities& colours, bool cursorChanged) {
  // With OSC 4 the cursor is reset whether or not it was changed; the other path does so only
  // after a change.
  if (colours.osc4) return "\x1b]104\a" + resetCursorColour();
  return colours.resetColours + (cursorChanged ? resetCursorColour() : std::string());
}

std::string cursorColourText(std::optional<TrueColour> colour, const TerminalReport& report) {
  if (colour) return setCursorColour(*colour);
  // The reset goes first and the reported colour second, so a terminal that ignores the reset
  // still ends with its own colour.
  std::string out = resetCursorColour();
  if (const auto was = cursorToSetAgain(report)) out += setCursorColour(*was);
  return out;
}

std::vector<int> ColourState::entriesToAsk(const Palette& palette,
                                           const TerminalReport& report) const {
  std::vector<int> unknown;
  if (colours_.mode != ColourMode::Redefined || !colours_.osc4) return unknown;
  // A terminal that answered but told no colour would not tell these either.
  if (report.answered && !report.answeredColours) return unknown;
  for (const int slot : colourSlots(palette, colours_.slotCandidates)) {
    // An entry already redefined is left out, because an answer now would give the program's
    // colour and not the one to put back.
    if (!report.entries[static_cast<std::size_t>(slot)] && !contains(redefined_, slot)) {
      unknown.push_back(slot);
    }
  }
  return unknown;
}

// Must run before cursorColour, which reads the palette and setting stored here. The reference
// returned is to the member, so the next call changes what it shows.
const PaletteSetting& ColourState::usePalette(const Palette& palette,
                                              const TerminalReport& report) {
  ShownColours shown{};
  std::copy_n(report.entries.begin(), shown.size(), shown.begin());
  palette_ = palette;
  setting_ = paletteSetting(colours_, palette, shown);
  if (colours_.mode == ColourMode::Redefined) {
    for (std::size_t i = 0; i < setting_.entries.size(); ++i) {
      const int entry = setting_.entries[i];
      // Entries from earlier palettes stay in the list, each once, so the restore covers slots
      // that the current palette no longer uses. given_ is overwritten and holds the latest
      // colour.
      if (!contains(redefined_, entry)) redefined_.push_back(entry);
      given_[static_cast<std::size_t>(entry & 255)] = trueColourOf(palette[i]);
    }
  }
  return setting_;
}

std::string ColourState::restoreText(const TerminalReport& report) const {
  // The doubtful reports are struck from a copy; the caller's report stays as it was. If entry 4
  // was given a blue and the report shows that same blue, entry 4 goes on to the restore as
  // unreported.
  TerminalReport before = report;
  for (const int entry : redefined_) {
    auto& reported = before.entries[static_cast<std::size_t>(entry & 255)];
    if (reported && reported == given_[static_cast<std::size_t>(entry & 255)]) reported.reset();
  }
  return colourRestoreText(colours_, redefined_, cursorChanged_, before);
}

std::optional<TrueColour> ColourState::cursorColour(const CellColours& cellColours,
                                                    std::optional<CellPosition> cell,
                                                    const TerminalReport& report) const {
  const std::optional<int> attribute = textCursorColour(cellColours, cell);
  // No value, here or from shownColour, is what showCursorColour takes as a request for the
  // terminal's own colour.
  if (!attribute) return std::nullopt;
  return shownColour(colours_, palette_, setting_, report, *attribute);
}

std::string ColourState::showCursorColour(std::optional<TrueColour> colour,
                                          const TerminalReport& report) {
  // cursorShown_ starts empty, so asking for the terminal's own colour before any change sends
  // nothing. After cursorPutBack it is empty again, and the same colour is sent anew.
  if (colour == cursorShown_) return {};
  cursorShown_ = colour;
  // Going back to the terminal's own colour does not clear this flag, so a later restore still
  // includes the cursor.
  if (colour) cursorChanged_ = true;
  return cursorColourText(colour, report);
}

}  // namespace nivoru
