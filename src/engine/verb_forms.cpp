// SPDX-License-Identifier: GPL-2.0-or-later
#include "engine/verb_forms.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/irregular_verb_forms.h"
#include "engine/verb_forms_tables.h"

namespace nivoru {
namespace {

using verb_tables::FutureStem;
using verb_tables::kFutureStems;
using verb_tables::kModels;
using verb_tables::kOlderForms;
using verb_tables::kPerfectImperatives;
using verb_tables::kShortImperatives;
using verb_tables::ModelTable;
using verb_tables::OlderForms;
using verb_tables::PerfectImperative;
using verb_tables::ShortImperative;

// Turns a dictionary entry into the full list of a verb's forms, each with its slot.
// buildVerbForms looks for a table of the entry's model: with one, irregularVerbForms builds the
// forms; without one, regularForms fills a VerbState, builds the ordinary paradigm and passes it
// through amendedForm if amendmentsOf found anything to change. The third-person filter of an
// impersonal verb comes last, over either result. The remaining functions answer questions from
// the same constant tables: a model's parts, a compound's prefixes, and the presents an older form
// points to. Nothing is kept between calls.
const ModelTable* tableOf(IrregularModel model) {
  for (const ModelTable& table : kModels) {
    if (table.model == model) return &table;
  }
  return nullptr;
}

// What is left of a compound's part before the model's part; none where it does not end so.
std::optional<std::string> prefixOf(std::string_view part, std::string_view model) {
  // An empty model part would match the end of any text, so it is refused first. A part equal to
  // the model's gives an empty prefix, which is not the same as none: "fui" against "fui" gives
  // "", "afui" gives "a", "attuli" gives none.
  if (model.empty() || !part.ends_with(model)) return std::nullopt;
  return std::string(part.substr(0, part.size() - model.size()));
}

// A copy of the paradigm with each form passed through amend (which may drop it).
template <typename Amend>
Paradigm amended(const Paradigm& paradigm, Amend amend) {
  // The result is built afresh because amend may give no form, one or two for each form it gets.
  // What it gives goes in where the original stood, so the paradigm's order holds.
  Paradigm result;
  for (const Form& form : paradigm.forms()) {
    for (const Form& made : amend(form)) result.add(made.slot, made.text);
  }
  return result;
}

// Told by the parts alone: an active verb with a supine but no perfect. A verb that lacks both is
// merely defective, and none of its forms are marked.
bool semideponent(const VerbState& verb) {
  return verb.voice == VerbVoice::Active && verb.perfectForm.empty() && !verb.supineForm.empty();
}

// A form the tables build for a voice the verb lacks: a deponent's present infinitive in -re,
// a semideponent's present-system passive.
bool theoretical(const VerbState& verb, const FormSlot& slot) {
  if (verb.voice == VerbVoice::Deponent) {
    return slot.nominal == NominalKind::PresentInfinitive && slot.voice == Voice::Passive;
  }
  if (!semideponent(verb)) return false;
  const bool presentPassive = slot.system == FormSystem::Present && slot.voice == Voice::Passive;
  // The infinitive is tested by its nominal kind, so it is marked whatever system its slot
  // carries.
  const bool passiveInfinitive =
      slot.nominal == NominalKind::PresentInfinitive && slot.voice == Voice::Passive;
  return presentPassive || passiveInfinitive;
}

// What sets a regular verb's forms apart from the screens' paradigm.
struct Amendments {
  bool shortImperative = false;  // dic beside dice
  // Empty when the future participle follows the supine as usual; amendedForm then leaves those
  // forms alone.
  std::string futureFrom;        // the future participle's stem the supine gives (mortuur)
  std::string futureTo;          // and the one it takes instead (moritur)
  bool futureFromToo = false;    // the supine's stays beside it as the less usual (naturus)
  // This pointer and the next point into the constant tables and are null when no row fits the
  // verb.
  const OlderForms* oldForms = nullptr;
  const PerfectImperative* imperative = nullptr;

