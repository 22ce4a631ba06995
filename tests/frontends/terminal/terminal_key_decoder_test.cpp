// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/terminal/terminal_key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nivoru {
namespace {

// xterm-256color's keys as terminfo gives them: the cursor keys in application mode (ESC O),
// and some of its own names.
std::vector<KeySequence> xtermKeys() {
  // The first list holds the standard capability names and the second the terminal's own. The
  // resulting table also gains common sequences that neither list has, which is why the tests
  // below can expect keys such as ESC [ A.
  return keySequences(
      {
          {"kbs", "\x7f"},       {"kcuu1", "\x1bOA"},  {"kcud1", "\x1bOB"},  {"kcub1", "\x1bOD"},
          {"kcuf1", "\x1bOC"},   {"khome", "\x1bOH"},  {"kend", "\x1bOF"},   {"kpp", "\x1b[5~"},
          {"knp", "\x1b[6~"},    {"kich1", "\x1b[2~"}, {"kdch1", "\x1b[3~"}, {"kcbt", "\x1b[Z"},
          {"kent", "\x1bOM"},    {"kf1", "\x1bOP"},    {"kf2", "\x1bOQ"},    {"kf5", "\x1b[15~"},
          {"kf10", "\x1b[21~"},  {"kf11", "\x1b[23~"}, {"kf12", "\x1b[24~"}, {"kf13", "\x1b[1;2P"},
          {"kf25", "\x1b[1;5P"}, {"kb2", "\x1bOE"},    {"kmous", "\x1b[<"},
      },
      {{"kUP5", "\x1b[1;5A"}, {"kDN", "\x1b[1;2B"}});
}

// The default reader for the decoder. It looks at the front of the bytes and reports one character
// with its length, or that it is incomplete or invalid.
CharacterRead utf8(std::string_view bytes) { return readUtf8(bytes); }

// A read of the terminal; kPause: nothing more came within the wait.
const std::string kPause = "<pause>";

// Every input the reads give, in order, with a pause at the end (the end of typing).
std::vector<TerminalInput> decode(const std::vector<std::string>& reads,
                                  const CharacterReader& reader = utf8) {
  // A new decoder for each case, so bytes held back by one cannot leak into the next.
  KeyDecoder decoder(xtermKeys(), reader);
  std::vector<TerminalInput> inputs;
  // One call gives at most one input, and gives none when the bytes left may still grow into a
  // key. Emptying it after every read shows what each read releases.
  const auto drain = [&] {
    while (const auto input = decoder.next()) inputs.push_back(*input);
  };
  for (const std::string& read : reads) {
    if (read == kPause) {
      // Tells the decoder that no more bytes are coming for now, so a held ESC must be settled as
      // it stands.
      decoder.stopWaiting();
    } else {
      decoder.take(read);
    }
    drain();
  }
  decoder.stopWaiting();
  drain();
  // Once the waiting has ended nothing may stay behind, whatever the bytes were.
  EXPECT_FALSE(decoder.holding());
  return inputs;
}

TerminalInput pressed(const Key& key) { return {TerminalInputKind::KeyPress, key}; }
// The character is a code page 437 code, not the byte that the terminal sent: á is expected as
// 0xA0.
TerminalInput typed(char c) { return pressed(Key(1, c)); }
// A sequence that was recognised but has no use. It still takes a place in the list of inputs,
// whereas invalid bytes leave no entry at all.
const TerminalInput kNothing{};
const TerminalInput kQuit{TerminalInputKind::Quit, {}};

// The inputs are compared as a whole list, so an extra, missing or misplaced one fails the case.
struct Case {
  const char* name;
  std::vector<std::string> reads;
  std::vector<TerminalInput> inputs;
};

void check(const std::vector<Case>& cases, const CharacterReader& reader = utf8) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(decode(c.reads, reader), c.inputs);
  }
}

// The table's entry lists only the application-mode forms, ESC O and a letter. The normal-mode
// forms, ESC [ and a letter, come from the common sequences and must give the same keys.
TEST(KeyDecoderTest, CursorKeysInBothModes) {
  check({
      {"application mode",
       {"\x1bOA\x1bOB\x1bOD\x1bOC"},
       {pressed(keys::kUp), pressed(keys::kDown), pressed(keys::kLeft), pressed(keys::kRight)}},
      {"normal mode",
       {"\x1b[A\x1b[B\x1b[D\x1b[C"},
       {pressed(keys::kUp), pressed(keys::kDown), pressed(keys::kLeft), pressed(keys::kRight)}},
      {"between typed letters", {"a\x1bOBb"}, {typed('a'), pressed(keys::kDown), typed('b')}},
      {"a burst",
       {"\x1bOB\x1bOB\x1bOB"},
       {pressed(keys::kDown), pressed(keys::kDown), pressed(keys::kDown)}},
  });
}

