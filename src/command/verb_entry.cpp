// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/verb_entry.h"

namespace nivoru::command {

// Turns a lexicon verb into the entry the engine conjugates: entryOf joins the verb's parts and
// impersonal mark with the model irregularModelOf picks from its irregular class, where the Volo
// class also needs the present to decide.
IrregularModel irregularModelOf(const lexicon::LexiconVerb& verb) {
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
      if (verb.present == "nolo") return IrregularModel::Nolo;
      if (verb.present == "malo") return IrregularModel::Malo;
      // A suffix test, so a compound such as pervolo takes volo's model too; any other present in
      // this class gives None.
      return verb.present.ends_with("volo") ? IrregularModel::Volo : IrregularModel::None;
  }
  return IrregularModel::None;
}

VerbEntry entryOf(const lexicon::LexiconVerb& verb) {
  return {verb.parts(), irregularModelOf(verb), verb.impersonal};
}

}  // namespace nivoru::command
