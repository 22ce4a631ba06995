// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>

#include "engine/paradigm_tables.h"

// The two endings with a common alternative form. Each switch toggles: applied twice it gives
// the tables back as they were.
namespace nivoru {

// The second person singular passive of the indicative and subjunctive tenses: -ris or -re.
// The -re tail is "e " (a blank keeps it two characters long, like "is"), so a form built with
// it ends in a blank: "amare ".
void switchPassiveTail(ParadigmTables& tables);

// The third person plural of the perfect indicative: -erunt or -ere.
void switchPerfectPlural(ParadigmTables& tables);

// The endings in use, as the configuration page shows them: the passive tail ("is" or "e ")
// and the perfect plural ("erunt" or "ere").
const std::string& passiveTailInUse(const ParadigmTables& tables);
const std::string& perfectPluralInUse(const ParadigmTables& tables);

}  // namespace nivoru
