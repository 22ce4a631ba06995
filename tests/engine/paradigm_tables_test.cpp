// SPDX-License-Identifier: GPL-2.0-or-later
#include "engine/paradigm_tables.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/paradigm.h"
#include "support/grammar_names.h"

namespace nivoru {
namespace {

using namespace grammar_names;

using C = Conjugation;

// Every present-system key: the finite forms by tense, voice and person.
struct FiniteKey {
  MoodTense tense;
  Voice voice;
  PersonNumber person;
};
std::vector<FiniteKey> everyFiniteKey() {
  std::vector<FiniteKey> keys;
  for (const MoodTense& tense : kPresentSystemTenses) {
    for (const Voice voice : kVoices) {
      for (const PersonNumber person : kPersonNumbers) keys.push_back({tense, voice, person});
    }
  }
  return keys;
}

constexpr std::array<NominalKind, 4> kPresentStemKinds = {
    NominalKind::PresentInfinitive, NominalKind::Gerund, NominalKind::PresentParticiple,
    NominalKind::Gerundive};

// The imperatives have no first person, the present imperative no third, and the future
// imperative passive no second plural.
bool hasNoForm(const FiniteKey& key) {
  if (key.tense.mood != Mood::Imperative) return false;
  if (key.person.person == Person::First) return true;
  if (key.tense == kPresentImperative) return key.person.person == Person::Third;
  return key.voice == Voice::Passive && key.person == kP2;
}

TEST(ParadigmTablesTest, EachKeyReadsItsOwnEnding) {
  struct Case {
    MoodTense tense;
    Voice voice;
    PersonNumber person;
    const char* ending;
  };
  // The first and last person of each voice, of the first tense and the last.
  const std::vector<Case> cases = {
      {kPresentIndicative, Voice::Active, kS1, "o"},
      {kPresentIndicative, Voice::Active, kP3, "ant"},
      {kPresentIndicative, Voice::Passive, kS1, "or"},
      {kPresentIndicative, Voice::Passive, kP3, "antur"},
      {kImperfectIndicative, Voice::Active, kS1, "abam"},
      {kPresentImperative, Voice::Active, kS2, "a"},
      {kFutureImperative, Voice::Active, kP3, "anto"},
      {kFutureImperative, Voice::Passive, kP3, "antor"},
  };
  const ParadigmTables tables = loadParadigmTables();
  for (const Case& c : cases) {
    EXPECT_EQ(tables.ending(c.tense, c.voice, c.person, C::First), c.ending) << c.ending;
  }
  EXPECT_EQ(tables.ending(NominalKind::PresentInfinitive, Voice::Active, C::First), "are");
  EXPECT_EQ(tables.ending(NominalKind::PresentInfinitive, Voice::Passive, C::First), "ari");
  EXPECT_EQ(tables.ending(NominalKind::Gerundive, Voice::Active, C::First), "andus");
  EXPECT_EQ(tables.perfectEnding(kPerfectIndicative, kS1), "i");
  EXPECT_EQ(tables.perfectEnding(kPerfectIndicative, kP3), "erunt");
  EXPECT_EQ(tables.perfectEnding(kPluperfectIndicative, kS1), "eram");
  EXPECT_EQ(tables.perfectEnding(kPluperfectSubjunctive, kP3), "issent");
}

// A key a table does not have reads nothing rather than a neighbour's text.
TEST(ParadigmTablesTest, KeysOutsideATableReadNothing) {
  const ParadigmTables tables = loadParadigmTables();
  EXPECT_EQ(tables.ending(kPerfectIndicative, Voice::Active, kS1, C::First), "");
  EXPECT_EQ(tables.ending(kPresentIndicative, Voice::Active, kS1, C::None), "");
  EXPECT_EQ(tables.ending(NominalKind::Supine, Voice::Active, C::First), "");
  EXPECT_EQ(tables.ending(NominalKind::Gerund, Voice::Active, C::None), "");
  EXPECT_EQ(tables.perfectEnding(kPresentIndicative, kS1), "");
  EXPECT_EQ(tables.auxiliary(kPresentImperative, kS2), "");
  EXPECT_EQ(tables.auxiliary(kPerfectIndicative, kS1), "");
  EXPECT_EQ(tables.perfectAuxiliary(kPresentIndicative), "");
  EXPECT_EQ(tables.tenseName(kPerfectIndicative), "");
}

TEST(ParadigmTablesTest, EndingSpotChecks) {
  struct Case {
    MoodTense tense;
    Voice voice;
    PersonNumber person;
    Conjugation conjugation;
    const char* ending;
  };
  const auto A = Voice::Active;
  const auto P = Voice::Passive;
  const std::vector<Case> cases = {
      {kPresentIndicative, A, kS1, C::First, "o"},
      {kPresentIndicative, A, kS1, C::ThirdMixed, "io"},
      {kPresentIndicative, A, kP3, C::Third, "unt"},
      {kPresentIndicative, A, kP3, C::ThirdMixed, "iunt"},
      {kPresentIndicative, A, kP3, C::Fourth, "unt"},
      {kPresentIndicative, P, kS1, C::ThirdMixed, "ior"},
      {kPresentIndicative, P, kS2, C::Third, "eris"},
      {kImperfectIndicative, A, kS1, C::Second, "bam"},
      {kFutureIndicative, A, kS1, C::First, "abo"},
      {kFutureIndicative, A, kS1, C::Third, "am"},
      {kFutureIndicative, P, kS2, C::First, "aberis"},
      {kPresentSubjunctive, A, kS1, C::First, "em"},
      {kPresentSubjunctive, A, kS1, C::Second, "am"},
      {kImperfectSubjunctive, A, kS1, C::ThirdMixed, "erem"},
      {kPresentImperative, A, kS2, C::First, "a"},
      {kPresentImperative, A, kS2, C::Second, ""},
      {kPresentImperative, A, kS2, C::Third, "e"},
      {kPresentImperative, A, kS2, C::ThirdMixed, "e"},
      {kPresentImperative, A, kS2, C::Fourth, ""},
      {kPresentImperative, A, kP2, C::Second, "te"},
      {kFutureImperative, A, kP3, C::ThirdMixed, "iunto"},
      {kFutureImperative, P, kP3, C::Fourth, "untor"},
  };
  struct NominalCase {
    NominalKind kind;
    Voice voice;
    Conjugation conjugation;
    const char* ending;
  };
  const std::vector<NominalCase> nominalCases = {
      {NominalKind::PresentInfinitive, A, C::First, "are"},
      {NominalKind::PresentInfinitive, A, C::ThirdMixed, "ere"},
      {NominalKind::PresentInfinitive, P, C::First, "ari"},
      {NominalKind::PresentInfinitive, P, C::Second, "ri"},
      {NominalKind::PresentInfinitive, P, C::Third, "i"},
      {NominalKind::PresentInfinitive, P, C::ThirdMixed, "i"},
      {NominalKind::PresentInfinitive, P, C::Fourth, "ri"},
      {NominalKind::Gerund, A, C::ThirdMixed, "iendum"},
      {NominalKind::PresentParticiple, A, C::Second, "ns"},
      {NominalKind::Gerundive, A, C::First, "andus"},
  };
  const ParadigmTables tables = loadParadigmTables();
  for (const Case& c : cases) {
    EXPECT_EQ(tables.ending(c.tense, c.voice, c.person, c.conjugation), c.ending)
        << tables.tenseCaption(c.tense) << " " << tables.personLabel(c.person) << ", class "
        << conjugationCode(c.conjugation);
  }
  for (const NominalCase& c : nominalCases) {
    EXPECT_EQ(tables.ending(c.kind, c.voice, c.conjugation), c.ending)
        << tables.nominalForm(c.kind).caption << ", class " << conjugationCode(c.conjugation);
  }
}

TEST(ParadigmTablesTest, NoFormMarkerFillsExactlyTheThirteenImperativeGaps) {
  const ParadigmTables tables = loadParadigmTables();
  int gaps = 0;
  for (const FiniteKey& key : everyFiniteKey()) {
    gaps += hasNoForm(key) ? 1 : 0;
    for (const Conjugation conjugation : kConjugations) {
      EXPECT_EQ(tables.ending(key.tense, key.voice, key.person, conjugation) == kNoForm,
                hasNoForm(key))
          << tables.tenseCaption(key.tense) << " " << tables.personLabel(key.person) << ", class "
          << conjugationCode(conjugation);
    }
  }
  EXPECT_EQ(gaps, 13);
  for (const NominalKind kind : kPresentStemKinds) {
    for (const Voice voice : kVoices) {
      for (const Conjugation conjugation : kConjugations) {
        EXPECT_NE(tables.ending(kind, voice, conjugation), kNoForm);
      }
    }
  }
}

TEST(ParadigmTablesTest, OnlyThePresentImperativeSingularHasEmptyEndings) {
  const ParadigmTables tables = loadParadigmTables();
  for (const FiniteKey& key : everyFiniteKey()) {
    for (const Conjugation conjugation : kConjugations) {
      const bool expectEmpty = key.tense == kPresentImperative && key.voice == Voice::Active &&
                               key.person == kS2 &&
                               (conjugation == C::Second || conjugation == C::Fourth);
      EXPECT_EQ(tables.ending(key.tense, key.voice, key.person, conjugation).empty(), expectEmpty)
          << tables.tenseCaption(key.tense) << " " << tables.personLabel(key.person) << ", class "
          << conjugationCode(conjugation);
    }
  }
  for (const NominalKind kind : kPresentStemKinds) {
    for (const Voice voice : kVoices) {
      for (const Conjugation conjugation : kConjugations) {
        EXPECT_FALSE(tables.ending(kind, voice, conjugation).empty());
      }
    }
  }
}

// The second person singular passive of the indicative and subjunctive tenses: the endings
// whose -ris/-re tail the ending switch replaces.
TEST(ParadigmTablesTest, RisEndingsEndInTheRisTail) {
  const ParadigmTables tables = loadParadigmTables();
  const std::string& tail = tables.risTail();
  ASSERT_EQ(tail, "is");
  int tenses = 0;
  for (const MoodTense& tense : kPresentSystemTenses) {
    if (tense.mood == Mood::Imperative) continue;
    ++tenses;
    for (const Conjugation conjugation : kConjugations) {
      const std::string& ending = tables.ending(tense, Voice::Passive, kS2, conjugation);
      ASSERT_GE(ending.size(), 2u);
      EXPECT_EQ(ending.substr(ending.size() - 2), tail)
          << tables.tenseCaption(tense) << ", class " << conjugationCode(conjugation);
    }
  }
  EXPECT_EQ(tenses, 5);
}

TEST(ParadigmTablesTest, AlternatesAreTheUnusedEndingAndTwoTwoCharacterTails) {
  const ParadigmTables tables = loadParadigmTables();
  EXPECT_EQ(tables.perfectPluralEre(), "ere");
  EXPECT_EQ(tables.reTail(), std::string("e "));
  EXPECT_EQ(tables.reTail().size(), 2u);
  EXPECT_EQ(tables.perfectEnding(kPerfectIndicative, kP3), "erunt");
}

TEST(ParadigmTablesTest, PerfectAndAuxiliarySpotChecks) {
  const ParadigmTables tables = loadParadigmTables();
  EXPECT_EQ(tables.perfectEnding(kPerfectIndicative, kS1), "i");
  EXPECT_EQ(tables.perfectEnding(kPerfectIndicative, kS2), "isti");
  EXPECT_EQ(tables.perfectEnding(kFuturePerfect, kP3), "erint");
  EXPECT_EQ(tables.perfectEnding(kPerfectSubjunctive, kS1), "erim");
  EXPECT_EQ(tables.perfectEnding(kPluperfectSubjunctive, kP3), "issent");
  EXPECT_EQ(tables.auxiliary(kPresentIndicative, kS1), "sum");
  EXPECT_EQ(tables.auxiliary(kPresentIndicative, kS3), "est");
  EXPECT_EQ(tables.auxiliary(kFutureIndicative, kP3), "erunt");
  EXPECT_EQ(tables.auxiliary(kPresentSubjunctive, kS1), "sim");
  EXPECT_EQ(tables.auxiliary(kImperfectSubjunctive, kP3), "essent");
  const std::vector<std::string> perfectFirstPersons = {"fui", "fueram", "fuero", "fuerim",
                                                        "fuissem"};
  for (std::size_t k = 0; k < kPerfectSystemTenses.size(); ++k) {
    EXPECT_EQ(tables.perfectAuxiliary(kPerfectSystemTenses[k]), perfectFirstPersons[k]);
  }
}

TEST(ParadigmTablesTest, CaptionsKeepTheirExactBytes) {
  const ParadigmTables tables = loadParadigmTables();
  EXPECT_EQ(tables.tenseCaption(kPresentIndicative), "Pres. ind.");
  EXPECT_EQ(tables.tenseCaption(kImperfectSubjunctive), "Impf. subj");
  EXPECT_EQ(tables.tenseCaption(kFutureImperative), "Fut. imp.");
  EXPECT_EQ(tables.tenseCaption(kPerfectIndicative), "Perf. ind.");
  EXPECT_EQ(tables.tenseCaption(kPluperfectSubjunctive), "Plusc. subj.");
  EXPECT_EQ(tables.tenseName(kPresentIndicative), "Presente indicativo");
  EXPECT_EQ(tables.tenseName(kFutureImperative), "Futuro imperativo");
  const std::vector<std::string> persons = {"s1", "s2", "s3", "p1", "p2", "p3"};
  for (std::size_t p = 0; p < kPersonNumbers.size(); ++p) {
    EXPECT_EQ(tables.personLabel(kPersonNumbers[p]), persons[p]);
  }
}

TEST(ParadigmTablesTest, NominalFormPairs) {
  const ParadigmTables tables = loadParadigmTables();
  EXPECT_EQ(tables.nominalForm(NominalKind::PresentInfinitive).caption, "Infinitivo presente");
  EXPECT_EQ(tables.nominalForm(NominalKind::PresentInfinitive).suffix, "");
  EXPECT_EQ(tables.nominalForm(NominalKind::Gerund).suffix, ", i, o, o");
  EXPECT_EQ(tables.nominalForm(NominalKind::PresentParticiple).caption,
            "Participio presente activo");
  EXPECT_EQ(tables.nominalForm(NominalKind::Gerundive).suffix, ", a, um");
  EXPECT_EQ(tables.nominalForm(NominalKind::Supine).caption, "Supino");
  EXPECT_EQ(tables.nominalForm(NominalKind::Supine).suffix, "um, u");
  EXPECT_EQ(tables.nominalForm(NominalKind::FuturePerfectInfinitive).caption,
            "Infinitivo fut. perf. activo");
  EXPECT_EQ(tables.nominalForm(NominalKind::FuturePassiveInfinitive).suffix, "um iri");
}

// The configuration page's choices change the forms built, never the tables they are built
// from (the tables once took the chosen ending in place).
TEST(ParadigmTablesTest, EndingChoicesLeaveTheTablesAsLoaded) {
  const ParadigmTables tables = loadParadigmTables();
  EndingChoice other;
  other.switchPassiveTail();
  other.switchPerfectPlural();
  VerbState amo;
  setVerb(amo, exampleVerbParts(1), other);
  const Paradigm paradigm = buildParadigm(amo, tables, other);
  ASSERT_EQ(paradigm.presentSystem(kPresentIndicative, kS2, Voice::Passive)->text, "amare");
  ASSERT_EQ(paradigm.perfectSystem(kPerfectIndicative, kP3)->text, "amavere");
  EXPECT_EQ(tables.ending(kPresentIndicative, Voice::Passive, kS2, C::First), "aris");
  EXPECT_EQ(tables.perfectEnding(kPerfectIndicative, kP3), "erunt");
  EXPECT_TRUE(tables == loadParadigmTables());
  EXPECT_FALSE(tables == ParadigmTables{});
}

TEST(ParadigmTablesTest, ExampleVerbsAreFixedWidthRows) {
  struct Case {
    const char* present;
    const char* perfect;
    const char* supine;
    char conjugation;
  };
  const std::vector<Case> cases = {
      {"amo", "amavi", "amatum", '1'},     {"moneo", "monui", "monitum", '2'},
      {"duco", "duxi", "ductum", '3'},     {"capio", "cepi", "captum", '4'},
      {"audio", "audivi", "auditum", '5'}, {"for", "fatus", "", '1'},
      {"sequor", "secutus", "", '3'},      {"gaudeo", "gavisus", "", '2'},
  };
  const auto& rows = exampleVerbs();
  ASSERT_EQ(cases.size(), static_cast<std::size_t>(kExampleVerbCount));
  auto field = [](const char* text) {
    std::string padded(text);
    padded.resize(10, ' ');
    return padded;
  };
  for (int i = 1; i <= kExampleVerbCount; ++i) {
    const Case& c = cases[i - 1];
    EXPECT_EQ(rows[i], field(c.present) + field(c.perfect) + field(c.supine) + c.conjugation)
        << "row " << i;
    EXPECT_EQ(rows[i].size(), 31u);
  }
  EXPECT_EQ(rows[1], "amo       amavi     amatum    1");
  EXPECT_EQ(rows[6], "for       fatus               1");
}

}  // namespace
}  // namespace nivoru
