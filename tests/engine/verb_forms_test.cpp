// SPDX-License-Identifier: GPL-2.0-or-later
#include "engine/verb_forms.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace nivoru {
namespace {

const ParadigmTables& tables() {
  static const ParadigmTables loaded = loadParadigmTables();
  return loaded;
}

VerbEntry entry(const char* present, const char* perfect, const char* supine,
                IrregularModel model) {
  VerbEntry verb;
  verb.parts.present = present;
  verb.parts.perfect = perfect;
  verb.parts.supine = supine;
  verb.irregular = model;
  return verb;
}

// The usual form of each finite slot, by tense caption and person: "Pres. ind. 3" -> "est".
std::map<std::string, std::string> usualForms(const Paradigm& paradigm) {
  std::map<std::string, std::string> forms;
  for (const Form& form : paradigm.forms()) {
    const FormSlot& slot = form.slot;
    if (slot.nominal != NominalKind::None || slot.system == FormSystem::Periphrastic ||
        slot.stem == FormStem::Supine || slot.variant == EndingVariant::Alternative ||
        slot.syncopated) {
      continue;
    }
    const std::string voice = slot.voice == FormLabelVoice::Passive ? " pas" : "";
    const std::string key =
        tenseCaption(tables(), slot.tense) + voice + " " + std::to_string(slot.person);
    forms.emplace(key, form.text);
  }
  return forms;
}

// Every slot of every table has one usual form (the build checks that each row has its six
// cells).
TEST(BuildVerbFormsTest, EveryTableRowHoldsTheSixPersons) {
  const std::vector<VerbEntry> verbs = {
      entry("sum", "fui", "futurus", IrregularModel::Sum),
      entry("possum", "potui", "", IrregularModel::Possum),
      entry("volo", "volui", "", IrregularModel::Volo),
      entry("nolo", "nolui", "", IrregularModel::Nolo),
      entry("malo", "malui", "", IrregularModel::Malo),
      entry("fero", "tuli", "latum", IrregularModel::Fero),
      entry("eo", "ivi", "itum", IrregularModel::Eo),
      entry("fio", "", "factus", IrregularModel::Fio),
      entry("edo", "edi", "esum", IrregularModel::Edo),
      entry("inquam", "", "", IrregularModel::Inquam),
      entry("aio", "", "", IrregularModel::Aio),
  };
  for (const VerbEntry& verb : verbs) {
    std::set<std::tuple<FormSystem, Tense, Mood, FormLabelVoice, int, bool, bool>> seen;
    const Paradigm paradigm = buildVerbForms(verb, tables(), EndingChoice{});
    for (const Form& form : paradigm.forms()) {
      const FormSlot& slot = form.slot;
      if (slot.nominal != NominalKind::None || slot.system == FormSystem::Periphrastic) continue;
      EXPECT_GE(slot.person, 1) << verb.parts.present << ": " << form.text;
      EXPECT_LE(slot.person, 6) << verb.parts.present << ": " << form.text;
      const bool usual = slot.variant != EndingVariant::Alternative;
      if (!usual || slot.stem == FormStem::Supine) continue;
      EXPECT_TRUE(seen.insert({slot.system, slot.tense.tense, slot.tense.mood, slot.voice,
                               slot.person, slot.syncopated, slot.theoretical})
                      .second)
          << verb.parts.present << ": " << form.text << " twice in one slot";
    }
  }
}

// Forms of each kind a table and a compound's prefixes make, by slot.
TEST(BuildVerbFormsTest, CompoundsTakeTheirModelsFormsWithTheirPrefixes) {
  struct Case {
    VerbEntry verb;
    std::map<std::string, std::string> forms;
  };
  const std::vector<Case> cases = {
      {entry("sum", "fui", "futurus", IrregularModel::Sum),
       {{"Pres. ind. 3", "est"}, {"Impf. subj 6", "essent"}, {"Perf. ind. 1", "fui"}}},
      {entry("prosum", "profui", "profuturus", IrregularModel::Sum),
       {{"Pres. ind. 2", "prodes"}, {"Pres. ind. 4", "prosumus"}, {"Impf. ind. 1", "proderam"}}},
      {entry("absum", "afui", "afuturus", IrregularModel::Sum),
       {{"Pres. ind. 1", "absum"}, {"Perf. ind. 3", "afuit"}}},
      {entry("affero", "attuli", "allatum", IrregularModel::Fero),
       {{"Pres. ind. 3", "affert"},
        {"Pres. ind. pas 3", "affertur"},
        {"Perf. ind. 4", "attulimus"}}},
      {entry("redeo", "redivi", "reditum", IrregularModel::Eo),
       {{"Pres. ind. 6", "redeunt"}, {"Fut. ind. 1", "redibo"}, {"Pres. subj. 3", "redeat"}}},
      {entry("nequeo", "nequivi", "nequitum", IrregularModel::Eo),
       {{"Pres. ind. 3", "nequit"}, {"Pres. ind. 6", "nequeunt"}}},
      {entry("malo", "malui", "", IrregularModel::Malo),
       {{"Pres. ind. 2", "mavis"}, {"Impf. subj 1", "mallem"}}},
      {entry("comedo", "comedi", "comesum", IrregularModel::Edo),
       {{"Pres. ind. 1", "comedo"}, {"Perf. ind. 1", "comedi"}}},
      {entry("calefio", "", "calefactus", IrregularModel::Fio), {{"Pres. ind. 3", "calefit"}}},
  };
  for (const Case& c : cases) {
    const auto forms = usualForms(buildVerbForms(c.verb, tables(), EndingChoice{}));
    for (const auto& [slot, form] : c.forms) {
      const auto found = forms.find(slot);
      ASSERT_NE(found, forms.end()) << c.verb.parts.present << ": no " << slot;
      EXPECT_EQ(found->second, form) << c.verb.parts.present << ": " << slot;
    }
  }
}

// The ending switches apply to the tables' forms as to any verb's.
TEST(BuildVerbFormsTest, TheEndingChoiceAppliesToTheTables) {
  EndingChoice re;
  re.passiveTail = PassiveTail::Re;
  re.perfectPlural = PerfectPlural::Ere;
  const auto forms = usualForms(
      buildVerbForms(entry("fero", "tuli", "latum", IrregularModel::Fero), tables(), re));
  EXPECT_EQ(forms.at("Pres. ind. pas 2"), "ferre");
  EXPECT_EQ(forms.at("Perf. ind. 6"), "tulere");
}

}  // namespace
}  // namespace nivoru
