// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/terminal/terminal_colours.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <utility>

namespace nivoru {
namespace {

// Finds substitutes for what a terminal cannot show: palette colours become entry numbers or
// packed values, and code points become ASCII characters. Most colour choices go through one
// search, nearest(), which compares 8-bit colours with the xterm table; callers vary only the
// range of entries and the test an entry must pass. roleColours also weighs luminance contrast
// when the terminal's blue is light. Nothing is kept between calls, so results depend only on the
// arguments.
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

// The steps are uneven (95 first, then 40 each), so a channel's nearest level cannot be found by a
// plain division.
constexpr std::array<int, 6> kCubeLevels = {0, 95, 135, 175, 215, 255};

// Squared distance in RGB. The root is left out because only the order matters, and the largest
// value, 3 * 255 * 255 = 195075, fits an int.
int distance(TrueColour a, TrueColour b) {
  const int red = a.red - b.red;
  const int green = a.green - b.green;
  const int blue = a.blue - b.blue;
  return red * red + green * green + blue * blue;
}

// Both ends are included in the search.
struct Candidates {
  int first;
  int last;
};

Candidates candidatesFor(int terminalColours) {
  // Entries 0..15 are left out here because terminal themes commonly change them, so their
  // standard values are a poor guide to what is shown.
  if (terminalColours >= 256) return {16, 255};
  if (terminalColours >= 16) return {0, 15};
  return {0, 7};
}

// The nearest candidate that `allowed` accepts; ties go to the lower entry.
template <typename Allowed>
int nearest(Rgb colour, Candidates candidates, Allowed allowed) {
  const TrueColour target = trueColourOf(colour);
  // Stays -1 if `allowed` refuses every candidate. Callers use the result as an array index or a
  // colour number, so their tests must leave at least one entry.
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
    // Corners, tees and crosses, and also the block's diagonals.
    default: return '+';
  }
}

// Relative luminance, with a gamma of 2 for the screen's: near enough to compare colours, and
// without the maths library, whose loading alone would slow the start.
double luminance(TrueColour c) {
  const auto linear = [](int level) {
    const double v = level / 255.0;
    return v * v;
  };
  // The weights add up to 1, so black gives 0 and white gives 1.
  return 0.2126 * linear(c.red) + 0.7152 * linear(c.green) + 0.0722 * linear(c.blue);
}

// The PC roles: white text, cyan title, yellow headings, green forms, red outlines, bright
// white highlight, one hue a role.
constexpr std::array<std::pair<int, int>, 6> kRoles = {{{colour::kText, 7},
                                                        {colour::kTitle, 6},
                                                        {colour::kHeading, 11},
                                                        {colour::kForm, 10},
                                                        {colour::kOutline, 9},
                                                        {colour::kHighlight, 15}}};

}  // namespace

TrueColour trueColourOf(Rgb colour) {
  return {eightBitLevel(colour.red), eightBitLevel(colour.green), eightBitLevel(colour.blue)};
}

double contrastRatio(TrueColour a, TrueColour b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  // The 0.05 keeps the divisor above zero for black: white against black is 1.05 / 0.05 = 21. The
  // order of the arguments does not matter.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TrueColour xtermColour(int index) {
  if (index < 0) return {};
  if (index < 16) return kAnsiColours[static_cast<std::size_t>(index)];
  if (index < 232) {
    // The cube offset is a three-digit number in base 6, red first: entry 110 gives 94, digits 2,
    // 3, 4, so {135, 175, 215}.
    const int cube = index - 16;
    return {kCubeLevels[static_cast<std::size_t>(cube / 36)],
            kCubeLevels[static_cast<std::size_t>(cube / 6 % 6)],
            kCubeLevels[static_cast<std::size_t>(cube % 6)]};
  }
  if (index < 256) {
    // Runs from 8 at entry 232 to 238 at entry 255, so pure black and white are not among the
    // greys.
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
    // Only a clash with the background is searched again; other attributes may still share an
    // entry. One with exactly the background's colour stays on it.
    if (mapped[i] == background && palette[i] != palette[0]) {
      mapped[i] = nearest(palette[i], candidates, [&](int index) { return index != background; });
    }
  }
  return mapped;
}

