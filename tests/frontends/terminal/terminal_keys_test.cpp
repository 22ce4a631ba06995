// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/terminal/terminal_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace nivoru {
namespace {

TerminalInput pressed(const Key& key) { return {TerminalInputKind::KeyPress, key}; }

// What ignored input must give. It differs from keys::kUnshowable, which is still a key press.
const TerminalInput kNothing{};

struct KeyCase {
  const char* capability;
  Key key;
};

TEST(TerminalKeysTest, FunctionKeysBecomeExtendedKeys) {
  const KeyCase cases[] = {
      {"kcuu1", keys::kUp},
      {"kcud1", keys::kDown},
      {"kcub1", keys::kLeft},
      {"kcuf1", keys::kRight},
      {"kent", keys::kEnter},
      {"kbs", keys::kBackspace},
      {"kf1", std::string("\0;", 2)},
      {"kf10", std::string("\0D", 2)},
      {"kf11", std::string("\0\x85", 2)},
      {"kf12", std::string("\0\x86", 2)},
      {"khome", std::string("\0G", 2)},
      {"kend", std::string("\0O", 2)},
      {"kpp", std::string("\0I", 2)},
      {"knp", std::string("\0Q", 2)},
      {"kich1", std::string("\0R", 2)},
      {"kdch1", std::string("\0S", 2)},
      {"kcbt", std::string("\0\x0F", 2)},
      {"kf5", keys::functionKey(5)},
      {"kf13", std::string("\0\x54", 2)},  // Shift+F1
      {"kf24", std::string("\0\x88", 2)},  // Shift+F12
      {"kf25", std::string("\0\x5E", 2)},  // Ctrl+F1
      {"kf46", std::string("\0\x67", 2)},  // Ctrl+Shift+F10
      {"kf49", std::string("\0\x68", 2)},  // Alt+F1
      {"kf60", std::string("\0\x8C", 2)},  // Alt+F12
      // The keypad's corners and middle.
      {"ka1", keys::kHome},
      {"ka3", keys::kPageUp},
      {"kb2", std::string("\0L", 2)},
      {"kc1", keys::kEnd},
      {"kc3", keys::kPageDown},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.capability);
    EXPECT_EQ(keyCapabilityInput(c.capability), pressed(c.key));
  }
}

TEST(TerminalKeysTest, ArrowsEndInTheirScanCodes) {
  EXPECT_EQ(keyCapabilityInput("kcuu1").key.back(), 72);
  EXPECT_EQ(keyCapabilityInput("kcud1").key.back(), 80);
  EXPECT_EQ(keyCapabilityInput("kcub1").key.back(), 75);
  EXPECT_EQ(keyCapabilityInput("kcuf1").key.back(), 77);
  EXPECT_EQ(keyCapabilityInput("kcuu1").key.front(), '\0');
}

