// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/terminal/terminal_colour_state.h"

#include <gtest/gtest.h>

#include <string>

#include "screen/surface.h"
#include "support/program_palette.h"

namespace nivoru {
namespace {

using testing::programPalette;

// xterm-256color: its 256 entries redefined with OSC 4.
ColourCapabilities xtermColours() {
  ColourCapabilities c;
  c.mode = ColourMode::Redefined;
  c.colours = 256;
  // The sixteen palette colours are placed on entries picked from this many, as
  // colourSlots(palette, 256) does in the tests below.
  c.slotCandidates = 256;
  c.osc4 = true;
  // Resets all entries at once. It is sent before the single entries when the old value of one of
  // them is not known.
  c.resetColours = "\x1b]104\a";
  c.cursorCommands = true;
  return c;
}

// The Linux console's way: initc of its own, oc to reset them all.
ColourCapabilities consoleColours() {
  ColourCapabilities c;
  c.mode = ColourMode::Redefined;
  c.colours = 16;
  // The string below writes the entry number as hex without padding, so only 0..15 fit its one
  // digit.
  c.slotCandidates = 16;
  c.redefine =
      "\x1b]P%p1%x%p2%{255}%*%{1000}%/%02x%p3%{255}%*%{1000}%/%02x%p4%{255}%*%{1000}%/%02x";
  // Unlike the OSC texts for xterm, this one has no closing BEL, so whatever follows is joined
  // directly to it.
  c.resetColours = "\x1b]R";
  return c;
}

TEST(ColourStateTest, RedefinitionTextsWithOsc4AndWithInitc) {
  const Palette palette = programPalette();
  const PaletteSetting xterm = paletteSetting(xtermColours(), palette, {});
  const std::array<int, 16> slots = colourSlots(palette, 256);
  std::string want;
  // One command for each palette colour, in palette order. Only the entry number comes from the
  // slots; the colour is the palette's own, not the one the entry had before.
  for (std::size_t i = 0; i < 16; ++i) want += setEntry(slots[i], trueColourOf(palette[i]));
  EXPECT_EQ(xterm.text, want);
  EXPECT_EQ(xterm.background, slots[0]);
  EXPECT_EQ(xterm.entries, slots);
  EXPECT_EQ(xterm.inks[colour::kForm], TerminalInk{slots[colour::kForm]});
  // The background, 0 0 18 of 63: rgb 00/00/49 on the entry nearest to it.
  EXPECT_TRUE(xterm.text.starts_with("\x1b]4;" + std::to_string(slots[0]) + ";rgb:00/00/49\a"));

  const PaletteSetting console = paletteSetting(consoleColours(), palette, {});
  const std::array<int, 16> consoleSlots = colourSlots(palette, 16);
  // initc takes 0..1000: 73 of 255 goes as 286, which the console's string turns back into
  // 72, in hex.
  ASSERT_EQ(consoleSlots[0], 0);
  // Entry 0 with levels 0, 0 and 286 gives P0, 00, 00 and 48, since 286 * 255 / 1000 is 72 in
  // whole numbers. The next command follows at once, without a terminator.
  EXPECT_TRUE(console.text.starts_with("\x1b]P0000048\x1b]P")) << console.text;
  EXPECT_EQ(console.text.find("\x1b]4;"), std::string::npos);
}

TEST(ColourStateTest, NoRedefinitionWhereTheColoursAreTakenAsTheyAre) {
  const Palette palette = programPalette();
  ColourCapabilities direct;
  direct.mode = ColourMode::Direct;
  const PaletteSetting d = paletteSetting(direct, palette, {});
  EXPECT_EQ(d.text, "");
  // Direct colours are packed RGB values instead of entry numbers, so there is nothing to redefine
  // and the text stays empty.
  EXPECT_EQ(d.background, directColour(palette[0]));
  ColourCapabilities mapped;
  mapped.mode = ColourMode::Mapped;
  mapped.colours = 256;
  EXPECT_EQ(paletteSetting(mapped, palette, {}).entries, mapPalette(palette, 256));
  // Left at its defaults, this describes a terminal without colours. The highlight then has to
  // stand out by reverse video, and the background of -1 stands for no colour to set.
  ColourCapabilities none;
  const PaletteSetting m = paletteSetting(none, palette, {});
  EXPECT_TRUE(m.inks[colour::kHighlight].reverse);
  EXPECT_EQ(m.background, -1);
}

// Builds a report from a terminal that did answer. Each entry's red level is its own number, so an
// expected text shows which entry a value came from: 17 gives 11/00/00 and 146 gives 92/00/00.
// With no entries, answeredColours stays false even if the cursor's colour was told.
TerminalReport reported(const std::vector<int>& entries, std::optional<TrueColour> cursor) {
  TerminalReport report;
  for (const int entry : entries) {
    report.entries[static_cast<std::size_t>(entry)] = TrueColour{entry, 0, 0};
  }
  report.cursor = cursor;
  report.answered = true;
  report.answeredColours = !entries.empty();
  return report;
}

// Entries are put back first and the cursor last. With OSC 4 each changed entry gets its own reset
// and then its reported value, if there is one; with oc a single reset covers them all. When
// nothing was changed, nothing is sent, whatever the report holds.
TEST(ColourStateTest, RestoreTexts) {
  const TrueColour white{255, 255, 255};
  struct Case {
    const char* name;
    ColourCapabilities colours;
    std::vector<int> redefined;
    bool cursorChanged;
    TerminalReport report;
    std::string want;
  };
  // The reset has to come before the reported colour: the other way round it would wipe out the
  // colour just given back.
  const std::string cursorBack = "\x1b]112\a\x1b]12;rgb:ff/ff/ff\a";
  const Case cases[] = {
      {"OSC 4, every value known",
       xtermColours(),
       {17, 146},
       true,
       reported({17, 146}, white),
       "\x1b]104;17\a\x1b]4;17;rgb:11/00/00\a\x1b]104;146\a\x1b]4;146;rgb:92/00/00\a" + cursorBack},
      {"OSC 4, one unknown: all reset first",
       xtermColours(),
       {17, 146},
       false,
       reported({17}, std::nullopt),
       "\x1b]104\a\x1b]104;17\a\x1b]4;17;rgb:11/00/00\a\x1b]104;146\a"},
      {"nothing changed", xtermColours(), {}, false, reported({}, white), ""},
      {"only the cursor, its colour unknown",
       xtermColours(),
       {},
       true,
       reported({}, std::nullopt),
       "\x1b]112\a"},
      {"initc and oc, the cursor put back too",
       consoleColours(),
       {1, 2},
       true,
       reported({}, white),
       "\x1b]R" + cursorBack},
      {"initc alone: xterm's standard values",
       [] {
         ColourCapabilities c = consoleColours();
         // Without oc the entry must be written again through initc. Red 205 of 255 is 803.9 of
         // 1000 and has to go as 804, which the string turns back into 205, cd; 803 would come out
         // as 204, cc.
         c.resetColours.clear();
         return c;
       }(),
       {1},
       true,
       reported({}, std::nullopt),
       "\x1b]P1cd0000\x1b]112\a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(colourRestoreText(c.colours, c.redefined, c.cursorChanged, c.report), c.want);
  }
  // No report and no list of entries is needed here. The xterm description has cursorCommands and
  // gets the cursor's reset even with false; the console's lacks it and gets that reset only with
  // true.
  EXPECT_EQ(colourResetAllText(xtermColours(), false), "\x1b]104\a\x1b]112\a");
  EXPECT_EQ(colourResetAllText(consoleColours(), true), "\x1b]R\x1b]112\a");
  EXPECT_EQ(colourResetAllText(consoleColours(), false), "\x1b]R");
}

TEST(ColourStateTest, CursorColourTexts) {
  const TrueColour reply{170, 210, 154};
  EXPECT_EQ(cursorColourText(reply, {}), "\x1b]12;rgb:aa/d2/9a\a");
  // No colour means giving the cursor back to the terminal. With an empty report only the reset
  // can do that.
  EXPECT_EQ(cursorColourText(std::nullopt, {}), "\x1b]112\a");
  // st has no OSC 112: the colour it reported is given back as well.
  EXPECT_EQ(cursorColourText(std::nullopt, reported({}, TrueColour{204, 204, 204})),
            "\x1b]112\a\x1b]12;rgb:cc/cc/cc\a");
}

TEST(ColourStateTest, HowTheCursorIsColoured) {
  TerminalReport none;
  // What counts is that a cursor colour was told at all; its value, black here, plays no part.
  TerminalReport st = reported({17}, TrueColour{});
  TerminalReport urxvt = reported({17}, std::nullopt);
  // Answered, but told neither entries nor cursor. That differs from the first report, where no
  // answer came.
  TerminalReport tmux = reported({}, std::nullopt);
  ColourCapabilities tmuxColours;
  tmuxColours.mode = ColourMode::Mapped;
  tmuxColours.cursorCommands = true;
  ColourCapabilities mono;
  struct Case {
    const char* name;
    ColourCapabilities colours;
    TerminalReport report;
    // Whether an answer may still arrive. It turns the case without an answer from None into
    // Unknown.
    bool expecting;
    CursorColouring want;
  };
  // The order of the rules shows in the rows. A terminal without colours gets None even if it
  // reported a cursor; a reported cursor colour gives Terminal; entries told without the cursor
  // give Drawn despite cursorCommands. Only an answer that told nothing leaves the choice to
  // cursorCommands.
  const Case cases[] = {
      {"no colours", mono, st, false, CursorColouring::None},
      {"its colour reported", xtermColours(), st, false, CursorColouring::Terminal},
      {"the answer still awaited", xtermColours(), none, true, CursorColouring::Unknown},
      {"no answer at all", xtermColours(), none, false, CursorColouring::None},
      {"colours told, the cursor's not", xtermColours(), urxvt, false, CursorColouring::Drawn},
      {"nothing told, Cs and Cr", tmuxColours, tmux, false, CursorColouring::Terminal},
      {"nothing told, no Cs",
       [] {
         // Differs from the row above only in leaving cursorCommands unset.
         ColourCapabilities c;
         c.mode = ColourMode::Mapped;
         return c;
       }(),
       tmux, false, CursorColouring::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(cursorColouring(c.colours, c.report, c.expecting), c.want);
  }
}

TEST(ColourStateTest, EntriesChangedAreAskedFirstAndPutBack) {
  const Palette first = programPalette();
  Palette second = first;
  second[colour::kForm] = {63, 0, 0};
  ColourState state(xtermColours());
  TerminalReport report;
  const std::array<int, 16> slots = colourSlots(first, 256);
  // Asking comes before usePalette: once the entries are redefined, a terminal could only answer
  // with the program's colours.
  EXPECT_EQ(state.entriesToAsk(first, report), std::vector<int>(slots.begin(), slots.end()));
  state.usePalette(first, report);
  // Only the entry met for the first time.
  const int newSlot = colourSlots(second, 256)[colour::kForm];
  // If the new red fell on an entry already in use, there would be nothing new to ask and the next
  // check would mean nothing.
  ASSERT_EQ(std::count(slots.begin(), slots.end(), newSlot), 0);
  EXPECT_EQ(state.entriesToAsk(second, report), std::vector<int>{newSlot});
  state.usePalette(second, report);
  // Both palettes' entries are put back.
  const std::string restore = state.restoreText(report);
  // The second palette no longer uses the first one's form entry, yet it was changed, so the state
  // must remember it until the restore.
  for (const int slot : slots) {
    EXPECT_NE(restore.find("\x1b]104;" + std::to_string(slot) + "\a"), std::string::npos);
  }
  EXPECT_NE(restore.find("\x1b]104;" + std::to_string(newSlot) + "\a"), std::string::npos);
  // A terminal that answered without a colour is not asked again.
  EXPECT_TRUE(state.entriesToAsk(second, reported({}, std::nullopt)).empty());
}

// A report that came after the change (alacritty answers with the colour current when it
// replies) gives the program's own colour: that is no value to put back, the reset is.
TEST(ColourStateTest, AReportOfTheColourSetIsNoneToPutBack) {
  const Palette palette = programPalette();
  ColourState state(xtermColours());
  // The palette is set with an empty report, so the state knows no earlier colour for any entry.
  state.usePalette(palette, TerminalReport{});
  const int background = colourSlots(palette, 256)[0];
  TerminalReport late;
  late.entries[static_cast<std::size_t>(background)] = trueColourOf(palette[0]);
  const std::string navy = setEntry(background, trueColourOf(palette[0]));
  const std::string restore = state.restoreText(late);
  EXPECT_EQ(restore.find(navy), std::string::npos) << restore;
  // The entry now counts as unknown, which brings the reset of all entries to the front.
  EXPECT_TRUE(restore.starts_with("\x1b]104\a")) << restore;
  // The person's own colour, reported in time, is put back.
  TerminalReport early;
  // The same state accepts this value because it differs from the colour that was set; restoreText
  // judges by the report it is handed.
  early.entries[static_cast<std::size_t>(background)] = TrueColour{0x12, 0x34, 0x56};
  EXPECT_NE(state.restoreText(early).find(setEntry(background, {0x12, 0x34, 0x56})),
            std::string::npos);
}

TEST(ColourStateTest, TheTypingCursorTakesTheColourOfTheTextBeforeIt) {
  const Palette palette = programPalette();
  ColourState state(xtermColours());
  // xterm's and kitty's default cursor, as they report it.
  const TerminalReport report = reported({}, TrueColour{204, 204, 204});
  state.usePalette(palette, report);
  Surface surface;
  surface.drawCharacter(6, 57, '?', colour::kText);
  surface.drawCharacter(6, 58, ' ', colour::kText);
  surface.drawCharacter(6, 59, 'a', colour::kForm);
  surface.drawCharacter(6, 60, 'm', colour::kForm);
  const CellColours colours = cellColoursOf(surface);
  // After the typed letters, the reply's colour; after the prompt, the prompt's; over the
  // background at the very start, the highlight's.
  EXPECT_EQ(state.cursorColour(colours, CellPosition{6, 61}, report),
            trueColourOf(palette[colour::kForm]));
  // The cell to the left decides, not the one under the cursor: column 59 holds a letter in the
  // form colour, but the prompt and its blank before it are in the text colour.
  EXPECT_EQ(state.cursorColour(colours, CellPosition{6, 59}, report),
            trueColourOf(palette[colour::kText]));
  // Nothing stands to the left of the first column, and a cursor in the background's colour could
  // not be seen.
  EXPECT_EQ(state.cursorColour(colours, CellPosition{1, 1}, report),
            trueColourOf(palette[colour::kHighlight]));
  EXPECT_EQ(state.cursorColour(colours, std::nullopt, report), std::nullopt);

  // Set once, put back once; the restore then puts the terminal's own back.
  EXPECT_FALSE(state.cursorChanged());
  const TrueColour reply = trueColourOf(palette[colour::kForm]);
  EXPECT_EQ(state.showCursorColour(reply, report), setCursorColour(reply));
  // The state remembers the colour last sent, so repeating it costs no bytes.
  EXPECT_EQ(state.showCursorColour(reply, report), "");
  EXPECT_TRUE(state.cursorChanged());
  EXPECT_EQ(state.showCursorColour(std::nullopt, report), "\x1b]112\a\x1b]12;rgb:cc/cc/cc\a");
  // Although the cursor was just given back, having been coloured once is enough for the restore
  // to include it.
  EXPECT_TRUE(state.restoreText(report).ends_with("\x1b]112\a\x1b]12;rgb:cc/cc/cc\a"));
}

TEST(ColourStateTest, ShownColoursOnAMappedTerminal) {
  const Palette palette = programPalette();
  ColourCapabilities eight;
  eight.mode = ColourMode::Mapped;
  eight.colours = 8;
  const PaletteSetting setting = paletteSetting(eight, palette, {});
  // The highlight is bold white on a terminal of 8: drawn bright, as xterm's entry 15.
  ASSERT_TRUE(setting.inks[colour::kHighlight].bold);
  EXPECT_EQ(shownColour(eight, palette, setting, {}, colour::kHighlight), xtermColour(15));
  // What the terminal reported wins over xterm's standard colours.
  TerminalReport report;
  // Bold white is entry 7 plus 8, so entry 15 is looked up even though the terminal is described
  // as having 8 colours.
  report.entries[15] = TrueColour{1, 2, 3};
  EXPECT_EQ(shownColour(eight, palette, setting, report, colour::kHighlight),
            (TrueColour{1, 2, 3}));
  ColourCapabilities mono;
  // Without colours there is no RGB value to tell, so the result is empty instead of a guess.
  EXPECT_EQ(shownColour(mono, palette, paletteSetting(mono, palette, {}), {}, colour::kText),
            std::nullopt);
}

}  // namespace
}  // namespace nivoru
