// SPDX-License-Identifier: GPL-2.0-or-later
// The verbs a request names (forms_request.h): an example, or parts as typed, which the
// lexicon completes.
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "command/forms_request.h"
#include "command/latin_text.h"
#include "command/lexicon_parts.h"
#include "command/verb_entry.h"
#include "command/word_reading.h"
#include "engine/paradigm_tables.h"
#include "lexicon/lexicon.h"
#include "text/codec.h"

namespace nivoru::command {
namespace {

// The typed entry reads at most this many characters a reply.
constexpr std::size_t kLongestPart = 160;

// The eight examples by the name of their present form or by their number in the menu.
std::optional<int> exampleNamed(const std::string& name) {
  const auto key = analysisKey(name);
  for (int number = 1; number <= kExampleVerbCount; ++number) {
    if (name == std::to_string(number)) return number;
    if (key && *key == exampleVerbParts(number).present) return number;
  }
  return std::nullopt;
}

std::string exampleChoices() {
  std::string names;
  for (int number = 1; number <= kExampleVerbCount; ++number) {
    names += exampleVerbParts(number).present;
    names += number == kExampleVerbCount - 1 ? " o " : number < kExampleVerbCount ? ", " : "";
  }
  return names;
}

// One typed part, as the typed entry would take it: blanks around it dropped, no comma.
std::variant<std::string, Failure> typedPart(const std::string& given, const char* what) {
  // Blanks around a part are no part of it; capitals are (AMO is amo).
  const std::size_t first = given.find_first_not_of(' ');
  // Macrons and accents are a spelling's, not a verb's: ámo, AMŌ and AMÓ are amo.
  std::string utf8 =
      first == std::string::npos
          ? std::string()
          : withoutMarks(given.substr(first, given.find_last_not_of(' ') - first + 1));
  for (char& c : utf8) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  if (!utf8.empty() && typedText(utf8).problem != TypedProblem::NotUtf8) {
    if (const auto bad = firstNonLetter(utf8)) {
      return Failure{std::string("el ") + what + " " + quoted(given) + " lleva «" +
                     printableUtf8(*bad, 4) + "», que ninguna palabra latina tiene"};
    }
  }
  const TypedText typed = typedText(utf8);
  if (typed.problem == TypedProblem::NotUtf8) {
    return Failure{std::string("el ") + what + " no es texto UTF-8 válido"};
  }
  if (typed.problem == TypedProblem::Unaccepted) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(typed.unaccepted));
    return Failure{std::string("el ") + what + " " + quoted(utf8) +
                   " lleva un carácter que no se admite (" + code + ")"};
  }
  std::string text = typed.text;
  while (!text.empty() && text.back() == ' ') text.pop_back();
  const std::size_t start = text.find_first_not_of(' ');
  text = start == std::string::npos ? std::string() : text.substr(start);
  if (text.find(',') != std::string::npos) {
    return Failure{std::string("el ") + what + " " + quoted(utf8) + " no puede llevar comas"};
  }
  if (text.size() > kLongestPart) {
    return Failure{std::string("el ") + what + " es demasiado largo (más de " +
                   std::to_string(kLongestPart) + " caracteres)"};
  }
  return text;
}

// The classes a question leaves open, as --conjugacion names them and the class menu shows
// them: "--conjugacion 3m (is, ere: 3ª mixta) o --conjugacion 4 (is, ire: 4ª)".
std::string choicesText(ClassQuestion question, VerbVoice voice) {
  std::string text;
  for (const Conjugation conjugation : classChoices(question)) {
    const ConjugationClass* row = conjugationClass(conjugation);
    if (!text.empty()) text += " o ";
    text += "--conjugacion " + std::string(row->code) + " (" +
            row->choiceText(voice == VerbVoice::Deponent) + ")";
  }
  return text;
}

// The class of a typed present form: settled by its stem, or by --conjugacion where the typed
// entry would ask.
std::variant<Conjugation, Failure> settleClass(const VerbParts& parts,
                                               const std::string& presentUtf8,
                                               const std::optional<std::string>& option) {
  const std::string& present = parts.present;
  std::optional<Conjugation> given;
  if (option) given = conjugationOfCode(*option);
  const ClassQuestion question = classQuestionOf(present);
  if (question == ClassQuestion::None) {
    if (!option || given == Conjugation::Second) return Conjugation::Second;
    return Failure{"la conjugación " + quoted(*option) + " no encaja con " + quoted(presentUtf8) +
                   ": su tema acaba en -e, así que es de la 2ª"};
  }
  const VerbVoice voice = voiceOf(present);
  if (!option) {
    // All the parts of an example verb name that example, whose class is known: amo amavi
    // amatum needs no question, amo alone (or another verb's parts) does.
    for (int number = 1; number <= kExampleVerbCount; ++number) {
      const VerbParts example = exampleVerbParts(number);
      VerbParts classed = parts;
      classed.conjugation = example.conjugation;
      if (classed == example) return example.conjugation;
    }
    return Failure{quoted(presentUtf8) + " puede ser de dos conjugaciones: elige " +
                   choicesText(question, voice)};
  }
  for (const Conjugation choice : classChoices(question)) {
    if (given == choice) return choice;
  }
  return Failure{"la conjugación " + quoted(*option) + " no encaja con " + quoted(presentUtf8) +
                 ": elige " + choicesText(question, voice)};
}

