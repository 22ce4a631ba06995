// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/terminal/terminal_colours.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <utility>

namespace nivoru {
namespace {

// Fits palette colours to the entries a terminal offers and finds ASCII characters for code
// points. Colours are first brought to 8 bits a channel, then compared with the fixed xterm table
// by squared distance. mapPalette and colourSlots share one search and differ in the filter they
// pass: the first lets attributes share an entry, the second gives each its own. No state is kept
// between calls, so they may come in any order.
constexpr std::array<TrueColour, 16> kAnsiColours = {{
    {0, 0, 0},
    {205, 0, 0},
    {0, 205, 0},
    {205, 205, 0},
    {0, 0, 238},
    {205, 0, 205},
    {0, 205, 205},
    {229, 229, 229},
    {127, 127, 127},
    {255, 0, 0},
    {0, 255, 0},
    {255, 255, 0},
    {92, 92, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
}};

constexpr std::array<int, 6> kCubeLevels = {0, 95, 135, 175, 215, 255};

// The square root is left out because only the order of distances matters. The largest value,
// black to white, is 3 * 255 * 255 = 195075, well within int.
int distance(TrueColour a, TrueColour b) {
  const int red = a.red - b.red;
  const int green = a.green - b.green;
  const int blue = a.blue - b.blue;
  return red * red + green * green + blue * blue;
}

struct Candidates {
  int first;
  int last;
};

Candidates candidatesFor(int terminalColours) {
  // Entries 0..15 are left out here because users commonly recolour them, while the cube and the
  // greys usually keep their standard values.
  if (terminalColours >= 256) return {16, 255};
  if (terminalColours >= 16) return {0, 15};
  return {0, 7};
}

// The nearest candidate that `allowed` accepts; ties go to the lower entry.
template <typename Allowed>
int nearest(Rgb colour, Candidates candidates, Allowed allowed) {
  const TrueColour target = trueColourOf(colour);
  // Stays -1 when the filter refuses every candidate. The callers avoid that: mapPalette bars one
  // entry of at least 8, and colourSlots takes 16 from at least 16.
  int best = -1;
  int bestDistance = std::numeric_limits<int>::max();
  for (int index = candidates.first; index <= candidates.last; ++index) {
    if (!allowed(index)) continue;
    const int d = distance(target, xtermColour(index));
    if (d < bestDistance) {
      best = index;
      bestDistance = d;
    }
  }
  return best;
}

// Code points U+00A0..U+00FF without their accents.
constexpr std::string_view kLatin1StandIns =
    " !cL?Y|S\"ca<--r-"
    "o+23'uP.,1o>????"
    "AAAAAAACEEEEIIII"
    "DNOOOOOxOUUUUYTs"
    "aaaaaaaceeeeiiii"
    "dnooooo/ouuuuyty";
// asciiStandIn indexes the table with the code point minus 0xA0 and no further check, so it needs
// one character for each of the 96 code points.
static_assert(kLatin1StandIns.size() == 96);

char boxStandIn(char32_t codePoint) {
  switch (codePoint) {
    case U'─':
    case U'━':
    case U'┄':
    case U'┅':
    case U'┈':
    case U'┉':
    case U'╌':
    case U'╍':
    case U'═': return '-';
    case U'│':
    case U'┃':
    case U'┆':
    case U'┇':
    case U'┊':
    case U'┋':
    case U'╎':
    case U'╏':
    case U'║': return '|';
    // Corners, junctions and whatever else of the box block is not listed above.
    default: return '+';
  }
}

// x^(1/5) for 0 < x <= 1 by Newton's method, at compile time.
constexpr double fifthRoot(double x) {
  double y = 1.0;
  // The Newton step for y^5 = x. Starting at 1, at or above the root, y comes down towards it
  // without passing zero.
  for (int i = 0; i < 80; ++i) y = (4.0 * y + x / (y * y * y * y)) / 5.0;
  return y;
}

// sRGB's transfer function for each 8-bit level, worked out at compile time: the ratios are
// those of WCAG, and the start loads no maths library.
constexpr std::array<double, 256> kLinear = [] {
  std::array<double, 256> linear{};
  for (std::size_t level = 0; level < linear.size(); ++level) {
    const double v = static_cast<double>(level) / 255.0;
    const double a = (v + 0.055) / 1.055;
    // a^2.4 is a^2 times the fifth root of a^2, which avoids std::pow, not usable in constant
    // expressions here. Levels 0..10 take the linear branch, since 10 / 255 is about 0.039 and 11
    // / 255 about 0.043.
    linear[level] = v <= 0.04045 ? v / 12.92 : a * a * fifthRoot(a * a);  // a^2.4
  }
  return linear;
}();

double luminance(TrueColour c) {
  // The mask keeps the index inside the table, as the channels are plain ints with no range of
  // their own.
  const auto linear = [](int level) { return kLinear[static_cast<std::size_t>(level & 255)]; };
  return 0.2126 * linear(c.red) + 0.7152 * linear(c.green) + 0.0722 * linear(c.blue);
}

}  // namespace

TrueColour trueColourOf(Rgb colour) {
  return {eightBitLevel(colour.red), eightBitLevel(colour.green), eightBitLevel(colour.blue)};
}

double contrastRatio(TrueColour a, TrueColour b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  // The larger luminance goes on top, so the order of the arguments does not matter, and 0.05
  // keeps the divisor above zero. Black and white give 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TrueColour xtermColour(int index) {
  if (index < 0) return {};
  if (index < 16) return kAnsiColours[static_cast<std::size_t>(index)];
  if (index < 232) {
    // The cube index is a three-digit number in base 6, red first. Entry 208 gives 192, digits 5,
    // 2, 0, and so the colour 255, 135, 0.
    const int cube = index - 16;
    return {kCubeLevels[static_cast<std::size_t>(cube / 36)],
            kCubeLevels[static_cast<std::size_t>(cube / 6 % 6)],
            kCubeLevels[static_cast<std::size_t>(cube % 6)]};
  }
  if (index < 256) {
    // The greys run from 8 at entry 232 to 238 at entry 255, so pure black and white come from the
    // cube instead.
    const int grey = 8 + 10 * (index - 232);
    return {grey, grey, grey};
  }
  return {};
}

int nearestStandardColour(Rgb colour, int count) {
  return nearest(colour, {0, count >= 16 ? 15 : 7}, [](int) { return true; });
}

std::array<int, 16> mapPalette(const Palette& palette, int terminalColours) {
  const Candidates candidates = candidatesFor(terminalColours);
  std::array<int, 16> mapped{};
  for (std::size_t i = 0; i < palette.size(); ++i) {
    mapped[i] = nearest(palette[i], candidates, [](int) { return true; });
  }
  const int background = mapped[0];
  for (std::size_t i = 1; i < palette.size(); ++i) {
    // Attribute 0 is the background. An attribute of exactly its colour may stay on its entry;
    // another one is searched again without it. With 8 colours on black, a grey of 40, 40, 40
    // first lands on 0 (distance 4800), then on 1 (30425, tied with green).
    if (mapped[i] == background && palette[i] != palette[0]) {
      mapped[i] = nearest(palette[i], candidates, [&](int index) { return index != background; });
    }
  }
  return mapped;
}

std::array<int, 16> colourSlots(const Palette& palette, int terminalColours) {
  // Sixteen attributes need sixteen entries, so a terminal reporting fewer than 256 colours gets
  // 0..15, all of them used.
  const Candidates candidates = candidatesFor(terminalColours >= 256 ? 256 : 16);
  std::array<int, 16> slots{};
  std::array<bool, 256> taken{};
  for (std::size_t i = 0; i < palette.size(); ++i) {
    // Earlier attributes choose first. Two attributes of the same colour still get different
    // entries, the later one the next nearest that is free.
    slots[i] = nearest(palette[i], candidates,
                       [&](int index) { return !taken[static_cast<std::size_t>(index)]; });
    taken[static_cast<std::size_t>(slots[i])] = true;
  }
  return slots;
}

int directColour(Rgb colour) {
  const TrueColour c = trueColourOf(colour);
  const int packed = (c.red << 16) | (c.green << 8) | c.blue;
  // Blue 7 alone packs to 7 and becomes 0, while blue 8 stays 8. With any red or green the number
  // is at least 256.
  return packed < 8 ? 0 : packed;
}

char asciiStandIn(char32_t codePoint) {
  if (codePoint >= 0x20 && codePoint < 0x7F) return static_cast<char>(codePoint);
  // U+00E9 is at offset 73, which holds 'e'. Control codes, 0x7F and 0x80..0x9F match no range and
  // end as '?', so none reaches the terminal.
  if (codePoint >= 0xA0 && codePoint <= 0xFF) return kLatin1StandIns[codePoint - 0xA0];
  if (codePoint >= 0x2500 && codePoint <= 0x257F) return boxStandIn(codePoint);
  if (codePoint >= 0x2580 && codePoint <= 0x259F) return '#';  // blocks and shades
  switch (codePoint) {
    case U'►':
    case U'▶':
    case U'→': return '>';
    case U'◄':
    case U'◀':
    case U'←': return '<';
    case U'↑':
    case U'▲': return '^';
    case U'↓':
    case U'▼': return 'v';
    case U'↕': return '|';
    case U'↔': return '-';
    case U'■': return '#';
    case U'•':
    case U'∙': return '.';
    case U'≡': return '=';
    case U'≤': return '<';
    case U'≥': return '>';
    case U'≈': return '~';
    default: return '?';
  }
}

}  // namespace nivoru
