// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/terminal/terminal_replies.h"

#include <gtest/gtest.h>

namespace nivoru {
namespace {

TEST(TerminalRepliesTest, QueriesEndWithTheDeviceAttributesRequest) {
  EXPECT_EQ(terminalQueries({17, 4}, true), "\x1b]4;17;?\a\x1b]4;4;?\a\x1b]12;?\a\x1b[c");
  EXPECT_EQ(terminalQueries({}, false), "\x1b[c");
}

TEST(TerminalRepliesTest, ColourSpecsAsTerminalsWriteThem) {
  struct Case {
    const char* spec;
    std::optional<TrueColour> colour;
  };
  const Case cases[] = {
      {"rgb:0000/0000/5f5f", TrueColour{0, 0, 95}},         // xterm, st
      {"rgb:cdcd/0000/cdcd", TrueColour{205, 0, 205}},      //
      {"rgb:ff/80/00", TrueColour{255, 128, 0}},            // two digits a channel
      {"rgb:f/8/0", TrueColour{255, 136, 0}},               // one
      {"rgba:0000/0000/eeee/ffff", TrueColour{0, 0, 238}},  // urxvt with alpha
      {"#ff8000", TrueColour{255, 128, 0}},
      {"#fff000000", TrueColour{255, 0, 0}},
      {"rgb:12/34", std::nullopt},
      {"rgb:zz/00/00", std::nullopt},
      {"rgb:12345/0/0", std::nullopt},
      {"red", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spec);
    EXPECT_EQ(parseColourSpec(c.spec), c.colour);
  }
  EXPECT_EQ(colourSpec({0, 0, 73}), "rgb:00/00/49");
  EXPECT_EQ(setEntry(17, {0, 0, 73}), "\x1b]4;17;rgb:00/00/49\a");
  EXPECT_EQ(resetEntry(17), "\x1b]104;17\a");
  EXPECT_EQ(setCursorColour({170, 210, 154}), "\x1b]12;rgb:aa/d2/9a\a");
  EXPECT_EQ(resetCursorColour(), "\x1b]112\a");
}

// The replies st, xterm and urxvt gave to the same queries, with keys typed around them.
TEST(TerminalRepliesTest, RepliesAreTakenOutAndKeysKept) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string keys;
    bool cursorReported;
  };
  const Case cases[] = {
      {"st", "\x1b]4;17;rgb:0000/0000/5f5f\a\x1b]12;rgb:cccc/cccc/cccc\a\x1b[?6c", "", true},
      {"xterm",
       "\x1b]4;17;rgb:0000/0000/5f5f\x1b\\\x1b]12;rgb:0000/0000/0000\x1b\\"
       "\x1b[?64;1;2;6;9;15;16;17;18;21;22;28c",
       "", true},
      {"urxvt, no cursor colour", "\x1b]4;17;rgb:0000/0000/5f5f\a\x1b[?1;2c", "", false},
      {"keys before, between and after", "a\x1bOB\x1b]4;17;rgb:0000/0000/5f5f\ab\x1b[?1;2c\x1b[A",
       "a\x1bOBb\x1b[A", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReplyReader reader;
    reader.expect();
    EXPECT_EQ(reader.take(c.bytes), c.keys);
    EXPECT_FALSE(reader.expecting());
    EXPECT_TRUE(reader.report().answered);
    EXPECT_TRUE(reader.report().answeredColours);
    EXPECT_EQ(reader.report().entries[17], (TrueColour{0, 0, 95}));
    EXPECT_EQ(reader.report().cursor.has_value(), c.cursorReported);
    EXPECT_FALSE(reader.holding());
  }
}

TEST(TerminalRepliesTest, RepliesCutBetweenReads) {
  const std::string bytes = "\x1b]4;4;rgb:0000/0000/eeee\a\x1b[?62;22cx";
  for (std::size_t cut = 1; cut < bytes.size(); ++cut) {
    SCOPED_TRACE(cut);
    ReplyReader reader;
    reader.expect();
    std::string keys = reader.take(bytes.substr(0, cut));
    keys += reader.take(bytes.substr(cut));
    EXPECT_EQ(keys, "x");
    EXPECT_EQ(reader.report().entries[4], (TrueColour{0, 0, 238}));
    EXPECT_TRUE(reader.report().answered);
  }
}

TEST(TerminalRepliesTest, KeysThatLookLikeTheStartOfAReply) {
  ReplyReader reader;
  reader.expect();
  // A lone ESC may be the start of a reply: it waits, and after a pause it is a key.
  EXPECT_EQ(reader.take("\x1b"), "");
  EXPECT_TRUE(reader.holding());
  EXPECT_EQ(reader.flushHeld(), "\x1b");
  // ESC ] followed by what no reply holds is typed text.
  EXPECT_EQ(reader.take("\x1b]\x7f"), "\x1b]\x7f");
  // A reply cut short for good is dropped, not typed.
  EXPECT_EQ(reader.take("\x1b]4;1;rgb:00"), "");
  EXPECT_EQ(reader.flushHeld(), "");
  // An endless run after ESC ] is not a reply either.
  const std::string run = "\x1b]" + std::string(200, '1');
  EXPECT_EQ(reader.take(run), run);
  // Once no reply is awaited, everything is a key, even what looks like a reply.
  EXPECT_EQ(reader.take("\x1b[?1;2c"), "");
  EXPECT_FALSE(reader.expecting());
  EXPECT_EQ(reader.take("\x1b]4;1;rgb:00/00/00\a"), "\x1b]4;1;rgb:00/00/00\a");
}

TEST(TerminalRepliesTest, GivingUpOnATerminalThatAnswersNothing) {
  ReplyReader reader;
  reader.expect();
  EXPECT_EQ(reader.take("ab\x1b"), "ab");
  EXPECT_EQ(reader.stopExpecting(), "\x1b");
  EXPECT_EQ(reader.take("\x1b[?1;2c"), "\x1b[?1;2c");
  EXPECT_FALSE(reader.report().answered);
}

TEST(TerminalRepliesTest, TwoBatchesAwaitTwoAnswers) {
  ReplyReader reader;
  reader.expect();
  reader.expect();
  EXPECT_EQ(reader.take("\x1b[?6c"), "");
  EXPECT_TRUE(reader.expecting());
  EXPECT_EQ(reader.take("\x1b]4;200;rgb:ffff/0000/0000\a\x1b[?6c"), "");
  EXPECT_FALSE(reader.expecting());
  EXPECT_EQ(reader.report().entries[200], (TrueColour{255, 0, 0}));
}

TEST(TerminalRepliesTest, PuttingBackWhatWasChanged) {
  TerminalReport report;
  report.entries[17] = TrueColour{0x12, 0x34, 0x56};  // a colour of the person's own
  report.entries[146] = TrueColour{175, 175, 215};
  report.cursor = TrueColour{204, 204, 204};
  // Every value known: by number and back to it, nothing else touched.
  EXPECT_EQ(putBackColours({17, 146}, true, report, "\x1b]104\a"),
            "\x1b]104;17\a\x1b]4;17;rgb:12/34/56\a\x1b]104;146\a\x1b]4;146;rgb:af/af/d7\a"
            "\x1b]112\a\x1b]12;rgb:cc/cc/cc\a");
  // One unknown (tmux answers no query): the reset of them all too, for terminals that want it.
  EXPECT_EQ(putBackColours({17, 231}, false, report, "\x1b]104\a"),
            "\x1b]104\a\x1b]104;17\a\x1b]4;17;rgb:12/34/56\a\x1b]104;231\a");
  // The cursor's colour never reported: its reset alone.
  EXPECT_EQ(putBackColours({}, true, TerminalReport{}, "\x1b]104\a"), "\x1b]112\a");
  // Reported black (alacritty's word for a cursor in the colour of the text under it): its
  // reset alone, which gives that back; black set again would stay.
  TerminalReport alacritty;
  alacritty.cursor = TrueColour{0, 0, 0};
  EXPECT_EQ(putBackColours({}, true, alacritty, "\x1b]104\a"), "\x1b]112\a");
  EXPECT_EQ(putBackColours({}, false, report, "\x1b]104\a"), "");
}

}  // namespace
}  // namespace nivoru
