// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "engine/verb_forms.h"
#include "lexicon/lexicon.h"

// A lexicon verb as the engine conjugates it.
namespace nivoru::command {

// The engine's model for the lexicon's: volo, nolo and malo share one in the dictionary but
// have tables of their own.
IrregularModel irregularModelOf(const lexicon::LexiconVerb& verb);

VerbEntry entryOf(const lexicon::LexiconVerb& verb);

}  // namespace nivoru::command
