// SPDX-License-Identifier: GPL-2.0-or-later
#include "screen/screen_layer.h"

#include <gtest/gtest.h>

#include <string>

#include "frontends/headless/headless_display.h"
#include "frontends/headless/text_dump.h"

namespace nivoru {
namespace {

// Checks a ScreenLayer through what it leaves behind: the pixels of its surface, the cursor, the
// colour, the palette and the last point. The constructor runs initScreen, so each test starts on
// a fresh screen. Tests that print read the rows back as text. Tests that need input queue keys in
// the display first, then run a coroutine that waits on the screen while withKeys feeds it those
// keys. The presenter lives as long as the display, so what it has already shown carries over from
// one wait to the next within a test.
class ScreenLayerTest : public ::testing::Test {
 protected:
  ScreenLayerTest() { screen.initScreen(); }

  std::string row(int r) const { return rowText(screen.surface(), r); }
  // The cursor as (row, column) the way the screens read it.
  std::pair<int, int> cursor() const { return {screen.cursorRow(), screen.cursorColumn()}; }

  // Runs a task of the screen on the display's keys, showing each frame before a key as a
  // front end does.
  template <class T>
  T withKeys(Task<T> task) {
    // start() runs the task up to its first wait for a key. The queued keys are pressed only after
    // that, because a key that comes while nobody waits is dropped.
    task.start();
    presentAndPress(task, screen, display, presenter);
    return task.result();
  }
  Key nextKey() {
    return withKeys([](ScreenLayer& s) -> Task<Key> { co_return co_await s.nextKey(); }(screen));
  }
  Text readLine() { return withKeys(screen.readLine()); }