std::array<int, 16> colourSlots(const Palette& palette, int terminalColours) {
  const Candidates candidates = candidatesFor(terminalColours >= 256 ? 256 : 16);
  std::array<int, 16> slots{};
  std::array<bool, 256> taken{};
  for (std::size_t i = 0; i < palette.size(); ++i) {
    // Attributes choose in order, so attribute 0, the background, gets its true nearest entry and
    // later ones take what is left. With 16 candidates the 16 attributes use up every entry.
    slots[i] = nearest(palette[i], candidates,
                       [&](int index) { return !taken[static_cast<std::size_t>(index)]; });
    taken[static_cast<std::size_t>(slots[i])] = true;
  }
  return slots;
}

RoleColours roleColours(const Palette& palette, int terminalColours, const ShownColours& shown) {
  const bool eight = terminalColours < 16;
  RoleColours roles;
  constexpr int kBlue = 4;
  roles.background = kBlue;
  const auto ink = [eight](int standard) {
    // On a terminal of 8, a bright colour becomes its dark twin in bold: 11 gives colour 3 with
    // bold.
    return eight ? TerminalInk{standard % 8, standard >= 8, false} : TerminalInk{standard};
  };
  for (std::size_t i = 0; i < palette.size(); ++i) {
    roles.inks[i] = ink(nearest(palette[i], {0, 15}, [](int index) {
      return index % 8 != kBlue;  // blue on blue, even bright, is hard to read
    }));
  }
  const auto shownColour = [&shown](int index) {
    const auto& reported = shown[static_cast<std::size_t>(index)];
    return reported ? *reported : xtermColour(index);
  };
  const TrueColour blue = shownColour(kBlue);
  // xterm's {0, 0, 238} has a luminance of about 0.063 and passes. The channel tests reject a dark
  // entry 4 that is not mainly blue.
  const bool darkBlue = luminance(blue) < 0.1 && blue.blue > blue.red && blue.blue > blue.green;
  if (darkBlue) {
    // Overwrites the nearest-colour inks set above, for the role attributes only.
    for (const auto& [role, standard] : kRoles) roles.inks[role] = ink(standard);
    return roles;
  }
  // A light blue: a terminal of 8 shows no bright colours for certain, so none is counted on.
  const int count = eight ? 8 : 16;
  std::array<bool, 16> used{};
  used[kBlue] = true;
  if (!eight) used[kBlue + 8] = true;
  constexpr double kEnough = 3.0;
  // The order of kRoles decides who chooses first. With 8 colours, text and highlight both reduce
  // to 7, so if text takes it the highlight must search for another.
  for (const auto& [role, standard] : kRoles) {
    const int own = standard % count;
    int chosen = -1;
    if (!used[static_cast<std::size_t>(own)] && contrastRatio(shownColour(own), blue) >= kEnough) {
      chosen = own;
    } else {
      double best = 0;
      for (int index = 0; index < count; ++index) {
        if (used[static_cast<std::size_t>(index)]) continue;
        const double contrast = contrastRatio(shownColour(index), blue);
        // A contrast ratio is at least 1, so starting from 0 lets any unused entry be chosen, even
        // one below kEnough.
        if (contrast > best) {
          best = contrast;
          chosen = index;
        }
      }
    }
    if (chosen < 0) chosen = own;
    used[static_cast<std::size_t>(chosen)] = true;
    roles.inks[role] = {chosen};
  }
  return roles;
}

int directColour(Rgb colour) {
  const TrueColour c = trueColourOf(colour);
  const int packed = (c.red << 16) | (c.green << 8) | c.blue;
  // Only colours without red or green and with blue below 8 are affected: {0, 0, 7} becomes 0,
  // while {0, 0, 8} stays 8.
  return packed < 8 ? 0 : packed;
}

char asciiStandIn(char32_t codePoint) {
  if (codePoint >= 0x20 && codePoint < 0x7F) return static_cast<char>(codePoint);
  // For example, U+00E9 gives index 73, which holds 'e'.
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
    // Control characters, DEL and U+0080..U+009F also end here, so no control code is ever
    // returned.
    default: return '?';
  }
}

}  // namespace nivoru
