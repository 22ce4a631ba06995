// SPDX-License-Identifier: GPL-2.0-or-later
#include "engine/verb_forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/readings.h"

namespace nivoru {
namespace {

// Checks the forms built for irregular verbs and their compounds, and the older gerund readings of
// regular ones. A verb is put together by entry, then goes with the shared tables to
// buildVerbForms, which gives a Paradigm, or to buildReadings, which gives a plain list of forms.
// Tests of single forms flatten the paradigm through usualForms into a map keyed by caption and
// person, while the tests for duplicates walk the forms themselves over all of models. The tables
// are loaded at the first call and then shared read-only by every test here.
const ParadigmTables& tables() {
  static const ParadigmTables loaded = loadParadigmTables();
  return loaded;
}

// The conjugation keeps its default, which is enough where an irregular model supplies the forms.
// A regular verb needs it set afterwards, before its readings are built.
VerbEntry entry(const char* present, const char* perfect, const char* supine,
                IrregularModel model) {
  VerbEntry verb;
  verb.parts.present = present;
  verb.parts.perfect = perfect;
  verb.parts.supine = supine;
  verb.irregular = model;
  return verb;
}

// The usual form of each finite slot, by tense caption and person: "Pres. ind. s3" -> "est".
std::map<std::string, std::string> usualForms(const Paradigm& paradigm) {
  std::map<std::string, std::string> forms;
  for (const Form& form : paradigm.forms()) {
    const FormSlot& slot = form.slot;
    // This filter has to come first, since the key below dereferences tense, person and number. It
    // also drops what the key cannot tell apart: it has no place for an alternative ending or a
    // contracted form, which would compete with the usual one.
    if (slot.nominal || slot.system == FormSystem::Periphrastic || slot.stem == FormStem::Supine ||
        slot.variant == EndingVariant::Alternative || slot.syncopated) {
      continue;
    }
    // Only the passive is marked. An active form and one with no voice both get the bare key, such
    // as "Pres. ind. s3" against "Pres. ind. pas s3".
    const std::string voice = slot.voice == Voice::Passive ? " pas" : "";
    const std::string key = tables().tenseCaption(*slot.tense) + voice + " " +
                            tables().personLabel({*slot.person, *slot.number});
    // If two forms still share a key, emplace keeps the one listed first.
    forms.emplace(key, form.text);
  }
  return forms;
}

// The irregular models themselves.
std::vector<VerbEntry> models() {
  // An empty field is a principal part the verb lacks. Where there is no supine the participle may
  // stand in its place, as in "futurus" and "factus".
  return {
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
}

// Every slot of every table has one usual form (the build checks that each row has its six
// cells).
TEST(BuildVerbFormsTest, EveryTableRowHoldsTheSixPersons) {
  for (const VerbEntry& verb : models()) {
    // The set starts afresh for each verb. Contracted and theoretical are part of the key, so such
    // a form may stand beside the plain one of the same person without counting as a repeat.
    std::set<std::tuple<FormSystem, Tense, Mood, std::optional<Voice>, Person, Number, bool, bool>>
        seen;
    const Paradigm paradigm = buildVerbForms(verb, tables(), EndingChoice{});
    for (const Form& form : paradigm.forms()) {
      const FormSlot& slot = form.slot;
      if (slot.nominal || slot.system == FormSystem::Periphrastic) continue;
      // Checked before the skip below, so alternatives and supine forms must name their slot too.
      ASSERT_TRUE(slot.tense && slot.person && slot.number)
          << verb.parts.present << ": " << form.text;
      const bool usual = slot.variant != EndingVariant::Alternative;
      if (!usual || slot.stem == FormStem::Supine) continue;
      EXPECT_TRUE(seen.insert({slot.system, slot.tense->tense, slot.tense->mood, slot.voice,
                               *slot.person, *slot.number, slot.syncopated, slot.theoretical})
                      .second)
          << verb.parts.present << ": " << form.text << " twice in one slot";
    }
  }
}

// No form is listed twice, nominal forms included: the present participle's row once came
// both among the present system's rows and among the nominal forms (volens, ntis twice).
TEST(BuildVerbFormsTest, NoFormIsListedTwice) {
  for (const VerbEntry& verb : models()) {
    const Paradigm paradigm = buildVerbForms(verb, tables(), EndingChoice{});
    const std::vector<Form>& forms = paradigm.forms();
    for (auto form = forms.begin(); form != forms.end(); ++form) {
      // Whole forms are compared, slot included, so one text may serve two different slots. Each
      // form is searched for only among those after it, which covers every pair once.
      EXPECT_EQ(std::find(std::next(form), forms.end(), *form), forms.end())
          << verb.parts.present << ": " << form->text << " twice";
    }
  }
}

// Forms of each kind a table and a compound's prefixes make, by slot.
TEST(BuildVerbFormsTest, CompoundsTakeTheirModelsFormsWithTheirPrefixes) {
  struct Case {
    VerbEntry verb;
    std::map<std::string, std::string> forms;
  };
  // The compounds show three things. A prefix can change with the sound that follows, as in
  // "prodes" beside "prosumus". The perfect follows the entry's own part, so "afui" gives "afuit"
  // although the present is "absum". An irregular model keeps its own shape, as in "mavis" from
  // "malo".
  const std::vector<Case> cases = {
      {entry("sum", "fui", "futurus", IrregularModel::Sum),
       {{"Pres. ind. s3", "est"}, {"Impf. subj p3", "essent"}, {"Perf. ind. s1", "fui"}}},
      {entry("prosum", "profui", "profuturus", IrregularModel::Sum),
       {{"Pres. ind. s2", "prodes"}, {"Pres. ind. p1", "prosumus"}, {"Impf. ind. s1", "proderam"}}},
      {entry("absum", "afui", "afuturus", IrregularModel::Sum),
       {{"Pres. ind. s1", "absum"}, {"Perf. ind. s3", "afuit"}}},
      {entry("affero", "attuli", "allatum", IrregularModel::Fero),
       {{"Pres. ind. s3", "affert"},
        {"Pres. ind. pas s3", "affertur"},
        {"Perf. ind. p1", "attulimus"}}},
      {entry("redeo", "redivi", "reditum", IrregularModel::Eo),
       {{"Pres. ind. p3", "redeunt"}, {"Fut. ind. s1", "redibo"}, {"Pres. subj. s3", "redeat"}}},
      {entry("nequeo", "nequivi", "nequitum", IrregularModel::Eo),
       {{"Pres. ind. s3", "nequit"}, {"Pres. ind. p3", "nequeunt"}}},
      {entry("malo", "malui", "", IrregularModel::Malo),
       {{"Pres. ind. s2", "mavis"}, {"Impf. subj s1", "mallem"}}},
      {entry("comedo", "comedi", "comesum", IrregularModel::Edo),
       {{"Pres. ind. s1", "comedo"}, {"Perf. ind. s1", "comedi"}}},
      {entry("calefio", "", "calefactus", IrregularModel::Fio), {{"Pres. ind. s3", "calefit"}}},
  };
  for (const Case& c : cases) {
    const auto forms = usualForms(buildVerbForms(c.verb, tables(), EndingChoice{}));
    for (const auto& [slot, form] : c.forms) {
      const auto found = forms.find(slot);
      // Fatal, since the next line dereferences the iterator. It also tells a missing slot from a
      // wrong form.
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
  // A missing slot makes at() throw, which fails the test.
  EXPECT_EQ(forms.at("Pres. ind. pas s2"), "ferre");
  EXPECT_EQ(forms.at("Perf. ind. p3"), "tulere");
}

// Each gerund and gerundive reading of the third, third mixed and fourth classes has its
// older twin with -und- for -end- in the same slot, marked Older (faciundi, capiundum,
// audiundis); the first and second classes have none (monendus keeps its e), nor does an
// irregular verb.
TEST(BuildReadingsTest, OlderUndBesideEveryEndOfTheThirdAndFourthClasses) {
  // This local type hides the grammatical nivoru::Case inside the test, which is why the lambda at
  // the end spells out the namespace.
  struct Case {
    VerbEntry verb;
    Conjugation conjugation;
    bool older;
  };
  // The last row gives fero the third conjugation and still expects no twins: the irregular model
  // outweighs the conjugation.
  const std::vector<Case> cases = {
      {entry("duco", "duxi", "ductum", IrregularModel::None), Conjugation::Third, true},
      {entry("capio", "cepi", "captum", IrregularModel::None), Conjugation::ThirdMixed, true},
      {entry("audio", "audivi", "auditum", IrregularModel::None), Conjugation::Fourth, true},
      {entry("sentio", "sensi", "sensum", IrregularModel::None), Conjugation::Fourth, true},
      {entry("amo", "amavi", "amatum", IrregularModel::None), Conjugation::First, false},
      {entry("moneo", "monui", "monitum", IrregularModel::None), Conjugation::Second, false},
      {entry("fero", "tuli", "latum", IrregularModel::Fero), Conjugation::Third, false},
  };
  // Taken by value because the conjugation is written into the copy.
  for (Case c : cases) {
    c.verb.parts.conjugation = c.conjugation;
    SCOPED_TRACE(c.verb.parts.present);
    std::vector<Form> twins;
    std::vector<Form> older;
    for (const Form& form : buildReadings(c.verb, tables())) {
      const std::optional<NominalKind> kind = form.slot.nominal;
      // Finite forms have no nominal kind, and an empty optional differs from both values, so they
      // are skipped here as well.
      if (kind != NominalKind::Gerund && kind != NominalKind::Gerundive) continue;
      if (form.slot.variant == EndingVariant::Older) {
        older.push_back(form);
        continue;
      }
      ASSERT_EQ(form.slot.variant, EndingVariant::None) << form.text;
      if (!c.older) continue;
      // The search runs from the back so that an "end" within the stem would be left alone. In
      // "capiendum" it finds position 4 and gives "capiundum".
      const std::size_t end = form.text.rfind("end");
      ASSERT_NE(end, std::string::npos) << form.text;
      // Copying the whole form keeps case, gender and number, so the twin differs from its source
      // only in text and variant.
      Form twin = form;
      twin.text.replace(end, 3, "und");
      twin.slot.variant = EndingVariant::Older;
      twins.push_back(twin);
    }
    if (!c.older) {
      // The message is evaluated only on failure, when the list has a first element to show.
      EXPECT_TRUE(older.empty()) << older.front().text;
      continue;
    }
    // Without this, two empty lists would match and the case would pass having tested nothing.
    ASSERT_FALSE(twins.empty());
    EXPECT_EQ(older.size(), twins.size());
    // The order of the readings is left open, but repeats count: each older form must pair with a
    // twin of its own.
    EXPECT_TRUE(std::is_permutation(older.begin(), older.end(), twins.begin(), twins.end()));
  }
  // One by name: the fourth class's gerund in the genitive.
  VerbEntry audio = entry("audio", "audivi", "auditum", IrregularModel::None);
  audio.parts.conjugation = Conjugation::Fourth;
  const auto readings = buildReadings(audio, tables());
  // The twins above are derived from the output itself, so this check ties the result to one form
  // written out in full.
  const bool found = std::any_of(readings.begin(), readings.end(), [](const Form& f) {
    return f.text == "audiundi" && f.slot.nominal == NominalKind::Gerund &&
           f.slot.grammaticalCase == nivoru::Case::Genitive &&
           f.slot.variant == EndingVariant::Older;
  });
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace nivoru
