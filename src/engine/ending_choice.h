// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>

#include "engine/paradigm_tables.h"

// The two endings with a common alternative form, chosen on the configuration page. The
// tables keep the usual endings; form building reads the choice.
namespace nivoru {

// The second person singular passive of the indicative and subjunctive tenses: -ris or -re.
enum class PassiveTail { Ris, Re };
// The third person plural of the perfect indicative: -erunt or -ere.
enum class PerfectPlural { Erunt, Ere };

struct EndingChoice {
  PassiveTail passiveTail = PassiveTail::Ris;
  PerfectPlural perfectPlural = PerfectPlural::Erunt;

  void switchPassiveTail() {
    passiveTail = passiveTail == PassiveTail::Ris ? PassiveTail::Re : PassiveTail::Ris;
  }
  void switchPerfectPlural() {
    perfectPlural =
        perfectPlural == PerfectPlural::Erunt ? PerfectPlural::Ere : PerfectPlural::Erunt;
  }
  bool operator==(const EndingChoice&) const = default;
};

// Whether a present-system form has the -ris/-re pair: the second person singular passive of
// the indicative and subjunctive (the imperatives have none).
constexpr bool hasPassiveTail(const MoodTense& tense, Voice voice, PersonNumber person) {
  return tense.mood != Mood::Imperative && voice == Voice::Passive &&
         person == PersonNumber{Person::Second, Number::Singular};
}
// Whether a perfect-system form has the -erunt/-ere pair: the perfect indicative's third
// person plural.
constexpr bool hasPerfectPluralChoice(const MoodTense& tense, PersonNumber person) {
  return tense == kPerfectSystemTenses[0] && person == PersonNumber{Person::Third, Number::Plural};
}

// The ending of a present-system form for the class, with the -re tail where it is chosen:
// "are".
std::string presentEnding(const ParadigmTables& tables, PassiveTail tail, const MoodTense& tense,
                          Voice voice, PersonNumber person, Conjugation conjugation);
// The ending of a perfect-system form: "erunt" or "ere" where the choice is.
const std::string& perfectEnding(const ParadigmTables& tables, PerfectPlural plural,
                                 const MoodTense& tense, PersonNumber person);

// The endings as the configuration page shows them: the passive tail ("is" or "e ", padded
// to the width of the other) and the perfect plural ("erunt" or "ere").
const std::string& passiveTailText(const ParadigmTables& tables, PassiveTail tail);
const std::string& perfectPluralText(const ParadigmTables& tables, PerfectPlural plural);

}  // namespace nivoru