// Extended keys are two characters, a zero and a code, so their strings are built with an explicit
// length; otherwise the zero would end them at once. The last case matters because a useless key
// must still be recognised whole: unknown, ESC [ 1 ; 5 A would come out as Escape and five typed
// characters.
TEST(KeyDecoderTest, FunctionAndEditingKeys) {
  check({
      {"F1 and F2 of the entry",
       {"\x1bOP\x1bOQ"},
       {pressed(keys::functionKey(1)), pressed(keys::functionKey(2))}},
      {"F5, F10..F12",
       {"\x1b[15~\x1b[21~\x1b[23~\x1b[24~"},
       {pressed(keys::functionKey(5)), pressed(keys::functionKey(10)),
        pressed(keys::functionKey(11)), pressed(keys::functionKey(12))}},
      {"Shift+F1 and Ctrl+F1",
       {"\x1b[1;2P\x1b[1;5P"},
       {pressed(std::string("\0\x54", 2)), pressed(std::string("\0\x5E", 2))}},
      {"F1 of the console and of rxvt",
       {"\x1b[[A\x1b[11~"},
       {pressed(keys::functionKey(1)), pressed(keys::functionKey(1))}},
      {"Home in every form",
       {"\x1bOH\x1b[H\x1b[1~\x1b[7~"},
       {pressed(keys::kHome), pressed(keys::kHome), pressed(keys::kHome), pressed(keys::kHome)}},
      {"End in every form",
       {"\x1bOF\x1b[F\x1b[4~\x1b[8~"},
       {pressed(keys::kEnd), pressed(keys::kEnd), pressed(keys::kEnd), pressed(keys::kEnd)}},
      {"pages, insert, delete",
       {"\x1b[5~\x1b[6~\x1b[2~\x1b[3~"},
       {pressed(keys::kPageUp), pressed(keys::kPageDown), pressed(keys::kInsert),
        pressed(keys::kDelete)}},
      {"Shift+Tab, the keypad's ENTER and middle key",
       {"\x1b[Z\x1bOM\x1bOE"},
       {pressed(keys::kShiftTab), pressed(keys::kEnter), pressed(std::string("\0L", 2))}},
      {"the entry's own Ctrl+Up and Shift+Down: nothing",
       {"\x1b[1;5A\x1b[1;2B"},
       {kNothing, kNothing}},
  });
}

// The same bytes mean different things depending on the pause. ESC, O, B in three reads is Down,
// but with a pause after ESC the Escape has already been given and O and B are letters. When no
// key matches, only ESC is taken off and the rest is read again as text, so ESC [ 9 9 ~ gives five
// inputs.
TEST(KeyDecoderTest, EscapeAloneAndEscapeSequencesCutBetweenReads) {
  check({
      {"ESC alone, once nothing follows", {"\x1b", kPause}, {pressed(keys::kEscape)}},
      {"ESC twice", {"\x1b\x1b", kPause}, {pressed(keys::kEscape), pressed(keys::kEscape)}},
      {"ESC then a letter typed later",
       {"\x1b", kPause, "O", "B"},
       {pressed(keys::kEscape), typed('O'), typed('B')}},
      {"Down in three reads", {"\x1b", "O", "B"}, {pressed(keys::kDown)}},
      {"F5 in two", {"\x1b[1", "5~"}, {pressed(keys::functionKey(5))}},
      {"Down after a letter, cut after ESC", {"x\x1b", "OB"}, {typed('x'), pressed(keys::kDown)}},
      {"Alt+x: ESC and x", {"\x1bx"}, {pressed(keys::kEscape), typed('x')}},
      {"a key nobody has: ESC and its letters",
       {"\x1b[99~"},
       {pressed(keys::kEscape), typed('['), typed('9'), typed('9'), typed('~')}},
      {"cut short by the pause",
       {"\x1b[1", kPause},
       {pressed(keys::kEscape), typed('['), typed('1')}},
      {"the mouse's prefix: nothing", {"\x1b[<"}, {kNothing}},
  });
}

// Drives the decoder directly, because the helper always ends with a pause and would hide whether
// a key needed one. No input while holding means that the caller should wait for more bytes; here
// Down must arrive with its last byte and without any call to stop waiting.
TEST(KeyDecoderTest, EscapeWaitsOnlyWhileItMayBeginAKey) {
  KeyDecoder decoder(xtermKeys(), utf8);
  decoder.take("\x1b");
  EXPECT_FALSE(decoder.next());
  EXPECT_TRUE(decoder.holding());
  decoder.take("O");
  EXPECT_FALSE(decoder.next());
  EXPECT_TRUE(decoder.holding());
  decoder.take("B");
  EXPECT_EQ(decoder.next(), pressed(keys::kDown));
  EXPECT_FALSE(decoder.holding());
  // A plain letter begins no sequence, so it is given at once and nothing is held.
  decoder.take("a");
  EXPECT_EQ(decoder.next(), typed('a'));
  EXPECT_FALSE(decoder.holding());
}