TEST(TerminalKeysTest, KeysWithoutUseGiveNothing) {
  // The mouse, a function key past F60, Shift+Left, kf0 and a terminal's own names.
  for (const char* name : {"kmous", "kf61", "kf0", "kf01", "kLFT", "kbeg", "kUP5", "kDN", "k"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(keyCapabilityInput(name), kNothing);
  }
}

TEST(TerminalKeysTest, ControlCharacters) {
  EXPECT_EQ(typedInput(U'\r'), pressed(keys::kEnter));
  EXPECT_EQ(typedInput(U'\n'), pressed(keys::kEnter));
  EXPECT_EQ(typedInput(27), pressed(keys::kEscape));
  EXPECT_EQ(typedInput(127), pressed(keys::kBackspace));
  EXPECT_EQ(typedInput(8), pressed(keys::kBackspace));
  EXPECT_EQ(typedInput(3).kind, TerminalInputKind::Quit);
  // Tab and Ctrl+letters are keys with their own codes; Ctrl+Z arrives as a byte, raw mode
  // keeps it from suspending.
  const std::pair<std::uint32_t, Key> cases[] = {
      {U'\t', keys::kTab}, {1, "\x01"},  {19, "\x13"},
      {26, "\x1a"},        {28, "\x1c"}, {0, keys::kUnshowable},
  };
  for (const auto& [code, key] : cases) {
    SCOPED_TRACE(code);
    EXPECT_EQ(typedInput(static_cast<char32_t>(code)), pressed(key));
  }
}

TEST(TerminalKeysTest, TypedCharactersBecomeCodePage437) {
  const std::pair<char32_t, unsigned char> cases[] = {
      {U'7', '7'},  {U'a', 'a'},  {U'H', 'H'},  {U' ', ' '},  {U'á', 0xA0},
      {U'é', 0x82}, {U'í', 0xA1}, {U'ó', 0xA2}, {U'ú', 0xA3}, {U'ñ', 0xA4},
      {U'Ñ', 0xA5}, {U'ª', 0xA6}, {U'º', 0xA7}, {U'¿', 0xA8}, {U'·', 0xFA},
  };
  for (const auto& [character, code] : cases) {
    SCOPED_TRACE(static_cast<unsigned>(character));
    EXPECT_EQ(typedInput(character), pressed(Key(1, static_cast<char>(code))));
  }
}

TEST(TerminalKeysTest, CharactersWithoutCodePage437FormAreStillKeys) {
  for (const char32_t c : {U'€', U'ő', U'中', U'►' /* code 16: a glyph, not a typed one */}) {
    SCOPED_TRACE(static_cast<unsigned>(c));
    EXPECT_EQ(typedInput(c), pressed(keys::kUnshowable));
  }
  // Not characters at all.
  EXPECT_EQ(typedInput(0xD800), kNothing);
  EXPECT_EQ(typedInput(0x110000), kNothing);
}

// What a table says the bytes mean, or nullptr where it has no such key.
const TerminalInput* meaningOf(const std::vector<KeySequence>& table, const std::string& bytes) {
  for (const KeySequence& sequence : table) {
    if (sequence.bytes == bytes) return &sequence.input;
  }
  return nullptr;
}

TEST(TerminalKeysTest, TheEntrysKeysComeFirstAndTheCommonOnesFillIn) {
  // rxvt's entry: Find and Select where other terminals send Home and End, its own Home and End
  // elsewhere, and two names for the same Down bytes (the later counts).
  const std::vector<Capability> standard = {
      {"kcud1", "\x1bOB"}, {"kfnd", "\x1b[1~"}, {"kslt", "\x1b[4~"}, {"khome", "\x1b[7~"},
      {"kend", "\x1b[8~"}, {"kf1", "\x1b[11~"}, {"kent", "\x1bOM"},  {"kc3", "\x1bOB"},
      {"kbs", "\x7f"},     {"kcuu1", ""},
  };
  // Its own Ctrl+Up, and one that would cut into xterm's F1 ("\x1bOP").
  const std::vector<Capability> own = {{"kUP5", "\x1bOa"}, {"kXX", "\x1bO"}};
  const std::vector<KeySequence> table = keySequences(standard, own);
  struct Case {
    std::string bytes;
    const TerminalInput* want;
  };
  const TerminalInput nothing{};
  const TerminalInput home = pressed(keys::kHome);
  const TerminalInput end = pressed(keys::kEnd);
  const TerminalInput pageDown = pressed(keys::kPageDown);
  const TerminalInput up = pressed(keys::kUp);
  const TerminalInput backspace = pressed(keys::kBackspace);
  const TerminalInput f1 = pressed(keys::functionKey(1));
  const Case cases[] = {
      {"\x1b[1~", &nothing},  // the entry's Find, not the common Home
      {"\x1b[4~", &nothing},  // its Select
      {"\x1b[7~", &home},     //
      {"\x1b[8~", &end},      //
      {"\x1bOB", &pageDown},  // the later of two names
      {"\x1bOa", &nothing},   // its own key, of no use
      {"\x1bO", nullptr},     // would begin the entry's keys: left out
      {"\x1b[A", &up},        // common, free
      {"\x1bOA", &up},        //
      {"\x1b[H", &home},      //
      {"\x1b[11~", &f1},      // the entry's and the common one agree
      {"\x1bOP", &f1},        // common, free
      {"\x7f", &backspace},   //
      {"", nullptr},          // an empty string is no key
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    const TerminalInput* got = meaningOf(table, c.bytes);
    ASSERT_EQ(got == nullptr, c.want == nullptr);
    if (got != nullptr) {
      EXPECT_EQ(*got, *c.want);
    }
  }
}

TEST(TerminalKeysTest, CommonKeysDoNotCutIntoTheEntrysLongerOnes) {
  // A terminal whose Up is ESC [ A x would never send a lone ESC [ A: it stays undefined, and
  // so does a common key that a shorter one of the entry begins.
  const std::vector<KeySequence> table =
      keySequences({{"kcuu1", "\x1b[Ax"}, {"kf1", "\x1b[["}}, {});
  EXPECT_EQ(meaningOf(table, "\x1b[A"), nullptr);
  EXPECT_EQ(meaningOf(table, "\x1b[[A"), nullptr);
  ASSERT_NE(meaningOf(table, "\x1b[B"), nullptr);
  EXPECT_EQ(*meaningOf(table, "\x1b[B"), pressed(keys::kDown));
}

}  // namespace
}  // namespace nivoru
