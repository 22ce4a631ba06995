// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "engine/grammar.h"

// Short names for the tenses and persons the tests name most, so that a table of cases says
// which form it means in a few characters: {kPresentIndicative, kS2, Voice::Passive}.
namespace nivoru::grammar_names {

inline constexpr MoodTense kPresentIndicative = {Mood::Indicative, Tense::Present};
inline constexpr MoodTense kImperfectIndicative = {Mood::Indicative, Tense::Imperfect};
inline constexpr MoodTense kFutureIndicative = {Mood::Indicative, Tense::Future};
inline constexpr MoodTense kPresentSubjunctive = {Mood::Subjunctive, Tense::Present};
inline constexpr MoodTense kImperfectSubjunctive = {Mood::Subjunctive, Tense::Imperfect};
inline constexpr MoodTense kPresentImperative = {Mood::Imperative, Tense::Present};
inline constexpr MoodTense kFutureImperative = {Mood::Imperative, Tense::Future};
inline constexpr MoodTense kPerfectIndicative = {Mood::Indicative, Tense::Perfect};
inline constexpr MoodTense kPluperfectIndicative = {Mood::Indicative, Tense::Pluperfect};
inline constexpr MoodTense kFuturePerfect = {Mood::Indicative, Tense::FuturePerfect};
inline constexpr MoodTense kPerfectSubjunctive = {Mood::Subjunctive, Tense::Perfect};
inline constexpr MoodTense kPluperfectSubjunctive = {Mood::Subjunctive, Tense::Pluperfect};

inline constexpr PersonNumber kS1 = {Person::First, Number::Singular};
inline constexpr PersonNumber kS2 = {Person::Second, Number::Singular};
inline constexpr PersonNumber kS3 = {Person::Third, Number::Singular};
inline constexpr PersonNumber kP1 = {Person::First, Number::Plural};
inline constexpr PersonNumber kP2 = {Person::Second, Number::Plural};
inline constexpr PersonNumber kP3 = {Person::Third, Number::Plural};

}  // namespace nivoru::grammar_names
