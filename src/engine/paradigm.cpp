// SPDX-License-Identifier: GPL-2.0-or-later
#include "engine/paradigm.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <tuple>
#include <utility>

#include "text/codec.h"

namespace nivoru {
namespace {

// Masculine, feminine and neuter, singular then plural. The blank joins the auxiliary.
constexpr std::array<std::array<const char*, 3>, 2> kParticipleEndings = {
    {{"us ", "a ", "um "}, {"i ", "ae ", "a "}}};

// The lines of the nominal forms on the supine, in the screen's order.
constexpr std::array<NominalKind, 7> kSupineLines = {
    NominalKind::Supine,
    NominalKind::PerfectParticiple,
    NominalKind::FutureParticiple,
    NominalKind::PerfectInfinitive,
    NominalKind::FutureInfinitive,
    NominalKind::FuturePerfectInfinitive,
    NominalKind::FuturePassiveInfinitive,
};

FormSlot finiteSlot(FormSystem system, FormStem stem, const MoodTense& tense,
                    std::optional<Voice> voice, PersonNumber person,
                    std::optional<Gender> gender = std::nullopt) {
  FormSlot slot;
  slot.system = system;
  slot.stem = stem;
  slot.tense = tense;
  slot.voice = voice;
  slot.person = person.person;
  slot.number = person.number;
  slot.gender = gender;
  return slot;
}

FormSlot nominalSlot(FormStem stem, NominalKind kind, std::optional<Voice> voice) {
  FormSlot slot;
  slot.system = FormSystem::Nominal;
  slot.stem = stem;
  slot.voice = voice;
  slot.nominal = kind;
  return slot;
}

void addPresentSystem(Paradigm& paradigm, const VerbState& verb, const ParadigmTables& tables) {
  // A deponent has only the passive block.
  const bool deponent = verb.voice == VerbVoice::Deponent;
  const bool re = verb.presentEndings.passiveTail == PassiveTail::Re;
  for (const MoodTense& tense : kPresentSystemTenses) {
    for (const Voice voice : kVoices) {
      if (deponent && voice == Voice::Active) continue;
      for (const PersonNumber person : kPersonNumbers) {
        FormSlot slot = finiteSlot(FormSystem::Present, FormStem::Present, tense, voice, person);
        if (hasPassiveTail(tense, voice, person)) {
          slot.variant = re ? EndingVariant::Re : EndingVariant::Ris;
        }
        paradigm.add(slot, presentSystemForm(verb, tables, tense, voice, person));
      }
    }
  }
}

// The periphrases of the perfect-system panel: passive beside an active perfect; for a verb
// without one (a deponent, a semideponent) they are its perfect, active in meaning, and with
// no present form at all nothing tells.
std::optional<Voice> panelVoice(const VerbState& verb) {
  if (!verb.perfectForm.empty()) return Voice::Passive;
  if (verb.presentForm.empty()) return std::nullopt;
  return Voice::Active;
}

void addPerfectSystem(Paradigm& paradigm, const VerbState& verb, const ParadigmTables& tables,
                      PerfectPlural plural, bool periphrases) {
  if (!verb.perfectForm.empty()) {
    const std::string stem = perfectStem(verb);
    for (const MoodTense& tense : kPerfectSystemTenses) {
      for (const PersonNumber person : kPersonNumbers) {
        FormSlot slot =
            finiteSlot(FormSystem::Perfect, FormStem::Perfect, tense, Voice::Active, person);
        if (hasPerfectPluralChoice(tense, person)) {
          slot.variant = plural == PerfectPlural::Ere ? EndingVariant::Ere : EndingVariant::Erunt;
        }
        paradigm.add(slot, stem + perfectEnding(tables, plural, tense, person));
      }
    }
  }
  if (verb.supineForm.empty() || !periphrases) return;
  const std::optional<Voice> voice = panelVoice(verb);
  for (std::size_t t = 0; t < kPerfectSystemTenses.size(); ++t) {
    for (const Gender gender : kGenders) {
      for (const PersonNumber person : kPersonNumbers) {
        // The perfect-system tense of the periphrasis takes sum in its present-system tense.
        paradigm.add(finiteSlot(FormSystem::Perfect, FormStem::Supine, kPerfectSystemTenses[t],
                                voice, person, gender),
                     perfectParticiple(verb, gender, person.number) +
                         tables.auxiliary(kPresentSystemTenses[t], person));
      }
    }
  }
}

void addNominalForms(Paradigm& paradigm, const VerbState& verb, const ParadigmTables& tables) {
  // The voice words after the captions: set by the present group (exchanged for a deponent,
  // whose -ri infinitive is active in meaning) and exchanged again for a semideponent's
  // supine group; without a present form there are none.
  std::optional<Voice> activeWord;
  std::optional<Voice> passiveWord;

  if (!verb.presentForm.empty()) {
    activeWord = Voice::Active;
    passiveWord = Voice::Passive;
    if (verb.voice == VerbVoice::Deponent) std::swap(activeWord, passiveWord);
    // The rows of the ending table: the infinitive in both voices, then one of each kind.
    struct Line {
      NominalKind kind;
      Voice row;
      std::optional<Voice> voice;
    };
    const std::array<Line, 5> lines = {{
        {NominalKind::PresentInfinitive, Voice::Active, activeWord},
        {NominalKind::PresentInfinitive, Voice::Passive, passiveWord},
        {NominalKind::Gerund, Voice::Active, std::nullopt},
        {NominalKind::PresentParticiple, Voice::Active, std::nullopt},
        {NominalKind::Gerundive, Voice::Active, std::nullopt},
    }};
    for (const Line& line : lines) {
      paradigm.add(nominalSlot(FormStem::Present, line.kind, line.voice),
                   presentNominalForm(verb, tables, line.kind, line.row) +
                       tables.nominalForm(line.kind).suffix);
    }
  }
  if (!verb.perfectForm.empty()) {
    paradigm.add(nominalSlot(FormStem::Perfect, NominalKind::PerfectInfinitive, std::nullopt),
                 perfectInfinitive(verb));
  }
  if (!verb.supineForm.empty()) {
    if (verb.perfectForm.empty() && verb.voice == VerbVoice::Active) {
      std::swap(activeWord, passiveWord);
    }
    const std::string stem = supineStem(verb);
    for (const NominalKind kind : kSupineLines) {
      // The perfect participle and the perfect infinitive carry the voice word.
      const bool voiced =
          kind == NominalKind::PerfectParticiple || kind == NominalKind::PerfectInfinitive;
      paradigm.add(nominalSlot(FormStem::Supine, kind, voiced ? passiveWord : std::nullopt),
                   stem + tables.nominalForm(kind).suffix);
    }
  }
}

void addPeriphrastics(Paradigm& paradigm, const VerbState& verb, const ParadigmTables& tables) {
  const bool hasSupine = !verb.supineForm.empty();
  const bool hasPresentStem = !verb.presentStem.empty();
  // The periphrases are given in the first person singular masculine.
  constexpr PersonNumber kFirst = kPersonNumbers[0];
  for (const MoodTense& tense : kPeriphrasticTenses) {
    const std::string& auxiliary = periphrasticAuxiliary(tables, tense);
    if (hasSupine) {
      paradigm.add(finiteSlot(FormSystem::Periphrastic, FormStem::Supine, tense, Voice::Active,
                              kFirst, Gender::Masculine),
                   futureParticiple(verb) + auxiliary);
    }
    if (hasPresentStem) {
      paradigm.add(finiteSlot(FormSystem::Periphrastic, FormStem::Present, tense, Voice::Passive,
                              kFirst, Gender::Masculine),
                   gerundive(verb, tables) + auxiliary);
    }
  }
}

}  // namespace

// The first person singular of sum in a tense of the periphrastic conjugations.
const std::string& periphrasticAuxiliary(const ParadigmTables& tables, const MoodTense& tense) {
  return isPerfectSystem(tense) ? tables.perfectAuxiliary(tense)
                                : tables.auxiliary(tense, kPersonNumbers[0]);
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

void Paradigm::add(const FormSlot& slot, std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  // A "-" slot has no form, and an empty stem with an empty ending shows nothing at all.
  if (text.empty() || text == kNoForm) return;
  forms_.push_back({slot, std::move(text)});
}

template <typename Matches>
const Form* Paradigm::find(Matches matches) const {
  const auto found = std::find_if(forms_.begin(), forms_.end(),
                                  [&](const Form& form) { return matches(form.slot); });
  return found == forms_.end() ? nullptr : &*found;
}

bool FormSlot::operator<(const FormSlot& other) const {
  const auto members = [](const FormSlot& slot) {
    return std::tie(slot.system, slot.stem, slot.tense, slot.voice, slot.person, slot.number,
                    slot.gender, slot.nominal, slot.grammaticalCase, slot.variant, slot.syncopated,
                    slot.theoretical);
  };
  return members(*this) < members(other);
}

bool FormSlot::is(PersonNumber personNumber) const {
  return person == personNumber.person && number == personNumber.number;
}

const Form* Paradigm::presentSystem(const MoodTense& tense, PersonNumber person,
                                    Voice voice) const {
  return find([&](const FormSlot& slot) {
    return slot.system == FormSystem::Present && slot.tense == tense && slot.voice == voice &&
           slot.is(person);
  });
}

const Form* Paradigm::perfectSystem(const MoodTense& tense, PersonNumber person) const {
  return find([&](const FormSlot& slot) {
    return slot.system == FormSystem::Perfect && slot.stem == FormStem::Perfect &&
           slot.tense == tense && slot.is(person);
  });
}

const Form* Paradigm::perfectPeriphrasis(const MoodTense& tense, Gender gender,
                                         PersonNumber person) const {
  return find([&](const FormSlot& slot) {
    return slot.system == FormSystem::Perfect && slot.stem == FormStem::Supine &&
           slot.tense == tense && slot.gender == gender && slot.is(person);
  });
}

const Form* Paradigm::periphrastic(const MoodTense& tense, Voice voice) const {
  return find([&](const FormSlot& slot) {
    return slot.system == FormSystem::Periphrastic && slot.tense == tense && slot.voice == voice;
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
                       const EndingChoice& endings, Periphrases periphrases,
                       FiniteSystems systems) {
  Paradigm paradigm;
  const bool included = periphrases == Periphrases::Included;
  // A verb's forms without the periphrases are some 120, with them some 300.
  paradigm.reserve(included ? 320 : 128);
  if (offersPresentSystem(verb) && systems.present) addPresentSystem(paradigm, verb, tables);
  if (offersPerfectSystem(verb) && systems.perfect) {
    addPerfectSystem(paradigm, verb, tables, endings.perfectPlural, included);
  }
  if (offersNominalForms(verb)) addNominalForms(paradigm, verb, tables);
  if (offersPeriphrastics(verb) && included) addPeriphrastics(paradigm, verb, tables);
  return paradigm;
}

const std::string& captionOf(const ParadigmTables& tables, const FormSlot& slot) {
  return slot.nominal ? tables.nominalForm(*slot.nominal).caption
                      : tables.tenseCaption(*slot.tense);
}

const char* voiceWord(std::optional<Voice> voice) {
  if (!voice) return "";
  return *voice == Voice::Active ? " activo" : " pasivo";
}

const char* genderCaption(Gender gender) {
  switch (gender) {
    case Gender::Masculine: return "masculino";
    case Gender::Feminine: return "femenino";
    case Gender::Neuter: return "neutro";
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

const char* periphrasisCaption(Voice voice) {
  return voice == Voice::Active ? "Per\xA1"
                                  "frasis activas"
                                : "Per\xA1"
                                  "frasis pasivas";
}

std::string presentSystemHeading(const VerbState& verb) {
  const ConjugationClass* conjugation = conjugationClass(verb.conjugation);
  return "Tema de presente en " + (conjugation ? cp437(conjugation->heading()) : Text()) +
         "), formas " + (verb.voice == VerbVoice::Deponent ? "pasivas." : "activas y pasivas.");
}

std::string perfectSystemHeading(const VerbState& verb) {
  return verb.supineForm.empty() ? "Tema de perfecto" : "Tema de perfecto activo";
}

std::string perfectParticiple(const VerbState& verb, Gender gender, Number number) {
  return supineStem(verb) +
         kParticipleEndings[number == Number::Singular ? 0 : 1][indexIn(kGenders, gender)];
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