  // futureTo and futureFromToo are not asked about, since they are filled in together with
  // futureFrom.
  bool any() const { return shortImperative || !futureFrom.empty() || oldForms || imperative; }
};

Amendments amendmentsOf(const VerbState& verb) {
  Amendments amendments;
  const std::string& present = verb.presentForm;
  // Matching the end of the present takes in compounds; the conjugation keeps out verbs that
  // merely end alike, such as praedico, praedicare of the first beside dico of the third.
  amendments.shortImperative = std::any_of(
      kShortImperatives.begin(), kShortImperatives.end(), [&](const ShortImperative& s) {
        return present.ends_with(s.present) && verb.conjugation == s.conjugation;
      });
  // Without a supine there is no regular future participle to replace.
  if (!verb.supineForm.empty()) {
    for (const FutureStem& f : kFutureStems) {
      if (!present.ends_with(f.present)) continue;
      // What precedes the row's present is carried over to the new stem: demorior less "morior"
      // leaves "de", so futureTo becomes "demoritur".
      const std::string prefix = present.substr(0, present.size() - f.present.size());
      amendments.futureFrom = futureParticiple(verb);
      // futureParticiple's text has to end in the three characters "us " with the space:
      // "mortuurus " becomes "mortuur". A leftover space would keep amendedForm from finding the
      // stem at the start of a form.
      amendments.futureFrom.resize(amendments.futureFrom.size() - 3);  // "amaturus " - "us "
      amendments.futureTo = prefix + std::string(f.stem);
      amendments.futureFromToo = f.supineToo;
      break;
    }
  }
  for (const OlderForms& o : kOlderForms) {
    // The whole present must match here, so a compound does not take the older forms.
    if (present == o.present) amendments.oldForms = &o;
  }
  for (const PerfectImperative& p : kPerfectImperatives) {
    // Only a verb without a present qualifies. The perfect is matched by its end, so commemini
    // counts as well as memini.
    if (present.empty() && verb.perfectForm.ends_with(p.perfect)) amendments.imperative = &p;
  }
  return amendments;
}

// The forms a form of the paradigm stands for once amended: itself, marked theoretical where
// it is, and an older form beside it or its usual form before it.
std::vector<Form> amendedForm(const Amendments& amendments, const VerbState& verb,
                              const Form& form) {
  std::vector<Form> made;
  // The room for two is needed, not just quicker: slot and text refer into the first element and
  // are read after a push_back, which would leave them dangling if the vector grew. At most one
  // form is added this way, as the short imperative and the older subjunctive need different
  // tenses.
  made.reserve(2);
  made.push_back(form);
  FormSlot& slot = made.front().slot;
  std::string& text = made.front().text;
  slot.theoretical = theoretical(verb, slot);
  if (amendments.shortImperative && slot.system == FormSystem::Present &&
      slot.tense == MoodTense{Mood::Imperative, Tense::Present} && slot.voice == Voice::Active &&
      slot.is({Person::Second, Number::Singular}) && text.ends_with("e")) {
    // The copy is taken while the text still has its -e. The first form then becomes "dic", and
    // "dice" follows it, marked Older.
    Form older = made.front();
    older.slot.variant = EndingVariant::Older;
    text.pop_back();
    made.push_back(older);
  }
  const OlderForms* oldForms = amendments.oldForms;
  if (oldForms && slot.system == FormSystem::Present && slot.voice == Voice::Active &&
      slot.tense == oldForms->tense) {
    // The tense test above lets only finite forms through, so person and number are there to be
    // read. The cells stand in the order of kPersonNumbers: for audeo the third person plural
    // finds "ausint".
    const std::string_view oldForm =
        oldForms->forms[indexIn(kPersonNumbers, {*slot.person, *slot.number})];
    // An empty cell means that person has no older form, as with the first person plural of audeo.
    if (!oldForm.empty()) {
      Form old = made.front();
      old.slot.variant = EndingVariant::Older;
      old.text = oldForm;
      made.push_back(old);
    }
  }
  const bool future = slot.nominal == NominalKind::FutureParticiple ||
                      slot.nominal == NominalKind::FutureInfinitive ||
                      slot.nominal == NominalKind::FuturePerfectInfinitive ||
                      (slot.system == FormSystem::Periphrastic && slot.stem == FormStem::Supine);
  const std::string& from = amendments.futureFrom;
  // The stem test also sorts the supine periphrases, since not all of them need be future: a text
  // that begins with "mortuus" does not begin with "mortuur" and stays. Only the beginning is
  // replaced, so endings and any second word are kept.
  if (future && !from.empty() && text.starts_with(from)) {
    if (amendments.futureFromToo) {
      // The usual form is copied before the variant is set, so it keeps its own, and it goes
      // first: nasciturus, then naturus as Alternative.
      Form usual = made.front();
      usual.text.replace(0, from.size(), amendments.futureTo);
      made.front().slot.variant = EndingVariant::Alternative;
      return std::vector<Form>{usual, made.front()};
    }
    text.replace(0, from.size(), amendments.futureTo);
  }
  return made;
}

// memento, mementote: on the perfect, with the prefix of a compound.
void addPerfectImperatives(Paradigm& paradigm, const VerbState& verb,
                           const PerfectImperative& imperative) {
  // amendmentsOf has checked that the perfect ends so, which keeps the subtraction from going
  // below zero. memini leaves "" and gives memento; commemini leaves "com" and gives commemento.
  const std::string prefix =
      verb.perfectForm.substr(0, verb.perfectForm.size() - imperative.perfect.size());
  for (const auto& [number, form] : {std::pair{Number::Singular, imperative.singular},
                                     std::pair{Number::Plural, imperative.plural}}) {
    FormSlot slot;
    slot.system = FormSystem::Perfect;
    slot.stem = FormStem::Perfect;
    slot.voice = Voice::Active;
    slot.tense = kPerfectImperative;
    slot.person = Person::Second;
    slot.number = number;
    paradigm.add(slot, prefix + std::string(form));
  }
}

Paradigm regularForms(const VerbEntry& entry, const ParadigmTables& tables,
                      const EndingChoice& endings, Periphrases periphrases, FiniteSystems systems) {
  VerbState verb;
  setVerb(verb, entry.parts, endings);
  Paradigm paradigm = buildParadigm(verb, tables, endings, periphrases, systems);
  const Amendments amendments = amendmentsOf(verb);
  const bool marked = verb.voice == VerbVoice::Deponent || semideponent(verb);
  if (!amendments.any()) {
    // Most verbs: the screens' paradigm as it is, with the theoretical forms marked.
    if (marked) {
      // On this path amendedForm does not run, so the marks are set in place; on the other it sets
      // them itself.
      paradigm.markEach([&](FormSlot& slot) { slot.theoretical = theoretical(verb, slot); });
    }
    return paradigm;
  }
  Paradigm result =
      amended(paradigm, [&](const Form& form) { return amendedForm(amendments, verb, form); });
  // Added after the amending, so these forms stand at the end and do not go through amendedForm.
  if (amendments.imperative) addPerfectImperatives(result, verb, *amendments.imperative);
  return result;
}

}  // namespace

VerbParts modelParts(IrregularModel model) {
  const ModelTable* table = tableOf(model);
  // None has no row in the tables, so it ends here with empty parts.
  if (!table) return {};
  return {std::string(table->present), std::string(table->perfect), std::string(table->supine),
          Conjugation::None};
}

std::vector<std::string> presentsOfOlderForm(std::string_view word) {
  std::vector<std::string> presents;
  for (const OlderForms& o : kOlderForms) {
    // An empty word would equal the empty cells that stand for missing forms, and so has to be
    // ruled out.
    if (std::find(o.forms.begin(), o.forms.end(), word) != o.forms.end() && !word.empty()) {
      presents.emplace_back(o.present);
    }
  }
  return presents;
}

Paradigm buildVerbForms(const VerbEntry& entry, const ParadigmTables& tables,
                        const EndingChoice& endings, Periphrases periphrases,
                        FiniteSystems systems) {
  const ModelTable* table = tableOf(entry.irregular);
  Paradigm paradigm = table ? irregularVerbForms(entry, *table, tables, endings, periphrases)
                            : regularForms(entry, tables, endings, periphrases, systems);
  if (!entry.impersonal) return paradigm;
  return amended(paradigm, [](const Form& form) {
    // Nominal forms and periphrases stay whatever their person. Among the rest a slot without a
    // person compares unequal to Third and is dropped, as are second-person imperatives.
    const bool kept = form.slot.nominal || form.slot.system == FormSystem::Periphrastic ||
                      form.slot.person == Person::Third;
    return kept ? std::vector<Form>{form} : std::vector<Form>{};
  });
}

CompoundPrefixes compoundPrefixes(const VerbEntry& entry) {
  const ModelTable* table = tableOf(entry.irregular);
  if (!table) return {};
  const VerbParts& parts = entry.parts;
  CompoundPrefixes prefixes;
  prefixes.present = prefixOf(parts.present, table->present).value_or("");
  // A missing perfect borrows the present's prefix, while one that does not end in the model's
  // gives none. For absum, afui, afuturus the three prefixes are "ab", "a" and "a".
  prefixes.perfect = parts.perfect.empty() ? std::optional<std::string>(prefixes.present)
                                           : prefixOf(parts.perfect, table->perfect);
  // None as well when the model has no supine, as with volo, because prefixOf refuses an empty
  // model part.
  prefixes.supine = prefixOf(parts.supine, table->supine);
  return prefixes;
}

}  // namespace nivoru
