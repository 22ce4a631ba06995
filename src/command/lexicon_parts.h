// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/verb_state.h"
#include "lexicon/lexicon.h"

// A verb named by its present alone (nivoru-forms capio): its other parts and class from the
// lexicon, and what to say when the lexicon cannot settle them or the verb is one the
// program does not conjugate.
namespace nivoru::command {

struct PartsFromPresent {
  enum class Outcome {
    Found,      // verbs holds the one verb
    Several,    // verbs holds the choices, the most frequent first
    Irregular,  // verbs holds the irregular verb the present most likely names
    Unknown,    // not in the lexicon (or no verb of the class asked for)
  };
  Outcome outcome = Outcome::Unknown;
  std::vector<const lexicon::LexiconVerb*> verbs;
};

// The verb of a typed present (compared as the lexicon compares: case, i/j and u/v aside).
// With a class given only the verbs of that class count. An entry the dictionary marks as
// clearly the commonest (pono, posui, positum beside the rare pono, posivi, postum) is the
// verb; when none is, every entry is a choice (alo, alui, alitum or altum; the four of
// dissero). An entry rarer than another of its class with the same parts and more (the
// impersonal apparet beside appareo, apparui, apparitum) is that verb. An irregular verb at
// least as frequent as every regular one decides (volo is "want" unless the first class is
// asked for).
PartsFromPresent partsFromPresent(std::string_view present,
                                  std::optional<Conjugation> conjugation = std::nullopt);

// One Spanish line, without the program's name, for a verb the program does not conjugate:
// "fero es un verbo irregular y Nivoru no lo conjuga", "aufero se conjuga como fero, un verbo
// irregular, y Nivoru no lo conjuga".
std::string irregularRefusal(const lexicon::LexiconVerb& verb);

// One Spanish line listing the choices for a present with several verbs, to be settled with
// the parts or the class: "dico puede ser dico, dixi, dictum (3ª) o dico, dicavi, dicatum
// (1ª): escribe sus partes o su conjugación".
std::string severalVerbsMessage(std::string_view present,
                                const std::vector<const lexicon::LexiconVerb*>& verbs);

// The impersonal verb whose third person singular this is (licet: liceo; pluit: pluo), the
// most frequent where several are; null for none.
const lexicon::LexiconVerb* impersonalNamed(const std::string& third);

// The defective verb whose perfect this is (memini, odi; coepi, whose present coepio the
// dictionary keeps but texts hardly have), the most frequent where several are; null for
// none. Any other verb is named by its present.
const lexicon::LexiconVerb* verbOfPerfect(const std::string& perfect);

// The entry of the lexicon whose present and second part (the perfect, or for a verb without
// one its participle: sequor secutus) these are, the most frequent first; null for none.
const lexicon::LexiconVerb* entryOfParts(const std::string& present, const std::string& secondPart);

// The parts a verb has, as a dictionary lists them: "capio, cepi, captum", "sequor,
// secutus", "gaudeo, gavisus".
std::string partsText(const lexicon::LexiconVerb& verb);

}  // namespace nivoru::command
