// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <optional>

#include "engine/ending_choice.h"
#include "engine/paradigm_tables.h"
#include "engine/verb_state.h"
#include "screen/screen_layer.h"

// The screens that choose the verb and the endings the conjugation screens show.
namespace nivoru {

// Each sets the verb as the person chooses or types it, with the endings chosen now.
Task<> chooseExampleVerb(ScreenLayer& screen, VerbState& verb, const EndingChoice& endings);
Task<> enterVerb(ScreenLayer& screen, VerbState& verb, const EndingChoice& endings);
// The page that switches the two alternative endings.
Task<> configureEndings(ScreenLayer& screen, EndingChoice& endings, const ParadigmTables& tables);
// What a key does there: the endings it leads to (1 and 2 switch one, other digits none), or
// nothing when it leaves the page.
std::optional<EndingChoice> configurationStep(EndingChoice endings, const Key& key);

}  // namespace nivoru
