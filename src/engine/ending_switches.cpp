// SPDX-License-Identifier: GPL-2.0-or-later
#include "engine/ending_switches.h"

#include <string>
#include <utility>

#include "engine/verb_state.h"

namespace nivoru {
namespace {

// Indexes of the alternative endings: the perfect plural not in use, and the two-character
// tails of the second person singular passive (the one in use, then the other).
constexpr int kSparePerfectPlural = 1;
constexpr int kTailInUse = 2;
constexpr int kSpareTail = 3;
constexpr int kPerfectPlural = perfectSlot(1, 6);
constexpr int kTailLength = 2;

// The imperatives have no -ris/-re pair.
constexpr Tense kTailTenses[] = {Tense::PresentIndicative, Tense::ImperfectIndicative,
                                 Tense::FutureIndicative, Tense::PresentSubjunctive,
                                 Tense::ImperfectSubjunctive};

}  // namespace

void switchPassiveTail(ParadigmTables& tables) {
  std::swap(tables.endingAlternates[kTailInUse], tables.endingAlternates[kSpareTail]);
  for (const Tense tense : kTailTenses) {
    const int row = formSlot(tense, 2, FormVoice::Passive);
    for (int conjugation = 1; conjugation <= kConjugationCount; ++conjugation) {
      std::string& ending = tables.ending(row, conjugation);
      ending = dropLast(ending, kTailLength) + tables.endingAlternates[kTailInUse];
    }
  }
}

void switchPerfectPlural(ParadigmTables& tables) {
  std::swap(tables.perfectEndings[kPerfectPlural], tables.endingAlternates[kSparePerfectPlural]);
}

const std::string& passiveTailInUse(const ParadigmTables& tables) {
  return tables.endingAlternates[kTailInUse];
}

const std::string& perfectPluralInUse(const ParadigmTables& tables) {
  return tables.perfectEndings[kPerfectPlural];
}

}  // namespace nivoru