// What the lexicon says of a typed present: an irregular verb takes its model (and its parts
// when only the present is typed), unless the parts typed are a regular verb's (volo,
// volavi, volatum "fly"); a present typed alone takes its parts and class from the lexicon
// where it names one verb.
std::optional<Failure> lexiconVerb(NamedVerb& verb, const std::string& secondPart,
                                   const FormsRequest& request) {
  const std::string& present = verb.parts.present;
  if (present.empty()) return std::nullopt;
  std::optional<Conjugation> conjugation;
  if (request.conjugation) conjugation = conjugationOfCode(*request.conjugation);
  // The parts typed are one entry's: a regular verb's beside an irregular one (volo, volavi,
  // volatum "fly"), or an irregular verb's beside a regular one (edo, edi, esum "eat" beside
  // edo, edidi, editum "give out").
  if (const lexicon::LexiconVerb* typed = entryOfParts(present, secondPart)) {
    if (typed->irregular == lexicon::Irregular::None) return std::nullopt;
    verb.irregular = irregularModelOf(*typed);
    verb.impersonal = typed->impersonal;
    if (verb.irregular != IrregularModel::None) return std::nullopt;
  }
  PartsFromPresent found = partsFromPresent(present, conjugation);
  // An impersonal verb is named by its third person (licet, oportet, paenitet).
  if (found.outcome == PartsFromPresent::Outcome::Unknown && request.parts.size() == 1) {
    if (const auto* impersonal = impersonalNamed(present)) {
      found.outcome = PartsFromPresent::Outcome::Found;
      found.verbs = {impersonal};
    }
  }
  // A defective verb is named by its perfect (memini, odi, coepi): its perfect system.
  if (found.outcome == PartsFromPresent::Outcome::Unknown && request.parts.size() == 1) {
    if (const auto* perfect = verbOfPerfect(present)) {
      verb.parts = {"", perfect->perfect, perfect->supine, perfect->conjugation};
      verb.name = toUtf8(perfect->perfect) + (perfect->supine.empty() ? "" : ", ") +
                  toUtf8(perfect->supine);
      return std::nullopt;
    }
  }
  if (found.outcome == PartsFromPresent::Outcome::Irregular) {
    const lexicon::LexiconVerb& irregular = *found.verbs.front();
    verb.irregular = irregularModelOf(irregular);
    if (verb.irregular == IrregularModel::None) return Failure{irregularRefusal(irregular), 1};
    verb.impersonal = irregular.impersonal;
    if (request.parts.size() == 1) {
      verb.parts = irregular.parts();
      verb.name = partsText(irregular);
    }
    return std::nullopt;
  }
  if (request.parts.size() != 1) return std::nullopt;
  if (found.outcome == PartsFromPresent::Outcome::Several) {
    return Failure{severalVerbsMessage(present, found.verbs), 2};
  }
  if (found.outcome == PartsFromPresent::Outcome::Found) {
    verb.parts = found.verbs.front()->parts();
    verb.impersonal = found.verbs.front()->impersonal;
    verb.name = partsText(*found.verbs.front());
  }
  return std::nullopt;
}

// The parts as typed (up to three), each as the typed entry would take it.
using TypedParts = std::array<std::string, 3>;
std::variant<TypedParts, Failure> typedParts(const std::vector<std::string>& given) {
  if (given.size() > 3) {
    return Failure{
        "sobran argumentos: un verbo tiene como mucho tres partes (presente, perfecto y "
        "supino)"};
  }
  TypedParts parts;
  const char* names[] = {"presente", "perfecto", "supino"};
  for (std::size_t i = 0; i < given.size(); ++i) {
    // A deponent's second part is its participle.
    if (i == 1 && voiceOf(parts[0]) == VerbVoice::Deponent) names[1] = "participio";
    auto part = typedPart(given[i], names[i]);
    if (auto* failure = std::get_if<Failure>(&part)) return *failure;
    parts[i] = std::get<std::string>(part);
  }
  if (parts[0].empty() && parts[1].empty() && parts[2].empty()) {
    return Failure{"falta el verbo: sus tres partes están vacías"};
  }
  return parts;
}

