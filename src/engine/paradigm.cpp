// SPDX-License-Identifier: GPL-2.0-or-later
#include "engine/paradigm.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace nivoru {
namespace {

// Masculine, feminine and neuter singular, then plural. The blank joins the auxiliary.
constexpr std::array<const char*, 6> kParticipleEndings = {"us ", "a ", "um ", "i ", "ae ", "a "};

// The lines of the nominal forms by part, each with its entry in the tables' nominal lists
// (caption and suffix).
struct NominalLine {
  NominalKind kind;
  int entry;
};
constexpr std::array<NominalLine, 7> kSupineLines = {{
    {NominalKind::Supine, 1},
    {NominalKind::PerfectParticiple, 2},
    {NominalKind::FutureParticiple, 3},
    {NominalKind::PerfectInfinitive, 4},
    {NominalKind::FutureInfinitive, 5},
    {NominalKind::FuturePerfectInfinitive, 6},
    {NominalKind::FuturePassiveInfinitive, 7},
}};

std::string withoutTrailingBlanks(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

FormSlot finiteSlot(FormSystem system, FormStem stem, const MoodTense& tense, FormLabelVoice voice,
                    int person, FormGender gender) {
  FormSlot slot;
  slot.system = system;
  slot.stem = stem;
  slot.tense = tense;
  slot.voice = voice;
  slot.person = person;
  slot.gender = gender;
  return slot;
}

FormSlot nominalSlot(FormStem stem, NominalKind kind, FormLabelVoice voice) {
  FormSlot slot;
  slot.system = FormSystem::Nominal;
  slot.stem = stem;
  slot.voice = voice;
  slot.nominal = kind;
  return slot;
}

FormLabelVoice labelOf(FormVoice voice) {
  return voice == FormVoice::Active ? FormLabelVoice::Active : FormLabelVoice::Passive;
}

void addPresentSystem(Paradigm& paradigm, const VerbState& verb, const ParadigmTables& tables) {
  // A deponent has only the passive block.
  const bool deponent = verb.voice == Voice::Deponent;
  const bool re = verb.presentEndings.passiveTail == PassiveTail::Re;
  for (int tense = 0; tense < kPresentTenseCount; ++tense) {
    for (const FormVoice voice : {FormVoice::Active, FormVoice::Passive}) {
      if (deponent && voice == FormVoice::Active) continue;
      for (int person = 1; person <= kPersonCount; ++person) {
        const int row = formSlot(tense, person, voice);
        FormSlot slot = finiteSlot(FormSystem::Present, FormStem::Present,
                                   kPresentSystemTenses[static_cast<std::size_t>(tense)],
                                   labelOf(voice), person, FormGender::None);
        if (hasPassiveTail(row)) slot.variant = re ? EndingVariant::Re : EndingVariant::Ris;
        paradigm.add(slot, presentSystemForm(verb, tables, row));
      }
    }
  }
}

// The periphrases of the perfect-system panel: passive beside an active perfect; for a verb
// without one (a deponent, a semideponent) they are its perfect, active in meaning, and with
// no present form at all nothing tells.
FormLabelVoice panelVoice(const VerbState& verb) {
  if (!verb.perfectForm.empty()) return FormLabelVoice::Passive;
  return verb.presentForm.empty() ? FormLabelVoice::None : FormLabelVoice::Active;
}

void addPerfectSystem(Paradigm& paradigm, const VerbState& verb, const ParadigmTables& tables,
                      PerfectPlural plural, bool periphrases) {
  if (!verb.perfectForm.empty()) {
    const std::string stem = perfectStem(verb);
    for (int tense = 1; tense <= kPerfectTenseCount; ++tense) {
      for (int person = 1; person <= kPersonCount; ++person) {
        const int entry = perfectSlot(tense, person);
        FormSlot slot = finiteSlot(FormSystem::Perfect, FormStem::Perfect, perfectMoodTense(tense),
                                   FormLabelVoice::Active, person, FormGender::None);
        if (hasPerfectPluralChoice(entry)) {
          slot.variant = plural == PerfectPlural::Ere ? EndingVariant::Ere : EndingVariant::Erunt;
        }
        paradigm.add(slot, stem + perfectEnding(tables, plural, entry));
      }
    }
  }
  if (verb.supineForm.empty() || !periphrases) return;
  const FormLabelVoice voice = panelVoice(verb);
  for (int tense = 1; tense <= kPerfectTenseCount; ++tense) {
    for (const FormGender gender : kGenders) {
      for (int person = 1; person <= kPersonCount; ++person) {
        paradigm.add(finiteSlot(FormSystem::Perfect, FormStem::Supine, perfectMoodTense(tense),
                                voice, person, gender),
                     perfectParticiple(verb, gender, person) +
                         tables.auxiliaryForms[auxiliarySlot(tense, person)]);
      }
    }
  }
}

void addNominalForms(Paradigm& paradigm, const VerbState& verb, const ParadigmTables& tables) {
  // The voice words after the captions: set by the present group (exchanged for a deponent,
  // whose -ri infinitive is active in meaning) and exchanged again for a semideponent's
  // supine group; without a present form there are none.
  FormLabelVoice activeWord = FormLabelVoice::None;
  FormLabelVoice passiveWord = FormLabelVoice::None;

  if (!verb.presentForm.empty()) {
    activeWord = FormLabelVoice::Active;
    passiveWord = FormLabelVoice::Passive;
    if (verb.voice == Voice::Deponent) std::swap(activeWord, passiveWord);
    struct Line {
      NominalSlot row;
      NominalKind kind;
      FormLabelVoice voice;
    };
    const std::array<Line, 5> lines = {{
        {NominalSlot::InfinitiveActive, NominalKind::PresentInfinitive, activeWord},
        {NominalSlot::InfinitivePassive, NominalKind::PresentInfinitive, passiveWord},
        {NominalSlot::Gerund, NominalKind::Gerund, FormLabelVoice::None},
        {NominalSlot::PresentParticiple, NominalKind::PresentParticiple, FormLabelVoice::None},
        {NominalSlot::Gerundive, NominalKind::Gerundive, FormLabelVoice::None},
    }};
    int entry = 1;
    for (const Line& line : lines) {
      paradigm.add(
          nominalSlot(FormStem::Present, line.kind, line.voice),
          presentNominalForm(verb, tables, line.row) + tables.presentNominalForms[entry++].suffix);
    }
  }
  if (!verb.perfectForm.empty()) {
    paradigm.add(
        nominalSlot(FormStem::Perfect, NominalKind::PerfectInfinitive, FormLabelVoice::None),
        perfectInfinitive(verb));
  }
  if (!verb.supineForm.empty()) {
    if (verb.perfectForm.empty() && verb.voice == Voice::Active) std::swap(activeWord, passiveWord);
    const std::string stem = supineStem(verb);
    for (const NominalLine& line : kSupineLines) {
      // The perfect participle and the perfect infinitive carry the voice word.
      const bool voiced = line.kind == NominalKind::PerfectParticiple ||
                          line.kind == NominalKind::PerfectInfinitive;
      paradigm.add(
          nominalSlot(FormStem::Supine, line.kind, voiced ? passiveWord : FormLabelVoice::None),
          stem + tables.perfectNominalForms[line.entry].suffix);
    }
  }
}

void addPeriphrastics(Paradigm& paradigm, const VerbState& verb, const ParadigmTables& tables) {
  const bool hasSupine = !verb.supineForm.empty();
  const bool hasPresentStem = !verb.presentStem.empty();
  for (int line = 0; line < kPeriphrasticTenseCount; ++line) {
    const MoodTense& tense = kPeriphrasticTenses[static_cast<std::size_t>(line)];
    const std::string& auxiliary = periphrasticAuxiliary(tables, line);
    if (hasSupine) {
      paradigm.add(finiteSlot(FormSystem::Periphrastic, FormStem::Supine, tense,
                              FormLabelVoice::Active, 1, FormGender::Masculine),
                   futureParticiple(verb) + auxiliary);
    }
    if (hasPresentStem) {
      paradigm.add(finiteSlot(FormSystem::Periphrastic, FormStem::Present, tense,
                              FormLabelVoice::Passive, 1, FormGender::Masculine),
                   gerundive(verb, tables) + auxiliary);
    }
  }
}

// Index of a tense in a list of them, or -1.
template <std::size_t N>
int indexIn(const std::array<MoodTense, N>& tenses, const MoodTense& tense) {
  const auto found = std::find(tenses.begin(), tenses.end(), tense);
  return found == tenses.end() ? -1 : static_cast<int>(found - tenses.begin());
}

}  // namespace

// The first person singular of sum in a tense of the periphrastic conjugations.
const std::string& periphrasticAuxiliary(const ParadigmTables& tables, int line) {
  constexpr int kPresentLines = 5;
  return tables.auxiliaryForms[line < kPresentLines ? auxiliarySlot(line + 1, 1)
                                                    : perfectAuxiliarySlot(line - 4)];
}

bool isAdjective(NominalKind kind) {
  switch (kind) {
    case NominalKind::PresentParticiple:
    case NominalKind::Gerundive:
    case NominalKind::PerfectParticiple:
    case NominalKind::FutureParticiple: return true;
    default: return false;
  }
}

void Paradigm::add(const FormSlot& slot, const std::string& text) {
  std::string shown = withoutTrailingBlanks(text);
  // A "-" slot has no form, and an empty stem with an empty ending shows nothing at all.
  if (shown.empty() || shown == kNoForm) return;
  forms_.push_back({slot, std::move(shown)});
}

template <typename Matches>
const Form* Paradigm::find(Matches matches) const {
  const auto found = std::find_if(forms_.begin(), forms_.end(),
                                  [&](const Form& form) { return matches(form.slot); });
  return found == forms_.end() ? nullptr : &*found;
}

const Form* Paradigm::presentSystem(PresentTense tense, int person, FormVoice voice) const {
  return find([&](const FormSlot& slot) {
    return slot.system == FormSystem::Present && slot.tense == moodTenseOf(tense) &&
           slot.voice == labelOf(voice) && slot.person == person;
  });
}

const Form* Paradigm::perfectSystem(int tense, int person) const {
  return find([&](const FormSlot& slot) {
    return slot.system == FormSystem::Perfect && slot.stem == FormStem::Perfect &&
           slot.tense == perfectMoodTense(tense) && slot.person == person;
  });
}

const Form* Paradigm::perfectPeriphrasis(int tense, FormGender gender, int person) const {
  return find([&](const FormSlot& slot) {
    return slot.system == FormSystem::Perfect && slot.stem == FormStem::Supine &&
           slot.tense == perfectMoodTense(tense) && slot.gender == gender && slot.person == person;
  });
}

const Form* Paradigm::periphrastic(int line, FormLabelVoice voice) const {
  return find([&](const FormSlot& slot) {
    return slot.system == FormSystem::Periphrastic &&
           slot.tense == kPeriphrasticTenses[static_cast<std::size_t>(line)] && slot.voice == voice;
  });
}

std::vector<const Form*> Paradigm::nominalForms(FormStem stem) const {
  std::vector<const Form*> forms;
  for (const Form& form : forms_) {
    if (form.slot.system == FormSystem::Nominal && form.slot.stem == stem) forms.push_back(&form);
  }
  return forms;
}

bool Paradigm::has(FormSystem system, FormStem stem) const {
  return find([&](const FormSlot& slot) { return slot.system == system && slot.stem == stem; }) !=
         nullptr;
}

bool Paradigm::has(FormSystem system) const {
  return find([&](const FormSlot& slot) { return slot.system == system; }) != nullptr;
}

Paradigm buildParadigm(const VerbState& verb, const ParadigmTables& tables,
                       const EndingChoice& endings, Periphrases periphrases) {
  Paradigm paradigm;
  const bool included = periphrases == Periphrases::Included;
  if (offersPresentSystem(verb)) addPresentSystem(paradigm, verb, tables);
  if (offersPerfectSystem(verb)) {
    addPerfectSystem(paradigm, verb, tables, endings.perfectPlural, included);
  }
  if (offersNominalForms(verb)) addNominalForms(paradigm, verb, tables);
  if (offersPeriphrastics(verb) && included) addPeriphrastics(paradigm, verb, tables);
  return paradigm;
}

const std::string& tenseCaption(const ParadigmTables& tables, const MoodTense& tense) {
  const int present = indexIn(kPresentSystemTenses, tense);
  if (present >= 0) return tables.presentTenseCaption(present);
  return tables.perfectTenseCaption(indexIn(kPerfectSystemTenses, tense) + 1);
}

const std::string& captionOf(const ParadigmTables& tables, const FormSlot& slot) {
  switch (slot.nominal) {
    case NominalKind::None: return tenseCaption(tables, slot.tense);
    case NominalKind::PresentInfinitive: return tables.presentNominalForms[1].caption;
    case NominalKind::Gerund: return tables.presentNominalForms[3].caption;
    case NominalKind::PresentParticiple: return tables.presentNominalForms[4].caption;
    case NominalKind::Gerundive: return tables.presentNominalForms[5].caption;
    default: break;
  }
  const auto line = std::find_if(kSupineLines.begin(), kSupineLines.end(),
                                 [&](const NominalLine& l) { return l.kind == slot.nominal; });
  return tables.perfectNominalForms[line->entry].caption;
}

const char* voiceWord(FormLabelVoice voice) {
  switch (voice) {
    case FormLabelVoice::Active: return " activo";
    case FormLabelVoice::Passive: return " pasivo";
    case FormLabelVoice::None: break;
  }
  return "";
}

const char* genderCaption(FormGender gender) {
  switch (gender) {
    case FormGender::Masculine: return "masculino";
    case FormGender::Feminine: return "femenino";
    case FormGender::Neuter: return "neutro";
    case FormGender::None: break;
  }
  return "";
}

const char* stemCaption(FormStem stem) {
  switch (stem) {
    case FormStem::Present: return "presente";
    case FormStem::Perfect: return "perfecto";
    case FormStem::Supine: return "supino";
  }
  return "";
}

const char* periphrasisCaption(FormLabelVoice voice) {
  return voice == FormLabelVoice::Active ? "Per\xA1"
                                           "frasis activas"
                                         : "Per\xA1"
                                           "frasis pasivas";
}

std::string presentSystemHeading(const ParadigmTables& tables, const VerbState& verb) {
  return "Tema de presente en " + tables.conjugationName(verb.conjugation) + "), formas " +
         (verb.voice == Voice::Deponent ? "pasivas." : "activas y pasivas.");
}

std::string perfectSystemHeading(const VerbState& verb) {
  return verb.supineForm.empty() ? "Tema de perfecto" : "Tema de perfecto activo";
}

std::string perfectParticiple(const VerbState& verb, FormGender gender, int person) {
  std::size_t index = gender == FormGender::Feminine ? 1 : gender == FormGender::Neuter ? 2 : 0;
  if (person > 3) index += 3;  // the plural
  return supineStem(verb) + kParticipleEndings[index];
}

bool offersPresentSystem(const VerbState& verb) { return !verb.presentForm.empty(); }

bool offersPerfectSystem(const VerbState& verb) {
  return !verb.perfectForm.empty() || !verb.supineForm.empty();
}

bool offersNominalForms(const VerbState& verb) {
  // The header holds six blanks besides the parts: at least two characters of them.
  return buildHeader(verb).size() > 7;
}

bool offersPeriphrastics(const VerbState& verb) {
  return !verb.presentForm.empty() || !verb.supineForm.empty();
}

}  // namespace nivoru