  HeadlessDisplay display;
  ScreenLayer screen;
  FramePresenter presenter;
};

// 240 is the middle of the 480 pixel rows, and clearing the screen puts the last point back there.
TEST_F(ScreenLayerTest, InitialStateIsClearedWithColourFifteen) {
  EXPECT_EQ(screen.colour(), 15);
  EXPECT_EQ(cursor(), std::make_pair(1, 1));
  EXPECT_EQ(screen.lastPointY(), 240);
  EXPECT_EQ(screen.palette()[12], (Rgb{63, 21, 21}));
  EXPECT_EQ(screen.palette()[15], (Rgb{63, 63, 63}));
}

// The fixed parts of the title take 11 + 48 + 17 = 76 of the 80 columns, so the expected row is
// full with a version of four characters. The title is drawn in colour 2, yet colour 1 is left set
// for what follows.
TEST_F(ScreenLayerTest, TitleLineLeavesRowThreeColumnOneInColourOne) {
  screen.printText("old text that must go");
  screen.drawTitleLine();
  // The title carries the build's version (the one --version and the package show).
  EXPECT_EQ(row(1), std::string("  Nivoru v.") + NIVORU_VERSION + std::string(48, ' ') +
                        "equipo Nivoru    ");
  for (int c = 1; c <= 80; ++c) {
    const auto cell = viewCell(screen.surface(), 1, c);
    if (cell.character != ' ') {
      EXPECT_EQ(cell.colour, 2) << "column " << c;
    }
  }
  EXPECT_EQ(row(2), std::string(80, ' '));
  EXPECT_EQ(cursor(), std::make_pair(3, 1));
  EXPECT_EQ(screen.colour(), 1);
}

// 140 modulo 80 is 60, so the blanks cover columns 14 to 73 and the cursor stops at 74. Multiples
// of 80 and negative counts print nothing.
TEST_F(ScreenLayerTest, PrintSpacesCountsModuloEighty) {
  screen.locate(28, 1);
  screen.printText(std::string(80, 'x'), TextEnd::Nothing);
  screen.locate(28, 14);
  screen.printSpaces(140);
  EXPECT_EQ(row(28), std::string(13, 'x') + std::string(60, ' ') + std::string(7, 'x'));
  EXPECT_EQ(cursor(), std::make_pair(28, 74));
  screen.printSpaces(800);
  screen.printSpaces(80);
  screen.printSpaces(-3);
  EXPECT_EQ(cursor(), std::make_pair(28, 74));
}

// From column 20, tab 10 lies behind the cursor and moves to row 6. A tab to the cursor's own
// column stays put, and one to its right stays on the row.
TEST_F(ScreenLayerTest, PrintTabLeftOfCursorStartsANewLine) {
  screen.locate(5, 20);
  screen.printTab(10);
  EXPECT_EQ(cursor(), std::make_pair(6, 10));
  screen.printTab(90);  // 90 is column 10 again
  EXPECT_EQ(cursor(), std::make_pair(6, 10));
  screen.printTab(15);
  EXPECT_EQ(cursor(), std::make_pair(6, 15));
}

TEST_F(ScreenLayerTest, FitRuleAndPendingWrap) {
  struct Case {
    int startColumn;
    int length;
    TextEnd end;
    std::pair<int, int> cursorAfter;
  };
  // A text of n characters from column c fits if c + n - 1 is at most 80. From 70, 20 characters
  // would reach 89, so all of them go on row 11. From 61 they end at 80 exactly and stay on row
  // 10.
  const Case cases[] = {
      {1, 80, TextEnd::NewLine, {11, 1}},    // ends in column 80, one new line only
      {70, 20, TextEnd::Nothing, {11, 21}},  // does not fit: starts on the next row
      {61, 20, TextEnd::Nothing, {11, 1}},   // fits exactly: pending wrap reads as next row
      {1, 100, TextEnd::Nothing, {11, 21}},  // longer than a row runs on
  };
  for (const auto& c : cases) {
    screen.clearScreen();
    screen.locate(10, c.startColumn);
    screen.printText(std::string(c.length, 'a'), c.end);
    EXPECT_EQ(cursor(), c.cursorAfter) << "from column " << c.startColumn << ", " << c.length;
  }
}

TEST_F(ScreenLayerTest, TextEndingInColumnEightyWaitsForTheNextCharacter) {
  screen.locate(10, 61);
  screen.printText(std::string(20, 'b'), TextEnd::Nothing);
  // column() gives the raw position, 81 while the wrap is pending; cursorRow() and cursorColumn()
  // already read it as row 11, column 1.
  EXPECT_EQ(screen.column(), 81);
  EXPECT_EQ(row(10).substr(60), std::string(20, 'b'));
  EXPECT_EQ(row(11), std::string(80, ' '));
  screen.printText("c", TextEnd::Nothing);
  EXPECT_EQ(row(11)[0], 'c');
  EXPECT_EQ(cursor(), std::make_pair(11, 2));
}

// Zones are 14 columns wide and start at 1, 15, 29, 43 and 57. From 57 on there is no further
// zone, so the cursor goes to the next row.
TEST_F(ScreenLayerTest, NextZoneEnding) {
  const std::pair<int, std::pair<int, int>> cases[] = {
      {1, {10, 15}}, {14, {10, 15}}, {15, {10, 29}}, {56, {10, 57}}, {57, {11, 1}}, {80, {11, 1}},
  };
  for (const auto& [column, expected] : cases) {
    screen.locate(10, column);
    screen.printText("", TextEnd::NextZone);
    EXPECT_EQ(cursor(), expected) << "from column " << column;
  }
}

// "ab" ends in column 4, so ten blanks overwrite columns 5 to 14 and the z's from 15 on remain.
TEST_F(ScreenLayerTest, NextZoneBlanksRepaintTheirCells) {
  screen.locate(10, 1);
  screen.printText(std::string(20, 'z'), TextEnd::Nothing);
  screen.locate(10, 3);
  screen.printText("ab", TextEnd::NextZone);
  EXPECT_EQ(row(10).substr(0, 20), "zzab          zzzzzz");
}

TEST_F(ScreenLayerTest, NewLineOnTheLastRowsScrollsRowsOneToTwentyNine) {
  for (const int startRow : {29, 30}) {
    screen.clearScreen();
    screen.locate(1, 1);
    screen.printText("first", TextEnd::Nothing);
    screen.locate(2, 1);
    screen.printText("second", TextEnd::Nothing);
    screen.locate(30, 1);
    // TextEnd::Nothing matters here: a new line on row 30 would already scroll "first" away before
    // the step under test.
    screen.printText("bottom", TextEnd::Nothing);
    screen.locate(startRow, 1);
    screen.printText("", TextEnd::NewLine);
    EXPECT_EQ(cursor(), std::make_pair(29, 1)) << "from row " << startRow;
    EXPECT_EQ(row(1).substr(0, 6), "second");
    EXPECT_EQ(row(30).substr(0, 6), "bottom");
  }
}

TEST_F(ScreenLayerTest, CarriageReturnInsideATextMakesANewLine) {
  screen.locate(4, 7);
  screen.printText(kCarriageReturn, TextEnd::Nothing);
  EXPECT_EQ(cursor(), std::make_pair(5, 1));
}

// The text fills row 30 up to column 80. The row after it reads as 29, where a new line would
// leave the cursor once the rows have scrolled.
TEST_F(ScreenLayerTest, PendingWrapOnTheLastRowsReadsRowTwentyNine) {
  screen.locate(30, 71);
  screen.printText(std::string(10, 'q'), TextEnd::Nothing);
  EXPECT_EQ(cursor(), std::make_pair(29, 1));
}

// A box leaves the y of its second corner, a point its own y.
TEST_F(ScreenLayerTest, LastPointFollowsBoxesAndClearing) {
  screen.drawBox(192, 186, 432, 294, 12);
  EXPECT_EQ(screen.lastPointY(), 294);
  screen.fillBox(0, 0, 10, 17, 0);
  EXPECT_EQ(screen.lastPointY(), 17);
  screen.plotPoint(282, 72);
  EXPECT_EQ(screen.lastPointY(), 72);
  screen.clearScreen();
  EXPECT_EQ(screen.lastPointY(), 240);
}

TEST_F(ScreenLayerTest, BoxOutlineHasEveryEdgePixelAndNothingInside) {
  screen.drawBox(192, 186, 432, 294, 12);
  const Surface& s = screen.surface();
  for (int x = 192; x <= 432; ++x) {
    ASSERT_EQ(s.pixel(x, 186), 12) << x;
    ASSERT_EQ(s.pixel(x, 294), 12) << x;
  }
  for (int y = 186; y <= 294; ++y) {
    ASSERT_EQ(s.pixel(192, y), 12) << y;
    ASSERT_EQ(s.pixel(432, y), 12) << y;
  }
  // The nearest pixel inside the corner and the nearest one to its left must both stay background.
  EXPECT_EQ(s.pixel(193, 187), 0);
  EXPECT_EQ(s.pixel(191, 186), 0);
}

// A space has no ink, so the cell shows only background 0 over the fill of colour 4. Pixel column
// 8 belongs to the next cell and keeps the fill.
TEST_F(ScreenLayerTest, CharactersRepaintTheirWholeCell) {
  screen.fillBox(0, 0, 639, 479, 4);
  screen.locate(1, 1);
  screen.setColour(3);
  screen.printText(" ", TextEnd::Nothing);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) ASSERT_EQ(screen.surface().pixel(x, y), 0);
  }
  EXPECT_EQ(screen.surface().pixel(8, 0), 4);
}

