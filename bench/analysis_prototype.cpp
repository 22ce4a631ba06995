// SPDX-License-Identifier: GPL-2.0-or-later
// A stand-in for `nivoru-forms --analizar - --formato csv` until the analysis reads the
// paradigm: every reading of every word of a text on standard input, over every verb of the
// lexicon, in the planned CSV fields. It lets bench/analysis_agreement.py measure the new
// parts (lexicon, word fold, enclitics, declension, syncope) against whitakers-words now;
// delete it once the command does the same. Not part of the build: after a build in build/,
// `python3 bench/analysis_agreement.py --prototype build` compiles it against that build's
// libraries and measures it.
//
// How it reads a word: fold it, try it whole and without an enclitic; find the verbs whose
// present, perfect or supine stem begins it (a contracted perfect with its v put back), and
// compare it with each such verb's forms, built once per verb.
#include <array>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/declension.h"
#include "engine/paradigm_tables.h"
#include "engine/verb_state.h"
#include "forms/word_reading.h"
#include "lexicon/lexicon.h"

namespace {

using namespace nivoru;
namespace decl = nivoru::declension;

// One reading in the planned CSV fields (Spanish values), all of them fixed texts.
struct Reading {
  const char* mood;
  const char* tense;
  const char* voice;
  const char* person;
  const char* number;
  const char* gender;
  const char* grammaticalCase;
  const char* variant;
};
using VerbIndex = std::vector<std::pair<std::string, Reading>>;  // folded form, reading

constexpr std::array<const char*, 4> kPersons = {"", "1", "2", "3"};
constexpr std::array<const char*, 6> kCases = {"nominativo", "genitivo", "dativo",
                                               "acusativo",  "ablativo", "vocativo"};
constexpr std::array<const char*, 3> kGenders = {"masculino", "femenino", "neutro"};
constexpr std::array<const char*, 7> kPresentMoods = {"indicativo", "indicativo", "indicativo",
                                                      "subjuntivo", "subjuntivo", "imperativo",
                                                      "imperativo"};
constexpr std::array<const char*, 7> kPresentTenses = {
    "presente", "imperfecto", "futuro", "presente", "imperfecto", "presente", "futuro"};
constexpr std::array<const char*, 6> kPerfectMoods = {"",           "indicativo", "indicativo",
                                                      "indicativo", "subjuntivo", "subjuntivo"};
constexpr std::array<const char*, 6> kPerfectTenses = {
    "", "perfecto", "pluscuamperfecto", "futuro perfecto", "perfecto", "pluscuamperfecto"};

void add(VerbIndex& index, const std::string& form, const Reading& reading) {
  index.emplace_back(lexicon::keyOf(form), reading);
}

void addDeclined(VerbIndex& index, const std::vector<decl::DeclinedForm>& forms, const char* mood,
                 const char* tense, const char* voice, bool variant = false) {
  for (const decl::DeclinedForm& f : forms) {
    const bool genderless =
        f.kind == decl::NominalKind::Gerund || f.kind == decl::NominalKind::Supine;
    add(index, f.form,
        {mood, tense, voice, "", f.number == decl::Number::Singular ? "singular" : "plural",
         genderless ? "" : kGenders[static_cast<std::size_t>(f.gender)],
         kCases[static_cast<std::size_t>(f.grammaticalCase)],
         variant || f.variant ? "variante" : ""});
  }
}

std::string withoutLast(const std::string& text, std::size_t n) {
  return text.size() < n ? std::string() : text.substr(0, text.size() - n);
}

void addPresentSystem(VerbIndex& index, const VerbState& verb) {
  const bool deponent = verb.voice == Voice::Deponent;
  for (int tense = 0; tense < kPresentTenseCount; ++tense) {
    for (const FormVoice voice : {FormVoice::Active, FormVoice::Passive}) {
      if (deponent && voice == FormVoice::Active) continue;
      for (int person = 1; person <= kPersonCount; ++person) {
        const std::string& form = verb.presentForms[formSlot(tense, person, voice)];
        if (form == kNoForm) continue;
        const auto t = static_cast<std::size_t>(tense);
        Reading reading{kPresentMoods[t],
                        kPresentTenses[t],
                        voice == FormVoice::Active ? "activa" : "pasiva",
                        kPersons[static_cast<std::size_t>(person > 3 ? person - 3 : person)],
                        person > 3 ? "plural" : "singular",
                        "",
                        "",
                        ""};
        add(index, form, reading);
        // The second person singular passive in -re beside -ris.
        if (voice == FormVoice::Passive && person == 2 && tense <= 4 && form.size() > 2 &&
            form.compare(form.size() - 2, 2, "is") == 0) {
          reading.variant = "-re";
          add(index, withoutLast(form, 2) + "e", reading);
        }
      }
    }
  }
  // A deponent's -ri infinitive is its active one; the other is the program's theoretical.
  add(index, verb.presentForms[formSlot(NominalSlot::InfinitiveActive)],
      {"infinitivo", "presente", deponent ? "pasiva" : "activa", "", "", "", "", ""});
  add(index, verb.presentForms[formSlot(NominalSlot::InfinitivePassive)],
      {"infinitivo", "presente", deponent ? "activa" : "pasiva", "", "", "", "", ""});
  addDeclined(
      index,
      decl::declinePresentParticiple(verb.presentForms[formSlot(NominalSlot::PresentParticiple)]),
      "participio", "presente", "activa");
  const std::string& gerundive = verb.presentForms[formSlot(NominalSlot::Gerundive)];
  addDeclined(index,
              decl::declineFirstSecond(withoutLast(gerundive, 2), decl::NominalKind::Gerundive),
              "gerundivo", "", "pasiva");
  addDeclined(index, decl::declineGerund(verb.presentForms[formSlot(NominalSlot::Gerund)]),
              "gerundio", "", "");
  if (verb.conjugation >= 3) {  // faciundus, capiundi
    const std::string older = decl::olderGerundive(gerundive);
    if (!older.empty()) {
      const std::string base = withoutLast(older, 2);
      addDeclined(index, decl::declineFirstSecond(base, decl::NominalKind::Gerundive), "gerundivo",
                  "", "pasiva", true);
      addDeclined(index, decl::declineGerund(base + "um"), "gerundio", "", "", true);
    }
  }
}

void addPerfectSystem(VerbIndex& index, const VerbState& verb, const ParadigmTables& tables) {
  const std::string stem = perfectStem(verb);
  const auto addWithSyncope = [&](const std::string& ending, Reading reading) {
    add(index, stem + ending, reading);
    for (const decl::Syncopated& s : decl::syncopatedVariants(stem, ending, verb.presentStem)) {
      reading.variant = "sincopada";
      add(index, s.form, reading);
    }
  };
  for (int tense = 1; tense <= kPerfectTenseCount; ++tense) {
    for (int person = 1; person <= kPersonCount; ++person) {
      const auto t = static_cast<std::size_t>(tense);
      const Reading reading{kPerfectMoods[t],
                            kPerfectTenses[t],
                            "activa",
                            kPersons[static_cast<std::size_t>(person > 3 ? person - 3 : person)],
                            person > 3 ? "plural" : "singular",
                            "",
                            "",
                            ""};
      addWithSyncope(tables.perfectEndings[perfectSlot(tense, person)], reading);
      if (tense == 1 && person == 6) {  // -ere beside -erunt
        Reading ere = reading;
        ere.variant = "-ere";
        addWithSyncope("ere", ere);
      }
    }
  }
  addWithSyncope("isse", {"infinitivo", "perfecto", "activa", "", "", "", "", ""});
}

void addSupineSystem(VerbIndex& index, const VerbState& verb) {
  const std::string stem = supineStem(verb);
  // A deponent's or semideponent's perfect participle is active in meaning.
  const bool activeParticiple = verb.perfectForm.empty() && !verb.presentForm.empty();
  addDeclined(index, decl::declineFirstSecond(stem, decl::NominalKind::PerfectParticiple),
              "participio", "perfecto", activeParticiple ? "activa" : "pasiva");
  addDeclined(index, decl::declineFirstSecond(stem + "ur", decl::NominalKind::FutureParticiple),
              "participio", "futuro", "activa");
  addDeclined(index, decl::supines(stem), "supino", "", "");
}

VerbIndex indexOf(const lexicon::LexiconVerb& entry, const ParadigmTables& tables) {
  VerbState verb;
  setVerb(verb, tables, entry.parts());
  VerbIndex index;
  index.reserve(800);
  if (!verb.presentForm.empty()) addPresentSystem(index, verb);
  if (!verb.perfectForm.empty()) addPerfectSystem(index, verb, tables);
  if (!verb.supineForm.empty()) addSupineSystem(index, verb);
  return index;
}

std::string csvField(const std::string& text) {
  if (text.find_first_of(",\"\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string verbName(const lexicon::LexiconVerb& verb) {
  const auto part = [](const std::string& p) { return p.empty() ? std::string("-") : p; };
  return part(verb.present) + " " + part(verb.perfect) + " " + part(verb.supine);
}

// The verbs whose stems begin the folded form.
std::set<const lexicon::LexiconVerb*> candidatesOf(const std::string& form) {
  std::set<const lexicon::LexiconVerb*> verbs;
  for (std::size_t k = 0; k <= form.size(); ++k) {
    const std::string start = form.substr(0, k);
    for (const auto stem :
         {lexicon::Stem::Present, lexicon::Stem::Perfect, lexicon::Stem::Supine}) {
      for (const auto* verb : lexicon::findByStem(stem, start)) verbs.insert(verb);
    }
    if (k > 0) {
      for (const auto* verb : lexicon::findByStem(lexicon::Stem::Perfect, start + "u")) {
        verbs.insert(verb);
      }
    }
  }
  return verbs;
}

}  // namespace

int main() {
  const std::string text((std::istreambuf_iterator<char>(std::cin)), {});
  const ParadigmTables tables = loadParadigmTables();
  std::unordered_map<const lexicon::LexiconVerb*, VerbIndex> built;
  std::ostringstream out;
  out << "palabra,verbo,modo,tiempo,voz,persona,numero,genero,caso,variante\n";
  bool anyReading = false;
  for (const forms::TextWord& word : forms::splitText(text)) {
    const auto folded = forms::foldWord(word.written);
    if (!folded) continue;
    std::vector<forms::EncliticSplit> tries = {{*folded, ""}};
    for (const forms::EncliticSplit& split : forms::encliticSplits(*folded)) {
      tries.push_back(split);
    }
    for (const forms::EncliticSplit& attempt : tries) {
      for (const lexicon::LexiconVerb* verb : candidatesOf(attempt.word)) {
        auto it = built.find(verb);
        if (it == built.end()) it = built.emplace(verb, indexOf(*verb, tables)).first;
        std::set<std::string> lines;  // the same reading built twice is one
        for (const auto& [form, r] : it->second) {
          if (form != attempt.word) continue;
          std::string variant = r.variant;
          if (!attempt.enclitic.empty()) {
            variant += (variant.empty() ? "-" : " -") + attempt.enclitic;
          }
          const std::string line = csvField(word.written) + "," + csvField(verbName(*verb)) + "," +
                                   r.mood + "," + r.tense + "," + r.voice + "," + r.person + "," +
                                   r.number + "," + r.gender + "," + r.grammaticalCase + "," +
                                   variant;
          if (lines.insert(line).second) out << line << '\n';
        }
        anyReading = anyReading || !lines.empty();
      }
    }
  }
  std::cout << out.str();
  return anyReading ? 0 : 1;
}
