// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The grammar of a verb form, named once: the tables, the paradigm's slots, the declension,
// the readings and the output of nivoru-forms all describe a form in these terms. No type
// here has a "none": a slot that lacks a feature (a nominal form has no person, a finite one
// no case) holds no value for it.
namespace nivoru {

enum class Mood : std::uint8_t { Indicative, Subjunctive, Imperative };
enum class Tense : std::uint8_t { Present, Imperfect, Future, Perfect, Pluperfect, FuturePerfect };

struct MoodTense {
  Mood mood;
  Tense tense;
  bool operator==(const MoodTense&) const = default;
  bool operator<(const MoodTense& other) const {
    return mood != other.mood ? mood < other.mood : tense < other.tense;
  }
};

enum class Voice : std::uint8_t { Active, Passive };
enum class Person : std::uint8_t { First, Second, Third };
enum class Number : std::uint8_t { Singular, Plural };
enum class Gender : std::uint8_t { Masculine, Feminine, Neuter };
enum class Case : std::uint8_t { Nominative, Genitive, Dative, Accusative, Ablative, Vocative };

struct PersonNumber {
  Person person;
  Number number;
  bool operator==(const PersonNumber&) const = default;
};

// The six persons in the order of the tables' rows: s1 s2 s3 p1 p2 p3.
inline constexpr std::array<PersonNumber, 6> kPersonNumbers = {{
    {Person::First, Number::Singular},
    {Person::Second, Number::Singular},
    {Person::Third, Number::Singular},
    {Person::First, Number::Plural},
    {Person::Second, Number::Plural},
    {Person::Third, Number::Plural},
}};
inline constexpr std::array<Voice, 2> kVoices = {Voice::Active, Voice::Passive};
inline constexpr std::array<Gender, 3> kGenders = {Gender::Masculine, Gender::Feminine,
                                                   Gender::Neuter};
inline constexpr std::array<Case, 6> kCases = {Case::Nominative, Case::Genitive, Case::Dative,
                                               Case::Accusative, Case::Ablative, Case::Vocative};

// The nominal forms, one kind per line of the nominal-forms screen. A form of the present
// infinitive is told apart by its voice.
enum class NominalKind : std::uint8_t {
  PresentInfinitive,
  Gerund,             // amandi, amando, amandum
  PresentParticiple,  // amans, amantis
  Gerundive,          // amandus, a, um
  Supine,             // amatum, amatu
  PerfectParticiple,  // amatus, a, um
  FutureParticiple,   // amaturus, a, um
  PerfectInfinitive,  // amavisse on the perfect stem, amatum esse on the supine
  FutureInfinitive,
  FuturePerfectInfinitive,
  FuturePassiveInfinitive,
};

// The present-system tenses in the order of their blocks in the ending table, the
// perfect-system tenses in the order of the perfect endings, and the tenses of the
// periphrastic conjugations: both lists without the imperatives.
inline constexpr std::array<MoodTense, 7> kPresentSystemTenses = {{
    {Mood::Indicative, Tense::Present},
    {Mood::Indicative, Tense::Imperfect},
    {Mood::Indicative, Tense::Future},
    {Mood::Subjunctive, Tense::Present},
    {Mood::Subjunctive, Tense::Imperfect},
    {Mood::Imperative, Tense::Present},
    {Mood::Imperative, Tense::Future},
}};
inline constexpr std::array<MoodTense, 5> kPerfectSystemTenses = {{
    {Mood::Indicative, Tense::Perfect},
    {Mood::Indicative, Tense::Pluperfect},
    {Mood::Indicative, Tense::FuturePerfect},
    {Mood::Subjunctive, Tense::Perfect},
    {Mood::Subjunctive, Tense::Pluperfect},
}};
inline constexpr std::array<MoodTense, 10> kPeriphrasticTenses = {{
    kPresentSystemTenses[0],
    kPresentSystemTenses[1],
    kPresentSystemTenses[2],
    kPresentSystemTenses[3],
    kPresentSystemTenses[4],
    kPerfectSystemTenses[0],
    kPerfectSystemTenses[1],
    kPerfectSystemTenses[2],
    kPerfectSystemTenses[3],
    kPerfectSystemTenses[4],
}};

// Where a value stands in one of the lists above; the list's size where it is not in it.
template <typename T, std::size_t N>
constexpr std::size_t indexIn(const std::array<T, N>& list, const T& value) {
  for (std::size_t i = 0; i < N; ++i) {
    if (list[i] == value) return i;
  }
  return N;
}

constexpr bool isPerfectSystem(const MoodTense& tense) {
  return indexIn(kPerfectSystemTenses, tense) < kPerfectSystemTenses.size();
}

}  // namespace nivoru