// Positions are clipped to the nearest valid row and column, while colours outside 0 to 15 leave
// the current one in place. Palette components stop at 63.
TEST_F(ScreenLayerTest, ArgumentsOutsideTheScreenAreClippedOrIgnored) {
  screen.locate(0, 0);
  EXPECT_EQ(cursor(), std::make_pair(1, 1));
  screen.locate(99, 200);
  EXPECT_EQ(cursor(), std::make_pair(30, 80));
  screen.setColour(16);
  screen.setColour(-1);
  EXPECT_EQ(screen.colour(), 15);
  screen.drawBox(-100, -100, 1000, 1000, 12);
  screen.fillBox(700, 500, -5, -5, 0);
  screen.plotPoint(-1, 480);
  screen.setPalette(16, 0);
  screen.setPalette(3, 0xFFFFFF);
  EXPECT_EQ(screen.palette()[3], (Rgb{63, 63, 63}));
  screen.printTab(-5);
  // 5000 characters are 62.5 rows, enough to scroll many times, and the cursor must still be on
  // the screen.
  screen.printText(std::string(5000, 'x'));
  EXPECT_GE(screen.cursorRow(), 1);
  EXPECT_LE(screen.cursorRow(), 30);
}

// The value is red + 256 * green + 65536 * blue: 3418154 is 42 + 256 * 40 + 65536 * 52, and
// 1179648 is 65536 * 18, blue alone.
TEST_F(ScreenLayerTest, SetPaletteUnpacksBlueGreenRed) {
  screen.setPalette(0, 1179648);
  screen.setPalette(1, 3418154);
  EXPECT_EQ(screen.palette()[0], (Rgb{0, 0, 18}));
  EXPECT_EQ(screen.palette()[1], (Rgb{42, 40, 52}));
}

