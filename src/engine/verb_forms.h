// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ending_choice.h"
#include "engine/paradigm.h"
#include "engine/paradigm_tables.h"
#include "engine/verb_state.h"

// The forms a reader meets of a verb, for nivoru-forms and the analysis: the screens' paradigm
// with what the screens leave as their help page says (dic for dice, moriturus for
// mortuurus, memento, the theoretical forms marked), and the irregular verbs, whose present
// system comes from a table of forms in the paradigm's slots. The screens never use it.
namespace nivoru {

// The irregular verbs whose present system is a table; a compound takes its model's (absum:
// sum, aufero: fero, abeo and nequeo: eo, calefio: fio, comedo: edo).
enum class IrregularModel { None, Sum, Possum, Volo, Nolo, Malo, Fero, Eo, Fio, Edo, Inquam, Aio };

// A verb as a dictionary names it: its parts, and what parts alone cannot tell.
struct VerbEntry {
  VerbParts parts;
  IrregularModel irregular = IrregularModel::None;
  bool impersonal = false;  // licet, oportet: the third persons only
};

// What a compound of an irregular verb puts before its model's parts: ab- of absum, a- of afui
// and afuturus; at- of attuli. A perfect or supine that is not the model's with a prefix (or
// missing: the supine of volo) has none, and forms on it have no prefix to take; a verb
// without a perfect part takes the present's (inquii). All empty for a regular verb.
struct CompoundPrefixes {
  std::string present;
  std::optional<std::string> perfect;
  std::optional<std::string> supine;
};
CompoundPrefixes compoundPrefixes(const VerbEntry& entry);

// The model's parts as the lexicon has them ("sum", "fui", "futurus"; "eo", "ivi", "itum"): a
// compound's parts end in them. All empty for None.
VerbParts modelParts(IrregularModel model);

// Every form of the verb, in the paradigm's order and slots. A regular verb's are
// buildParadigm's, amended; an irregular verb's perfect and supine systems are built from
// its parts as any verb's, its present system is its model's table with the compound's
// prefix. A theoretical form carries slot.theoretical.
// An irregular verb's are built whole whatever systems are asked for.
Paradigm buildVerbForms(const VerbEntry& entry, const ParadigmTables& tables,
                        const EndingChoice& endings,
                        Periphrases periphrases = Periphrases::Included,
                        FiniteSystems systems = {});

// The presents of the verbs an older form of this word could belong to (ausim: audeo), for
// a reader that finds verbs by their stems, which such a form does not begin with.
std::vector<std::string> presentsOfOlderForm(std::string_view word);

// The perfect-system imperatives some defective verbs have (memento, mementote).
inline constexpr MoodTense kPerfectImperative = {Mood::Imperative, Tense::Future};

}  // namespace nivoru
