// SPDX-License-Identifier: GPL-2.0-or-later
#include "engine/verb_state.h"

#include <array>
#include <cstddef>
#include <utility>

namespace nivoru {

std::string dropLast(const std::string& text, int n) {
  // A one-letter "r" or a one-letter supine asks for more than there is; an empty stem lets
  // the program carry on with the bare endings.
  if (n <= 0) return text;
  const auto count = static_cast<std::size_t>(n);
  if (count >= text.size()) return std::string();
  return text.substr(0, text.size() - count);
}

VerbVoice voiceOf(const std::string& presentForm) {
  if (presentForm.empty()) return VerbVoice::None;
  // Only the lower-case passive ending -r marks a deponent; a capital R is just a letter.
  return presentForm.back() == 'r' ? VerbVoice::Deponent : VerbVoice::Active;
}

int voiceLetters(VerbVoice voice) {
  switch (voice) {
    case VerbVoice::None: break;
    case VerbVoice::Active: return 1;    // -o
    case VerbVoice::Deponent: return 2;  // -or
  }
  return 0;
}

std::string presentStemOf(const std::string& presentForm, VerbVoice voice,
                          Conjugation conjugation) {
  // The third mixed class keeps its -i- in the endings (cap-io), not in the stem.
  return dropLast(presentForm,
                  voiceLetters(voice) + (conjugation == Conjugation::ThirdMixed ? 1 : 0));
}

std::string presentSystemForm(const VerbState& verb, const ParadigmTables& tables,
                              const MoodTense& tense, Voice voice, PersonNumber person) {
  if (!hasColumn(verb.conjugation)) return {};
  const std::string& ending = tables.ending(tense, voice, person, verb.conjugation);
  // -re for -ris, made here in the form's own text: a verb's forms are built by the hundred.
  if (verb.presentEndings.passiveTail == PassiveTail::Re && hasPassiveTail(tense, voice, person)) {
    std::string form;
    constexpr std::size_t kTail = 2;  // "is" of -ris
    const std::size_t kept = ending.size() > kTail ? ending.size() - kTail : 0;
    form.reserve(verb.presentStem.size() + kept + 1);
    form.append(verb.presentStem).append(ending, 0, kept).push_back('e');
    return form;
  }
  // A missing form is shown as "-" by itself, never glued to the stem.
  return ending == kNoForm ? ending : verb.presentStem + ending;
}

void setVerb(VerbState& verb, const VerbParts& parts, const EndingChoice& endings) {
  verb.presentForm = parts.present;
  verb.perfectForm = parts.perfect;
  verb.supineForm = parts.supine;
  verb.conjugation = parts.conjugation;
  verb.voice = voiceOf(parts.present);
  verb.presentStem = presentStemOf(parts.present, verb.voice, parts.conjugation);
  verb.presentEndings = endings;
}

std::string buildHeader(const VerbState& verb) {
  std::string header = verb.presentForm + "   " + verb.perfectForm + "   " + verb.supineForm;
  for (char& c : header) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return header;
}

namespace {

// What the perfect and the supine (or participle) end in after their stems: -i; -um or -us.
constexpr int kPerfectEnding = 1;
constexpr int kSupineEnding = 2;

constexpr std::size_t kExampleFieldWidth = 10;

// One fixed-width field of an example row, without the blanks that fill it.
std::string exampleField(const std::string& row, std::size_t number) {
  std::string text = row.substr(kExampleFieldWidth * (number - 1), kExampleFieldWidth);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

VerbParts exampleVerbParts(int number) {
  const std::string& row = exampleVerbs().at(static_cast<std::size_t>(number));
  VerbParts parts;
  parts.present = exampleField(row, 1);
  parts.perfect = exampleField(row, 2);
  parts.supine = exampleField(row, 3);
  parts.conjugation = conjugationOfNumber(row.back() - '0').value_or(Conjugation::None);
  if (parts.supine.empty()) std::swap(parts.perfect, parts.supine);
  return parts;
}

VerbParts modelVerbParts(Conjugation conjugation) {
  const ConjugationClass* row = conjugationClass(conjugation);
  return {row ? row->modelPresent : "", "", "", conjugation};
}

ClassQuestion classQuestionOf(const std::string& presentForm) {
  const std::string stem = dropLast(presentForm, voiceLetters(voiceOf(presentForm)));
  const char stemEnd = stem.empty() ? '\0' : stem.back();
  if (stemEnd == 'e') return ClassQuestion::None;
  return stemEnd == 'i' ? ClassQuestion::IStem : ClassQuestion::General;
}

Stems stemsOf(const VerbParts& parts) {
  return {presentStemOf(parts.present, voiceOf(parts.present), parts.conjugation),
          dropLast(parts.perfect, kPerfectEnding), dropLast(parts.supine, kSupineEnding)};
}

std::string perfectStem(const VerbState& verb) {
  return dropLast(verb.perfectForm, kPerfectEnding);
}

std::string perfectInfinitive(const VerbState& verb) { return verb.perfectForm + "sse"; }

std::string supineStem(const VerbState& verb) { return dropLast(verb.supineForm, kSupineEnding); }

std::string futureParticiple(const VerbState& verb) {
  // The supine and a deponent's participle alike lose their last letter: amatu-, usu-.
  return dropLast(verb.supineForm, 1) + "rus ";
}

std::string gerundive(const VerbState& verb, const ParadigmTables& tables) {
  return presentNominalForm(verb, tables, NominalKind::Gerundive) + " ";
}

std::string presentNominalForm(const VerbState& verb, const ParadigmTables& tables,
                               NominalKind kind, Voice voice) {
  if (!hasColumn(verb.conjugation)) return {};
  return verb.presentStem + tables.ending(kind, voice, verb.conjugation);
}

}  // namespace nivoru
