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

// Whether a row of the ending table is one of the -ris/-re pair (the imperatives have none).
bool hasPassiveTail(int row);
// Whether a perfect-system entry is the -erunt/-ere pair.
constexpr bool hasPerfectPluralChoice(int entry) {
  return entry == perfectSlot(kPerfectSystemTenses[0], {Person::Third, Number::Plural});
}

// The ending of row 1..89 for the class, with the -re tail where it is chosen: "are".
std::string presentEnding(const ParadigmTables& tables, PassiveTail tail, int row,
                          Conjugation conjugation);
// The perfect-system ending of entry 1..30 (see perfectSlot): "erunt" or "ere".
const std::string& perfectEnding(const ParadigmTables& tables, PerfectPlural plural, int entry);

// The endings as the configuration page shows them: the passive tail ("is" or "e ", padded
// to the width of the other) and the perfect plural ("erunt" or "ere").
const std::string& passiveTailText(const ParadigmTables& tables, PassiveTail tail);
const std::string& perfectPluralText(const ParadigmTables& tables, PerfectPlural plural);

}  // namespace nivoru
