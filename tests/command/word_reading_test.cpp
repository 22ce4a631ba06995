// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/word_reading.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace nivoru::command {
namespace {

TEST(FoldWordTest, OneSpellingWhateverTheEdition) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"amavit", "amauit"},
      {"AMAVIT", "amauit"},
      {"Amavit", "amauit"},
      {"ámavit", "amauit"},        // acute
      {"amâvit", "amauit"},        // circumflex
      {"amàvit", "amauit"},        // grave
      {"amāvit", "amauit"},        // macron
      {"ămăvit", "amauit"},        // breve
      {"ĀMĀVIT", "amauit"},        // capital with macron
      {"ama\u0304vit", "amauit"},  // combining macron after the vowel
      {"poëta", "poeta"},          // diaeresis
      {"aër", "aer"},
      {"juvat", "iuuat"},
      {"Iuvat", "iuuat"},
      {"uenit", "uenit"},
      {"venit", "uenit"},
      {"uidit", "uidit"},
      {"Æneas", "aeneas"},  // ligatures
      {"cœlum", "coelum"},
      {"ȳ", "y"},
      {"amavit.", "amauit"},  // punctuation around the word
      {"«amavit»", "amauit"},
      {"(amavit),", "amauit"},
      {"“amavit”", "amauit"},
      {"—amavit…", "amauit"},
      {"¿amavit?", "amauit"},
      {"  amavit\t", "amauit"},
      {"ﬁt", "fit"},  // a typesetter's ligature
  };
  for (const auto& [written, folded] : cases) {
    const auto got = foldWord(written);
    ASSERT_TRUE(got.has_value()) << written;
    EXPECT_EQ(*got, folded) << written;
  }
}

TEST(FoldWordTest, NoWordWhereACharacterInsideIsNoLatinLetter) {
  for (const char* written : {"", ".", "...", "123", "4a", "[1]amavit", "am1o", "am-o", "am o",
                              "am\xffo", "\xff", "λόγος", "amαo", "ńo", "\xe2\x82"}) {
    EXPECT_FALSE(foldWord(written).has_value()) << written;
  }
  // An invalid byte at the edge is dropped with the punctuation only if it is punctuation:
  // it is not, so the word is spoilt.
  EXPECT_FALSE(foldWord("amo\xc3").has_value());
}

TEST(FirstNonLetterTest, NamesWhatNoLatinWordHolds) {
  const std::vector<std::pair<const char*, const char*>> refused = {
      {"123", "1"},
      {"am1o", "1"},
      {"am o", " "},
      {"am-o", "-"},
      {"amo.", "."},
      {"\xff"
       "amo",
       "\xef\xbf\xbd"},
      {"amαo", "α"},
      {"\u0304amo", "\u0304"},
      {"amo\t", "\t"},
      {"«amo»", "«"},
  };
  for (const auto& [part, character] : refused) {
    const auto found = firstNonLetter(part);
    ASSERT_TRUE(found.has_value()) << part;
    EXPECT_EQ(*found, character) << part;
  }
  for (const char* word : {"amo", "AMO", "amō", "ámo", "ama\u0304vi", "iuvo", "Juvo", "cœpi", ""}) {
    EXPECT_FALSE(firstNonLetter(word).has_value()) << word;
  }
}

TEST(SplitTextTest, WordsInOrderWithTheirLines) {
  const auto words = splitText(
      "Gallia est omnis divisa in partes tres,\nquarum unam incolunt "
      "Belgae, aliam Aquitani,\r\n\n  tertiam qui ipsorum lingua "
      "Celtae, nostra Galli appellantur.");
  std::vector<std::pair<std::string, std::size_t>> got;
  got.reserve(words.size());
  for (const TextWord& w : words) got.emplace_back(w.written, w.line);
  const std::vector<std::pair<std::string, std::size_t>> expected = {
      {"Gallia", 1},      {"est", 1},    {"omnis", 1},    {"divisa", 1},  {"in", 1},
      {"partes", 1},      {"tres", 1},   {"quarum", 2},   {"unam", 2},    {"incolunt", 2},
      {"Belgae", 2},      {"aliam", 2},  {"Aquitani", 2}, {"tertiam", 4}, {"qui", 4},
      {"ipsorum", 4},     {"lingua", 4}, {"Celtae", 4},   {"nostra", 4},  {"Galli", 4},
      {"appellantur", 4},
  };
  EXPECT_EQ(got, expected);
}

TEST(SplitTextTest, PunctuationDigitsAndOddBytesSeparateOrStayInTheirWord) {
  struct Case {
    const char* text;
    std::vector<std::string> words;
  };
  const std::vector<Case> cases = {
      {"", {}},
      {" \n\t ", {}},
      {"amo,amas;amat", {"amo", "amas", "amat"}},
      {"«Quo usque tandem abutere, Catilina, patientia nostra?»",
       {"Quo", "usque", "tandem", "abutere", "Catilina", "patientia", "nostra"}},
      // A section number keeps its place as a word, which no verb reads.
      {"[2] Apud Helvetios", {"2", "Apud", "Helvetios"}},
      {"arma\u00a0virumque", {"arma", "virumque"}},  // no-break space
      {"arma\u2014virumque", {"arma", "virumque"}},  // em dash
      {"ámavit amâvit", {"ámavit", "amâvit"}},       // marks stay in the word as written
      {"am\xffo amo", {"am\xef\xbf\xbdo", "amo"}},   // an invalid byte shown as U+FFFD
      {"\xc3", {"\xef\xbf\xbd"}},                    // a text cut inside a character
      {"λόγος amo", {"λόγος", "amo"}},               // a foreign word is one word
  };
  for (const Case& c : cases) {
    std::vector<std::string> got;
    for (const TextWord& w : splitText(c.text)) got.push_back(w.written);
    EXPECT_EQ(got, c.words) << c.text;
  }
}

TEST(SplitTextTest, AnyLengthAndAnyBytes) {
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "amat ";
  EXPECT_EQ(splitText(text).size(), 20000u);
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  bytes += bytes;
  for (const TextWord& w : splitText(bytes)) {
    EXPECT_FALSE(w.written.empty());
    foldWord(w.written);  // must not crash on whatever the split left
  }
  const auto lines = splitText("a\nb\n\n\nc");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2].line, 5u);
}

TEST(EncliticTest, QueNeVeTriedOff) {
  struct Case {
    const char* folded;
    std::vector<std::pair<std::string, std::string>> splits;
  };
  const std::vector<Case> cases = {
      {"tenditque", {{"tendit", "que"}}},
      {"dixitque", {{"dixit", "que"}}},
      {"facturusne", {{"facturus", "ne"}}},
      {"amatue", {{"amat", "ve"}}},  // amatve, folded
      {"uirumque", {{"uirum", "que"}}},
      {"atque", {{"at", "que"}}},  // tried; that no verb is left is for the reading to find
      {"que", {}},
      {"ne", {}},
      {"aque", {}},  // one letter is too little to be a word
      {"amat", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<std::string, std::string>> got;
    for (const EncliticSplit& s : encliticSplits(c.folded)) got.emplace_back(s.word, s.enclitic);
    EXPECT_EQ(got, c.splits) << c.folded;
  }
}

}  // namespace
}  // namespace nivoru::command
