// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "frontends/terminal/terminal_colours.h"
#include "screen/palette.h"

// The screen on a terminal of 8 or 16 colours: too few for the palette's shades to be matched
// by their nearest colour (they would all turn grey on black), so each colour takes a role,
// chosen by how well it stands out from the background in the colours the terminal shows.
namespace nivoru {

// The first 16 colours of a terminal, in curses order.
using AnsiPalette = std::array<TrueColour, 16>;

// The palettes terminals start with, which the roles are chosen for where the terminal does
// not tell its own.
enum class KnownPalette { Xterm, Vga, Rxvt, Eterm, Tango, Solarized };
inline constexpr std::array<KnownPalette, 6> kKnownPalettes = {
    KnownPalette::Xterm, KnownPalette::Vga,   KnownPalette::Rxvt,
    KnownPalette::Eterm, KnownPalette::Tango, KnownPalette::Solarized};
// Those a terminal type stands for, which a terminal that neither tells its colours nor names
// a palette most likely shows (Tango's and Solarized's terminals tell theirs; and no one
// background lets every role stand out in all six at once).
inline constexpr std::array<KnownPalette, 4> kTypePalettes = {
    KnownPalette::Xterm, KnownPalette::Vga, KnownPalette::Rxvt, KnownPalette::Eterm};
const AnsiPalette& knownPalette(KnownPalette palette);

// The palette a terminal type stands for: xterm*, linux and the PC consoles, rxvt*, Eterm*.
// Nothing where the type says nothing of it (screen and tmux show the colours of the
// terminal they run in, whichever that is).
std::optional<KnownPalette> paletteOfTerm(std::string_view term);

struct RoleColours {
  int background = 4;
  std::array<TerminalInk, 16> inks{};
};

// What the terminal reported for its first 16 colours, where it did.
using ShownColours = std::array<std::optional<TrueColour>, 16>;

// The least contrast with the background that each role is given where the colours allow:
// running text (text, headings, forms, the highlighted item) 4.5:1, the title row and the
// outlines 3:1 (WCAG's for text and for large text and graphics).
inline constexpr double kTextContrast = 4.5;
inline constexpr double kFrameContrast = 3.0;

// The roles on a terminal that shows one of `palettes` (all of them are counted: a colour
// stands out as little as it does in the worst). The background stays blue where every role
// can stand out from it, else it takes the terminal's black (or, with 16 colours, its bright
// black, Solarized's background). Text, title, headings, forms, outlines and the highlight
// each get an ink of their own: the PC's colour of the role where it stands out enough, else
// the nearest hue that does, else the one that stands out most. On a terminal of 8 the bright
// colours are bold, only where the plain ones are too few, and counted as the darker of the
// two shades, since not every terminal brightens bold. Blue is never an ink. The other
// attributes take the nearest standard colour that is not the background's.
RoleColours roleColours(const Palette& palette, int terminalColours,
                        const std::vector<AnsiPalette>& palettes);

// The same for the colours a terminal reported, the rest taken as xterm's.
RoleColours roleColours(const Palette& palette, int terminalColours,
                        const ShownColours& shown = {});

}  // namespace nivoru
