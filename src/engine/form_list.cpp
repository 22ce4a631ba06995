// SPDX-License-Identifier: GPL-2.0-or-later
#include "engine/form_list.h"

#include <array>
#include <cstddef>
#include <utility>

namespace nivoru {
namespace {

// Masculine, feminine and neuter singular, then plural. The blank joins the auxiliary.
constexpr std::array<const char*, 6> kParticipleEndings = {"us ", "a ", "um ", "i ", "ae ", "a "};
constexpr std::array<FormGender, 3> kGenders = {FormGender::Masculine, FormGender::Feminine,
                                                FormGender::Neuter};
// Lines 1..5 of the periphrastics take the present-system tenses 0..4, lines 6..10 the
// perfect-system tenses 1..5.
constexpr int kPeriphrasticLines = 10;

std::string withoutTrailingBlanks(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

class RecordList {
 public:
  void add(FormSystem system, FormStem stem, const std::string& tense, FormLabelVoice voice,
           int person, FormGender gender, const std::string& form) {
    std::string shown = withoutTrailingBlanks(form);
    // A "-" slot shows no form, and an empty stem with an empty ending shows nothing at all.
    if (shown.empty() || shown == kNoForm) return;
    records_.push_back({system, tense, voice, person, gender, std::move(shown), stem});
  }
  std::vector<FormRecord> take() { return std::move(records_); }

 private:
  std::vector<FormRecord> records_;
};

void addPresentSystem(RecordList& list, const VerbState& verb, const ParadigmTables& tables) {
  // A deponent has only the passive block.
  const bool deponent = verb.voice == Voice::Deponent;
  for (int tense = 0; tense < kPresentTenseCount; ++tense) {
    for (const FormVoice voice : {FormVoice::Active, FormVoice::Passive}) {
      if (deponent && voice == FormVoice::Active) continue;
      const FormLabelVoice label =
          voice == FormVoice::Active ? FormLabelVoice::Active : FormLabelVoice::Passive;
      for (int person = 1; person <= kPersonCount; ++person) {
        list.add(FormSystem::Present, FormStem::Present, tables.presentTenseCaption(tense), label,
                 person, FormGender::None, verb.presentForms[formSlot(tense, person, voice)]);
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

void addPerfectSystem(RecordList& list, const VerbState& verb, const ParadigmTables& tables) {
  if (!verb.perfectForm.empty()) {
    const std::string stem = perfectStem(verb);
    for (int tense = 1; tense <= kPerfectTenseCount; ++tense) {
      for (int person = 1; person <= kPersonCount; ++person) {
        list.add(FormSystem::Perfect, FormStem::Perfect, tables.perfectTenseCaption(tense),
                 FormLabelVoice::Active, person, FormGender::None,
                 stem + tables.perfectEndings[perfectSlot(tense, person)]);
      }
    }
  }
  if (verb.supineForm.empty()) return;
  const FormLabelVoice voice = panelVoice(verb);
  for (int tense = 1; tense <= kPerfectTenseCount; ++tense) {
    for (const FormGender gender : kGenders) {
      for (int person = 1; person <= kPersonCount; ++person) {
        list.add(FormSystem::Perfect, FormStem::Supine, tables.perfectTenseCaption(tense), voice,
                 person, gender,
                 perfectParticiple(verb, gender, person) +
                     tables.auxiliaryForms[auxiliarySlot(tense, person)]);
      }
    }
  }
}

void addNominalForms(RecordList& list, const VerbState& verb, const ParadigmTables& tables) {
  // The voice words after the captions: set by the present group (exchanged for a deponent,
  // whose -ri infinitive is active in meaning) and exchanged again for a semideponent's
  // supine group; without a present form there are none.
  FormLabelVoice activeWord = FormLabelVoice::None;
  FormLabelVoice passiveWord = FormLabelVoice::None;
  const auto add = [&](FormStem group, const CaptionAndSuffix& entry, FormLabelVoice voice,
                       const std::string& form) {
    list.add(FormSystem::Nominal, group, entry.caption, voice, 0, FormGender::None, form);
  };

  if (!verb.presentForm.empty()) {
    activeWord = FormLabelVoice::Active;
    passiveWord = FormLabelVoice::Passive;
    if (verb.voice == Voice::Deponent) std::swap(activeWord, passiveWord);
    const std::array<std::pair<NominalSlot, FormLabelVoice>, 5> lines = {{
        {NominalSlot::InfinitiveActive, activeWord},
        {NominalSlot::InfinitivePassive, passiveWord},
        {NominalSlot::Gerund, FormLabelVoice::None},
        {NominalSlot::PresentParticiple, FormLabelVoice::None},
        {NominalSlot::Gerundive, FormLabelVoice::None},
    }};
    int number = 1;
    for (const auto& [slot, voice] : lines) {
      const CaptionAndSuffix& entry = tables.presentNominalForms[number++];
      add(FormStem::Present, entry, voice, presentNominalForm(verb, tables, slot) + entry.suffix);
    }
  }
  if (!verb.perfectForm.empty()) {
    // The perfect group's one line has the caption of the supine group's fourth.
    add(FormStem::Perfect, tables.perfectNominalForms[4], FormLabelVoice::None,
        perfectInfinitive(verb));
  }
  if (!verb.supineForm.empty()) {
    if (verb.perfectForm.empty() && verb.voice == Voice::Active) std::swap(activeWord, passiveWord);
    const std::string stem = supineStem(verb);
    for (int number = 1; number <= 7; ++number) {
      // The perfect participle (2) and the perfect infinitive (4) carry the voice word.
      const FormLabelVoice voice = number == 2 || number == 4 ? passiveWord : FormLabelVoice::None;
      const CaptionAndSuffix& entry = tables.perfectNominalForms[number];
      add(FormStem::Supine, entry, voice, stem + entry.suffix);
    }
  }
}

void addPeriphrastics(RecordList& list, const VerbState& verb, const ParadigmTables& tables) {
  const bool hasSupine = !verb.supineForm.empty();
  const bool hasPresentStem = !verb.presentStem.empty();
  for (int line = 1; line <= kPeriphrasticLines; ++line) {
    const std::string& tense =
        line <= 5 ? tables.presentTenseCaption(line - 1) : tables.perfectTenseCaption(line - 5);
    // The first person singular of sum in that tense.
    const std::string& auxiliary =
        tables.auxiliaryForms[line <= 5 ? auxiliarySlot(line, 1) : perfectAuxiliarySlot(line - 5)];
    if (hasSupine) {
      list.add(FormSystem::Periphrastic, FormStem::Supine, tense, FormLabelVoice::Active, 1,
               FormGender::Masculine, futureParticiple(verb) + auxiliary);
    }
    if (hasPresentStem) {
      list.add(FormSystem::Periphrastic, FormStem::Present, tense, FormLabelVoice::Passive, 1,
               FormGender::Masculine, gerundive(verb, tables) + auxiliary);
    }
  }
}

}  // namespace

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

std::vector<FormRecord> listForms(const VerbState& verb, const ParadigmTables& tables) {
  RecordList list;
  if (offersPresentSystem(verb)) addPresentSystem(list, verb, tables);
  if (offersPerfectSystem(verb)) addPerfectSystem(list, verb, tables);
  if (offersNominalForms(verb)) addNominalForms(list, verb, tables);
  if (offersPeriphrastics(verb)) addPeriphrastics(list, verb, tables);
  return list.take();
}

}  // namespace nivoru
