// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/latin_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nivoru::command {
namespace {

TEST(LatinTextTest, AnalysisKeysFoldCaseMacronsAndBlanks) {
  struct Case {
    std::string utf8;
    const char* key;
  };
  const std::vector<Case> cases = {
      {"AMĀVERIS", "amaveris"},
      {"  amatus   sum ", "amatus sum"},
      {"ámo", "\xa0mo"},  // á in code page 437
      {"ÇÑΣ", "\x87\xa4\xe5"},
      {"ΘΩ", "\xe9\xea"},  // capitals without a small letter in code page 437 stay
      {"amαo", "am\xe0o"},
      {"", ""},
      {"   ", ""},
  };
  for (const Case& c : cases) {
    const auto key = analysisKey(c.utf8);
    ASSERT_TRUE(key) << c.utf8;
    EXPECT_EQ(*key, c.key) << c.utf8;
  }
  EXPECT_FALSE(analysisKey("am\xff"));
  EXPECT_FALSE(analysisKey("λόγος"));
  EXPECT_FALSE(analysisKey("am¤o"));
  EXPECT_FALSE(analysisKey("Ámo"));  // code page 437 has no capital Á
}

TEST(LatinTextTest, PrintableTextsForMessages) {
  EXPECT_EQ(printableUtf8("amō", 10), "amō");
  EXPECT_EQ(printableUtf8("a\xff\x01z", 10), "a??z");
  EXPECT_EQ(printableUtf8("abcdef", 3), "abc…");
  EXPECT_EQ(printableUtf8("ōōō", 3), "ōōō");
}

}  // namespace
}  // namespace nivoru::command
