// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/verb_state.h"

// The verb a link or a reading names, made ready for the screens with the lexicon: a present
// alone (capio) takes its parts and class as nivoru-forms takes them, and parts the lexicon
// has (dico, dixi, dictum) take its class.
namespace nivoru::command {

struct ScreenVerb {
  enum class Outcome {
    Found,    // parts holds the verb, class included
    AsTyped,  // the lexicon does not settle it: the parts stand as given
    Refused,  // problem says why (several verbs, an irregular one)
  };
  Outcome outcome = Outcome::AsTyped;
  VerbParts parts;
  std::string problem;  // one Spanish line
};

// parts are as typed (UTF-8; blanks around each are dropped), conjugation a class code
// (1, 2, 3, 3m, 4) or none.
ScreenVerb screenVerbOf(const std::vector<std::string>& parts,
                        const std::optional<std::string>& conjugation);

}  // namespace nivoru::command
