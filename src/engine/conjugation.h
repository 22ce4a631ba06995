// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The five conjugation classes and everything the program says of each, in one table: the
// ending table's column, the short code a person writes, the names the screens and messages
// give it, the number the lexicon's data and the example rows store, the model verb of the
// paradigms and what the class menu shows to tell it from its neighbour.
namespace nivoru {

// Conjugation class; None before any verb.
enum class Conjugation : std::uint8_t {
  None,
  First,       // -a: amo
  Second,      // -e: moneo
  Third,       // consonant: duco
  ThirdMixed,  // -i kept in the endings, not in the stem: capio
  Fourth,      // -i: audio
};

// Which question a typed present form needs to settle its class: none for an -e- stem
// (second), the i-stem one (third mixed or fourth) or the general one (first or third).
enum class ClassQuestion { None, IStem, General };

struct ConjugationClass {
  Conjugation conjugation;
  int number;                // in the lexicon's data and the example rows: 1..5
  std::string_view code;     // where a person writes one (--conjugacion, a verb link): "3m"
  ClassQuestion question;    // the question a present of the class raises
  const char* modelPresent;  // the model verb the five paradigms show: "capio"
  // The rest in UTF-8.
  const char* stem;          // what its present stem ends in, as the present table says: "-i"
  const char* ordinal;       // "3ª mixta"
  const char* shortOrdinal;  // "3ª m."
  const char* paradigmName;  // over its column of the five paradigms: "3ª mixta"
  // The second person singular and the infinitive of the present the class gives, active and
  // deponent: what tells it from the other class its question leaves open.
  std::array<const char*, 2> secondPerson;  // "is", "eris"
  std::array<const char*, 2> infinitive;    // "ere", "i"

  // The tail of the class menu's item after the present form: "  is  ere  (3ª m.)".
  std::string menuTail(bool deponent) const;
  // The same as nivoru-forms words it: "is, ere: 3ª mixta".
  std::string choiceText(bool deponent) const;
  // The present table's name of the class, without its closing parenthesis: "-i (3ª mixta".
  std::string heading() const;
};

// In the order of the ending table's columns and of the five paradigms.
// clang-format off
inline constexpr std::array<ConjugationClass, 5> kConjugationClasses = {{
    {Conjugation::First, 1, "1", ClassQuestion::General, "amo",
     "-a", "1ª", "1ª", "Primera", {"as", "aris"}, {"are", "ari"}},
    {Conjugation::Second, 2, "2", ClassQuestion::None, "moneo",
     "-e", "2ª", "2ª", "Segunda", {"es", "eris"}, {"ere", "eri"}},
    {Conjugation::Third, 3, "3", ClassQuestion::General, "dico",
     "consonante", "3ª", "3ª", "Tercera", {"is", "eris"}, {"ere", "i"}},
    {Conjugation::ThirdMixed, 4, "3m", ClassQuestion::IStem, "capio",
     "-i", "3ª mixta", "3ª m.", "3ª mixta", {"is", "eris"}, {"ere", "i"}},
    {Conjugation::Fourth, 5, "4", ClassQuestion::IStem, "audio",
     "-i", "4ª", "4ª", "Cuarta", {"is", "iris"}, {"ire", "iri"}},
}};
// clang-format on
inline constexpr std::size_t kConjugationCount = kConjugationClasses.size();

inline constexpr std::array<Conjugation, kConjugationCount> kConjugations = [] {
  std::array<Conjugation, kConjugationCount> list{};
  for (std::size_t i = 0; i < kConjugationCount; ++i) list[i] = kConjugationClasses[i].conjugation;
  return list;
}();

// The class's row of the table, or null for None.
const ConjugationClass* conjugationClass(Conjugation conjugation);

// The class's column, 0-based; kConjugationCount for None.
std::size_t columnOf(Conjugation conjugation);
constexpr bool hasColumn(Conjugation conjugation) { return conjugation != Conjugation::None; }

// The class's code, empty for None; conjugationOfCode reads it back.
std::string_view conjugationCode(Conjugation conjugation);
std::optional<Conjugation> conjugationOfCode(std::string_view code);
// The class the lexicon's data or an example row numbers so.
std::optional<Conjugation> conjugationOfNumber(int number);

// The classes a question leaves open, in the order the class menu offers them: the second
// alone for None.
std::array<Conjugation, 2> classChoices(ClassQuestion question);

}  // namespace nivoru
