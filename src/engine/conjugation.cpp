// SPDX-License-Identifier: GPL-2.0-or-later
#include "engine/conjugation.h"

namespace nivoru {

std::string ConjugationClass::menuTail(bool deponent) const {
  const std::size_t voice = deponent ? 1 : 0;
  std::string infinitiveField = infinitive[voice];
  // The infinitives line up: "are  ", "i    ".
  constexpr std::size_t kInfinitiveField = 5;
  if (infinitiveField.size() < kInfinitiveField) infinitiveField.resize(kInfinitiveField, ' ');
  return std::string("  ") + secondPerson[voice] + "  " + infinitiveField + "(" + shortOrdinal +
         ")";
}

std::string ConjugationClass::choiceText(bool deponent) const {
  const std::size_t voice = deponent ? 1 : 0;
  return std::string(secondPerson[voice]) + ", " + infinitive[voice] + ": " + ordinal;
}

std::string ConjugationClass::heading() const { return std::string(stem) + " (" + ordinal; }

const ConjugationClass* conjugationClass(Conjugation conjugation) {
  for (const ConjugationClass& row : kConjugationClasses) {
    if (row.conjugation == conjugation) return &row;
  }
  return nullptr;
}

std::size_t columnOf(Conjugation conjugation) {
  for (std::size_t column = 0; column < kConjugationCount; ++column) {
    if (kConjugationClasses[column].conjugation == conjugation) return column;
  }
  return kConjugationCount;
}

std::string_view conjugationCode(Conjugation conjugation) {
  const ConjugationClass* row = conjugationClass(conjugation);
  return row ? row->code : std::string_view();
}

std::optional<Conjugation> conjugationOfCode(std::string_view code) {
  for (const ConjugationClass& row : kConjugationClasses) {
    if (code == row.code) return row.conjugation;
  }
  return std::nullopt;
}

std::optional<Conjugation> conjugationOfNumber(int number) {
  for (const ConjugationClass& row : kConjugationClasses) {
    if (number == row.number) return row.conjugation;
  }
  return std::nullopt;
}

std::array<Conjugation, 2> classChoices(ClassQuestion question) {
  std::array<Conjugation, 2> choices = {Conjugation::Second, Conjugation::Second};
  std::size_t found = 0;
  for (const ConjugationClass& row : kConjugationClasses) {
    if (row.question == question && found < choices.size()) choices[found++] = row.conjugation;
  }
  return choices;
}

}  // namespace nivoru
