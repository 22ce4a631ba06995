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

void eachOfTable(std::string_view base, Gender gender, const CaseEndings& endings, EachPiece each) {
  for (const Number number : {Number::Singular, Number::Plural}) {
    const auto& row = endings[number == Number::Singular ? 0 : 1];
    for (std::size_t c = 0; c < kCases.size(); ++c) {
      each({base, row[c], kCases[c], number, gender, false});
    }
  }
}

bool isVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

// The forms of a kind the pieces give, as texts.
template <typename Each>
std::vector<DeclinedForm> formsOf(NominalKind kind, Each each) {
  std::vector<DeclinedForm> forms;
  each([&](const DeclinedPiece& piece) {
    forms.push_back({std::string(piece.stem).append(piece.ending), kind, piece.grammaticalCase,
                     piece.number, piece.gender, piece.variant});
  });
  return forms;
}

}  // namespace

void eachFirstSecond(std::string_view base, EachPiece each) {
  eachOfTable(base, Gender::Masculine, kMasculine, each);
  eachOfTable(base, Gender::Feminine, kFeminine, each);
  eachOfTable(base, Gender::Neuter, kNeuter, each);
}

void eachPresentParticiple(std::string_view nominative, EachPiece each, std::string_view oblique) {
  if (!endsWith(nominative, "ns")) return;
  // amans -> amant-
  const std::string usual = std::string(nominative.substr(0, nominative.size() - 1)) + "t";
  if (oblique.empty()) oblique = usual;
  for (const auto& [gender, endings] : {std::pair{Gender::Masculine, &kParticipleCommon},
                                        std::pair{Gender::Feminine, &kParticipleCommon},
                                        std::pair{Gender::Neuter, &kParticipleNeuter}}) {
    for (const Number number : {Number::Singular, Number::Plural}) {
      const auto& row = (*endings)[number == Number::Singular ? 0 : 1];
      for (std::size_t c = 0; c < kCases.size(); ++c) {
        const bool bare = number == Number::Singular && row[c][0] == '\0';
        each({bare ? nominative : oblique, row[c], kCases[c], number, gender, false});
      }
    }
    // The ablative singular in -i and, for masculine and feminine, the accusative plural
    // in -is.
    each({oblique, "i", Case::Ablative, Number::Singular, gender, true});
    if (gender != Gender::Neuter) {
      each({oblique, "is", Case::Accusative, Number::Plural, gender, true});
    }
  }
}

void eachGerund(std::string_view accusative, EachPiece each) {
  if (!endsWith(accusative, "um")) return;
  const std::string_view base = accusative.substr(0, accusative.size() - 2);
  for (const auto& [ending, grammaticalCase] :
       {std::pair{"i", Case::Genitive}, std::pair{"o", Case::Dative},
        std::pair{"um", Case::Accusative}, std::pair{"o", Case::Ablative}}) {
    each({base, ending, grammaticalCase, Number::Singular, Gender::Neuter, false});
  }
}

void eachSupine(std::string_view supineStem, EachPiece each) {
  each({supineStem, "um", Case::Accusative, Number::Singular, Gender::Neuter, false});
  each({supineStem, "u", Case::Ablative, Number::Singular, Gender::Neuter, false});
}

std::vector<DeclinedForm> declineFirstSecond(std::string_view base, NominalKind kind) {
  return formsOf(kind, [&](auto each) { eachFirstSecond(base, each); });
}

std::vector<DeclinedForm> declinePresentParticiple(std::string_view nominative) {
  return formsOf(NominalKind::PresentParticiple,
                 [&](auto each) { eachPresentParticiple(nominative, each); });
}

std::string olderGerundive(std::string_view gerundive) {
  if (!endsWith(gerundive, "endus")) return {};
  std::string older(gerundive);
  older[older.size() - 5] = 'u';  // -endus -> -undus
  return older;
}

std::vector<DeclinedForm> declineGerund(std::string_view accusative) {
  return formsOf(NominalKind::Gerund, [&](auto each) { eachGerund(accusative, each); });
}

std::vector<DeclinedForm> supines(std::string_view supineStem) {
  return formsOf(NominalKind::Supine, [&](auto each) { eachSupine(supineStem, each); });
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