TEST_F(ScreenLayerTest, WaitKeyGivesExtendedKeysAsTwoCharacters) {
  display.pushKey(keys::kUp);
  display.pushKey(keys::kEnter);
  const Key up = nextKey();
  ASSERT_EQ(up.size(), 2u);
  EXPECT_EQ(up[0], '\0');
  EXPECT_EQ(up[1], 72);
  EXPECT_EQ(nextKey(), "\r");
}

// Code that looks only at front() gets NUL for an arrow key, so it can't take it for a typed
// digit.
TEST_F(ScreenLayerTest, FirstCharacterOfAnExtendedKeyIsNoDigit) {
  display.pushKey(keys::kLeft);
  display.pushKey("7");
  EXPECT_EQ(nextKey().front(), '\0');
  EXPECT_EQ(nextKey().front(), '7');
}

TEST_F(ScreenLayerTest, AnEmptyKeyOrOneNobodyWaitsForIsDropped) {
  screen.press("x");  // no screen waits yet
  // The screen is passed as a parameter, not captured: the lambda object is gone after this
  // statement, while the coroutine is still waiting.
  Task<Key> waiting = [](ScreenLayer& s) -> Task<Key> { co_return co_await s.nextKey(); }(screen);
  waiting.start();
  EXPECT_TRUE(screen.waitingForKey());
  screen.press(Key{});
  EXPECT_FALSE(waiting.done());
  screen.press("y");
  ASSERT_TRUE(waiting.done());
  EXPECT_EQ(waiting.result(), "y");
  EXPECT_FALSE(screen.waitingForKey());
}

TEST_F(ScreenLayerTest, AFrameIsShownBeforeAWaitOnlyWhenItChanged) {
  screen.printText("shown");
  display.pushKey("x");
  display.pushKey("y");
  nextKey();
  EXPECT_EQ(rowText(display.lastFrame(), 1).substr(0, 5), "shown");
  EXPECT_EQ(display.presentCount(), 1);
  nextKey();
  EXPECT_EQ(display.presentCount(), 1);
  // A palette change alone makes a new frame, though no pixel was drawn.
  screen.setPalette(1, 0);
  display.pushKey("z");
  nextKey();
  EXPECT_EQ(display.presentCount(), 2);
}

class ReadLineTest : public ScreenLayerTest {
 protected:
  // The text and Enter go behind keys already queued, so a test can push other keys first and have
  // them read in the same reply.
  Text reply(std::string_view typed) {
    display.typeText(typed);
    display.pushKey(keys::kEnter);
    return readLine();
  }
};

TEST_F(ReadLineTest, RepliesByTheQuoteAndCommaRules) {
  // Outside quotes, blanks at both ends are dropped. An opening quote keeps blanks and commas up
  // to the closing quote or the end of the line. A quote further in is an ordinary character.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", ""},
      {"    ", ""},
      {"  amo  ", "amo"},
      {"\"amo, amavi\"", "amo, amavi"},
      {"\"  amo", "  amo"},
      {"\"amo\"   ", "amo"},
      {"am\"o", "am\"o"},
  };
  for (const auto& [typed, expected] : cases) {
    EXPECT_EQ(reply(typed), expected) << "typed |" << typed << "|";
  }
}

