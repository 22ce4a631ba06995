// SPDX-License-Identifier: GPL-2.0-or-later
#include "engine/declension.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace nivoru::declension {
namespace {

using Reading = std::tuple<Case, Number, Gender, bool>;  // the last: a variant ending

// Collects the readings of one exact spelling. The set makes the order of the records irrelevant
// and merges repeated ones; a form that does not occur gives an empty set.
std::set<Reading> readingsOf(const std::vector<DeclinedForm>& forms, const std::string& form) {
  std::set<Reading> readings;
  for (const DeclinedForm& f : forms) {
    if (f.form == form) readings.insert({f.grammaticalCase, f.number, f.gender, f.variant});
  }
  return readings;
}

constexpr auto S = Number::Singular;
constexpr auto P = Number::Plural;
constexpr auto M = Gender::Masculine;
constexpr auto F = Gender::Feminine;
constexpr auto N = Gender::Neuter;
constexpr auto Nom = Case::Nominative;
constexpr auto Gen = Case::Genitive;
constexpr auto Dat = Case::Dative;
constexpr auto Acc = Case::Accusative;
constexpr auto Abl = Case::Ablative;
constexpr auto Voc = Case::Vocative;

// The underscore keeps this test row's name apart from the grammatical Case used in Reading.
struct Case_ {
  const char* form;
  std::set<Reading> expected;
};

TEST(DeclensionTest, PerfectParticipleReadsEveryCaseNumberAndGender) {
  const auto forms = declineFirstSecond("divis", NominalKind::PerfectParticiple);
  // Six cases, two numbers and three genders give 36 records; this class adds no variant endings.
  EXPECT_EQ(forms.size(), 36u);
  // Each row lists the complete set for its spelling, so a surplus reading fails just like a
  // missing one. Vowel length is not written, which is why "divisa" is also the ablative. The last
  // row shows that punctuation is not stripped before comparing.
  const std::vector<Case_> cases = {
      {"divisus", {{Nom, S, M, false}}},
      {"divisa",
       {{Nom, S, F, false},
        {Abl, S, F, false},
        {Voc, S, F, false},
        {Nom, P, N, false},
        {Acc, P, N, false},
        {Voc, P, N, false}}},
      {"divisum", {{Acc, S, M, false}, {Nom, S, N, false}, {Acc, S, N, false}, {Voc, S, N, false}}},
      {"divise", {{Voc, S, M, false}}},
      {"divisis",
       {{Dat, P, M, false},
        {Abl, P, M, false},
        {Dat, P, F, false},
        {Abl, P, F, false},
        {Dat, P, N, false},
        {Abl, P, N, false}}},
      {"divisarum", {{Gen, P, F, false}}},
      {"divisos", {{Acc, P, M, false}}},
      {"divisus,", {}},
  };
  for (const Case_& c : cases) EXPECT_EQ(readingsOf(forms, c.form), c.expected) << c.form;
  for (const DeclinedForm& f : forms) EXPECT_EQ(f.kind, NominalKind::PerfectParticiple);
}

TEST(DeclensionTest, FutureParticipleAndGerundive) {
  // The argument is the stem without its ending: "moritur" + "i" gives "morituri", even though the
  // stem by itself looks like a finite form.
  const auto morituri = declineFirstSecond("moritur", NominalKind::FutureParticiple);
  EXPECT_EQ(readingsOf(morituri, "morituri"),
            (std::set<Reading>{
                {Gen, S, M, false}, {Gen, S, N, false}, {Nom, P, M, false}, {Voc, P, M, false}}));
  const auto amandus = declineFirstSecond("amand", NominalKind::Gerundive);
  EXPECT_EQ(readingsOf(amandus, "amandae"),
            (std::set<Reading>{
                {Gen, S, F, false}, {Dat, S, F, false}, {Nom, P, F, false}, {Voc, P, F, false}}));
  // The feminine has its own genitive plural in -arum, so only two genders share this form.
  EXPECT_EQ(readingsOf(amandus, "amandorum"),
            (std::set<Reading>{{Gen, P, M, false}, {Gen, P, N, false}}));
}

TEST(DeclensionTest, OlderGerundiveInUnd) {
  // The e of a final -endus becomes u and the rest stays: "faci" + "endus" gives "faci" + "undus".
  // An empty stem is accepted, as "endus" shows.
  EXPECT_EQ(olderGerundive("faciendus"), "faciundus");
  EXPECT_EQ(olderGerundive("secendus"), "secundus");
  EXPECT_EQ(olderGerundive("audiendus"), "audiundus");
  EXPECT_EQ(olderGerundive("endus"), "undus");
  // The whole of -endus must be there: "amandus" has an a, "ndus" lacks the vowel, and the other
  // two do not have the ending at all. The answer is then an empty text.
  for (const char* none : {"amandus", "ndus", "", "faciens"}) {
    EXPECT_EQ(olderGerundive(none), "") << none;
  }
  // Dropping -us from the older form gives a stem that declines like any other gerundive. The four
  // readings are the genitive singular masculine and neuter and the nominative and vocative plural
  // masculine.
  const auto faciundi = declineFirstSecond("faciund", NominalKind::Gerundive);
  EXPECT_EQ(readingsOf(faciundi, "faciundi").size(), 4u);
}

TEST(DeclensionTest, PresentParticipleHasOneNominativeAndTheIStemPlural) {
  // Unlike declineFirstSecond, this takes the nominative and derives the stem from it: "amans"
  // gives "amant-" for all the other forms.
  const auto forms = declinePresentParticiple("amans");
  // The true flags mark the endings that stand beside a regular one: ablative -i beside -e, and
  // accusative plural -is beside -es. The neuter has no -is accusative, since its plural is -ia.
  const std::vector<Case_> cases = {
      {"amans",
       {{Nom, S, M, false},
        {Voc, S, M, false},
        {Nom, S, F, false},
        {Voc, S, F, false},
        {Nom, S, N, false},
        {Acc, S, N, false},
        {Voc, S, N, false}}},
      {"amantis",
       {{Gen, S, M, false},
        {Gen, S, F, false},
        {Gen, S, N, false},
        {Acc, P, M, true},
        {Acc, P, F, true}}},
      {"amantem", {{Acc, S, M, false}, {Acc, S, F, false}}},
      {"amante", {{Abl, S, M, false}, {Abl, S, F, false}, {Abl, S, N, false}}},
      {"amanti",
       {{Dat, S, M, false},
        {Dat, S, F, false},
        {Dat, S, N, false},
        {Abl, S, M, true},
        {Abl, S, F, true},
        {Abl, S, N, true}}},
      {"amantia", {{Nom, P, N, false}, {Acc, P, N, false}, {Voc, P, N, false}}},
      {"amantium", {{Gen, P, M, false}, {Gen, P, F, false}, {Gen, P, N, false}}},
      {"amantes",
       {{Nom, P, M, false},
        {Acc, P, M, false},
        {Voc, P, M, false},
        {Nom, P, F, false},
        {Acc, P, F, false},
        {Voc, P, F, false}}},
  };
  for (const Case_& c : cases) EXPECT_EQ(readingsOf(forms, c.form), c.expected) << c.form;
  // The other classes' nominatives decline the same way.
  EXPECT_FALSE(readingsOf(declinePresentParticiple("capiens"), "capientibus").empty());
  EXPECT_FALSE(readingsOf(declinePresentParticiple("monens"), "monentem").empty());
  // What is no present participle gives nothing, however short.
  for (const char* nominative : {"", "s", "amatus", "amant"}) {
    EXPECT_TRUE(declinePresentParticiple(nominative).empty()) << nominative;
  }
  // front() needs a list that is not empty, so this row also shows that the bare ending is
  // accepted; the first record carries the nominative unchanged.
  EXPECT_EQ(declinePresentParticiple("ns").front().form, "ns");  // an empty stem
}

TEST(DeclensionTest, GerundAndSupines) {
  // The gerund is passed in its -um form, and anything else, such as "amandus" below, gives an
  // empty list. It has no nominative, so "amandum" reads as accusative only.
  const auto gerund = declineGerund("amandum");
  EXPECT_EQ(readingsOf(gerund, "amandi"), (std::set<Reading>{{Gen, S, N, false}}));
  EXPECT_EQ(readingsOf(gerund, "amando"),
            (std::set<Reading>{{Dat, S, N, false}, {Abl, S, N, false}}));
  EXPECT_EQ(readingsOf(gerund, "amandum"), (std::set<Reading>{{Acc, S, N, false}}));
  for (const DeclinedForm& f : gerund) EXPECT_EQ(f.kind, NominalKind::Gerund);
  EXPECT_TRUE(declineGerund("amandus").empty());

  // The supine stem takes just two endings, -um for the accusative and -u for the ablative.
  const auto supine = supines("amat");
  EXPECT_EQ(readingsOf(supine, "amatum"), (std::set<Reading>{{Acc, S, N, false}}));
  EXPECT_EQ(readingsOf(supine, "amatu"), (std::set<Reading>{{Abl, S, N, false}}));
}

TEST(DeclensionTest, SyncopatedPerfectForms) {
  struct Syncope {
    const char* stem;
    const char* ending;
    std::set<std::pair<std::string, Contraction>> expected;
    // Rows that leave this out test the rule without a known present stem, when the spelling of
    // the perfect alone decides.
    const char* presentStem = "";
  };
  // The three kinds differ in what is dropped. VowelAndV loses the v and the vowel after it,
  // "amavisti" to "amasti"; V loses the v alone, "audivit" to "audiit"; VAndI loses "vi" after an
  // i, "audivisse" to "audisse".
  constexpr auto VV = Contraction::VowelAndV;
  constexpr auto V = Contraction::V;
  constexpr auto VI = Contraction::VAndI;
  // After a, e or o the v goes together with the next vowel, and only where s or r follows, so
  // "amavit" and "amavimus" stay whole. After i the v can go alone, and before "is" there is a
  // second, shorter form. A present stem that already has the v, such as "cave" for "cav", rules
  // the contraction out, while "am" for "amav" allows it.
  const std::vector<Syncope> cases = {
      {"amav", "isti", {{"amasti", VV}}},
      {"amav", "istis", {{"amastis", VV}}},
      {"amav", "erunt", {{"amarunt", VV}}},
      {"amav", "issem", {{"amassem", VV}}},
      {"amav", "isse", {{"amasse", VV}}},
      {"amav", "eram", {{"amaram", VV}}},
      {"amav", "ero", {{"amaro", VV}}},
      {"delev", "isti", {{"delesti", VV}}},
      {"nov", "erunt", {{"norunt", VV}}},
      {"nov", "isse", {{"nosse", VV}}},
      {"audiv", "i", {{"audii", V}}},
      {"audiv", "it", {{"audiit", V}}},
      {"audiv", "erat", {{"audierat", V}}},
      {"audiv", "isse", {{"audiisse", V}, {"audisse", VI}}},
      {"audiv", "isti", {{"audiisti", V}, {"audisti", VI}}},
      {"audiv", "ere", {{"audiere", V}}},
      {"petiv", "it", {{"petiit", V}}},
      {"quaesiv", "eris", {{"quaesieris", V}}},
      // no contraction
      {"amav", "it", {}},
      {"amav", "i", {}},
      {"amav", "imus", {}},
      {"amav", "ere", {}},  // not amare
      {"dux", "isti", {}},
      {"iuv", "isti", {}},  // the v of the root after u
      {"solv", "isti", {}},
      {"v", "isti", {}},
      {"ev", "erat", {}},  // one vowel is too little a stem
      {"", "isti", {}},
      {"amav", "", {}},
      // the present stem tells the perfect's v from the root's
      {"amav", "isti", {{"amasti", VV}}, "am"},
      {"nov", "erunt", {{"norunt", VV}}, "nosc"},
      {"audiv", "it", {{"audiit", V}}, "audi"},
      {"cav", "eris", {}, "cave"},  // caris is "dear", not caveris
      {"mov", "isti", {}, "move"},
      {"lav", "isti", {}, "lav"},
  };
  for (const Syncope& c : cases) {
    std::set<std::pair<std::string, Contraction>> found;
    // Compared as a set, so a stem with two contractions may return them in either order.
    for (const Syncopated& s : syncopatedVariants(c.stem, c.ending, c.presentStem)) {
      found.insert({s.form, s.contraction});
    }
    EXPECT_EQ(found, c.expected) << c.stem << '+' << c.ending;
  }
}

}  // namespace
}  // namespace nivoru::declension
