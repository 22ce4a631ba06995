// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/link_parts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace nivoru {
namespace {

TEST(LinkParts, PartsApartByCommasOrBlanksSpeltPlain) {
  struct Case {
    const char* decoded;
    std::vector<std::string> parts;
  };
  const Case cases[] = {
      {"capio,cepi,captum", {"capio", "cepi", "captum"}},
      {"capio, cepi ,captum", {"capio", "cepi", "captum"}},
      {"capio cepi   captum", {"capio", "cepi", "captum"}},
      {"capio+cepi+captum", {"capio", "cepi", "captum"}},
      {" +capio , cepi+ ", {"capio", "cepi"}},
      // Two commas keep the part between them, left out; so does a comma at either end.
      {"creo,,creatum", {"creo", "", "creatum"}},
      {",amavi", {"", "amavi"}},
      {"amo,", {"amo", ""}},
      {"", {""}},
      {",,", {"", "", ""}},
      // Capitals, macrons, accents (precomposed or combining) and ligatures as nivoru-forms
      // reads them.
      {"ÁMŌ,amāvī", {"amo", "amavi"}},
      {"a\xCC\x81mo", {"amo"}},
      {"cœpi,Æstimo", {"coepi", "aestimo"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.decoded);
    const auto parts = linkParts(c.decoded);
    ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(parts))
        << std::get<std::string>(parts);
    EXPECT_EQ(std::get<std::vector<std::string>>(parts), c.parts);
  }
}

TEST(LinkParts, PartThatIsNoLatinWordIsRefusedByItsCharacter) {
  struct Case {
    const char* decoded;
    const char* problem;
  };
  const Case cases[] = {
      {"am1o", "«am1o» lleva «1», que ninguna palabra latina tiene"},
      {"amo,ama-vi", "«ama-vi» lleva «-», que ninguna palabra latina tiene"},
      {"amo;", "«amo;» lleva «;», que ninguna palabra latina tiene"},
      {"\"amo", "«\"amo» lleva «\"», que ninguna palabra latina tiene"},
      {"λύω", "«λύω» lleva «λ», que ninguna palabra latina tiene"},
      {"a\nb", "«a\nb» lleva «U+000A», que ninguna palabra latina tiene"},
      {"a\xFF", "«a\xFF» lleva «\xEF\xBF\xBD», que ninguna palabra latina tiene"},
      // A combining mark with no letter under it is no letter either.
      {"\xCC\x81mo", "«\xCC\x81mo» lleva «\xCC\x81», que ninguna palabra latina tiene"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.decoded);
    const auto parts = linkParts(c.decoded);
    ASSERT_TRUE(std::holds_alternative<std::string>(parts));
    EXPECT_EQ(std::get<std::string>(parts), c.problem);
  }
}

// Whatever the link holds, the parts that come out are plain small letters, and the
// separators never make a part of their own beyond the empty ones between two commas.
TEST(LinkParts, AnyTextGivesPlainLettersOrAProblem) {
  const std::vector<std::string> pieces = {"a", "Z",        ",", " ", "+",    "\t",   "á", "Ō",
                                           "æ", "\xCC\x81", "1", "-", "\xFF", "\xC3", "λ", "ß"};
  std::uint32_t state = 12345;
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    state = state * 1664525u + 1013904223u;
    const int length = static_cast<int>(state >> 28);
    for (int i = 0; i < length; ++i) {
      state = state * 1664525u + 1013904223u;
      text += pieces[(state >> 16) % pieces.size()];
    }
    SCOPED_TRACE(text);
    const auto parts = linkParts(text);
    if (const auto* problem = std::get_if<std::string>(&parts)) {
      EXPECT_NE(problem->find("ninguna palabra latina"), std::string::npos);
      continue;
    }
    for (const std::string& part : std::get<std::vector<std::string>>(parts)) {
      EXPECT_EQ(part.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace nivoru
