// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/terminal/terminal_roles.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "support/program_palette.h"

namespace nivoru {
namespace {

using testing::programPalette;

AnsiPalette ansi(const std::array<std::uint32_t, 16>& rgb) {
  AnsiPalette colours{};
  for (std::size_t i = 0; i < rgb.size(); ++i) {
    colours[i] = TrueColour{int(rgb[i] >> 16), int((rgb[i] >> 8) & 255), int(rgb[i] & 255)};
  }
  return colours;
}

// The palettes as their terminals ship them, copied here from their sources:
struct NamedPalette {
  const char* name;
  AnsiPalette colours;
};
const NamedPalette kPalettes[] = {
    // xterm's app-defaults XTerm-color (red3 ... blue2 ... gray90, gray50, ..., rgb:5c/5c/ff).
    {"xterm",
     ansi({0x000000, 0xcd0000, 0x00cd00, 0xcdcd00, 0x0000ee, 0xcd00cd, 0x00cdcd, 0xe5e5e5, 0x7f7f7f,
           0xff0000, 0x00ff00, 0xffff00, 0x5c5cff, 0xff00ff, 0x00ffff, 0xffffff})},
    // The VGA text mode, as Linux's console sets it (drivers/tty/vt/vt.c, default_red...).
    {"VGA/linux",
     ansi({0x000000, 0xaa0000, 0x00aa00, 0xaa5500, 0x0000aa, 0xaa00aa, 0x00aaaa, 0xaaaaaa, 0x555555,
           0xff5555, 0x55ff55, 0xffff55, 0x5555ff, 0xff55ff, 0x55ffff, 0xffffff})},
    // rxvt-unicode's init.C def_colorName (Red3 ... Blue3 ... AntiqueWhite, Grey25, ...).
    {"rxvt",
     ansi({0x000000, 0xcd0000, 0x00cd00, 0xcdcd00, 0x0000cd, 0xcd00cd, 0x00cdcd, 0xfaebd7, 0x404040,
           0xff0000, 0x00ff00, 0xffff00, 0x0000ff, 0xff00ff, 0x00ffff, 0xffffff})},
    // Eterm 0.9's built-in colours (its red #ff0000 on its blue #0000cc is 2.8:1).
    {"Eterm",
     ansi({0x000000, 0xcc0000, 0x00cc00, 0xcccc00, 0x0000cc, 0xcc00cc, 0x00cccc, 0xfaebd7, 0x333333,
           0xff0000, 0x00ff00, 0xffff00, 0x0000ff, 0xff00ff, 0x00ffff, 0xffffff})},
    // gnome-terminal's (VTE's) Tango palette.
    {"Tango",
     ansi({0x2e3436, 0xcc0000, 0x4e9a06, 0xc4a000, 0x3465a4, 0x75507b, 0x06989a, 0xd3d7cf, 0x555753,
           0xef2929, 0x8ae234, 0xfce94f, 0x729fcf, 0xad7fa8, 0x34e2e2, 0xeeeeec})},
    // Solarized as its terminal themes lay it out (base02, red, ..., base2, base03, orange,
    // base01, base00, base0, violet, base1, base3).
    {"Solarized",
     ansi({0x073642, 0xdc322f, 0x859900, 0xb58900, 0x268bd2, 0xd33682, 0x2aa198, 0xeee8d5, 0x002b36,
           0xcb4b16, 0x586e75, 0x657b83, 0x839496, 0x6c71c4, 0x93a1a1, 0xfdf6e3})},
};

struct RoleNeed {
  int attribute;
  double needed;
  const char* name;
};
constexpr RoleNeed kNeeds[] = {
    {colour::kText, 4.5, "text"},   {colour::kHeading, 4.5, "headings"},
    {colour::kForm, 4.5, "forms"},  {colour::kHighlight, 4.5, "highlight"},
    {colour::kTitle, 3.0, "title"}, {colour::kOutline, 3.0, "outlines"},
};

// The contrast the person sees in `shown`: a bold ink of 8 may be drawn in either shade.
double seenContrast(const AnsiPalette& shown, TerminalInk ink, int background) {
  const TrueColour back = shown[static_cast<std::size_t>(background)];
  double contrast = contrastRatio(shown[static_cast<std::size_t>(ink.foreground)], back);
  if (ink.bold) {
    contrast = std::min(contrast,
                        contrastRatio(shown[static_cast<std::size_t>(ink.foreground + 8)], back));
  }
  return contrast;
}

// Every role readable in `shown` (`text` the least contrast running text gets), each with an
// ink of its own, none of them blue.
void expectReadable(const RoleColours& roles, const AnsiPalette& shown, int count,
                    double text = 4.5) {
  std::set<std::pair<int, bool>> inks;
  for (const RoleNeed& need : kNeeds) {
    SCOPED_TRACE(need.name);
    const TerminalInk ink = roles.inks[static_cast<std::size_t>(need.attribute)];
    const double needed = need.attribute == colour::kText ? 4.5 : std::min(need.needed, text);
    EXPECT_GE(seenContrast(shown, ink, roles.background), needed)
        << "ink " << ink.foreground << (ink.bold ? " bold" : "") << " on " << roles.background;
    EXPECT_LT(ink.foreground, count);
    EXPECT_NE(ink.foreground % 8, 4);
    EXPECT_FALSE(ink.reverse);
    EXPECT_FALSE(count == 16 && ink.bold);
    inks.insert({ink.foreground, ink.bold});
  }
  EXPECT_EQ(inks.size(), std::size(kNeeds));
  EXPECT_LT(roles.background, count);
}

struct PaletteCase {
  const char* palette;
  int count;
  int background;
  double text;  // what running text other than the text itself reaches at least
};

TEST(TerminalRolesTest, ReadableInEachCommonPalette) {
  // Blue stays wherever it lets every role stand out. Tango's and Solarized's blues are too
  // light for running text: their black takes over, or Solarized's own background (bright
  // black), where there are 16. With 8, Solarized has one colour that reads at 4.5:1 on its
  // black (base2), so only the text gets that; the other roles get 4.1:1 at least.
  const PaletteCase cases[] = {
      {"xterm", 8, 4, 4.5},      {"xterm", 16, 4, 4.5},    {"VGA/linux", 8, 4, 4.5},
      {"VGA/linux", 16, 4, 4.5}, {"rxvt", 8, 4, 4.5},      {"rxvt", 16, 4, 4.5},
      {"Eterm", 8, 4, 4.5},      {"Eterm", 16, 4, 4.5},    {"Tango", 8, 0, 4.5},
      {"Tango", 16, 0, 4.5},     {"Solarized", 8, 0, 4.1}, {"Solarized", 16, 8, 4.5},
  };
  for (const PaletteCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.palette << ", " << c.count << " colours");
    const auto named =
        std::find_if(std::begin(kPalettes), std::end(kPalettes),
                     [&](const NamedPalette& p) { return p.name == std::string(c.palette); });
    ASSERT_NE(named, std::end(kPalettes));
    const RoleColours roles = roleColours(programPalette(), c.count, {named->colours});
    expectReadable(roles, named->colours, c.count, c.text);
    EXPECT_EQ(roles.background, c.background);
  }
}

// Under screen or tmux, or a terminal type that names no palette, the colours are those of
// the terminal outside: the roles are readable in each palette a terminal type stands for,
// all at once.
TEST(TerminalRolesTest, ReadableInEveryTypesPaletteAtOnceWhereNoneIsKnown) {
  std::vector<AnsiPalette> all;
  for (const KnownPalette known : kTypePalettes) all.push_back(knownPalette(known));
  for (const int count : {8, 16}) {
    const RoleColours roles = roleColours(programPalette(), count, all);
    EXPECT_EQ(roles.background, 4);
    for (const NamedPalette& palette : kPalettes) {
      if (std::none_of(all.begin(), all.end(),
                       [&](const AnsiPalette& p) { return p == palette.colours; })) {
        continue;
      }
      SCOPED_TRACE(::testing::Message() << palette.name << ", " << count << " colours");
      expectReadable(roles, palette.colours, count);
    }
  }
}

TEST(TerminalRolesTest, TheTerminalTypeNamesItsPalette) {
  const std::pair<const char*, const char*> cases[] = {
      {"xterm", "xterm"},     {"xterm-16color", "xterm"},
      {"linux", "VGA/linux"}, {"linux-16color", "VGA/linux"},
      {"rxvt", "rxvt"},       {"rxvt-unicode", "rxvt"},
      {"Eterm", "Eterm"},     {"Eterm-color", "Eterm"},
      {"screen", nullptr},    {"tmux-256color", nullptr},
      {"xtermish", nullptr},  {"vt100", nullptr},
      {"", nullptr},
  };
  for (const auto& [term, name] : cases) {
    SCOPED_TRACE(term);
    const std::optional<KnownPalette> known = paletteOfTerm(term);
    ASSERT_EQ(known.has_value(), name != nullptr);
    if (!known) continue;
    for (const NamedPalette& palette : kPalettes) {
      if (std::string(palette.name) == name) {
        EXPECT_EQ(knownPalette(*known), palette.colours);
      }
    }
  }
  // Every palette the choice may count on is one of the data above.
  for (const KnownPalette known : kKnownPalettes) {
    EXPECT_TRUE(std::any_of(std::begin(kPalettes), std::end(kPalettes), [&](const NamedPalette& p) {
      return p.colours == knownPalette(known);
    }));
  }
}

}  // namespace
}  // namespace nivoru
