// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "engine/verb_forms.h"
#include "engine/verb_forms_tables.h"

namespace nivoru {

// An irregular verb's forms: its present system, and its nominal forms on the present, from
// its model's table with the compound's prefix; its perfect and supine systems built from its
// parts as any verb's.
Paradigm irregularVerbForms(const VerbEntry& entry, const verb_tables::ModelTable& table,
                            const ParadigmTables& tables, const EndingChoice& endings,
                            Periphrases periphrases);

}  // namespace nivoru
