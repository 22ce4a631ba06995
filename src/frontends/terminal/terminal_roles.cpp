// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/terminal/terminal_roles.h"

#include <algorithm>
#include <limits>

namespace nivoru {
namespace {

constexpr AnsiPalette palette(const std::array<std::uint32_t, 16>& rgb) {
  AnsiPalette colours{};
  for (std::size_t i = 0; i < rgb.size(); ++i) {
    colours[i] = {int(rgb[i] >> 16), int((rgb[i] >> 8) & 255), int(rgb[i] & 255)};
  }
  return colours;
}

// xterm: its app-defaults file XTerm-color (red3, green3, yellow3, blue2, magenta3, cyan3,
// gray90, gray50, then red ... white, colour 12 rgb:5c/5c/ff), as X's rgb.txt gives them.
constexpr AnsiPalette kXterm =
    palette({0x000000, 0xcd0000, 0x00cd00, 0xcdcd00, 0x0000ee, 0xcd00cd, 0x00cdcd, 0xe5e5e5,
             0x7f7f7f, 0xff0000, 0x00ff00, 0xffff00, 0x5c5cff, 0xff00ff, 0x00ffff, 0xffffff});
// The VGA's text-mode colours, which the Linux console starts with (default_red, default_grn
// and default_blu in drivers/tty/vt/vt.c): brown for dark yellow.
constexpr AnsiPalette kVga =
    palette({0x000000, 0xaa0000, 0x00aa00, 0xaa5500, 0x0000aa, 0xaa00aa, 0x00aaaa, 0xaaaaaa,
             0x555555, 0xff5555, 0x55ff55, 0xffff55, 0x5555ff, 0xff55ff, 0x55ffff, 0xffffff});
// rxvt and rxvt-unicode: def_colorName in their init.C (Red3 ... Cyan3, AntiqueWhite, Grey25,
// then Red ... White).
constexpr AnsiPalette kRxvt =
    palette({0x000000, 0xcd0000, 0x00cd00, 0xcdcd00, 0x0000cd, 0xcd00cd, 0x00cdcd, 0xfaebd7,
             0x404040, 0xff0000, 0x00ff00, 0xffff00, 0x0000ff, 0xff00ff, 0x00ffff, 0xffffff});
// Eterm 0.9: its built-in default colours (#cc0000 ... #0000cc ... #faebd7, #333333, then the
// full ones).
constexpr AnsiPalette kEterm =
    palette({0x000000, 0xcc0000, 0x00cc00, 0xcccc00, 0x0000cc, 0xcc00cc, 0x00cccc, 0xfaebd7,
             0x333333, 0xff0000, 0x00ff00, 0xffff00, 0x0000ff, 0xff00ff, 0x00ffff, 0xffffff});
// Tango, gnome-terminal's and VTE's built-in palette of that name (the Tango Desktop
// Project's icon palette).
constexpr AnsiPalette kTango =
    palette({0x2e3436, 0xcc0000, 0x4e9a06, 0xc4a000, 0x3465a4, 0x75507b, 0x06989a, 0xd3d7cf,
             0x555753, 0xef2929, 0x8ae234, 0xfce94f, 0x729fcf, 0xad7fa8, 0x34e2e2, 0xeeeeec});
// Solarized (Ethan Schoonover's), as its terminal themes lay it out: base02, red, green,
// yellow, blue, magenta, cyan, base2, then base03, orange, base01, base00, base0, violet,
// base1, base3.
constexpr AnsiPalette kSolarized =
    palette({0x073642, 0xdc322f, 0x859900, 0xb58900, 0x268bd2, 0xd33682, 0x2aa198, 0xeee8d5,
             0x002b36, 0xcb4b16, 0x586e75, 0x657b83, 0x839496, 0x6c71c4, 0x93a1a1, 0xfdf6e3});

constexpr int kBlue = 4;
constexpr int kBlack = 0;
constexpr int kBrightBlack = 8;

struct Role {
  int attribute;
  double needed;
  // The PC's colour of the role first, then the hues nearest to it in purpose.
  std::array<int, 10> wanted;
};
constexpr std::array<Role, 6> kRoles = {{
    {colour::kText, kTextContrast, {7, 15, 11, 14, 3, 6, 10, 2, -1, -1}},
    {colour::kHighlight, kTextContrast, {15, 7, 11, 14, 10, -1, -1, -1, -1, -1}},
    {colour::kHeading, kTextContrast, {11, 3, 14, 6, 10, 2, -1, -1, -1, -1}},
    {colour::kForm, kTextContrast, {10, 2, 14, 6, 11, 3, -1, -1, -1, -1}},
    {colour::kTitle, kFrameContrast, {6, 14, 2, 10, 3, 11, -1, -1, -1, -1}},
    {colour::kOutline, kFrameContrast, {9, 1, 13, 5, 3, 11, 2, 10, 14, 6}},
}};

// A standard colour as an ink: on a terminal of 8 the bright ones are bold, or, where bold is
// not to be used, their darker shade.
TerminalInk inkOf(int standard, bool eight, bool bold = true) {
  return eight ? TerminalInk{standard % 8, bold && standard >= 8, false} : TerminalInk{standard};
}

class Chooser {
 public:
  Chooser(const std::vector<AnsiPalette>& palettes, bool eight, bool bold, int background)
      : palettes_(palettes), eight_(eight), bold_(bold), background_(background) {}

