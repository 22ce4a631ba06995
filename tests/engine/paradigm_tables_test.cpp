// SPDX-License-Identifier: GPL-2.0-or-later
#include "engine/paradigm_tables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/grammar_names.h"

namespace nivoru {
namespace {

using namespace grammar_names;

// The ending of row 1..89 in the column of class 1..5.
const std::string& endingAt(const ParadigmTables& tables, int row, int column) {
  return tables.endings[row][column];
}

const std::set<int> kNoFormRows = {61, 63, 64, 66, 67, 69, 70, 72, 73, 76, 79, 82, 83};

// Second person singular passive of the indicative and subjunctive tenses: the rows whose
// -ris/-re tail the ending switch replaces.
const std::vector<int> kRisRows = {8, 20, 32, 44, 56};

TEST(ParadigmFormSlotTest, SlotsFollowTenseVoiceAndPerson) {
  EXPECT_EQ(formSlot(kPresentIndicative, Voice::Active, kS1), 1);
  EXPECT_EQ(formSlot(kPresentIndicative, Voice::Passive, kS1), 7);
  EXPECT_EQ(formSlot(kImperfectIndicative, Voice::Active, kS1), 13);
  EXPECT_EQ(formSlot(kPresentImperative, Voice::Active, kS2), 62);
  EXPECT_EQ(formSlot(kFutureImperative, Voice::Active, kP3), 78);
  EXPECT_EQ(formSlot(kFutureImperative, Voice::Passive, kP3), 84);
  EXPECT_EQ(formSlot(NominalKind::PresentInfinitive, Voice::Active), 85);
  EXPECT_EQ(formSlot(NominalKind::PresentInfinitive, Voice::Passive), 86);
  EXPECT_EQ(formSlot(NominalKind::Gerundive, Voice::Active), 89);
  EXPECT_EQ(perfectSlot(kPerfectIndicative, kS1), 1);
  EXPECT_EQ(perfectSlot(kPerfectIndicative, kP3), 6);
  EXPECT_EQ(perfectSlot(kPluperfectIndicative, kS1), 7);
  EXPECT_EQ(perfectSlot(kPluperfectSubjunctive, kP3), 30);
}

TEST(ParadigmFormSlotTest, FiniteSlotsCoverRowsOneToEightyFourOnce) {
  std::set<int> seen;
  for (const MoodTense& tense : kPresentSystemTenses) {
    for (const Voice voice : kVoices) {
      for (const PersonNumber person : kPersonNumbers) {
        EXPECT_TRUE(seen.insert(formSlot(tense, voice, person)).second);
      }
    }
  }
  ASSERT_EQ(seen.size(), 84u);
  EXPECT_EQ(*seen.begin(), 1);
  EXPECT_EQ(*seen.rbegin(), 84);
}

TEST(ParadigmFormSlotTest, RisRowsAreSecondSingularPassiveOfFiveTenses) {
  for (std::size_t tense = 0; tense < 5; ++tense) {
    EXPECT_EQ(formSlot(kPresentSystemTenses[tense], Voice::Passive, kS2), kRisRows[tense]);
  }
}

TEST(ParadigmTablesTest, EndingSpotChecks) {
  struct Case {
    int row;
    int conjugation;
    const char* ending;
  };
  const std::vector<Case> cases = {
      {1, 1, "o"},       {1, 4, "io"},     {6, 3, "unt"},  {6, 4, "iunt"},  {6, 5, "unt"},
      {7, 4, "ior"},     {8, 3, "eris"},   {13, 2, "bam"}, {25, 1, "abo"},  {25, 3, "am"},
      {32, 1, "aberis"}, {37, 1, "em"},    {37, 2, "am"},  {49, 4, "erem"}, {62, 1, "a"},
      {62, 2, ""},       {62, 3, "e"},     {62, 4, "e"},   {62, 5, ""},     {65, 2, "te"},
      {78, 4, "iunto"},  {84, 5, "untor"}, {85, 1, "are"}, {85, 4, "ere"},  {86, 1, "ari"},
      {86, 2, "ri"},     {86, 3, "i"},     {86, 4, "i"},   {86, 5, "ri"},   {87, 4, "iendum"},
      {88, 2, "ns"},     {89, 1, "andus"},
  };
  const ParadigmTables tables = loadParadigmTables();
  for (const Case& c : cases) {
    EXPECT_EQ(endingAt(tables, c.row, c.conjugation), c.ending)
        << "row " << c.row << ", class " << c.conjugation;
  }
}

TEST(ParadigmTablesTest, NoFormMarkerFillsExactlyTheThirteenImperativeGaps) {
  const ParadigmTables tables = loadParadigmTables();
  for (int row = 1; row <= kFormSlotCount; ++row) {
    for (int conjugation = 1; conjugation <= kConjugationCount; ++conjugation) {
      EXPECT_EQ(endingAt(tables, row, conjugation) == kNoForm, kNoFormRows.count(row) == 1)
          << "row " << row << ", class " << conjugation;
    }
  }
}

TEST(ParadigmTablesTest, OnlyRowSixtyTwoHasEmptyEndings) {
  const ParadigmTables tables = loadParadigmTables();
  for (int row = 1; row <= kFormSlotCount; ++row) {
    for (int conjugation = 1; conjugation <= kConjugationCount; ++conjugation) {
      const bool expectEmpty = row == 62 && (conjugation == 2 || conjugation == 5);
      EXPECT_EQ(endingAt(tables, row, conjugation).empty(), expectEmpty)
          << "row " << row << ", class " << conjugation;
    }
  }
}

TEST(ParadigmTablesTest, RisRowsEndInTheTailOfTheAlternates) {
  const ParadigmTables tables = loadParadigmTables();
  const std::string& tail = tables.endingAlternates[2];
  ASSERT_EQ(tail, "is");
  for (int row : kRisRows) {
    for (int conjugation = 1; conjugation <= kConjugationCount; ++conjugation) {
      const std::string& ending = endingAt(tables, row, conjugation);
      ASSERT_GE(ending.size(), 2u);
      EXPECT_EQ(ending.substr(ending.size() - 2), tail)
          << "row " << row << ", class " << conjugation;
    }
  }
}

TEST(ParadigmTablesTest, AlternatesAreTheUnusedEndingAndTwoTwoCharacterTails) {
  const ParadigmTables tables = loadParadigmTables();
  EXPECT_EQ(tables.endingAlternates[1], "ere");
  EXPECT_EQ(tables.endingAlternates[3], std::string("e "));
  EXPECT_EQ(tables.endingAlternates[3].size(), 2u);
  EXPECT_EQ(tables.perfectEndings[6], "erunt");
}

TEST(ParadigmTablesTest, PerfectAndAuxiliarySpotChecks) {
  const ParadigmTables tables = loadParadigmTables();
  EXPECT_EQ(tables.perfectEndings[perfectSlot(kPerfectIndicative, kS1)], "i");
  EXPECT_EQ(tables.perfectEndings[perfectSlot(kPerfectIndicative, kS2)], "isti");
  EXPECT_EQ(tables.perfectEndings[perfectSlot(kFuturePerfect, kP3)], "erint");
  EXPECT_EQ(tables.perfectEndings[perfectSlot(kPerfectSubjunctive, kS1)], "erim");
  EXPECT_EQ(tables.perfectEndings[perfectSlot(kPluperfectSubjunctive, kP3)], "issent");
  EXPECT_EQ(tables.auxiliaryForms[auxiliarySlot(kPresentIndicative, kS1)], "sum");
  EXPECT_EQ(tables.auxiliaryForms[auxiliarySlot(kPresentIndicative, kS3)], "est");
  EXPECT_EQ(tables.auxiliaryForms[auxiliarySlot(kFutureIndicative, kP3)], "erunt");
  EXPECT_EQ(tables.auxiliaryForms[auxiliarySlot(kPresentSubjunctive, kS1)], "sim");
  EXPECT_EQ(tables.auxiliaryForms[auxiliarySlot(kImperfectSubjunctive, kP3)], "essent");
  const std::vector<std::string> perfectFirstPersons = {"fui", "fueram", "fuero", "fuerim",
                                                        "fuissem"};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(tables.auxiliaryForms[31 + k], perfectFirstPersons[k]);
}

TEST(ParadigmTablesTest, CaptionsKeepTheirExactBytes) {
  const ParadigmTables tables = loadParadigmTables();
  EXPECT_EQ(tables.tenseNames[1], "Pres. ind.");
  EXPECT_EQ(tables.tenseNames[5], "Impf. subj");
  EXPECT_EQ(tables.tenseNames[7], "Fut. imp.");
  EXPECT_EQ(tables.tenseNames[8], "Perf. ind.");
  EXPECT_EQ(tables.tenseNames[12], "Plusc. subj.");
  EXPECT_EQ(tables.tenseNames[13], "Presente indicativo");
  EXPECT_EQ(tables.tenseNames[19], "Futuro imperativo");
  const std::vector<std::string> persons = {"s1", "s2", "s3", "p1", "p2", "p3"};
  for (int p = 1; p <= 6; ++p) EXPECT_EQ(tables.personLabels[p], persons[p - 1]);
  // The ordinal sign is the single code page 437 byte 0xA6.
  EXPECT_EQ(tables.conjugationNames[1], std::string("-a (1") + '\xA6');
  EXPECT_EQ(tables.conjugationNames[3], std::string("consonante (3") + '\xA6');
  EXPECT_EQ(tables.conjugationNames[4], std::string("-i (3") + '\xA6' + " mixta");
  EXPECT_EQ(tables.conjugationNames[5].size(), 6u);
}

TEST(ParadigmTablesTest, NominalFormPairs) {
  const ParadigmTables tables = loadParadigmTables();
  EXPECT_EQ(tables.presentNominalForms[1].caption, "Infinitivo presente");
  EXPECT_EQ(tables.presentNominalForms[2].suffix, "");
  EXPECT_EQ(tables.presentNominalForms[3].suffix, ", i, o, o");
  EXPECT_EQ(tables.presentNominalForms[4].caption, "Participio presente activo");
  EXPECT_EQ(tables.presentNominalForms[5].suffix, ", a, um");
  EXPECT_EQ(tables.perfectNominalForms[1].caption, "Supino");
  EXPECT_EQ(tables.perfectNominalForms[1].suffix, "um, u");
  EXPECT_EQ(tables.perfectNominalForms[6].caption, "Infinitivo fut. perf. activo");
  EXPECT_EQ(tables.perfectNominalForms[7].suffix, "um iri");
}

TEST(ParadigmTablesTest, EachLoadIsAFreshCopy) {
  ParadigmTables changed = loadParadigmTables();
  changed.endings[8][1] = "are ";
  changed.perfectEndings[6] = "ere";
  const ParadigmTables fresh = loadParadigmTables();
  EXPECT_EQ(endingAt(fresh, 8, 1), "aris");
  EXPECT_EQ(fresh.perfectEndings[6], "erunt");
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
