// SPDX-License-Identifier: GPL-2.0-or-later
#include "engine/readings.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/verb_forms.h"

namespace nivoru {
namespace {

const ParadigmTables& tables() {
  static const ParadigmTables loaded = loadParadigmTables();
  return loaded;
}

// The readings a caller gets when it wants only forms that begin as `word` does.
std::vector<Form> readingsBeginningAs(const VerbReadings& readings, const std::string& word) {
  std::vector<Form> found;
  readings.forEach([&](std::string_view start) { return word.starts_with(start); },
                   [&](const Form& form) {
                     if (form.text == word) found.push_back(form);
                   });
  return found;
}

// The groups a caller refuses are only those none of whose forms it wants: each reading is
// still given to a caller that wants only it, in every class and kind of verb, contracted,
// declined, with -und- or with the other ending of a pair.
TEST(VerbReadingsTest, AGroupIsLeftOutOnlyWhereNoneOfItsFormsBeginsAsTheWord) {
  const std::vector<VerbEntry> verbs = {
      {{"amo", "amavi", "amatum", Conjugation::First}},
      {{"deleo", "delevi", "deletum", Conjugation::Second}},
      {{"dico", "dixi", "dictum", Conjugation::Third}},
      {{"peto", "petivi", "petitum", Conjugation::Third}},
      {{"nosco", "novi", "notum", Conjugation::Third}},
      {{"capio", "cepi", "captum", Conjugation::ThirdMixed}},
      {{"audio", "audivi", "auditum", Conjugation::Fourth}},
      {{"sequor", "", "secutus", Conjugation::Third}},
      {{"gaudeo", "", "gavisus", Conjugation::Second}},
      {{"morior", "", "mortuus", Conjugation::ThirdMixed}},
      {{"redeo", "redii", "reditum", Conjugation::None}, IrregularModel::Eo},
      {{"possum", "potui", "", Conjugation::None}, IrregularModel::Possum},
      {{"fero", "tuli", "latum", Conjugation::None}, IrregularModel::Fero},
  };
  for (const VerbEntry& verb : verbs) {
    const VerbReadings readings(verb, tables());
    const std::vector<Form> all = buildReadings(verb, tables());
    ASSERT_FALSE(all.empty()) << verb.parts.present;
    for (const Form& form : all) {
      const std::vector<Form> found = readingsBeginningAs(readings, form.text);
      EXPECT_NE(std::find(found.begin(), found.end(), form), found.end())
          << verb.parts.present << ": " << form.text;
    }
  }
}

}  // namespace
}  // namespace nivoru
