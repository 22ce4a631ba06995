// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/terminal/frame_encoder.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <utility>

#include "frontends/terminal/terminal_charset.h"
#include "frontends/terminal/terminal_roles.h"
#include "frontends/terminal/terminfo_expansion.h"
#include "screen/palette.h"
#include "support/program_palette.h"
#include "support/screen_fixture.h"

namespace nivoru {
namespace {

using testing::programPalette;

// xterm-256color's and xterm's strings, as their terminfo entries have them.
const char* const kCup = "\x1b[%i%p1%d;%p2%dH";
const char* const kSetaf256 = "\x1b[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m";
const char* const kSetab256 = "\x1b[%?%p1%{8}%<%t4%p1%d%e%p1%{16}%<%t10%p1%{8}%-%d%e48;5;%p1%d%;m";

TerminalStrings xterm256() {
  TerminalStrings s;
  s.cursorAddress = kCup;
  s.setForeground = kSetaf256;
  s.setBackground = kSetab256;
  s.resetAttributes = "\x1b(B\x1b[m";
  s.bold = "\x1b[1m";
  s.reverse = "\x1b[7m";
  s.clearScreen = "\x1b[H\x1b[2J";
  s.showCursor = "\x1b[?12l\x1b[?25h";
  s.hideCursor = "\x1b[?25l";
  s.erasesInBackground = true;
  return s;
}

TerminalStrings xterm8() {
  TerminalStrings s = xterm256();
  s.setForeground = "\x1b[3%p1%dm";
  s.setBackground = "\x1b[4%p1%dm";
  return s;
}

std::array<std::string, 256> utf8Glyphs() { return CharacterSet("UTF-8").glyphBytes(); }

TEST(ExpandTerminfoTest, XtermStrings) {
  struct Case {
    const char* capability;
    std::initializer_list<int> parameters;
    const char* expected;
  };
  const Case cases[] = {
      {kCup, {0, 0}, "\x1b[1;1H"},
      {kCup, {12, 21}, "\x1b[13;22H"},
      {kSetaf256, {4}, "\x1b[34m"},
      {kSetaf256, {9}, "\x1b[91m"},
      {kSetaf256, {146}, "\x1b[38;5;146m"},
      {kSetab256, {17}, "\x1b[48;5;17m"},
      // xterm-256color's initc: levels 0..1000 as two hex digits of 0..255
      {"\x1b]4;%p1%d;rgb:%p2%{255}%*%{1000}%/%2.2X/%p3%{255}%*%{1000}%/%2.2X/%p4%{255}%*%{1000}%/"
       "%2.2X\x1b\\",
       {17, 0, 0, 286},
       "\x1b]4;17;rgb:00/00/48\x1b\\"},
      // the Linux console's
      {"\x1b]P%p1%x%p2%{255}%*%{1000}%/%02x%p3%{255}%*%{1000}%/%02x%p4%{255}%*%{1000}%/%02x",
       {12, 1000, 333, 0},
       "\x1b]Pcff5400"},
      {"\x1b[1m$<2>", {}, "\x1b[1m"},  // padding is dropped
      {"%p1%c%'x'%c%%", {65}, "Ax%"},
      {"%p1%Pa%ga%ga%*%d", {7}, "49"},
      {"%?%p1%t%p2%?%p3%tA%eB%;%eC%;", {1, 0, 1}, "A"},
      {"%?%p1%t%?%p3%tA%eB%;%eC%;", {0, 0, 1}, "C"},
      {"%p1%{0}%/%d", {5}, "0"},  // no division by zero
      // A hostile entry's numbers wrap instead of overflowing.
      {"%p1%{0}%{1}%-%/%d", {std::numeric_limits<int>::min()}, "-2147483648"},
      {"%{2147483647}%{1}%+%d", {}, "-2147483648"},
      {"%{99999999999}%d", {}, "1215752191"},
      {"%p1%p1%*%d", {65536}, "0"},
      {"%i%p1%d", {std::numeric_limits<int>::max()}, "-2147483648"},
      // Colour commands for a terminal that can do more than its entry says.
      {colour_commands::kIndexedForeground, {4}, "\x1b[34m"},
      {colour_commands::kIndexedForeground, {146}, "\x1b[38;5;146m"},
      {colour_commands::kIndexedBackground, {12}, "\x1b[104m"},
      {colour_commands::kDirectForeground, {0xAAD29A}, "\x1b[38;2;170;210;154m"},
      {colour_commands::kDirectBackground, {0x000049}, "\x1b[48;2;0;0;73m"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.capability);
    EXPECT_EQ(expandTerminfo(c.capability, c.parameters), c.expected);
  }
}

TEST(ExpandTerminfoTest, OwnColourCommandsMatchTheEntriesThatHaveThem) {
  // xterm-256color's entry writes exactly these for entries 0..255.
  EXPECT_STREQ(colour_commands::kIndexedForeground, kSetaf256);
  EXPECT_STREQ(colour_commands::kIndexedBackground, kSetab256);
}

class FrameEncoderTest : public ::testing::Test {
 protected:
  static Frame frameOf(const Surface& surface, const Palette& palette) {
    Frame frame{};
    for (int row = 1; row <= kRows; ++row) {
      for (int column = 1; column <= kColumns; ++column) {
        frame[std::size_t(row - 1) * kColumns + (column - 1)] =
            visibleCell(viewCell(surface, row, column), palette);
      }
    }
    return frame;
  }

