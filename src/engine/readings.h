// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <vector>

#include "engine/paradigm.h"
#include "engine/paradigm_tables.h"
#include "engine/verb_forms.h"
#include "engine/verb_state.h"

// What a reader meets of a verb in a text, beyond what the screens show: both endings of each
// pair whatever the switches say, the contracted perfects, and every case, number and gender
// of the participles, the gerundive, the gerund and the supines. Read off the paradigm (so the
// screens keep showing what the switches say) and declined by engine/declension.h.
namespace nivoru {

// Every one-word form of the verb, each with its slot: buildVerbForms's forms in their order,
// the other ending of a pair and the contracted forms after the form they stand for, the
// nominal forms declined. The periphrases of two words and the theoretical forms are left
// out.
std::vector<Form> buildReadings(const VerbEntry& entry, const ParadigmTables& tables);
inline std::vector<Form> buildReadings(const VerbParts& parts, const ParadigmTables& tables) {
  return buildReadings(VerbEntry{parts}, tables);
}

// One form a record, as data: a nominal form's citation ("amandum, i, o, o", "amandus, a,
// um", "amans, ntis", "amatum, u") becomes the forms it names, each with its case, number and
// gender (amandi, amando, amandum, amando; amandus, amanda, amandum; amans, amantis; amatum,
// amatu); any other form stays as it is.
std::vector<Form> citedForms(const Form& form);

}  // namespace nivoru
