// SPDX-License-Identifier: GPL-2.0-or-later
#include "engine/form_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ending_switches.h"
#include "engine/paradigm_tables.h"
#include "engine/verb_state.h"

namespace nivoru {
namespace {

VerbState verbOf(const ParadigmTables& tables, const VerbParts& parts) {
  VerbState verb;
  setVerb(verb, tables, parts);
  return verb;
}

TEST(EndingSwitchesTest, EachSwitchTogglesAndTouchesOnlyItsEndings) {
  const ParadigmTables start = loadParadigmTables();
  ParadigmTables tables = start;
  switchPassiveTail(tables);
  EXPECT_EQ(tables.ending(formSlot(Tense::PresentIndicative, 2, FormVoice::Passive), 1), "are ");
  EXPECT_EQ(tables.ending(formSlot(Tense::FutureIndicative, 2, FormVoice::Passive), 1), "abere ");
  EXPECT_EQ(tables.ending(formSlot(Tense::PresentImperative, 2, FormVoice::Passive), 1), "are");
  EXPECT_EQ(tables.perfectEndings, start.perfectEndings);
  switchPerfectPlural(tables);
  EXPECT_EQ(tables.perfectEndings[perfectSlot(1, 6)], "ere");
  switchPassiveTail(tables);
  switchPerfectPlural(tables);
  EXPECT_EQ(tables.endings, start.endings);
  EXPECT_EQ(tables.perfectEndings, start.perfectEndings);
  EXPECT_EQ(tables.endingAlternates, start.endingAlternates);
}

TEST(FormListTest, ParticiplesByGenderAndNumber) {
  const ParadigmTables tables = loadParadigmTables();
  const VerbState amo = verbOf(tables, exampleVerbParts(1));
  struct Case {
    FormGender gender;
    int person;
    const char* participle;
  };
  const std::vector<Case> cases = {
      {FormGender::Masculine, 1, "amatus "}, {FormGender::Feminine, 3, "amata "},
      {FormGender::Neuter, 2, "amatum "},    {FormGender::Masculine, 4, "amati "},
      {FormGender::Feminine, 5, "amatae "},  {FormGender::Neuter, 6, "amata "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(perfectParticiple(amo, c.gender, c.person), c.participle) << c.person;
  }
}

// No record is a "-" slot, an empty text or padded with blanks, even where the -re tail
// leaves a blank in the built form or an empty stem meets an empty ending.
TEST(FormListTest, EveryRecordIsAFormAsShown) {
  ParadigmTables tables = loadParadigmTables();
  switchPassiveTail(tables);
  for (const VerbParts& parts : std::vector<VerbParts>{
           exampleVerbParts(1), exampleVerbParts(7), {"eo", "ivi", "itum", 2}, {"o", "", "", 1}}) {
    for (const FormRecord& record : listForms(verbOf(tables, parts), tables)) {
      EXPECT_FALSE(record.form.empty()) << parts.present << " " << record.tense;
      EXPECT_NE(record.form, "-") << parts.present << " " << record.tense;
      EXPECT_NE(record.form.back(), ' ') << parts.present << " " << record.form;
    }
  }
}

TEST(FormListTest, CountsFollowTheScreensOffered) {
  const ParadigmTables tables = loadParadigmTables();
  struct Case {
    VerbParts parts;
    std::size_t records;
  };
  const std::vector<Case> cases = {
      // 84 present slots less the 13 "-" of the imperatives, 30 perfect, 90 panel, 13 nominal,
      // 20 periphrastic.
      {exampleVerbParts(1), 71 + 30 + 90 + 13 + 20},
      // A deponent: the passive block only, no active perfect, no perfect infinitive.
      {exampleVerbParts(7), 35 + 90 + 12 + 20},
      // A one-letter present: its table and the periphrastics' captions, no nominal screen.
      {{"o", "", "", 1}, 71},
      {{"", "amavi", ""}, 30 + 1},
      {{"", "", "amatum"}, 90 + 7 + 10},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(listForms(verbOf(tables, c.parts), tables).size(), c.records) << c.parts.present;
  }
}

}  // namespace
}  // namespace nivoru
