// SPDX-License-Identifier: GPL-2.0-or-later
#include "screen/text.h"

#include <gtest/gtest.h>

namespace nivoru {
namespace {

TEST(TextTest, ProgramLettersAndSymbolsAreOneByteEach) {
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

TEST(TextTest, EveryByteSurvivesTheRoundTrip) {
  for (int code = 1; code < 256; ++code) {
    const Text one(1, static_cast<char>(code));
    const Text back = cp437(toUtf8(one));
    // 0x20 and 0x00 share the blank, and 0xFF is the no-break space.
    EXPECT_EQ(back, one) << code;
  }
}

TEST(TextTest, TypedCharactersAreRefusedWithoutAPrintableForm) {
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

TEST(TextTest, TypedVowelsWithMacronOrBreveArePlainVowels) {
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

TEST(TextTest, InvalidUtf8BecomesReplacementCharactersOneByteEach) {
  const std::u32string decoded = decodeUtf8("a\xC3\x28\xF0\x9F\x98z\xED\xA0\x80");
  EXPECT_EQ(decoded, std::u32string(U"a\uFFFD(\uFFFD\uFFFD\uFFFDz\uFFFD\uFFFD\uFFFD"));
  EXPECT_EQ(cp437("\xFF\xFE"), "??");
}

TEST(TextTest, FitToWidthCutsOnlyWhatDoesNotFitAndMarksIt) {
  EXPECT_EQ(fitToWidth("amavisse", 8), "amavisse");
  EXPECT_EQ(fitToWidth("amavisse", 9), "amavisse");
  EXPECT_EQ(toUtf8(fitToWidth("amavisse", 5)), "amav»");
  EXPECT_EQ(toUtf8(fitToWidth("amavisse", 1)), "»");
  EXPECT_EQ(fitToWidth("amavisse", 0), "");
  EXPECT_EQ(fitToWidth("amavisse", -4), "");
}

TEST(TextTest, TrailingBlanksDoNotCountInDecidingWhetherAFormFits) {
  const std::pair<const char*, const char*> cases[] = {
      // 13 letters in 13 cells, whatever blanks follow.
      {"commemorarere ", "commemorarere"},
      {"commemorarere  ", "commemorarere"},
      // Fits with its blank: untouched.
      {"amare ", "amare "},
      // One letter too many.
      {"commemorarerer ", "commemorarer»"},
      {"              ", "             "},
  };
  for (const auto& [text, shown] : cases) {
    EXPECT_EQ(toUtf8(fitToWidth(text, 13)), shown) << "|" << text << "|";
  }
}

}  // namespace
}  // namespace nivoru
