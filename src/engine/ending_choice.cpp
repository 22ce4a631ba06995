// SPDX-License-Identifier: GPL-2.0-or-later
#include "engine/ending_choice.h"

#include <string>

#include "engine/verb_state.h"

namespace nivoru {
namespace {

// Indexes of the alternative endings: -ere, then the two-character tails -is and -e (padded
// with a blank to the same width, as the configuration page shows them).
constexpr int kPerfectPluralEre = 1;
constexpr int kTailRis = 2;
constexpr int kTailRe = 3;
constexpr int kTailLength = 2;

}  // namespace

bool hasPassiveTail(int row) {
  constexpr PersonNumber kSecondSingular = {Person::Second, Number::Singular};
  for (const MoodTense& tense : kPresentSystemTenses) {
    if (tense.mood != Mood::Imperative && row == formSlot(tense, Voice::Passive, kSecondSingular)) {
      return true;
    }
  }
  return false;
}

std::string presentEnding(const ParadigmTables& tables, PassiveTail tail, int row,
                          Conjugation conjugation) {
  const std::string& ending = tables.ending(row, conjugation);
  if (tail == PassiveTail::Ris || !hasPassiveTail(row)) return ending;
  return dropLast(ending, kTailLength) + "e";
}

const std::string& perfectEnding(const ParadigmTables& tables, PerfectPlural plural, int entry) {
  if (plural == PerfectPlural::Ere && hasPerfectPluralChoice(entry)) {
    return tables.endingAlternates[kPerfectPluralEre];
  }
  return tables.perfectEndings[entry];
}

const std::string& passiveTailText(const ParadigmTables& tables, PassiveTail tail) {
  return tables.endingAlternates[tail == PassiveTail::Ris ? kTailRis : kTailRe];
}

const std::string& perfectPluralText(const ParadigmTables& tables, PerfectPlural plural) {
  return plural == PerfectPlural::Ere
             ? tables.endingAlternates[kPerfectPluralEre]
             : tables.perfectEndings[perfectSlot(kPerfectSystemTenses[0],
                                                 {Person::Third, Number::Plural})];
}

}  // namespace nivoru
