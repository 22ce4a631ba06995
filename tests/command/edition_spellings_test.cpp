// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/edition_spellings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace nivoru::command {
namespace {

using Kind = SpellingKind;

// Plain pairs let the tests compare whole lists with == and write expectations as brace lists. The
// order that otherSpellings returns is kept, because SureRewritesFirstGuessesAfterThenBoth depends
// on it.
std::vector<std::pair<std::string, Kind>> spellingsOf(const std::string& word) {
  std::vector<std::pair<std::string, Kind>> got;
  for (const OtherSpelling& o : otherSpellings(word)) got.emplace_back(o.word, o.kind);
  return got;
}

// Word and kind have to match in the same entry, so a right spelling under the wrong kind counts
// as missing. Its position in the list plays no part.
bool contains(const std::vector<std::pair<std::string, Kind>>& got, const std::string& word,
              Kind kind) {
  return std::find(got.begin(), got.end(), std::pair{word, kind}) != got.end();
}

// Only the presence of the expected pair is asked for, so a word may yield other candidates as
// well: accestis gives five, and this table names one of them. The exact lists are checked in the
// next test.
TEST(EditionSpellingsTest, EachHabitUndone) {
  struct Case {
    const char* word;
    const char* other;
    Kind kind;
  };
  // The words are in folded form: lower case, with u standing for v too, as in uolt for volt. In
  // conlocarier two rules meet: conl- becomes coll- and the final -er drops, which gives
  // collocari. The ending names the kind although the prefix changed as well.
  const std::vector<Case> cases = {
      // Prefixes, both ways, since the dictionary has either.
      {"inminet", "imminet", Kind::Prefix},
      {"imminet", "inminet", Kind::Prefix},
      {"inmutata", "immutata", Kind::Prefix},
      {"inlustrat", "illustrat", Kind::Prefix},
      {"inpetrat", "impetrat", Kind::Prefix},
      {"inrumpit", "irrumpit", Kind::Prefix},
      {"inbuit", "imbuit", Kind::Prefix},
      {"conlocat", "collocat", Kind::Prefix},
      {"collocat", "conlocat", Kind::Prefix},
      {"conmouit", "commouit", Kind::Prefix},
      {"conrumpit", "corrumpit", Kind::Prefix},
      {"conburit", "comburit", Kind::Prefix},
      {"conponit", "componit", Kind::Prefix},
      {"conectit", "connectit", Kind::Prefix},
      {"conniuet", "coniuet", Kind::Prefix},
      {"adfirmat", "affirmat", Kind::Prefix},
      {"affirmat", "adfirmat", Kind::Prefix},
      {"adcurrit", "accurrit", Kind::Prefix},
      {"adgreditur", "aggreditur", Kind::Prefix},
      {"adloquitur", "alloquitur", Kind::Prefix},
      {"adnuit", "annuit", Kind::Prefix},
      {"adparet", "apparet", Kind::Prefix},
      {"adripit", "arripit", Kind::Prefix},
      {"adsentior", "assentior", Kind::Prefix},
      {"adtingit", "attingit", Kind::Prefix},
      {"adquirit", "acquirit", Kind::Prefix},
      {"adspicit", "aspicit", Kind::Prefix},
      {"aspicit", "adspicit", Kind::Prefix},
      {"adscendit", "ascendit", Kind::Prefix},
      {"adstat", "astat", Kind::Prefix},
      {"adgnoscit", "agnoscit", Kind::Prefix},
      {"obpugnat", "oppugnat", Kind::Prefix},
      {"obfert", "offert", Kind::Prefix},
      {"occurrit", "obcurrit", Kind::Prefix},
      {"optinet", "obtinet", Kind::Prefix},
      {"opsecro", "obsecro", Kind::Prefix},
      {"submittit", "summittit", Kind::Prefix},
      {"subponit", "supponit", Kind::Prefix},
      {"subficit", "sufficit", Kind::Prefix},
      {"subcedit", "succedit", Kind::Prefix},
      {"subgerit", "suggerit", Kind::Prefix},
      {"subripit", "surripit", Kind::Prefix},
      {"exfodit", "effodit", Kind::Prefix},
      {"disfert", "differt", Kind::Prefix},
      {"exspectat", "expectat", Kind::Prefix},
      {"expectat", "exspectat", Kind::Prefix},
      {"exstinxit", "extinxit", Kind::Prefix},
      {"exsequitur", "exequitur", Kind::Prefix},
      {"exsurgit", "exurgit", Kind::Prefix},
      {"exsilit", "exilit", Kind::Prefix},
      {"transducit", "traducit", Kind::Prefix},
      {"tramittit", "transmittit", Kind::Prefix},
      // The passive infinitive in -ier.
      {"amarier", "amari", Kind::PassiveInfinitiveIer},
      {"dicier", "dici", Kind::PassiveInfinitiveIer},
      {"uiderier", "uideri", Kind::PassiveInfinitiveIer},
      {"audirier", "audiri", Kind::PassiveInfinitiveIer},
      {"loquier", "loqui", Kind::PassiveInfinitiveIer},
      // The participle's genitive plural in -um.
      {"moderantum", "moderantium", Kind::ParticipleGenitiveUm},
      {"potentum", "potentium", Kind::ParticipleGenitiveUm},
      {"redeuntum", "redeuntium", Kind::ParticipleGenitiveUm},
      {"euntum", "euntium", Kind::ParticipleGenitiveUm},
      // Perfects in -s- and -x- without their -is-.
      {"dixti", "dixisti", Kind::SyncopatedS},
      {"dixtis", "dixistis", Kind::SyncopatedS},
      {"dixe", "dixisse", Kind::SyncopatedS},
      {"exstinxem", "exstinxissem", Kind::SyncopatedS},
      {"scripsti", "scripsisti", Kind::SyncopatedS},
      {"promisti", "promisisti", Kind::SyncopatedS},
      {"promisse", "promisisse", Kind::SyncopatedS},
      {"promissem", "promisissem", Kind::SyncopatedS},
      {"promissent", "promisissent", Kind::SyncopatedS},
      {"accestis", "accessistis", Kind::SyncopatedS},  // a stem in -ss- loses one s too
      {"accesti", "accessisti", Kind::SyncopatedS},
      // Old vowels.
      {"lubet", "libet", Kind::OldSpelling},
      {"lubens", "libens", Kind::OldSpelling},
      {"lubido", "libido", Kind::OldSpelling},
      {"uolt", "uult", Kind::OldSpelling},
      {"uoltis", "uultis", Kind::OldSpelling},
      {"uolnerat", "uulnerat", Kind::OldSpelling},
      {"reuolsus", "reuulsus", Kind::OldSpelling},
      {"uortit", "uertit", Kind::OldSpelling},
      {"conuortit", "conuertit", Kind::OldSpelling},
      {"aduorsus", "aduersus", Kind::OldSpelling},
      {"uoltuolt", "uultuult", Kind::OldSpelling},  // every one in the word
      // A beginning and an ending at once: named by the ending.
      {"conlocarier", "collocari", Kind::PassiveInfinitiveIer},
      {"adfirmantum", "affirmantium", Kind::ParticipleGenitiveUm},
      {"inmisti", "immisisti", Kind::SyncopatedS},
      {"uortier", "uerti", Kind::PassiveInfinitiveIer},
  };
  for (const Case& c : cases) {
    const auto got = spellingsOf(c.word);
    EXPECT_TRUE(contains(got, c.other, c.kind)) << c.word << " -> " << c.other;
  }
}

TEST(EditionSpellingsTest, SureRewritesFirstGuessesAfterThenBoth) {
  struct Case {
    const char* word;
    std::vector<std::pair<std::string, Kind>> spellings;
  };
  // For accestis the prefix rewrite adcestis comes first. Next the lost syllable goes back after
  // the s, as acces + is + tis, and then with the s doubled, as access + is + tis. Last come the
  // same two endings on the rewritten prefix, adcesistis and adcessistis.
  const std::vector<Case> cases = {
      {"inminet", {{"imminet", Kind::Prefix}}},
      {"adspicit", {{"aspicit", Kind::Prefix}}},  // not asspicit as well
      {"dixti", {{"dixisti", Kind::SyncopatedS}}},
      {"dicier", {{"dici", Kind::PassiveInfinitiveIer}}},
      {"uortit", {{"uertit", Kind::OldSpelling}}},
      {"conlocarier",
       {{"collocarier", Kind::Prefix},
        {"conlocari", Kind::PassiveInfinitiveIer},
        {"collocari", Kind::PassiveInfinitiveIer}}},
      {"accestis",
       {{"adcestis", Kind::Prefix},
        {"accesistis", Kind::SyncopatedS},
        {"accessistis", Kind::SyncopatedS},
        {"adcesistis", Kind::SyncopatedS},
        {"adcessistis", Kind::SyncopatedS}}},
  };
  // Vector equality checks order, kinds and the absence of extras at once, so a new rule that
  // touches one of these words means extending its list here.
  for (const Case& c : cases) EXPECT_EQ(spellingsOf(c.word), c.spellings) << c.word;
}

// The near misses fall into groups: a bare beginning or ending with no stem around it, such as ad
// or ier; an -um that follows something other than nt, as in regum and amandum; and lub inside a
// word instead of at its start, as in glubit and salubris.
TEST(EditionSpellingsTest, NothingWhereNoRuleApplies) {
  // maxume is an adverb, and no ending of it may turn into a verb's.
  for (const char* word :
       {"maxume", "maxumus", "amat",   "dixit", "scripsit", "uidit",  "est",     "et",
        "a",      "ad",      "in",     "inm",   "regem",    "tantus", "puella",  "ier",
        "xe",     "sti",     "dictum", "regum", "amandum",  "glubit", "salubris"}) {
    EXPECT_EQ(spellingsOf(word), (std::vector<std::pair<std::string, Kind>>{})) << word;
  }
}

TEST(EditionSpellingsTest, NothingForWhatIsNotAFoldedWord) {
  // Each entry but the empty one contains something outside a to z. The length 8 in the last entry
  // is needed, since a string built from the bare literal would stop at the zero byte and hold
  // just "in".
  const std::vector<std::string> words = {
      "",
      "Inminet",
      "inminet ",
      "in-minet",
      "inmin\xc4\x93t",
      "\xff",
      "1nminet",
      std::string("in\0minet", 8),
  };
  for (const std::string& word : words) EXPECT_TRUE(otherSpellings(word).empty()) << word;
}

TEST(EditionSpellingsTest, EveryCandidateNewOnceAndFoldedWhateverTheWord) {
  // Beginnings, middles and endings that the rules look for, in every combination.
  const std::vector<std::string> beginnings = {"",    "in",  "im", "ad",  "ac",   "con", "ob",
                                               "sub", "exs", "ex", "uol", "uort", "lub", "as"};
  // These are letters that a prefix can assimilate to or that a shortened perfect can end in. con
  // + l + antum, for instance, makes conlantum, where a beginning and an ending rule meet. The
  // three lists give 14 * 10 * 12 = 1680 words, the empty string among them.
  const std::vector<std::string> middles = {"", "m", "l", "p", "s", "c", "x", "t", "ss", "ue"};
  const std::vector<std::string> endings = {"",    "ier", "antum", "euntum", "sti", "stis",
                                            "sse", "xe",  "ssem",  "um",     "e",   "uolt"};
  for (const std::string& b : beginnings) {
    for (const std::string& m : middles) {
      for (const std::string& e : endings) {
        const std::string word = b + m + e;
        const auto spellings = otherSpellings(word);
        // Twelve is the ceiling for one word, however the rules combine; a new rule that
        // multiplies candidates can break it.
        EXPECT_LE(spellings.size(), 12u) << word;
        std::set<std::string> seen;
        for (const OtherSpelling& o : spellings) {
          EXPECT_NE(o.word, word);
          // insert gives false in second when the word is already in the set. The set holds words
          // without kinds, so one spelling offered under two kinds fails too.
          EXPECT_TRUE(seen.insert(o.word).second) << word << " twice " << o.word;
          // all_of holds for an empty string, so the letter check below could not catch an empty
          // candidate.
          EXPECT_FALSE(o.word.empty()) << word;
          EXPECT_TRUE(std::all_of(o.word.begin(), o.word.end(),
                                  [](char c) { return c >= 'a' && c <= 'z'; }))
              << word << " -> " << o.word;
        }
      }
    }
  }
}

TEST(EditionSpellingsTest, LongWordsAndAnyBytes) {
  // A long real-looking word still gets its rewrite; one longer than any word gets none.
  const std::string longWord = "inm" + std::string(30, 'a') + "rier";
  // The word has 3 + 30 + 4 = 37 letters. Both rewrites apply, inm- to imm- and -rier to -ri, and
  // the pair carries the kind of the ending.
  EXPECT_TRUE(contains(spellingsOf(longWord), "imm" + std::string(30, 'a') + "ri",
                       Kind::PassiveInfinitiveIer));
  std::string repeated;
  // A hundred copies make 400 letters, and each copy is one that the old vowel rule rewrites in a
  // shorter word, as uoltuolt shows above. Only the length can be the reason for the empty result.
  for (int i = 0; i < 100; ++i) repeated += "uolt";
  EXPECT_TRUE(otherSpellings(repeated).empty());
  EXPECT_TRUE(otherSpellings(std::string(500, 'x') + "sti").empty());
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  EXPECT_TRUE(otherSpellings(bytes).empty());
  for (int i = 0; i < 256; ++i) {
    // substr shortens itself near the end: from 254 it gives two bytes and from 255 one. Some of
    // the windows are plain letters, such as abc, so the results are not checked.
    otherSpellings(bytes.substr(static_cast<std::size_t>(i), 3));  // must not crash
  }
}

}  // namespace
}  // namespace nivoru::command
