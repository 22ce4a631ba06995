// SPDX-License-Identifier: GPL-2.0-or-later
#include "text/codec.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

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

// Each length's shortest form only: a code point spelt with more bytes than it needs is
// refused like a stray byte, at every length; the smallest and largest code point of each
// length are taken.
TEST(CodecTest, OverlongFormsAreRefusedAtEveryLength) {
  const std::string overlong[] = {
      "\xc0\x80",          // U+0000 in two bytes
      "\xc0\xaf",          // '/' in two bytes
      "\xc1\xbf",          // U+007F in two bytes
      "\xe0\x80\x80",      // U+0000 in three
      "\xe0\x9f\xbf",      // U+07FF in three
      "\xf0\x80\x80\x80",  // U+0000 in four
      "\xf0\x8f\xbf\xbf",  // U+FFFF in four
  };
  for (const std::string& bytes : overlong) {
    std::size_t at = 0;
    EXPECT_FALSE(decodeUtf8At(bytes, at).has_value()) << bytes;
    EXPECT_EQ(at, 0u) << bytes;
    EXPECT_FALSE(wellFormedUtf8(bytes)) << bytes;
    EXPECT_EQ(decodeUtf8(bytes), std::u32string(bytes.size(), U'\uFFFD')) << bytes;
    EXPECT_EQ(typedText(bytes).problem, TypedProblem::NotUtf8) << bytes;
  }
  const std::pair<std::string, char32_t> shortest[] = {
      {"\x7f", 0x7f},
      {"\xc2\x80", 0x80},
      {"\xdf\xbf", 0x7ff},
      {"\xe0\xa0\x80", 0x800},
      {"\xef\xbf\xbf", 0xffff},
      {"\xf0\x90\x80\x80", 0x10000},
      {"\xf4\x8f\xbf\xbf", 0x10ffff},
  };
  for (const auto& [bytes, codePoint] : shortest) {
    std::size_t at = 0;
    const auto decoded = decodeUtf8At(bytes, at);
    ASSERT_TRUE(decoded.has_value()) << bytes;
    EXPECT_EQ(*decoded, codePoint) << bytes;
    EXPECT_EQ(at, bytes.size()) << bytes;
    std::string encoded;
    appendUtf8(encoded, codePoint);
    EXPECT_EQ(encoded, bytes);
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
