// SPDX-License-Identifier: GPL-2.0-or-later
#include "forms/latin_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nivoru::forms {
namespace {

// Table-driven checks of turning UTF-8 into one Latin-1 byte a character and back, and of the keys
// and message texts built from such input. Vowel length marks are dropped on the way in, while
// accents that Latin-1 has are kept. A conversion tells its outcome in the result's problem field;
// a key is simply absent when its input is refused. Empty input is accepted by both.
TEST(LatinTextTest, TypedPartsBecomeOneByteACharacter) {
  struct Case {
    std::string utf8;
    std::string latin;
  };
  const std::vector<Case> cases = {
      {"amo", "amo"},
      {"amō", "amo"},
      {"ĀMĀVĪ", "AMAVI"},
      {"ămŏ", "amo"},          // breves
      {"amo\xcc\x84", "amo"},  // o and a combining macron
      {"ȳ", "y"},
      {"ám", std::string("\xe1") + "m"},  // Latin-1 letters keep one byte each
      {"a b", "a b"},
      {"", ""},
  };
  for (const Case& c : cases) {
    const LatinText latin = latinFromUtf8(c.utf8);
    EXPECT_EQ(latin.problem, TextProblem::None) << c.utf8;
    EXPECT_EQ(latin.text, c.latin) << c.utf8;
  }
  // The accents survive the round trip: á and ñ shrink from two bytes to one and grow back.
  EXPECT_EQ(utf8FromLatin(latinFromUtf8("ámñ").text), "ámñ");
}

TEST(LatinTextTest, RefusesWhatIsNotUtf8OrNotALetterItCanHold) {
  struct Case {
    std::string utf8;
    TextProblem problem;
    char32_t unaccepted;
  };
  const std::vector<Case> cases = {
      {"\xff", TextProblem::NotUtf8, 0},
      {"a\x80", TextProblem::NotUtf8, 0},             // a lone continuation byte
      {"\xc3", TextProblem::NotUtf8, 0},              // cut short
      {"\xe0\x80\xaf", TextProblem::NotUtf8, 0},      // overlong
      {"\xed\xbf\xbf", TextProblem::NotUtf8, 0},      // a surrogate
      {"\xf4\x90\x80\x80", TextProblem::NotUtf8, 0},  // past U+10FFFF
      {"a\tb", TextProblem::Unaccepted, 0x09},
      {"\x7f", TextProblem::Unaccepted, 0x7f},
      {"\xc2\x85", TextProblem::Unaccepted, 0x85},  // a C1 control
      {"λ", TextProblem::Unaccepted, 0x03bb},
      {"😀", TextProblem::Unaccepted, 0x1f600},
  };
  for (const Case& c : cases) {
    const LatinText latin = latinFromUtf8(c.utf8);
    EXPECT_EQ(latin.problem, c.problem) << c.utf8;
    // For broken UTF-8 there is no decoded character to name, so the zero in those rows is not
    // compared.
    if (c.problem == TextProblem::Unaccepted) {
      EXPECT_EQ(latin.unaccepted, c.unaccepted) << c.utf8;
    }
  }
}

TEST(LatinTextTest, AnalysisKeysFoldCaseMacronsAndBlanks) {
  struct Case {
    std::string utf8;
    const char* key;
  };
  const std::vector<Case> cases = {
      {"AMĀVERIS", "amaveris"},
      {"  amatus   sum ", "amatus sum"},
      {"Ámo", "\xe1mo"},
      {"", ""},
      {"   ", ""},
  };
  for (const Case& c : cases) {
    const auto key = analysisKey(c.utf8);
    // An absent key must end the test here, because the next line dereferences it.
    ASSERT_TRUE(key) << c.utf8;
    EXPECT_EQ(*key, c.key) << c.utf8;
  }
  EXPECT_FALSE(analysisKey("am\xff"));
  EXPECT_FALSE(analysisKey("λόγος"));
}

TEST(LatinTextTest, PrintableTextsForMessages) {
  EXPECT_EQ(printableUtf8("amō", 10), "amō");
  EXPECT_EQ(printableUtf8("a\xff\x01z", 10), "a??z");
  EXPECT_EQ(printableUtf8("abcdef", 3), "abc…");
  // The limit counts characters: these three take six bytes and still pass uncut.
  EXPECT_EQ(printableUtf8("ōōō", 3), "ōōō");
  // Table text is read as code page 437, where a6 is ª; Latin-1 has a broken bar there.
  EXPECT_EQ(utf8FromTable("-a (1\xa6"), "-a (1ª");
}

}  // namespace
}  // namespace nivoru::forms