  // The least contrast of `ink` with the background in any of the palettes.
  double contrast(TerminalInk ink) const {
    double least = std::numeric_limits<double>::max();
    for (const AnsiPalette& shown : palettes_) {
      const TrueColour back = shown[static_cast<std::size_t>(background_)];
      least = std::min(least, contrastRatio(shown[static_cast<std::size_t>(ink.foreground)], back));
      if (ink.bold) {
        const auto bright = static_cast<std::size_t>(ink.foreground) + 8;
        least = std::min(least, contrastRatio(shown[bright], back));
      }
    }
    return least;
  }

  bool allowed(TerminalInk ink) const {
    return ink.foreground % 8 != kBlue && ink.foreground % 8 != background_ % 8 &&
           std::find(used_.begin(), used_.end(), ink) == used_.end();
  }

  // The role's ink; false when none stands out enough.
  bool choose(const Role& role, TerminalInk& chosen) {
    for (const int standard : role.wanted) {
      if (standard < 0) break;
      const TerminalInk ink = inkOf(standard, eight_, bold_);
      if (allowed(ink) && contrast(ink) >= role.needed) return take(ink, chosen);
    }
    // None of its hues: whichever stands out most.
    double best = -1;
    for (int standard = 0; standard < 16; ++standard) {
      const TerminalInk ink = inkOf(standard, eight_, bold_);
      if (allowed(ink) && contrast(ink) > best) {
        best = contrast(ink);
        chosen = ink;
      }
    }
    if (best < 0) chosen = inkOf(role.wanted[0], eight_, bold_);
    used_.push_back(chosen);
    return best >= role.needed;
  }

 private:
  bool take(TerminalInk ink, TerminalInk& chosen) {
    chosen = ink;
    used_.push_back(ink);
    return true;
  }

  const std::vector<AnsiPalette>& palettes_;
  bool eight_;
  bool bold_;
  int background_;
  std::vector<TerminalInk> used_;
};

// The roles on `background`, and how many of them fall short.
int rolesOn(int background, bool eight, bool bold, const std::vector<AnsiPalette>& palettes,
            RoleColours& roles) {
  Chooser chooser(palettes, eight, bold, background);
  roles.background = background;
  int short_ = 0;
  for (const Role& role : kRoles) {
    if (!chooser.choose(role, roles.inks[static_cast<std::size_t>(role.attribute)])) ++short_;
  }
  return short_;
}

// The first way that lets every role stand out: on blue, else on black, else (with 16) on
// bright black, which is Solarized's background; with 8 colours, bold only where plain inks
// are too few. Otherwise the way that leaves the fewest roles short.
RoleColours bestRoles(bool eight, const std::vector<AnsiPalette>& palettes) {
  RoleColours best;
  int fewest = std::numeric_limits<int>::max();
  for (const int background : {kBlue, kBlack, kBrightBlack}) {
    if (eight && background >= 8) continue;
    for (const bool bold : {false, true}) {
      if (bold && !eight) continue;
      RoleColours roles;
      const int short_ = rolesOn(background, eight, bold, palettes, roles);
      if (short_ < fewest) {
        fewest = short_;
        best = roles;
      }
      if (short_ == 0) return best;
    }
  }
  return best;
}

}  // namespace

const AnsiPalette& knownPalette(KnownPalette which) {
  switch (which) {
    case KnownPalette::Vga: return kVga;
    case KnownPalette::Rxvt: return kRxvt;
    case KnownPalette::Eterm: return kEterm;
    case KnownPalette::Tango: return kTango;
    case KnownPalette::Solarized: return kSolarized;
    case KnownPalette::Xterm: break;
  }
  return kXterm;
}

std::optional<KnownPalette> paletteOfTerm(std::string_view term) {
  const auto family = [term](std::string_view name) {
    return term == name || (term.starts_with(name) && term[name.size()] == '-');
  };
  if (family("xterm")) return KnownPalette::Xterm;
  if (family("linux") || family("cons25") || family("pcansi") || term == "ansi") {
    return KnownPalette::Vga;
  }
  if (family("rxvt")) return KnownPalette::Rxvt;
  if (family("Eterm")) return KnownPalette::Eterm;
  return std::nullopt;
}

RoleColours roleColours(const Palette& palette, int terminalColours,
                        const std::vector<AnsiPalette>& palettes) {
  const bool eight = terminalColours < 16;
  RoleColours roles = bestRoles(eight, palettes);
  // The other attributes: the nearest standard colour of xterm's, but not the background's.
  for (std::size_t i = 0; i < palette.size(); ++i) {
    if (std::any_of(kRoles.begin(), kRoles.end(), [i](const Role& role) {
          return static_cast<std::size_t>(role.attribute) == i;
        })) {
      continue;
    }
    const TrueColour target = trueColourOf(palette[i]);
    int best = -1;
    double bestDistance = std::numeric_limits<double>::max();
    for (int index = 0; index < 16; ++index) {
      if (index % 8 == roles.background % 8) continue;
      const TrueColour c = xtermColour(index);
      const double d = (c.red - target.red) * (c.red - target.red) +
                       (c.green - target.green) * (c.green - target.green) +
                       (c.blue - target.blue) * (c.blue - target.blue);
      if (d < bestDistance) {
        best = index;
        bestDistance = d;
      }
    }
    roles.inks[i] = inkOf(best, eight);
  }
  return roles;
}

RoleColours roleColours(const Palette& palette, int terminalColours, const ShownColours& shown) {
  AnsiPalette colours = kXterm;
  for (std::size_t i = 0; i < colours.size(); ++i) {
    if (shown[i]) colours[i] = *shown[i];
  }
  return roleColours(palette, terminalColours, std::vector<AnsiPalette>{colours});
}

}  // namespace nivoru
