// SPDX-License-Identifier: GPL-2.0-or-later
#include "engine/declension.h"

#include <array>
#include <utility>

namespace nivoru::declension {
namespace {

// Endings in the order of kCases, singular then plural.
using CaseEndings = std::array<std::array<const char*, 6>, 2>;

constexpr CaseEndings kMasculine = {
    {{"us", "i", "o", "um", "o", "e"}, {"i", "orum", "is", "os", "is", "i"}}};
constexpr CaseEndings kFeminine = {
    {{"a", "ae", "ae", "am", "a", "a"}, {"ae", "arum", "is", "as", "is", "ae"}}};
constexpr CaseEndings kNeuter = {
    {{"um", "i", "o", "um", "o", "um"}, {"a", "orum", "is", "a", "is", "a"}}};

// The present participle after its -nt-: masculine and feminine, then neuter; the
// nominative and vocative singular (-ns) are the same in all three.
constexpr CaseEndings kParticipleCommon = {
    {{"", "is", "i", "em", "e", ""}, {"es", "ium", "ibus", "es", "ibus", "es"}}};
constexpr CaseEndings kParticipleNeuter = {
    {{"", "is", "i", "", "e", ""}, {"ia", "ium", "ibus", "ia", "ibus", "ia"}}};

bool endsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

void addTable(std::vector<DeclinedForm>& forms, std::string_view base, NominalKind kind,
              Gender gender, const CaseEndings& endings) {
  for (const Number number : {Number::Singular, Number::Plural}) {
    const auto& row = endings[number == Number::Singular ? 0 : 1];
    for (std::size_t c = 0; c < kCases.size(); ++c) {
      forms.push_back({std::string(base) + row[c], kind, kCases[c], number, gender, false});
    }
  }
}

bool isVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

}  // namespace

std::vector<DeclinedForm> declineFirstSecond(std::string_view base, NominalKind kind) {
  std::vector<DeclinedForm> forms;
  addTable(forms, base, kind, Gender::Masculine, kMasculine);
  addTable(forms, base, kind, Gender::Feminine, kFeminine);
  addTable(forms, base, kind, Gender::Neuter, kNeuter);
  return forms;
}

std::vector<DeclinedForm> declinePresentParticiple(std::string_view nominative) {
  if (!endsWith(nominative, "ns")) return {};
  const std::string nominativeForm(nominative);
  // amans -> amant-
  const std::string base = nominativeForm.substr(0, nominativeForm.size() - 1) + "t";
  std::vector<DeclinedForm> forms;
  const auto add = [&](Gender gender, const CaseEndings& endings) {
    for (const Number number : {Number::Singular, Number::Plural}) {
      const auto& row = endings[number == Number::Singular ? 0 : 1];
      for (std::size_t c = 0; c < kCases.size(); ++c) {
        const bool bare = number == Number::Singular && row[c][0] == '\0';
        forms.push_back({bare ? nominativeForm : base + row[c], NominalKind::PresentParticiple,
                         kCases[c], number, gender, false});
      }
    }
    // The ablative singular in -i and, for masculine and feminine, the accusative plural
    // in -is.
    forms.push_back({base + "i", NominalKind::PresentParticiple, Case::Ablative, Number::Singular,
                     gender, true});
    if (gender != Gender::Neuter) {
      forms.push_back({base + "is", NominalKind::PresentParticiple, Case::Accusative,
                       Number::Plural, gender, true});
    }
  };
  add(Gender::Masculine, kParticipleCommon);
  add(Gender::Feminine, kParticipleCommon);
  add(Gender::Neuter, kParticipleNeuter);
  return forms;
}

std::string olderGerundive(std::string_view gerundive) {
  if (!endsWith(gerundive, "endus")) return {};
  std::string older(gerundive);
  older[older.size() - 5] = 'u';  // -endus -> -undus
  return older;
}

std::vector<DeclinedForm> declineGerund(std::string_view accusative) {
  if (!endsWith(accusative, "um")) return {};
  const std::string base(accusative.substr(0, accusative.size() - 2));
  std::vector<DeclinedForm> forms;
  for (const auto& [ending, grammaticalCase] :
       {std::pair{"i", Case::Genitive}, std::pair{"o", Case::Dative},
        std::pair{"um", Case::Accusative}, std::pair{"o", Case::Ablative}}) {
    forms.push_back({base + ending, NominalKind::Gerund, grammaticalCase, Number::Singular,
                     Gender::Neuter, false});
  }
  return forms;
}

std::vector<DeclinedForm> supines(std::string_view supineStem) {
  const std::string stem(supineStem);
  return {
      {stem + "um", NominalKind::Supine, Case::Accusative, Number::Singular, Gender::Neuter, false},
      {stem + "u", NominalKind::Supine, Case::Ablative, Number::Singular, Gender::Neuter, false},
  };
}

std::vector<Syncopated> syncopatedVariants(std::string_view perfectStem, std::string_view ending,
                                           std::string_view presentStem) {
  const std::size_t size = perfectStem.size();
  if (presentStem.substr(0, size) == perfectStem) return {};  // the root's v
  // A vowel and the v of the perfect: amav, delev, audiv, nov.
  if (size < 3 || perfectStem[size - 1] != 'v' || !isVowel(perfectStem[size - 2]) ||
      perfectStem[size - 2] == 'u') {
    return {};
  }
  const std::string before(perfectStem.substr(0, size - 1));  // ama, dele, audi, no
  const bool iStem = perfectStem[size - 2] == 'i';
  const bool beforeS = ending.size() >= 2 && ending[0] == 'i' && ending[1] == 's';
  const bool beforeR = ending.size() >= 2 && ending[0] == 'e' && ending[1] == 'r';
  std::vector<Syncopated> variants;
  if (iStem) {
    // audiv-: the v goes before any ending (audii, audiit, audierunt, audiere);
    // before s the i of the ending can go too (audisti, audissem, audisse).
    if (ending.empty() || (ending[0] != 'i' && ending[0] != 'e')) return {};
    variants.push_back({before + std::string(ending), Contraction::V});
    if (beforeS) variants.push_back({before + std::string(ending.substr(1)), Contraction::VAndI});
    return variants;
  }
  // amav-, delev-, nov-: vi before s, ve before r, never before -ere (amavere is not amare).
  if (beforeS || (beforeR && ending != "ere")) {
    variants.push_back({before + std::string(ending.substr(1)), Contraction::VowelAndV});
  }
  return variants;
}

}  // namespace nivoru::declension
