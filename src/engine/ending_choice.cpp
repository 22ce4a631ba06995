// SPDX-License-Identifier: GPL-2.0-or-later
#include "engine/ending_choice.h"

#include <string>

#include "engine/verb_state.h"

namespace nivoru {
namespace {

constexpr int kTailLength = 2;  // "is" of -ris

}  // namespace

std::string presentEnding(const ParadigmTables& tables, PassiveTail tail, const MoodTense& tense,
                          Voice voice, PersonNumber person, Conjugation conjugation) {
  const std::string& ending = tables.ending(tense, voice, person, conjugation);
  if (tail == PassiveTail::Ris || !hasPassiveTail(tense, voice, person)) return ending;
  return dropLast(ending, kTailLength) + "e";
}

const std::string& perfectEnding(const ParadigmTables& tables, PerfectPlural plural,
                                 const MoodTense& tense, PersonNumber person) {
  if (plural == PerfectPlural::Ere && hasPerfectPluralChoice(tense, person)) {
    return tables.perfectPluralEre();
  }
  return tables.perfectEnding(tense, person);
}

const std::string& passiveTailText(const ParadigmTables& tables, PassiveTail tail) {
  return tail == PassiveTail::Ris ? tables.risTail() : tables.reTail();
}

const std::string& perfectPluralText(const ParadigmTables& tables, PerfectPlural plural) {
  return plural == PerfectPlural::Ere
             ? tables.perfectPluralEre()
             : tables.perfectEnding(kPerfectSystemTenses[0], {Person::Third, Number::Plural});
}

}  // namespace nivoru
