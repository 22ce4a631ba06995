// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "screen/palette.h"

// How the screen looks on a terminal that cannot show it exactly: the terminal colours that
// stand for the palette, and ASCII stand-ins for characters when wide output is unavailable.
// Pure functions, so they are tested without a terminal.
namespace nivoru {

// An 8-bit-per-channel colour, as terminals describe theirs.
struct TrueColour {
  int red = 0;
  int green = 0;
  int blue = 0;
  friend bool operator==(const TrueColour&, const TrueColour&) = default;
};

// How a cell's glyph is drawn: its terminal colour (-1 the terminal's own), and bold or
// reversed.
struct TerminalInk {
  int foreground = -1;
  bool bold = false;
  bool reverse = false;
  friend bool operator==(const TerminalInk&, const TerminalInk&) = default;
};

// How far apart two colours are to the eye: the contrast ratio of their relative luminances
// (WCAG 2's, sRGB), 1..21 (black on white).
double contrastRatio(TrueColour a, TrueColour b);

// The colour of entry 0..255 of xterm's standard palette: 0..15 its default ANSI colours (in
// curses order: black, red, green, yellow, blue, magenta, cyan, white, then the bright ones),
// 16..231 the 6 x 6 x 6 cube, 232..255 the greys.
TrueColour xtermColour(int index);

// The nearest of the first `count` (8 or 16) standard ANSI colours.
int nearestStandardColour(Rgb colour, int count);

// The terminal colour of every attribute on a terminal that cannot redefine its colours:
// `terminalColours` 256 or more picks from the xterm cube and greys, fewer from the 16
// standard colours. An attribute whose colour differs from the background's never lands on the
// background's terminal colour, so no text vanishes.
std::array<int, 16> mapPalette(const Palette& palette, int terminalColours);

// The 16 distinct terminal colour entries to redefine with the palette's exact colours. Each
// is the entry nearest to its attribute's colour, so a terminal that claims to redefine
// colours but ignores it still shows nearly the right ones.
std::array<int, 16> colourSlots(const Palette& palette, int terminalColours);

// A palette colour in 8 bits a channel, as the terminal is told it.
TrueColour trueColourOf(Rgb colour);

// A palette colour as a direct-colour terminal's colour number, 0xRRGGBB. Such terminals take
// numbers below 8 as ANSI colours, so the darkest blues round down to black.
int directColour(Rgb colour);

// An ASCII character that stands for a code point on a terminal without wide output: box
// lines as + - |, arrows and pointers as ^ v < >, accented letters without their accents,
// anything else as '?'.
char asciiStandIn(char32_t codePoint);

}  // namespace nivoru