  // A real run: its palette, and the main menu as it shows it after the keys.
  struct Run : testing::ScreenTest {
    void TestBody() override {}
    Frame after(std::initializer_list<std::string_view> script) {
      keys(script);
      runProgramToEnd();
      return frameOf(surface(), program.screen.palette());
    }
  };

  static Frame mainMenu(std::initializer_list<std::string_view> keys) { return Run().after(keys); }

  static std::array<TerminalInk, 16> inksOf(const std::array<int, 16>& colours) {
    std::array<TerminalInk, 16> inks{};
    for (std::size_t i = 0; i < inks.size(); ++i) inks[i] = {colours[i]};
    return inks;
  }

  // The bytes of one Down in the main menu, after the first frame.
  static std::string downBytes(FrameEncoder& encoder) {
    encoder.encode(mainMenu({}));
    return encoder.encode(mainMenu({"DOWN"}));
  }
};

TEST_F(FrameEncoderTest, OneDownSendsOnlyTheChangedCells) {
  FrameEncoder encoder(xterm256(), utf8Glyphs());
  const std::array<int, 16> slots = colourSlots(programPalette(), 256);
  encoder.setColours(inksOf(slots), slots[0]);
  // The pointers move and the two items swap colours; the blanks beside what goes are
  // repainted, the rest of each row is not sent.
  EXPECT_EQ(downBytes(encoder),
            "\x1b[13;21H   \x1b[13;29H Ejemplos \x1b[13;56H   \x1b[14;22H\x1b[38;5;231m►"
            "\x1b[14;29H Escribir un verbo \x1b[14;57H◄");
  // Nothing changed, nothing sent.
  EXPECT_EQ(encoder.encode(mainMenu({"DOWN"})), "");
}

TEST_F(FrameEncoderTest, NewPageIsSentOnAClearedTerminalWhenShorter) {
  FrameEncoder encoder(xterm256(), utf8Glyphs());
  const std::array<int, 16> slots = colourSlots(programPalette(), 256);
  encoder.setColours(inksOf(slots), slots[0]);
  encoder.encode(mainMenu({}));
  const std::string page = encoder.encode(mainMenu({"DOWN", "DOWN", "DOWN", "ENTER"}));
  EXPECT_EQ(page.rfind("\x1b(B\x1b[m\x1b[48;5;17m\x1b[H\x1b[2J", 0), 0u) << page;
  // Without background colour erase a clear would leave the terminal's own colour.
  TerminalStrings strings = xterm256();
  strings.erasesInBackground = false;
  FrameEncoder plain(strings, utf8Glyphs());
  plain.setColours(inksOf(slots), slots[0]);
  plain.encode(mainMenu({}));
  EXPECT_EQ(plain.encode(mainMenu({"DOWN", "DOWN", "DOWN", "ENTER"})).find("\x1b[2J"),
            std::string::npos);
}

TEST_F(FrameEncoderTest, EightColoursByRoleCostNoMoreThan256) {
  FrameEncoder wide(xterm256(), utf8Glyphs());
  const std::array<int, 16> mapped = mapPalette(programPalette(), 256);
  wide.setColours(inksOf(mapped), mapped[0]);
  FrameEncoder eight(xterm8(), utf8Glyphs());
  const RoleColours roles = roleColours(programPalette(), 8);
  eight.setColours(roles.inks, roles.background);

  const std::string bytes = downBytes(eight);
  EXPECT_EQ(bytes,
            "\x1b[13;21H   \x1b[13;29H Ejemplos \x1b[13;56H   \x1b[14;22H\x1b[1m►"
            "\x1b[14;29H Escribir un verbo \x1b[14;57H◄");
  EXPECT_LE(bytes.size(), downBytes(wide).size());
  // The first frame: blue everywhere, cyan title, the box in dark yellow (red would stand out
  // from xterm's blue by 2.4:1 only).
  FrameEncoder first(xterm8(), utf8Glyphs());
  first.setColours(roles.inks, roles.background);
  const std::string frame = first.encode(mainMenu({}));
  EXPECT_EQ(frame.rfind("\x1b(B\x1b[m\x1b[44m\x1b[H\x1b[2J  \x1b[36mNivoru", 0), 0u) << frame;
  EXPECT_NE(frame.find("\x1b[33m┌"), std::string::npos) << frame;
}

// TERM=xterm in a terminal that answered the colour queries (or said COLORTERM=truecolor): the
// entry's 8-colour commands give way to the terminal's real ones, and the frame is sent whole.
TEST_F(FrameEncoderTest, ColourCommandsBeyondTheEntry) {
  const std::array<int, 16> slots = colourSlots(programPalette(), 256);
  FrameEncoder redefined(xterm8(), utf8Glyphs());
  redefined.encode(mainMenu({}));
  redefined.setColourCommands(colour_commands::kIndexedForeground,
                              colour_commands::kIndexedBackground);
  redefined.setColours(inksOf(slots), slots[0]);
  const std::string frame = redefined.encode(mainMenu({}));
  EXPECT_EQ(frame.rfind("\x1b(B\x1b[m\x1b[48;5;17m\x1b[H\x1b[2J", 0), 0u) << frame;
  EXPECT_EQ(downBytes(redefined),
            "\x1b[13;21H   \x1b[13;29H Ejemplos \x1b[13;56H   \x1b[14;22H\x1b[38;5;231m►"
            "\x1b[14;29H Escribir un verbo \x1b[14;57H◄");

  FrameEncoder direct(xterm8(), utf8Glyphs());
  direct.setColourCommands(colour_commands::kDirectForeground, colour_commands::kDirectBackground);
  std::array<TerminalInk, 16> inks{};
  for (std::size_t i = 0; i < inks.size(); ++i) inks[i] = {directColour(programPalette()[i])};
  direct.setColours(inks, directColour(programPalette()[0]));
  const std::string first = direct.encode(mainMenu({}));
  EXPECT_EQ(first.rfind("\x1b(B\x1b[m\x1b[48;2;0;0;73m\x1b[H\x1b[2J", 0), 0u) << first;
  // The title in its own green-grey.
  EXPECT_NE(first.find("\x1b[38;2;93;134;97mNivoru"), std::string::npos) << first;
}

TEST_F(FrameEncoderTest, LargerTerminalCentresTheScreenAndFillsTheMargin) {
  FrameEncoder encoder(xterm256(), utf8Glyphs());
  encoder.setColours(inksOf(mapPalette(programPalette(), 256)), 17);
  encoder.setTerminalSize(40, 100);
  EXPECT_EQ(encoder.top(), 5);
  EXPECT_EQ(encoder.left(), 10);
  const std::string frame = encoder.encode(mainMenu({}));
  // Background colour erase fills the margin with the clear; the title row starts 5 rows
  // down and 10 columns in.
  EXPECT_EQ(frame.rfind("\x1b(B\x1b[m\x1b[48;5;17m\x1b[H\x1b[2J\x1b[6;13H", 0), 0u) << frame;
  EXPECT_NE(frame.find("\x1b[16;44H"), std::string::npos) << frame;
  EXPECT_EQ(encoder.showCursorAt({12, 40}), "\x1b[17;50H\x1b[?12l\x1b[?25h");

  // Without it, every cell of the terminal is written blank first, row by row.
  TerminalStrings plain = xterm256();
  plain.erasesInBackground = false;
  FrameEncoder filler(plain, utf8Glyphs());
  filler.setColours(inksOf(mapPalette(programPalette(), 256)), 17);
  filler.setTerminalSize(40, 100);
  const std::string filled = filler.encode(mainMenu({}));
  EXPECT_EQ(filled.find("\x1b[H\x1b[2J"), std::string::npos);
  EXPECT_NE(filled.find("\x1b[40;1H" + std::string(100, ' ')), std::string::npos);

  // A resize sends everything again at the new place.
  encoder.setTerminalSize(31, 81);
  EXPECT_NE(encoder.encode(mainMenu({})).find("\x1b[11;34H"), std::string::npos);
}

TEST_F(FrameEncoderTest, ShortGapsAreSentAgainInsteadOfJumped) {
  FrameEncoder encoder(xterm256(), utf8Glyphs());
  std::array<TerminalInk, 16> inks{};
  inks.fill({7});
  encoder.setColours(inks, 0);
  Frame frame{};
  for (int column = 0; column < 3; ++column) frame[std::size_t(column)] = {'x', 1};
  encoder.encode(frame);
  frame[0].character = 'a';
  frame[2].character = 'c';
  EXPECT_EQ(encoder.encode(frame), "\x1b[1;1Haxc ");  // the blank after the old x too
  frame[0].character = 'b';
  frame[70].character = 'z';
  EXPECT_EQ(encoder.encode(frame), "\x1b[1;1Hb\x1b[1;71Hz");
}

// A glyph drawn in the background's colour, or in a colour of the same RGB, shows nothing: the
// cell is a blank in colour 0, so the terminal is sent a blank, not the character in a colour
// that might look different there. A blank glyph is a blank whatever its colour.
TEST_F(FrameEncoderTest, AGlyphInTheBackgroundColourIsSentAsABlank) {
  Palette palette = defaultPalette();
  palette[5] = palette[0];
  const CellView blank{' ', 0};
  const std::pair<CellView, CellView> cases[] = {
      {{'A', 7}, {'A', 7}},     // a glyph in its colour
      {{'A', 0x17}, {'A', 7}},  // the low four bits are the colour
      {{'A', 0}, blank},        // in the background's colour
      {{0xDB, 0}, blank},       // a full block in it
      {{'A', 5}, blank},        // in another colour of the background's RGB
      {{' ', 7}, blank},        // the blank glyphs in any colour
      {{0, 7}, blank},          // nothing drawn
      {{0xFF, 7}, blank},       // the no-break space
  };
  for (const auto& [drawn, seen] : cases) {
    EXPECT_EQ(visibleCell(drawn, palette), seen)
        << int(drawn.character) << '/' << int(drawn.colour);
  }

  FrameEncoder encoder(xterm256(), utf8Glyphs());
  std::array<TerminalInk, 16> inks{};
  inks.fill({7});
  encoder.setColours(inks, 0);
  Frame frame{};
  frame[0] = visibleCell({'q', 7}, palette);
  frame[1] = visibleCell({'z', 7}, palette);
  encoder.encode(frame);
  frame[0] = visibleCell({'q', 0}, palette);
  frame[1] = visibleCell({'z', 5}, palette);
  // The two cells and the blank after them, as beside any glyph that goes.
  EXPECT_EQ(encoder.encode(frame), "\x1b[1;1H   ");
  // From a cleared terminal such cells are not sent at all.
  encoder.forget();
  const std::string whole = encoder.encode(frame);
  EXPECT_EQ(whole.find_first_of("qz"), std::string::npos) << whole;
}

TEST_F(FrameEncoderTest, PenChanges) {
  FrameEncoder encoder(xterm8(), utf8Glyphs());
  std::array<TerminalInk, 16> inks{};
  inks[1] = {7};
  inks[2] = {7, true};
  inks[3] = {-1, false, true};
  encoder.setColours(inks, 4);
  Frame frame{};
  frame[0] = {'a', 1};
  frame[1] = {'b', 2};
  frame[3] = {'c', 1};  // after a blank, which takes any pen
  frame[4] = {'d', 3};
  const std::string all = encoder.encode(frame);
  // Bold goes off only with everything, so the background is set again.
  EXPECT_EQ(all.substr(all.find("a")),
            "a\x1b[1mb \x1b(B\x1b[m\x1b[44m\x1b[37mc\x1b(B\x1b[m\x1b[44m\x1b[7md");
}

TEST_F(FrameEncoderTest, BottomRightCellIsLeftAloneWhereItWouldScroll) {
  TerminalStrings strings = xterm256();
  strings.lastCellScrolls = true;
  FrameEncoder encoder(strings, utf8Glyphs());
  encoder.setColours({}, -1);
  Frame frame{};
  frame[kRows * kColumns - 1] = {'x', 1};
  frame[kRows * kColumns - 2] = {'y', 1};
  EXPECT_EQ(encoder.encode(frame), "\x1b(B\x1b[m\x1b[H\x1b[2J\x1b[30;79Hy");
}

TEST_F(FrameEncoderTest, MessageIsCentredAndTheFrameComesBackWhole) {
  FrameEncoder encoder(xterm256(), utf8Glyphs());
  encoder.setColours({}, -1);
  encoder.setTerminalSize(5, 10);
  EXPECT_FALSE(encoder.screenFits());
  EXPECT_EQ(encoder.encode(mainMenu({})), "");
  const auto ascii = [](char32_t c) { return std::string(1, static_cast<char>(c)); };
  EXPECT_EQ(encoder.message(U"Muy poco\u00A0sitio", ascii),
            "\x1b(B\x1b[m\x1b[H\x1b[2J\x1b[2;4HMuy\x1b[3;1Hpoco sitio");
  encoder.setTerminalSize(30, 80);
  EXPECT_EQ(encoder.encode(mainMenu({})).rfind("\x1b(B\x1b[m\x1b[H\x1b[2J", 0), 0u);
}

TEST(WrapWordsTest, BreaksAtBlanksAndKeepsNoBreakSpaces) {
  EXPECT_EQ(wrapWords(U"uno dos tres", 7), (std::vector<std::u32string>{U"uno dos", U"tres"}));
  EXPECT_EQ(wrapWords(U"80\u00A0×\u00A030 x", 6), (std::vector<std::u32string>{U"80 × 3", U"0 x"}));
  EXPECT_EQ(wrapWords(U"abcdefgh", 3), (std::vector<std::u32string>{U"abc", U"def", U"gh"}));
  EXPECT_EQ(wrapWords(U"", 3), std::vector<std::u32string>{});
}

TEST(CharacterSetTest, EachSetShowsWhatItHas) {
  struct Case {
    const char* codeset;
    char32_t character;
    std::string bytes;
  };
  const Case cases[] =
      {
          {"UTF-8", U'ó', "\xC3\xB3"},  {"UTF-8", U'─', "\xE2\x94\x80"},
          {"ISO-8859-1", U'ó', "\xF3"}, {"ISO-8859-1", U'ª', "\xAA"},
          {"ISO-8859-1", U'─', "-"},  // not in Latin-1: its ASCII stand-in
          {"ISO-8859-1", U'►', ">"},    {"ISO-8859-15", U'€', "\xA4"},
          {"IBM437", U'─', "\xC4"},     {"ANSI_X3.4-1968", U'ó', "o"},
          {"no-such-set", U'ñ', "n"},
      };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.codeset) + " " + std::to_string(c.character));
    EXPECT_EQ(CharacterSet(c.codeset).bytesOf(c.character), c.bytes);
  }
  const std::array<std::string, 256> latin1 = CharacterSet("ISO-8859-1").glyphBytes();
  EXPECT_EQ(latin1[0xA2], "\xF3");  // code page 437's ó
  EXPECT_EQ(latin1[0], " ");
  EXPECT_EQ(latin1[0xFF], " ");
  EXPECT_EQ(latin1['A'], "A");
}

}  // namespace
}  // namespace nivoru