// CR and LF are not joined, so the pair counts as two ENTERs. The string with Ctrl+Space needs its
// length of 4 because that key sends a zero byte.
TEST(KeyDecoderTest, ControlBytes) {
  check({
      {"ENTER as CR and LF", {"\r\n"}, {pressed(keys::kEnter), pressed(keys::kEnter)}},
      {"Backspace as DEL (the entry's kbs) and BS",
       {"\x7f\b"},
       {pressed(keys::kBackspace), pressed(keys::kBackspace)}},
      {"Ctrl+C", {"\x03"}, {kQuit}},
      {"Tab, Ctrl+A, Ctrl+Z, Ctrl+Space",
       {std::string("\t\x01\x1a\0", 4)},
       {pressed(keys::kTab), typed('\x01'), typed('\x1a'), pressed(keys::kUnshowable)}},
  });
}

// Bytes are joined into one character before it is looked up: C3 A1 is U+00E1, which is 0xA0 in
// code page 437. A character with no code there gives a single unshowable key, not one for each
// byte. Half a character is dropped at a pause, unlike a lone ESC, which is a key by itself.
TEST(KeyDecoderTest, TypedTextInUtf8) {
  check({
      {"accented letters",
       {"ama\xc3\xa1\xc3\xb1"},
       {typed('a'), typed('m'), typed('a'), typed('\xA0'), typed('\xA4')}},
      {"a letter cut between reads", {"\xc3", "\xa1"}, {typed('\xA0')}},
      {"three bytes in three reads", {"\xe2", "\x82", "\xac"}, {pressed(keys::kUnshowable)}},
      {"four bytes", {"\xf0\x9f\x98\x80"}, {pressed(keys::kUnshowable)}},
      {"a letter cut off for good", {"\xc3", kPause, "a"}, {typed('a')}},
  });
}

// An invalid byte is skipped alone, so the parenthesis after a lone C3 survives as typed text. The
// literals are split before letters such as a and b because a hexadecimal escape takes in every
// hex digit that follows, and those letters would be read as part of the byte.
TEST(KeyDecoderTest, InvalidBytesGiveNothingAndLoseNothingAfterThem) {
  check({
      {"a stray continuation byte",
       {"\x80"
        "a"},
       {typed('a')}},
      {"bytes that begin nothing",
       {"\xff\xfe"
        "b"},
       {typed('b')}},
      {"a lead byte without its continuation",
       {"\xc3("
        "c"},
       {typed('('), typed('c')}},
      {"an overlong form",
       {"\xc0\xaf"
        "d"},
       {typed('d')}},
      {"a surrogate",
       {"\xed\xa0\x80"
        "e"},
       {typed('e')}},
      {"past U+10FFFF",
       {"\xf4\x90\x80\x80"
        "f"},
       {typed('f')}},
      {"a key after them", {"\xff\x1bOB"}, {pressed(keys::kDown)}},
  });
}

TEST(KeyDecoderTest, TypedTextInLatin1) {
  const CharacterSet latin1("ISO-8859-1");
  // The character set is captured by reference, so it must outlive the reader; both last until the
  // end of the test.
  const CharacterReader reader = [&latin1](std::string_view bytes) {
    return latin1.readCharacter(bytes);
  };
  // In UTF-8 the byte E1 would begin a three-byte character and be held. Here it is complete by
  // itself, while the escape sequences around it are matched as before.
  check({{"á, ñ and ¿ as single bytes",
          {"\xe1\xf1\xbf"},
          {typed('\xA0'), typed('\xA4'), typed('\xA8')}},
         {"and keys around them", {"\x1bOB\xe1"}, {pressed(keys::kDown), typed('\xA0')}}},
        reader);
}

TEST(KeyDecoderTest, ReadUtf8) {
  using S = CharacterRead::Status;
  // The last number is how many bytes to consume. A complete character takes only its own, leaving
  // the z; an incomplete one takes 0, so the bytes stay until more arrive; an invalid one takes 1,
  // so reading resumes at the next byte. E2 followed by a parenthesis is already invalid, not
  // incomplete, since no later byte could mend it.
  const std::pair<std::string, CharacterRead> cases[] = {
      {"a", {S::Complete, U'a', 1}},
      {"\xc3\xa1z", {S::Complete, U'á', 2}},
      {"\xe2\x82\xac", {S::Complete, U'€', 3}},
      {"\xc3", {S::Incomplete, 0, 0}},
      {"\xe2\x82", {S::Incomplete, 0, 0}},
      {"\xe2(", {S::Invalid, 0, 1}},
      {"\x80", {S::Invalid, 0, 1}},
      {"\xf5\x80\x80\x80", {S::Invalid, 0, 1}},
  };
  for (const auto& [bytes, want] : cases) {
    SCOPED_TRACE(bytes);
    EXPECT_EQ(readUtf8(bytes), want);
  }
}

}  // namespace
}  // namespace nivoru
