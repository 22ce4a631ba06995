// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/terminal/terminal_colours.h"

#include <gtest/gtest.h>

#include <set>

#include "frontends/terminal/terminal_roles.h"
#include "support/program_palette.h"

namespace nivoru {
namespace {

using testing::programPalette;

// Checks how the program's 16-entry palette becomes something a terminal can show, and which ASCII
// characters stand in for box lines and accented letters. Palette components run from 0 to 63,
// while terminal colours run from 0 to 255. The same palette goes down several paths: nearest
// entries, roles for terminals of 8 or 16 colours, distinct slots, and direct 24-bit values. The
// role tests also pass in the colours a terminal reports, since the readable choice depends on
// what its blue really looks like. Each test calls free functions on its own data, so order does
// not matter.
TEST(TerminalColoursTest, XtermPaletteEntries) {
  EXPECT_EQ(xtermColour(0), (TrueColour{0, 0, 0}));
  EXPECT_EQ(xtermColour(9), (TrueColour{255, 0, 0}));
  EXPECT_EQ(xtermColour(16), (TrueColour{0, 0, 0}));
  // From 16 to 231 the entries form a 6x6x6 cube, numbered 16 + 36r + 6g + b, with levels 0, 95,
  // 135, 175, 215 and 255. For 203, 187 = 5*36 + 1*6 + 1, which gives 255, 95, 95.
  EXPECT_EQ(xtermColour(17), (TrueColour{0, 0, 95}));
  EXPECT_EQ(xtermColour(203), (TrueColour{255, 95, 95}));
  EXPECT_EQ(xtermColour(231), (TrueColour{255, 255, 255}));
  // The last 24 entries are a grey ramp of 8 + 10n, so 255 has n = 23 and ends at 238, short of
  // white.
  EXPECT_EQ(xtermColour(232), (TrueColour{8, 8, 8}));
  EXPECT_EQ(xtermColour(255), (TrueColour{238, 238, 238}));
}

struct NearestCase {
  Rgb colour;
  int sixteen;
  // Listed apart from the 16-colour answer because it is not always that index less 8: the title
  // row is 8 on 16 colours but 2 on 8.
  int eight;
};

TEST(TerminalColoursTest, NearestColourOfTheProgramsPalette) {
  const NearestCase cases[] = {
      {{0, 0, 18}, 0, 0},     // background: dark blue
      {{42, 40, 52}, 7, 7},   // normal text
      {{23, 33, 24}, 8, 2},   // title row
      {{33, 43, 34}, 8, 7},   // headings
      {{42, 52, 38}, 7, 7},   // generated forms
      {{63, 21, 21}, 9, 1},   // rectangle outlines
      {{63, 63, 63}, 15, 7},  // highlighted item
      {{0, 0, 0}, 0, 0},
  };
  for (const NearestCase& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << int(c.colour.red) << "," << int(c.colour.green) << "," << int(c.colour.blue));
    EXPECT_EQ(nearestStandardColour(c.colour, 16), c.sixteen);
    EXPECT_EQ(nearestStandardColour(c.colour, 8), c.eight);
  }
}

TEST(TerminalColoursTest, MappedPaletteOn256Colours) {
  const std::array<int, 16> mapped = mapPalette(programPalette(), 256);
  // {0, 0, 18} scales to about (0, 0, 73), which is nearer to entry 17 at (0, 0, 95) than to black
  // at 16.
  EXPECT_EQ(mapped[0], 17);
  EXPECT_EQ(mapped[1], 146);
  EXPECT_EQ(mapped[2], 65);
  EXPECT_EQ(mapped[12], 203);
  EXPECT_EQ(mapped[15], 231);
  for (const int index : mapped) {
    // The first 16 entries are commonly redefined by a terminal's theme, so a 256-colour mapping
    // must stay in the cube and the grey ramp, whose values are predictable.
    EXPECT_GE(index, 16);
    EXPECT_LE(index, 255);
  }
}

TEST(TerminalColoursTest, MappedPaletteOn16And8Colours) {
  const std::array<int, 16> sixteen = mapPalette(programPalette(), 16);
  EXPECT_EQ(sixteen[0], 0);
  EXPECT_EQ(sixteen[1], 7);
  EXPECT_EQ(sixteen[12], 9);
  EXPECT_EQ(sixteen[15], 15);
  const std::array<int, 16> eight = mapPalette(programPalette(), 8);
  EXPECT_EQ(eight[0], 0);
  EXPECT_EQ(eight[12], 1);
  EXPECT_EQ(eight[15], 7);
  // With 8 colours there are no bright entries, so 9 and 15 above come down to 1 and 7 here.
  for (const int index : eight) EXPECT_LT(index, 8);
}

TEST(TerminalColoursTest, FewColoursGoByRole) {
  const int roles[] = {colour::kText, colour::kTitle,   colour::kHeading,
                       colour::kForm, colour::kOutline, colour::kHighlight};
  for (const int count : {8, 16}) {
    SCOPED_TRACE(count);
    const RoleColours colours = roleColours(programPalette(), count);
    EXPECT_EQ(colours.background, 4);  // blue, not the black the nearest colour would give
    // Colour and boldness count together: on 8 colours, text and highlight share entry 7 and
    // differ only in bold.
    std::set<std::pair<int, bool>> seen;
    for (const int role : roles) {
      const TerminalInk ink = colours.inks[static_cast<std::size_t>(role)];
      seen.insert({ink.foreground, ink.bold});
    }
    EXPECT_EQ(seen.size(), 6u);
    for (const TerminalInk& ink : colours.inks) {
      EXPECT_LT(ink.foreground, count);
      // The remainder catches both blues, 4 and its bright form 12.
      EXPECT_NE(ink.foreground % 8, 4);  // nothing blue on blue
      EXPECT_FALSE(ink.reverse);
      // With 16 colours the bright entries 8 to 15 do the work of bold, so no ink needs it.
      EXPECT_FALSE(count == 16 && ink.bold);
    }
  }
  // On 8 colours the bright ones are bold: the highlight is bold white, the text plain white.
  const RoleColours eight = roleColours(programPalette(), 8);
  EXPECT_EQ(eight.inks[colour::kHighlight], (TerminalInk{7, true}));
  EXPECT_EQ(eight.inks[colour::kText], (TerminalInk{7, false}));
  EXPECT_EQ(eight.inks[colour::kTitle], (TerminalInk{6, false}));
  // The same bright white as on 8 colours, reached as entry 7 + 8 = 15 instead of 7 with bold.
  EXPECT_EQ(roleColours(programPalette(), 16).inks[colour::kHighlight], (TerminalInk{15}));
}

// Themes whose "blue" is light, as the terminal reports its colours: alacritty's default
// (Tomorrow Night) and konsole's Breeze.
ShownColours theme(const std::array<std::uint32_t, 16>& rgb) {
  // All 16 entries are filled below, so the tests may dereference any of them without asking
  // whether the terminal reported it.
  ShownColours shown{};
  for (std::size_t i = 0; i < rgb.size(); ++i) {
    // Each value is 0xRRGGBB: 0x81a2be splits into 129, 162 and 190. Red needs no mask because
    // nothing lies above it.
    shown[i] = TrueColour{int(rgb[i] >> 16), int((rgb[i] >> 8) & 255), int(rgb[i] & 255)};
  }
  return shown;
}

TEST(TerminalColoursTest, RolesStandOutFromALightBlue) {
  const ShownColours alacritty =
      theme({0x1d1f21, 0xcc6666, 0xb5bd68, 0xf0c674, 0x81a2be, 0xb294bb, 0x8abeb7, 0xc5c8c6,
             0x666666, 0xd54e53, 0xb9ca4a, 0xe7c547, 0x7aa6da, 0xc397d8, 0x70c0b1, 0xeaeaea});
  const ShownColours konsole =
      theme({0x232627, 0xed1515, 0x11d116, 0xf67400, 0x1d99f3, 0x9b59b6, 0x1abc9c, 0xfcfcfc,
             0x7f8c8d, 0xc0392b, 0x1cdc9a, 0xfdbc4b, 0x3daee9, 0x8e44ad, 0x16a085, 0xffffff});
  const int roles[] = {colour::kText, colour::kTitle,   colour::kHeading,
                       colour::kForm, colour::kOutline, colour::kHighlight};
  // The first pair is spelled out so that the list has a type; the second, in plain braces, is
  // converted to it.
  for (const auto& [name, shown] : {std::pair{"alacritty", alacritty}, {"konsole", konsole}}) {
    for (const int count : {8, 16}) {
      SCOPED_TRACE(::testing::Message() << name << ", " << count << " colours");
      const RoleColours colours = roleColours(programPalette(), count, shown);
      // No running text reads well on these blues: the theme's black takes over.
      EXPECT_EQ(colours.background, 0);
      const TrueColour back = *shown[0];
      // Only the foreground is kept, unlike in the test without reported colours: bold is ruled
      // out below even on 8 colours, so six roles need six different entries. With the blue
      // excluded, 8 colours leave just seven to choose from.
      std::set<int> seen;
      for (const int role : roles) {
        const TerminalInk ink = colours.inks[static_cast<std::size_t>(role)];
        seen.insert(ink.foreground);
        EXPECT_FALSE(ink.reverse);
        EXPECT_LT(ink.foreground, count);
        EXPECT_NE(ink.foreground % 8, 4);
        EXPECT_FALSE(ink.bold);
      }
      EXPECT_EQ(seen.size(), 6u);  // every role apart
      // The text, read the most, stands out well; so does the title, which vanished on these
      // blues. A structured binding is named in an init-capture: clang 14 captures none by
      // default.
      const auto contrastOf = [&reported = shown, &back](int entry) {
        return contrastRatio(*reported[static_cast<std::size_t>(entry)], back);
      };
      EXPECT_GE(contrastOf(colours.inks[colour::kText].foreground), 4.5);
      EXPECT_GE(contrastOf(colours.inks[colour::kTitle].foreground), 3.0);
    }
  }
  // A dark blue reported keeps the PC roles.
  ShownColours dark = alacritty;
  // Only entry 4 changes; the other 15 stay those of the light theme, so the reported blue is what
  // is being tried.
  dark[4] = TrueColour{0, 0, 170};
  EXPECT_EQ(roleColours(programPalette(), 16, dark).inks[colour::kTitle], (TerminalInk{6}));
}

TEST(TerminalColoursTest, ContrastRatio) {
  // The ratio is (lighter + 0.05) / (darker + 0.05) on relative luminance, so white on black gives
  // 1.05 / 0.05 = 21 and equal colours give 1. Swapping the arguments must not change it.
  EXPECT_NEAR(contrastRatio({0, 0, 0}, {255, 255, 255}), 21.0, 0.01);
  EXPECT_NEAR(contrastRatio({10, 20, 30}, {10, 20, 30}), 1.0, 1e-9);
  EXPECT_NEAR(contrastRatio({255, 255, 255}, {0, 0, 0}), 21.0, 0.01);
}

TEST(TerminalColoursTest, TextNeverTakesTheBackgroundsColour) {
  Palette palette = programPalette();
  palette[5] = {0, 0, 10};  // nearer black than anything else, like the background
  const std::array<int, 16> mapped = mapPalette(palette, 16);
  // Going by distance alone would put both on 0 and make the text vanish, so the entry that
  // differs from the background has to move to another colour.
  EXPECT_EQ(mapped[0], 0);
  EXPECT_NE(mapped[5], 0);
  // An attribute that really is the background's colour stays with it.
  palette[6] = palette[0];
  EXPECT_EQ(mapPalette(palette, 16)[6], 0);
}

TEST(TerminalColoursTest, SlotsAreDistinctAndNearest) {
  const std::array<int, 16> slots = colourSlots(programPalette(), 256);
  EXPECT_EQ(slots[0], 17);
  EXPECT_EQ(slots[12], 203);
  EXPECT_EQ(slots[15], 231);
  // Unlike a mapping, where two palette entries may share a terminal colour, slots may not repeat.
  EXPECT_EQ(std::set<int>(slots.begin(), slots.end()).size(), 16u);
  for (const int slot : slots) {
    EXPECT_GE(slot, 16);
    EXPECT_LE(slot, 255);
  }
  // Even a palette of one colour gets 16 distinct entries.
  Palette grey{};
  // All 16 entries want the same nearest colour and there are only 16 slots, so each one already
  // taken must push the next entry further away.
  grey.fill({21, 21, 21});
  const std::array<int, 16> greySlots = colourSlots(grey, 16);
  EXPECT_EQ(std::set<int>(greySlots.begin(), greySlots.end()).size(), 16u);
  for (const int slot : greySlots) EXPECT_LT(slot, 16);
}

TEST(TerminalColoursTest, DirectColours) {
  // Components are scaled from 63 to 255 and packed as 0xRRGGBB: 18 * 255 / 63 is about 73, or
  // 0x49, and 21 becomes 85, or 0x55.
  EXPECT_EQ(directColour({0, 0, 18}), 0x000049);
  EXPECT_EQ(directColour({63, 21, 21}), 0xFF5555);
  EXPECT_EQ(directColour({63, 63, 63}), 0xFFFFFF);
  // Scaled, this would be 4, and direct-colour terminals may read the lowest values as the ANSI
  // colours. Black is the closest value that keeps its meaning.
  EXPECT_EQ(directColour({0, 0, 1}), 0);  // would be taken for ANSI blue
}

TEST(TerminalColoursTest, AsciiStandIns) {
  EXPECT_EQ(asciiStandIn(U'A'), 'A');
  EXPECT_EQ(asciiStandIn(U' '), ' ');
  EXPECT_EQ(asciiStandIn(U'─'), '-');
  EXPECT_EQ(asciiStandIn(U'│'), '|');
  for (const char32_t corner : {U'┌', U'┐', U'└', U'┘', U'├', U'┤', U'┬', U'┴', U'┼'}) {
    EXPECT_EQ(asciiStandIn(corner), '+');
  }
  EXPECT_EQ(asciiStandIn(U'►'), '>');
  EXPECT_EQ(asciiStandIn(U'◄'), '<');
  EXPECT_EQ(asciiStandIn(U'↑'), '^');
  EXPECT_EQ(asciiStandIn(U'↓'), 'v');
  EXPECT_EQ(asciiStandIn(U'á'), 'a');
  EXPECT_EQ(asciiStandIn(U'é'), 'e');
  EXPECT_EQ(asciiStandIn(U'í'), 'i');
  EXPECT_EQ(asciiStandIn(U'ó'), 'o');
  EXPECT_EQ(asciiStandIn(U'ú'), 'u');
  EXPECT_EQ(asciiStandIn(U'ñ'), 'n');
  EXPECT_EQ(asciiStandIn(U'Ñ'), 'N');
  EXPECT_EQ(asciiStandIn(U'ª'), 'a');
  EXPECT_EQ(asciiStandIn(U'º'), 'o');
  EXPECT_EQ(asciiStandIn(U'¿'), '?');
  EXPECT_EQ(asciiStandIn(U'·'), '.');
  EXPECT_EQ(asciiStandIn(U'×'), 'x');
  EXPECT_EQ(asciiStandIn(U'█'), '#');
  EXPECT_EQ(asciiStandIn(U'α'), '?');
}

}  // namespace
}  // namespace nivoru
