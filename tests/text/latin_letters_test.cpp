// SPDX-License-Identifier: GPL-2.0-or-later
#include "text/latin_letters.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

#include "text/codec.h"

namespace nivoru {
namespace {

TEST(LatinLettersTest, MarkedLettersKeepTheirLetterAndCase) {
  struct Case {
    char32_t code;
    std::optional<char> letter;
    bool lengthMark;
  };
  const std::vector<Case> cases = {
      {0x101, 'a', true},   // ā
      {0x100, 'A', true},   // Ā
      {0x103, 'a', true},   // ă
      {0x16D, 'u', true},   // ŭ
      {0x233, 'y', true},   // ȳ
      {0x232, 'Y', true},   // Ȳ
      {0xE1, 'a', false},   // á
      {0xC0, 'A', false},   // À
      {0x105, 'a', false},  // ą
      {0x117, 'e', false},  // ė
      {0x131, 'i', false},  // ı
      {0x130, 'I', false},  // İ
      {0x151, 'o', false},  // ő
      {0x16F, 'u', false},  // ů
      {0xFF, 'y', false},   // ÿ
      {0x178, 'Y', false},  // Ÿ
      {0xE7, 'c', false},   // ç
      {0xD1, 'N', false},   // Ñ
      {0xF8, 'o', false},   // ø
      // No mark, two letters, another alphabet's letter, a sign, a consonant outside Latin-1.
      {'a', std::nullopt, false},
      {0xE6, std::nullopt, false},   // æ
      {0xDF, std::nullopt, false},   // ß
      {0xF0, std::nullopt, false},   // ð
      {0xD7, std::nullopt, false},   // ×
      {0x107, std::nullopt, false},  // ć
      {0x3B1, std::nullopt, false},  // α
  };
  for (const Case& c : cases) {
    EXPECT_EQ(unmarkedLetter(c.code), c.letter) << std::hex << static_cast<unsigned>(c.code);
    EXPECT_EQ(hasLengthMark(c.code), c.lengthMark) << std::hex << static_cast<unsigned>(c.code);
  }
}

// Every letter with a length mark is a marked letter, and a typed reply takes it as that
// letter; one with any other mark stays what code page 437 makes of it.
TEST(LatinLettersTest, TypedRepliesDropOnlyTheLengthMarks) {
  for (char32_t code = 0x80; code < 0x300; ++code) {
    if (!hasLengthMark(code)) continue;
    ASSERT_TRUE(unmarkedLetter(code).has_value()) << std::hex << static_cast<unsigned>(code);
    EXPECT_EQ(typedCharacter(code), static_cast<unsigned char>(*unmarkedLetter(code)));
  }
  EXPECT_EQ(typedCharacter(0xE1), 0xA0);  // á is a code page 437 letter of its own
}

TEST(LatinLettersTest, LigaturesAreTheirLetters) {
  const std::vector<std::pair<char32_t, std::string_view>> cases = {
      {0xE6, "ae"},  {0xC6, "ae"},   {0x1FD, "ae"},   {0x1E2, "ae"},  {0x153, "oe"},
      {0x152, "oe"}, {0xFB00, "ff"}, {0xFB03, "ffi"}, {0xFB06, "st"},
  };
  for (const auto& [code, letters] : cases) {
    EXPECT_EQ(ligatureLetters(code), letters) << std::hex << static_cast<unsigned>(code);
  }
  for (const char32_t other : {char32_t{'a'}, char32_t{0xE1}, char32_t{0xFB07}, char32_t{0x1E4}}) {
    EXPECT_EQ(ligatureLetters(other), std::nullopt) << std::hex << static_cast<unsigned>(other);
  }
}

}  // namespace
}  // namespace nivoru