// The parts typed after an irregular verb's present, which takes no class of its own.
std::optional<Failure> irregularParts(NamedVerb& verb, const TypedParts& parts,
                                      const FormsRequest& request) {
  const std::vector<std::string>& given = request.parts;
  // fio has no perfect: its second part is the participle (fio factus), as a deponent's.
  const VerbParts model = modelParts(verb.irregular);
  if (given.size() == 2 && model.perfect.empty() && !model.supine.empty()) {
    verb.parts.perfect.clear();
    verb.parts.supine = parts[1];
  } else if (given.size() > 1) {
    verb.parts.perfect = parts[1];
    verb.parts.supine = parts[2];
  }
  if (request.conjugation) {
    return Failure{quoted(given[0]) + " es irregular: no lleva --conjugacion"};
  }
  return std::nullopt;
}

std::variant<NamedVerb, Failure> typedVerb(const FormsRequest& request) {
  const std::vector<std::string>& given = request.parts;
  auto typed = typedParts(given);
  if (auto* failure = std::get_if<Failure>(&typed)) return *failure;
  const TypedParts& parts = std::get<TypedParts>(typed);

  NamedVerb verb;
  for (const std::string& part : given) {
    if (!verb.name.empty()) verb.name += ' ';
    verb.name += part;
  }
  verb.parts.present = parts[0];
  if (auto refusal = lexiconVerb(verb, given.size() == 1 ? "" : parts[1], request)) {
    return *refusal;
  }
  // From the lexicon, or an irregular verb, whose class is its model.
  if (verb.parts.conjugation != Conjugation::None) return verb;
  if (verb.irregular != IrregularModel::None) {
    if (auto refusal = irregularParts(verb, parts, request)) return *refusal;
    return verb;
  }
  if (voiceOf(parts[0]) == VerbVoice::Deponent) {
    // A deponent has no active perfect: the typed entry asks only for its participle.
    if (given.size() == 3) {
      return Failure{quoted(given[0]) +
                     " es deponente: tras el presente va solo el participio "
                     "perfecto"};
    }
    verb.parts.supine = parts[1];
  } else {
    verb.parts.perfect = parts[1];
    verb.parts.supine = parts[2];
  }
  if (parts[0].empty()) {
    if (request.conjugation) {
      return Failure{"sin presente no hay conjugación que elegir: quita --conjugacion"};
    }
    return verb;
  }
  auto conjugation = settleClass(verb.parts, given[0], request.conjugation);
  if (auto* failure = std::get_if<Failure>(&conjugation)) return *failure;
  verb.parts.conjugation = std::get<Conjugation>(conjugation);
  return verb;
}

std::variant<NamedVerb, Failure> exampleVerb(const FormsRequest& request) {
  if (!request.parts.empty()) return Failure{"--ejemplo no se combina con partes escritas"};
  const auto number = exampleNamed(*request.example);
  if (!number) {
    return Failure{"no hay ningún ejemplo " + quoted(*request.example) + ": elige " +
                   exampleChoices() + ", o un número del 1 al 8"};
  }
  NamedVerb verb{exampleVerbParts(*number).present, exampleVerbParts(*number)};
  if (request.conjugation && conjugationOfCode(*request.conjugation) != verb.parts.conjugation) {
    return Failure{"la conjugación " + quoted(*request.conjugation) + " no encaja con " +
                   quoted(verb.name) + ", que es de la conjugación " +
                   std::string(conjugationCode(verb.parts.conjugation))};
  }
  return verb;
}

}  // namespace

std::variant<std::vector<NamedVerb>, Failure> resolveVerbs(const FormsRequest& request) {
  if (request.example || !request.parts.empty()) {
    auto verb = request.example ? exampleVerb(request) : typedVerb(request);
    if (auto* failure = std::get_if<Failure>(&verb)) return *failure;
    return std::vector<NamedVerb>{std::get<NamedVerb>(verb)};
  }
  if (request.action != Action::Analysis) {
    return Failure{
        "falta el verbo: escribe sus partes (nivoru-forms amo amavi amatum), solo su presente "
        "(nivoru-forms capio) o elige uno con --ejemplo"};
  }
  if (request.conjugation) return Failure{"--conjugacion necesita un verbo escrito o un ejemplo"};
  return std::vector<NamedVerb>{};
}

}  // namespace nivoru::command
