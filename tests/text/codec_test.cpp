// SPDX-License-Identifier: GPL-2.0-or-later
#include "text/codec.h"

#include <gtest/gtest.h>

namespace nivoru {
namespace {

TEST(CodecTest, ProgramLettersAndSymbolsAreOneByteEach) {
  const std::pair<const char*, unsigned char> cases[] = {
      {"á", 0xA0}, {"é", 0x82}, {"í", 0xA1}, {"ó", 0xA2}, {"ú", 0xA3}, {"ñ", 0xA4},
      {"ª", 0xA6}, {"º", 0xA7}, {"¿", 0xA8}, {"·", 0xFA}, {"►", 0x10}, {"◄", 0x11},
      {"↑", 0x18}, {"↓", 0x19}, {"─", 0xC4}, {"│", 0xB3}, {"┌", 0xDA}, {"┘", 0xD9},
  };
  for (const auto& [utf8, code] : cases) {
    const Text text = cp437(utf8);
    ASSERT_EQ(text.size(), 1u) << utf8;
    EXPECT_EQ(static_cast<unsigned char>(text[0]), code) << utf8;
    EXPECT_EQ(toUtf8(text), utf8);
  }
  EXPECT_EQ(cp437("Configuración").size(), 13u);
}

TEST(CodecTest, EveryByteSurvivesTheRoundTrip) {
  for (int code = 1; code < 256; ++code) {
    const Text one(1, static_cast<char>(code));
    const Text back = cp437(toUtf8(one));
    // 0x20 and 0x00 share the blank, and 0xFF is the no-break space.
    EXPECT_EQ(back, one) << code;
  }
}

TEST(CodecTest, TypedCharactersAreRefusedWithoutAPrintableForm) {
  EXPECT_EQ(typedCharacter(U'a'), 'a');
  EXPECT_EQ(typedCharacter(U'ñ'), 0xA4);
  EXPECT_EQ(typedCharacter(U'€'), std::nullopt);
  EXPECT_EQ(typedCharacter(U'\r'), std::nullopt);
  EXPECT_EQ(typedCharacter(U'\x1b'), std::nullopt);
  EXPECT_EQ(typedCharacter(U'♪'), std::nullopt);  // would be code 13, a line end
  EXPECT_EQ(typedCharacter(U'►'), std::nullopt);
  EXPECT_EQ(typedCharacter(U'⌂'), 0x7F);
  EXPECT_EQ(typedCharacter(U'\x7f'), std::nullopt);
}

TEST(CodecTest, TypedVowelsWithMacronOrBreveArePlainVowels) {
  const std::u32string marked = U"ĀāĂăĒēĔĕĪīĬĭŌōŎŏŪūŬŭȲȳ";
  const std::string plain = "AaAaEeEeIiIiOoOoUuUuYy";
  ASSERT_EQ(marked.size(), plain.size());
  for (std::size_t i = 0; i < marked.size(); ++i) {
    EXPECT_EQ(typedCharacter(marked[i]), static_cast<unsigned char>(plain[i])) << i;
  }
  // Other accents keep the letters code page 437 has for them.
  EXPECT_EQ(typedCharacter(U'ë'), 0x89);
  EXPECT_EQ(typedCharacter(U'ǖ'), std::nullopt);
}

TEST(CodecTest, InvalidUtf8BecomesReplacementCharactersOneByteEach) {
  const std::u32string decoded = decodeUtf8("a\xC3\x28\xF0\x9F\x98z\xED\xA0\x80");
  EXPECT_EQ(decoded, std::u32string(U"a\uFFFD(\uFFFD\uFFFD\uFFFDz\uFFFD\uFFFD\uFFFD"));
  EXPECT_EQ(cp437("\xFF\xFE"), "??");
}

TEST(CodecTest, TypedTextTakesWhatTheScreensTakeKeyByKey) {
  struct Case {
    std::string utf8;
    std::string cp437;
  };
  const Case cases[] = {
      {"amo", "amo"},
      {"amō", "amo"},
      {"ĀMĀVĪ", "AMAVI"},
      {"ămŏ", "amo"},          // breves
      {"amo\xcc\x84", "amo"},  // o and a combining macron
      {"amo\xcc\x81", "amo"},  // any combining mark belongs to the letter before it
      {"ȳ", "y"},
      {"ámñ", "\xa0m\xa4"},
      {"amαo", "am\xe0o"},  // code page 437 has alpha
      {"a b", "a b"},
      {"⌂", "\x7f"},
      {"", ""},
  };
  for (const Case& c : cases) {
    const TypedText typed = typedText(c.utf8);
    EXPECT_EQ(typed.problem, TypedProblem::None) << c.utf8;
    EXPECT_EQ(typed.text, c.cp437) << c.utf8;
  }
}

TEST(CodecTest, TypedTextRefusesWhatIsNotUtf8OrNoCellCanShow) {
  struct Case {
    std::string utf8;
    TypedProblem problem;
    char32_t unaccepted;
  };
  const Case cases[] = {
      {"\xff", TypedProblem::NotUtf8, 0},
      {"a\x80", TypedProblem::NotUtf8, 0},             // a lone continuation byte
      {"\xc3", TypedProblem::NotUtf8, 0},              // cut short
      {"\xe0\x80\xaf", TypedProblem::NotUtf8, 0},      // overlong
      {"\xed\xbf\xbf", TypedProblem::NotUtf8, 0},      // a surrogate
      {"\xf4\x90\x80\x80", TypedProblem::NotUtf8, 0},  // past U+10FFFF
      {"a\tb", TypedProblem::Unaccepted, 0x09},
      {"\x7f", TypedProblem::Unaccepted, 0x7f},
      {"\xc2\x85", TypedProblem::Unaccepted, 0x85},  // a C1 control
      {"am¤o", TypedProblem::Unaccepted, 0xa4},      // Latin-1, but no code page 437 cell
      {"λ", TypedProblem::Unaccepted, 0x03bb},
      {"►", TypedProblem::Unaccepted, 0x25ba},  // its cell is a control code
      {"😀", TypedProblem::Unaccepted, 0x1f600},
  };
  for (const Case& c : cases) {
    const TypedText typed = typedText(c.utf8);
    EXPECT_EQ(typed.problem, c.problem) << c.utf8;
    if (c.problem == TypedProblem::Unaccepted) {
      EXPECT_EQ(typed.unaccepted, c.unaccepted) << c.utf8;
    }
  }
}

TEST(CodecTest, WellFormedUtf8) {
  EXPECT_TRUE(wellFormedUtf8(""));
  EXPECT_TRUE(wellFormedUtf8("amō\n\t😀"));
  EXPECT_FALSE(wellFormedUtf8("am\xff"));
  EXPECT_FALSE(wellFormedUtf8("\xed\xa0\x80"));
  EXPECT_FALSE(wellFormedUtf8("a\xc3"));
}

}  // namespace
}  // namespace nivoru
