// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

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

// Present-system tenses, numbered as their twelve-row blocks in the ending table.
enum class PresentTense : int {
  PresentIndicative = 0,
  ImperfectIndicative = 1,
  FutureIndicative = 2,
  PresentSubjunctive = 3,
  ImperfectSubjunctive = 4,
  PresentImperative = 5,
  FutureImperative = 6,
};
inline constexpr int kPresentTenseCount = 7;
inline constexpr int kPerfectTenseCount = 5;  // perfect indicative .. pluperfect subjunctive
inline constexpr int kPersonCount = 6;        // s1 s2 s3 p1 p2 p3

enum class FormVoice : int { Active = 0, Passive = 1 };

// Row of the ending table (and of a verb's present forms) for tense t (0..6), person p (1..6).
constexpr int formSlot(int tense, int person, FormVoice voice) {
  return 12 * tense + (voice == FormVoice::Passive ? 6 : 0) + person;
}
constexpr int formSlot(PresentTense tense, int person, FormVoice voice) {
  return formSlot(static_cast<int>(tense), person, voice);
}

// Rows 85..89: the present-stem nominal forms.
enum class NominalSlot : int {
  InfinitiveActive = 85,
  InfinitivePassive = 86,
  Gerund = 87,
  PresentParticiple = 88,
  Gerundive = 89,
};
constexpr int formSlot(NominalSlot slot) { return static_cast<int>(slot); }

// Entry of the perfect-system tables for tense t (1..5) and person p (1..6).
constexpr int perfectSlot(int tense, int person) { return 6 * (tense - 1) + person; }

// Entry of the forms of sum for tense t (1 present .. 5 imperfect subjunctive) and person p;
// entries 31..35 are the first person singular of the five perfect-system tenses.
constexpr int auxiliarySlot(int tense, int person) { return 6 * (tense - 1) + person; }
constexpr int perfectAuxiliarySlot(int tense) { return 30 + tense; }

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
