// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "engine/ending_choice.h"
#include "engine/paradigm_tables.h"
#include "engine/verb_state.h"
#include "screen/screen_layer.h"

// The conjugation screens the main menu starts. Each draws from a cleared screen, runs its
// own keys and returns to the menu; none changes the verb or the endings it shows.
namespace nivoru {

Task<> showPresentTable(ScreenLayer& screen, const ParadigmTables& tables, const VerbState& verb,
                        const EndingChoice& endings);
Task<> showPerfectTable(ScreenLayer& screen, const ParadigmTables& tables, const VerbState& verb,
                        const EndingChoice& endings);
Task<> showNominalForms(ScreenLayer& screen, const ParadigmTables& tables, const VerbState& verb,
                        const EndingChoice& endings);
Task<> showPeriphrastics(ScreenLayer& screen, const ParadigmTables& tables, const VerbState& verb,
                         const EndingChoice& endings);
// The model verbs of the five classes, so the verb chosen does not matter here.
Task<> showPresentParadigms(ScreenLayer& screen, const ParadigmTables& tables,
                            const EndingChoice& endings);

}  // namespace nivoru