// One readLine() call takes all three lines, so their keys are queued together. Each refusal moves
// the prompt down three rows, 6 to 9 to 12, and the new prompt starts in column 1 instead of 57.
TEST_F(ReadLineTest, ACommaOrTextAfterTheQuoteIsTypedAgain) {
  screen.locate(6, 57);
  display.typeText("amo, amavi");
  display.pushKey(keys::kEnter);
  display.typeText("\"amo\" x");
  display.pushKey(keys::kEnter);
  display.typeText("amo");
  display.pushKey(keys::kEnter);
  EXPECT_EQ(readLine(), "amo");
  EXPECT_EQ(row(6).substr(56, 12), "? amo, amavi");
  EXPECT_EQ(row(8).substr(0, 15), "Redo from start");
  EXPECT_EQ(row(9).substr(0, 9), "? \"amo\" x");
  EXPECT_EQ(row(11).substr(0, 15), "Redo from start");
  EXPECT_EQ(row(12).substr(0, 5), "? amo");
  EXPECT_EQ(cursor(), std::make_pair(13, 1));
}

TEST_F(ReadLineTest, EchoesInTheCurrentColourAfterTheQuestionMark) {
  screen.locate(6, 57);
  screen.setColour(4);
  EXPECT_EQ(reply("amo"), "amo");
  EXPECT_EQ(row(6).substr(56, 5), "? amo");
  // The question mark and its space take columns 57 and 58, so the reply starts in 59.
  EXPECT_EQ(viewCell(screen.surface(), 6, 59).colour, 4);
}

TEST_F(ReadLineTest, BackspaceErasesAcrossAWrappedReply) {
  screen.locate(6, 57);
  display.typeText(std::string(30, 'a'));  // columns 59..80 then 8 on row 7
  // Eight backspaces empty row 7 and two more go back into row 6, leaving 20 letters; "xy" then
  // fills columns 79 and 80.
  for (int i = 0; i < 10; ++i) display.pushKey(keys::kBackspace);
  display.typeText("xy");
  display.pushKey(keys::kEnter);
  EXPECT_EQ(readLine(), std::string(20, 'a') + "xy");
  EXPECT_EQ(row(6).substr(56), "? " + std::string(20, 'a') + "xy");
  EXPECT_EQ(row(7), std::string(80, ' '));
}

// The house is character 0x7F, a code that elsewhere means delete, so it must be kept apart from
// the backspace key. The backspace removes the first o, and ō is then taken as a plain o.
TEST_F(ReadLineTest, OnlyTheBackspaceKeyErasesATypedHouseIsEchoed) {
  screen.locate(6, 57);
  display.typeText("am⌂o");
  display.pushKey(keys::kBackspace);
  display.typeText("ō");
  display.pushKey(keys::kEnter);
  EXPECT_EQ(readLine(), "am\x7Fo");
  EXPECT_EQ(row(6).substr(56, 9), "? am⌂o ");
}

TEST_F(ReadLineTest, KeysWithoutAnEchoAreIgnored) {
  screen.locate(6, 57);
  display.typeText("a€");
  for (const Key& key : {keys::kTab, keys::kHome, keys::kDelete, keys::functionKey(5),
                         keys::kUnshowable, Key("\x01")}) {
    display.pushKey(key);
  }
  // The letters on both sides of the ignored keys join into one reply, and the blank checked after
  // it shows that none of those keys left an echo.
  EXPECT_EQ(reply("mo"), "amo");
  EXPECT_EQ(row(6).substr(56, 6), "? amo ");
}

// Letters past kLongestReply are dropped, but Enter still ends the reply.
TEST_F(ReadLineTest, LongRepliesStopAtTheLimitAndIgnoreOtherKeys) {
  screen.locate(3, 1);
  display.pushKey(keys::kUp);
  display.pushKey(keys::kEscape);
  display.pushKey("\t");
  EXPECT_EQ(reply(std::string(500, 'm')), std::string(kLongestReply, 'm'));
}

}  // namespace
}  // namespace nivoru
