// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/grammar.h"

// The built-in Latin data. Every text is code page 437 bytes (one byte, one screen cell), so
// "ª" is stored as '\xA6'. All indexes are 1-based, as the tables are read by person, tense
// and class numbers that start at 1.
namespace nivoru {

inline constexpr int kFormSlotCount = 89;
inline constexpr int kConjugationCount = 5;

// Conjugation class, the column of the ending table; None before any verb.
enum class Conjugation : int {
  None = 0,
  First = 1,       // -a: amo
  Second = 2,      // -e: moneo
  Third = 3,       // consonant: duco
  ThirdMixed = 4,  // -i kept in the endings, not in the stem: capio
  Fourth = 5,      // -i: audio
};
inline constexpr std::array<Conjugation, kConjugationCount> kConjugations = {
    Conjugation::First, Conjugation::Second, Conjugation::Third, Conjugation::ThirdMixed,
    Conjugation::Fourth};
constexpr int columnOf(Conjugation conjugation) { return static_cast<int>(conjugation); }
constexpr bool hasColumn(Conjugation conjugation) {
  return columnOf(conjugation) >= 1 && columnOf(conjugation) <= kConjugationCount;
}
// The class's short name where a person writes one (--conjugacion, a verb link): 1, 2, 3,
// 3m or 4; empty for None. conjugationOfCode reads it back.
std::string_view conjugationCode(Conjugation conjugation);
std::optional<Conjugation> conjugationOfCode(std::string_view code);

inline constexpr int kPresentTenseCount = 7;
inline constexpr int kPerfectTenseCount = 5;  // perfect indicative .. pluperfect subjunctive
inline constexpr int kPersonCount = 6;        // s1 s2 s3 p1 p2 p3

// The place of a person in the six rows of a tense: 1..6 for s1..p3.
constexpr int personRow(PersonNumber person) {
  return static_cast<int>(indexIn(kPersonNumbers, person)) + 1;
}

// Row of the ending table (and of a verb's present forms) for a present-system tense.
constexpr int formSlot(const MoodTense& tense, Voice voice, PersonNumber person) {
  return 12 * static_cast<int>(indexIn(kPresentSystemTenses, tense)) +
         (voice == Voice::Passive ? 6 : 0) + personRow(person);
}

// Rows 85..89: the present-stem nominal forms (the infinitive in both voices).
constexpr int formSlot(NominalKind kind, Voice voice) {
  switch (kind) {
    case NominalKind::PresentInfinitive: return voice == Voice::Active ? 85 : 86;
    case NominalKind::Gerund: return 87;
    case NominalKind::PresentParticiple: return 88;
    case NominalKind::Gerundive: return 89;
    default: return 0;
  }
}

// Entry of the perfect-system tables (1..30) for a perfect-system tense and person.
constexpr int perfectSlot(const MoodTense& tense, PersonNumber person) {
  return 6 * static_cast<int>(indexIn(kPerfectSystemTenses, tense)) + personRow(person);
}

// Entry of the forms of sum for a tense of the indicative or subjunctive present system and a
// person; entries 31..35 are the first person singular of the five perfect-system tenses.
constexpr int auxiliarySlot(const MoodTense& tense, PersonNumber person) {
  return 6 * static_cast<int>(indexIn(kPresentSystemTenses, tense)) + personRow(person);
}
constexpr int perfectAuxiliarySlot(const MoodTense& tense) {
  return 31 + static_cast<int>(indexIn(kPerfectSystemTenses, tense));
}

inline constexpr char kNoForm[] = "-";

struct CaptionAndSuffix {
  std::string caption;
  std::string suffix;
};

struct ParadigmTables {
  // endings[row][class], row 1..89, class 1..5; index 0 unused.
  std::array<std::array<std::string, kConjugationCount + 1>, kFormSlotCount + 1> endings;
  std::array<std::string, 31> perfectEndings;           // 1..30
  std::array<std::string, 4> endingAlternates;          // 1..3
  std::array<CaptionAndSuffix, 6> presentNominalForms;  // 1..5
  std::array<CaptionAndSuffix, 8> perfectNominalForms;  // 1..7
  std::array<std::string, 20> tenseNames;               // 1..19
  std::array<std::string, 7> personLabels;              // 1..6
  std::array<std::string, 6> conjugationNames;          // 1..5
  std::array<std::string, 36> auxiliaryForms;           // 1..35

  // "s1" .. "p3".
  const std::string& personLabel(PersonNumber person) const {
    return personLabels[static_cast<std::size_t>(personRow(person))];
  }

  const std::string& ending(int row, Conjugation conjugation) const {
    return endings[row][columnOf(conjugation)];
  }
  // "-a (1ª", "-i (3ª mixta" ...: the caller closes the parenthesis.
  const std::string& conjugationName(Conjugation conjugation) const {
    return conjugationNames[columnOf(conjugation)];
  }
  // The three groups of tense names: short present-system captions (tense 0..6), short
  // perfect-system captions (tense 1..5) and long present-system names (tense 0..6).
  const std::string& presentTenseCaption(int tense) const { return tenseNames[tense + 1]; }
  const std::string& perfectTenseCaption(int tense) const { return tenseNames[tense + 7]; }
  const std::string& presentTenseName(int tense) const { return tenseNames[tense + 13]; }
};

// A fresh copy of every table with its built-in values.
ParadigmTables loadParadigmTables();

// The eight example verbs: fixed-width rows of 31 characters (three 10-character fields and
// the class digit). Constant for the whole run.
inline constexpr int kExampleVerbCount = 8;
const std::array<std::string, kExampleVerbCount + 1>& exampleVerbs();  // 1..8

}  // namespace nivoru
