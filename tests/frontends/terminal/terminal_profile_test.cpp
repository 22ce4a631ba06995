// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/terminal/terminal_profile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "frontends/terminal/terminal_colours.h"

namespace nivoru {
namespace {

// The capabilities of some entries of Debian's terminfo that the profile reads.
TerminfoEntry xterm256() {
  TerminfoEntry e;
  e.strings = {
      {"cup", "\x1b[%i%p1%d;%p2%dH"},
      {"setaf", "\x1b[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m"},
      {"setab", "\x1b[%?%p1%{8}%<%t4%p1%d%e%p1%{16}%<%t10%p1%{8}%-%d%e48;5;%p1%d%;m"},
      {"sgr0", "\x1b(B\x1b[m"},
      {"bold", "\x1b[1m"},
      {"rev", "\x1b[7m"},
      {"clear", "\x1b[H\x1b[2J"},
      {"cnorm", "\x1b[?12l\x1b[?25h"},
      {"civis", "\x1b[?25l"},
      {"initc",
       "\x1b]4;%p1%d;rgb:%p2%{255}%*%{1000}%/%2.2X/%p3%{255}%*%{1000}%/%2.2X/"
       "%p4%{255}%*%{1000}%/%2.2X\x1b\\"},
      {"oc", "\x1b]104\a"},
      {"Cs", "\x1b]12;%p1%s\a"},
      {"Cr", "\x1b]112\a"},
      {"smcup", "\x1b[?1049h\x1b[22;0;0t"},
      {"rmcup", "\x1b[?1049l\x1b[23;0;0t"},
      {"csr", "\x1b[%i%p1%d;%p2%dr"},
      {"rmacs", "\x1b(B"},
      {"rmso", "\x1b[27m"},
      {"rmul", "\x1b[24m"},
      {"rmir", "\x1b[4l"},
      {"smam", "\x1b[?7h"},
      {"rmam", "\x1b[?7l"},
      {"smkx", "\x1b[?1h\x1b="},
      {"rmkx", "\x1b[?1l\x1b>"},
  };
  e.numbers = {{"colors", 256}, {"cols", 80}, {"lines", 24}};
  e.flags = {"am", "bce", "ccc", "xenl"};
  e.keys = {{"kcud1", "\x1bOB"}, {"kf1", "\x1bOP"}};
  e.ownKeys = {{"kUP5", "\x1b[1;5A"}};
  return e;
}

// xterm: 8 colours, no initc.
TerminfoEntry xterm8() {
  TerminfoEntry e = xterm256();
  e.strings.erase("initc");
  e.strings.erase("oc");
  e.strings["setaf"] = "\x1b[3%p1%dm";
  e.strings["setab"] = "\x1b[4%p1%dm";
  e.numbers["colors"] = 8;
  e.flags.erase("ccc");
  return e;
}

// tmux-256color: 256 colours it cannot redefine, Cs and Cr for the cursor.
TerminfoEntry tmux256() {
  TerminfoEntry e = xterm256();
  e.strings.erase("initc");
  e.strings.erase("oc");
  e.strings["sgr0"] = "\x1b[m\x0f";
  e.strings["smcup"] = "\x1b[?1049h";
  e.strings["rmcup"] = "\x1b[?1049l";
  e.strings["enacs"] = "\x1b(B\x1b)0";
  e.strings.erase("smam");
  e.strings.erase("rmam");
  e.flags.erase("ccc");
  e.flags.erase("bce");
  return e;
}

// vt100: no colours, no alternate screen, no hidden cursor, padding everywhere.
TerminfoEntry vt100() {
  TerminfoEntry e;
  e.strings = {
      {"cup", "\x1b[%i%p1%d;%p2%dH$<5>"},
      {"sgr0", "\x1b[m\x0f$<2>"},
      {"bold", "\x1b[1m$<2>"},
      {"rev", "\x1b[7m$<2>"},
      {"clear", "\x1b[H\x1b[J$<50>"},
      {"csr", "\x1b[%i%p1%d;%p2%dr"},
      {"smam", "\x1b[?7h"},
      {"rmam", "\x1b[?7l"},
      {"smkx", "\x1b[?1h\x1b="},
      {"rmkx", "\x1b[?1l\x1b>"},
  };
  e.numbers = {{"cols", 80}, {"lines", 24}};
  e.flags = {"am", "xenl"};
  return e;
}

const TerminalEnvironment kPlain{"xterm-256color", "", "UTF-8", false, false, false};

TEST(TerminalProfileTest, ColoursFromTheEntryAndTheEnvironment) {
  struct Case {
    const char* name;
    TerminfoEntry entry;
    std::string colourTerm;
    ColourMode mode;
    int slots;
    bool osc4;
    bool cursorCommands;
    const char* setForeground;  // nullptr: the entry's own
  };
  const Case cases[] = {
      {"xterm-256color", xterm256(), "", ColourMode::Redefined, 256, true, true, nullptr},
      {"xterm", xterm8(), "", ColourMode::Mapped, 0, false, true, nullptr},
      {"tmux-256color", tmux256(), "", ColourMode::Mapped, 0, false, true, nullptr},
      {"tmux-256color, COLORTERM=truecolor", tmux256(), "truecolor", ColourMode::Direct, 0, false,
       true, colour_commands::kDirectForeground},
      {"xterm, COLORTERM=24bit", xterm8(), "24bit", ColourMode::Direct, 0, false, true,
       colour_commands::kDirectForeground},
      {"xterm-256color keeps its redefinition", xterm256(), "truecolor", ColourMode::Redefined, 256,
       true, true, nullptr},
      {"COLORTERM=yes promises nothing", xterm8(), "yes", ColourMode::Mapped, 0, false, true,
       nullptr},
      {"vt100", vt100(), "", ColourMode::Monochrome, 0, false, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TerminalProfile profile =
        profileOf(c.entry, {"t", c.colourTerm, "UTF-8", false, false, false});
    EXPECT_EQ(profile.colours.mode, c.mode);
    EXPECT_EQ(profile.colours.slotCandidates, c.slots);
    EXPECT_EQ(profile.colours.osc4, c.osc4);
    EXPECT_EQ(profile.colours.cursorCommands, c.cursorCommands);
    const auto entry = c.entry.strings.find("setaf");
    const std::string own = entry != c.entry.strings.end() ? entry->second : "";
    EXPECT_EQ(profile.strings.setForeground, c.setForeground ? c.setForeground : own);
  }
}

TEST(TerminalProfileTest, TheEncodersStringsAsSent) {
  const TerminalProfile vt = profileOf(vt100(), kPlain);
  EXPECT_EQ(vt.strings.cursorAddress, "\x1b[%i%p1%d;%p2%dH$<5>");  // expanded when used
  EXPECT_EQ(vt.strings.resetAttributes, "\x1b[m\x0f");             // padding dropped
  EXPECT_EQ(vt.strings.clearScreen, "\x1b[H\x1b[J");
  EXPECT_EQ(vt.strings.hideCursor, "");
  EXPECT_FALSE(vt.strings.erasesInBackground);
  EXPECT_FALSE(vt.strings.lastCellScrolls);  // xenl: the last cell does not scroll
  EXPECT_TRUE(vt.placesCursor());
  TerminfoEntry noXenl = vt100();
  noXenl.flags.erase("xenl");
  EXPECT_TRUE(profileOf(noXenl, kPlain).strings.lastCellScrolls);
  EXPECT_TRUE(profileOf(xterm256(), kPlain).strings.erasesInBackground);
  TerminfoEntry dumb;
  dumb.flags = {"am"};
  EXPECT_FALSE(profileOf(dumb, kPlain).placesCursor());
}

TEST(TerminalProfileTest, EnteringAsNcursesDid) {
  // What ncurses sent for xterm-256color in 80 x 30 before the program's first byte.
  EXPECT_EQ(profileOf(xterm256(), kPlain).enterText(30),
            "\x1b[?1049h\x1b[22;0;0t\x1b[1;30r\x1b(B\x1b[m\x1b[4l\x1b[?7h\x1b[?1h\x1b=");
  // tmux-256color's: the alternate character set enabled first, no automatic margins to set.
  EXPECT_EQ(profileOf(tmux256(), kPlain).enterText(30),
            "\x1b(B\x1b)0\x1b[?1049h\x1b[1;30r\x1b[m\x0f\x1b[4l\x1b[?1h\x1b=");
  EXPECT_EQ(profileOf(vt100(), kPlain).enterText(24), "\x1b[1;24r\x1b[m\x0f\x1b[?7h\x1b[?1h\x1b=");
  // Without sgr0, its parts; automatic margins off where the entry has no am.
  TerminfoEntry bare = xterm256();
  bare.strings.erase("sgr0");
  bare.flags.erase("am");
  EXPECT_EQ(profileOf(bare, kPlain).enterText(30),
            "\x1b[?1049h\x1b[22;0;0t\x1b[1;30r\x1b(B\x1b[27m\x1b[24m\x1b[4l\x1b[?7l\x1b[?1h\x1b=");
}

TEST(TerminalProfileTest, LeavingPutsEverythingBack) {
  const std::string colours = "\x1b]104;17\a";
  // The cursor on the last row, as ncurses left it, the alternate screen and keypad mode left.
  EXPECT_EQ(profileOf(xterm256(), kPlain).leaveText(colours, 30),
            "\x1b(B\x1b[m\x1b]104;17\a\x1b[?12l\x1b[?25h\x1b[30;1H\x1b[?1049l\x1b[23;0;0t\r"
            "\x1b[?1l\x1b>\x1b[30;1H");
  // No alternate screen: the picture is cleared, so that the shell does not go on over it.
  EXPECT_EQ(profileOf(vt100(), kPlain).leaveText("", 24),
            "\x1b[m\x0f\x1b[H\x1b[J\x1b[24;1H\r\x1b[?1l\x1b>\x1b[24;1H");
}

TEST(TerminalProfileTest, WhatADyingProcessSends) {
  const TerminalProfile profile = profileOf(xterm256(), kPlain);
  const std::string rest = "\x1b[?12l\x1b[?25h\x1b[?1l\x1b>\x1b[?1049l\x1b[23;0;0t";
  EXPECT_EQ(profile.emergencyText("<colours>", "<all>", 4096), "\x1b(B\x1b[m<colours>" + rest);
  // Past the room kept, the colour values would be cut short: the resets stand in for them.
  const std::string many(4090, 'c');
  EXPECT_EQ(profile.emergencyText(many, "<all>", 4096), "\x1b(B\x1b[m<all>" + rest);
}

TEST(TerminalProfileTest, TheColourQuestions) {
  const Palette palette = defaultPalette();
  const TerminalProfile redefined = profileOf(xterm256(), kPlain);
  EXPECT_FALSE(redefined.waitsForColours());
  const std::array<int, 16> slots = colourSlots(palette, 256);
  EXPECT_EQ(redefined.colourQuestions(palette), std::vector<int>(slots.begin(), slots.end()));

  const TerminalProfile direct = profileOf(tmux256(), {"t", "truecolor", "UTF-8"});
  EXPECT_FALSE(direct.waitsForColours());
  EXPECT_TRUE(direct.colourQuestions(palette).empty());

  // The entries a redefinition would take and the 16 standard ones, each once.
  for (const TerminalProfile& profile : {profileOf(xterm8(), kPlain), profileOf(vt100(), kPlain)}) {
    EXPECT_TRUE(profile.waitsForColours());
    std::vector<int> asked = profile.colourQuestions(palette);
    EXPECT_TRUE(std::equal(slots.begin(), slots.end(), asked.begin()));
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(std::adjacent_find(asked.begin(), asked.end()), asked.end());
    for (int i = 0; i < 16; ++i) EXPECT_TRUE(std::binary_search(asked.begin(), asked.end(), i));
  }
}

TerminalReport reportOf(const std::vector<int>& entries) {
  TerminalReport report;
  for (const int entry : entries) report.entries[static_cast<std::size_t>(entry)] = TrueColour{};
  report.answered = true;
  report.answeredColours = !entries.empty();
  return report;
}

TEST(TerminalProfileTest, AnswersForEveryEntryMakeARedefinition) {
  const Palette palette = defaultPalette();
  const std::array<int, 16> wide = colourSlots(palette, 256);
  std::vector<int> ansi(16);
  for (int i = 0; i < 16; ++i) ansi[static_cast<std::size_t>(i)] = i;
  std::vector<int> most(wide.begin(), wide.end() - 1);
  struct Case {
    const char* name;
    TerminfoEntry entry;
    std::vector<int> reported;
    ColourMode mode;
    int slots;
    const char* setForeground;  // nullptr: unchanged
  };
  const Case cases[] = {
      {"xterm answering all: its 256",
       xterm8(),
       {wide.begin(), wide.end()},
       ColourMode::Redefined,
       256,
       colour_commands::kIndexedForeground},
      {"xterm answering the 16", xterm8(), ansi, ColourMode::Redefined, 16,
       colour_commands::kIndexedForeground},
      {"tmux-256color answering the 16: its own commands do", tmux256(), ansi,
       ColourMode::Redefined, 16, nullptr},
      {"one entry short: as before", xterm8(), most, ColourMode::Mapped, 0, nullptr},
      {"nothing told", xterm8(), {}, ColourMode::Mapped, 0, nullptr},
      {"vt100 answering all",
       vt100(),
       {wide.begin(), wide.end()},
       ColourMode::Redefined,
       256,
       colour_commands::kIndexedForeground},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TerminalProfile before = profileOf(c.entry, kPlain);
    const TerminalProfile after = before.answered(reportOf(c.reported), palette);
    EXPECT_EQ(after.colours.mode, c.mode);
    EXPECT_EQ(after.colours.slotCandidates, c.slots);
    EXPECT_EQ(after.colours.osc4, c.mode == ColourMode::Redefined);
    EXPECT_EQ(after.strings.setForeground,
              c.setForeground ? std::string(c.setForeground) : before.strings.setForeground);
    EXPECT_EQ(after.keys, before.keys);
  }
  // Where the entry already redefines, the answers change nothing.
  const TerminalProfile xterm = profileOf(xterm256(), kPlain);
  EXPECT_EQ(xterm.answered(reportOf(ansi), palette), xterm);
}

// Inside tmux, which answers the device attributes and no colour: direct colour where tmux says
// its terminal takes it, else the 256-colour cube, also where TERM=screen knows only 8; and
// tmux answering the colours after all redefines as elsewhere.
TEST(TerminalProfileTest, InsideTmuxWithoutColourAnswers) {
  const Palette palette = defaultPalette();
  TerminfoEntry screen = tmux256();
  screen.numbers["colors"] = 8;
  std::vector<int> ansi;
  for (int i = 0; i < 16; ++i) ansi.push_back(i);
  struct Case {
    const char* name;
    TerminfoEntry entry;
    bool direct;
    std::vector<int> reported;
    ColourMode mode;
    int colours;
    const char* setForeground;  // nullptr: the entry's own
  };
  const Case cases[] = {
      {"tmux-256color, RGB outside",
       tmux256(),
       true,
       {},
       ColourMode::Direct,
       256,
       colour_commands::kDirectForeground},
      {"tmux-256color", tmux256(), false, {}, ColourMode::Mapped, 256, nullptr},
      {"screen, RGB outside",
       screen,
       true,
       {},
       ColourMode::Direct,
       8,
       colour_commands::kDirectForeground},
      {"screen", screen, false, {}, ColourMode::Mapped, 256, colour_commands::kIndexedForeground},
      {"tmux-256color answering the 16", tmux256(), true, ansi, ColourMode::Redefined, 256,
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TerminalProfile before =
        profileOf(c.entry, {"tmux-256color", "", "UTF-8", true, c.direct, false});
    EXPECT_TRUE(before.waitsForColours());  // tmux may answer yet
    const TerminalProfile after = before.answered(reportOf(c.reported), palette);
    EXPECT_EQ(after.colours.mode, c.mode);
    EXPECT_EQ(after.colours.colours, c.colours);
    EXPECT_EQ(after.strings.setForeground,
              c.setForeground ? std::string(c.setForeground) : before.strings.setForeground);
  }
  // Outside tmux an entry of 256 stays with its cube, whatever tmux would have said; inside,
  // TERM=xterm asks for xterm's 8 colours and gets them.
  const TerminalProfile plain = profileOf(tmux256(), kPlain);
  EXPECT_EQ(plain.answered(reportOf({}), palette), plain);
  const TerminalProfile xterm = profileOf(xterm8(), {"xterm", "", "UTF-8", true, true, false});
  EXPECT_EQ(xterm.answered(reportOf({}), palette), xterm);
}

// The character set the screen is sent in: the locale's, except in Eterm, which has no UTF-8
// and shows each byte as a Latin-1 cell.
TEST(TerminalProfileTest, TheCharacterSetShown) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"xterm-256color", "UTF-8", "UTF-8"},
      {"xterm-256color", "ANSI_X3.4-1968", "ANSI_X3.4-1968"},
      {"Eterm", "UTF-8", "ISO-8859-1"},
      {"Eterm-color", "UTF-8", "ISO-8859-1"},
      {"Eterm", "ANSI_X3.4-1968", "ANSI_X3.4-1968"},
      {"Eterm", "ISO-8859-15", "ISO-8859-15"},
  };
  for (const auto& [term, locale, shown] : cases) {
    SCOPED_TRACE(::testing::Message() << term << ", " << locale);
    const TerminalProfile profile = profileOf(xterm8(), {term, "", locale, false, false, false});
    EXPECT_EQ(profile.codeset, shown);
    EXPECT_EQ(profile.noUtf8, std::string_view(term).starts_with("Eterm"));
  }
}

// Lines drawn in the line-drawing set (outside UTF-8) must not leave the shell in it: every way
// out leaves the set, where the reset of the attributes does not already.
TEST(TerminalProfileTest, LeavingLeavesTheLineDrawingSet) {
  TerminfoEntry own = xterm256();
  own.strings["sgr0"] = "\x1b[m";
  own.strings["smacs"] = "\x1b(0";
  const TerminalProfile apart = profileOf(own, kPlain);
  EXPECT_TRUE(apart.leaveText("", 30).starts_with("\x1b[m\x1b(B\x1b[?12l"));
  EXPECT_TRUE(apart.emergencyText("", "", 4096).starts_with("\x1b[m\x1b(B\x1b[?12l"));
  const TerminalProfile xterm = profileOf(xterm256(), kPlain);  // its sgr0 holds ESC ( B
  EXPECT_TRUE(xterm.leaveText("", 30).starts_with("\x1b(B\x1b[m\x1b[?12l"));
}

TEST(TerminalProfileTest, KeysFromTheEntry) {
  const TerminalProfile profile = profileOf(xterm256(), kPlain);
  const auto has = [&profile](const std::string& bytes, const Key& key) {
    return std::any_of(profile.keys.begin(), profile.keys.end(), [&](const KeySequence& k) {
      return k.bytes == bytes && k.input == TerminalInput{TerminalInputKind::KeyPress, key};
    });
  };
  EXPECT_TRUE(has("\x1bOB", keys::kDown));
  EXPECT_TRUE(has("\x1b[B", keys::kDown));  // the common form beside it
  EXPECT_TRUE(has("\x1bOP", keys::functionKey(1)));
}

}  // namespace
}  // namespace nivoru
