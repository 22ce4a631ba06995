// SPDX-License-Identifier: GPL-2.0-or-later
#include "forms/verb_entry.h"

#include <string_view>

namespace nivoru::forms {

// Builds a VerbEntry from a lexicon verb: its parts, its irregular model and its impersonal flag.
// Each irregular kind maps to one model except Volo, where the present decides.
IrregularModel irregularModelOf(const lexicon::LexiconVerb& verb) {
  // The size is compared first, since the subtraction would wrap round for a present shorter than
  // the tail.
  const auto endsWith = [&verb](std::string_view tail) {
    return verb.present.size() >= tail.size() &&
           std::string_view(verb.present).substr(verb.present.size() - tail.size()) == tail;
  };
  switch (verb.irregular) {
    case lexicon::Irregular::None: return IrregularModel::None;
    case lexicon::Irregular::Sum: return IrregularModel::Sum;
    case lexicon::Irregular::Possum: return IrregularModel::Possum;
    case lexicon::Irregular::Fero: return IrregularModel::Fero;
    case lexicon::Irregular::Fio: return IrregularModel::Fio;
    case lexicon::Irregular::Eo: return IrregularModel::Eo;
    case lexicon::Irregular::Edo: return IrregularModel::Edo;
    case lexicon::Irregular::Inquam: return IrregularModel::Inquam;
    case lexicon::Irregular::Aio: return IrregularModel::Aio;
    case lexicon::Irregular::Volo:
      // These two must match whole, while any present ending in "volo" takes the Volo model; other
      // presents of this kind get None.
      if (verb.present == "nolo") return IrregularModel::Nolo;
      if (verb.present == "malo") return IrregularModel::Malo;
      return endsWith("volo") ? IrregularModel::Volo : IrregularModel::None;
  }
  return IrregularModel::None;
}

VerbEntry entryOf(const lexicon::LexiconVerb& verb) {
  return {verb.parts(), irregularModelOf(verb), verb.impersonal};
}

}  // namespace nivoru::forms
