// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/forms_request.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

#include "command/latin_text.h"
#include "command/lexicon_parts.h"
#include "command/verb_entry.h"
#include "command/word_reading.h"
#include "engine/paradigm_tables.h"
#include "lexicon/lexicon.h"
#include "text/codec.h"

namespace nivoru::forms {
namespace {

// The typed entry reads at most this many characters a reply.
constexpr std::size_t kLongestPart = 160;
// Longer texts are cut in messages, so that one line stays one line.
constexpr std::size_t kLongestQuote = 40;

// A text of the command line inside «», safe to print on one line.
std::string quoted(const std::string& utf8) {
  return "«" + printableUtf8(utf8, kLongestQuote) + "»";
}

Failure fail(std::string message) { return Failure{std::move(message)}; }

std::optional<OutputFormat> formatNamed(const std::string& name) {
  if (name == "texto") return OutputFormat::Text;
  if (name == "csv") return OutputFormat::Csv;
  if (name == "json") return OutputFormat::Json;
  return std::nullopt;
}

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
      return fail(std::string("el ") + what + " " + quoted(given) + " lleva «" +
                  printableUtf8(*bad, 4) + "», que ninguna palabra latina tiene");
    }
  }
  const TypedText typed = typedText(utf8);
  if (typed.problem == TypedProblem::NotUtf8) {
    return fail(std::string("el ") + what + " no es texto UTF-8 válido");
  }
  if (typed.problem == TypedProblem::Unaccepted) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(typed.unaccepted));
    return fail(std::string("el ") + what + " " + quoted(utf8) +
                " lleva un carácter que no se admite (" + code + ")");
  }
  std::string text = typed.text;
  while (!text.empty() && text.back() == ' ') text.pop_back();
  const std::size_t start = text.find_first_not_of(' ');
  text = start == std::string::npos ? std::string() : text.substr(start);
  if (text.find(',') != std::string::npos) {
    return fail(std::string("el ") + what + " " + quoted(utf8) + " no puede llevar comas");
  }
  if (text.size() > kLongestPart) {
    return fail(std::string("el ") + what + " es demasiado largo (más de " +
                std::to_string(kLongestPart) + " caracteres)");
  }
  return text;
}

// The two classes a question leaves open, as the classification menu shows them.
struct ClassChoice {
  const char* option;
  Conjugation conjugation;
  const char* active;
  const char* deponent;
};
using ClassChoices = std::array<ClassChoice, 2>;
constexpr ClassChoices kIStemChoices = {{
    {"3m", Conjugation::ThirdMixed, "is, ere: 3ª mixta", "eris, i: 3ª mixta"},
    {"4", Conjugation::Fourth, "is, ire: 4ª", "iris, iri: 4ª"},
}};
constexpr ClassChoices kGeneralChoices = {{
    {"1", Conjugation::First, "as, are: 1ª", "aris, ari: 1ª"},
    {"3", Conjugation::Third, "is, ere: 3ª", "eris, i: 3ª"},
}};

std::string choicesText(const ClassChoices& choices, VerbVoice voice) {
  std::string text;
  for (const ClassChoice& choice : choices) {
    if (!text.empty()) text += " o ";
    text += std::string("--conjugacion ") + choice.option + " (" +
            (voice == VerbVoice::Deponent ? choice.deponent : choice.active) + ")";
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
    return fail("la conjugación " + quoted(*option) + " no encaja con " + quoted(presentUtf8) +
                ": su tema acaba en -e, así que es de la 2ª");
  }
  const ClassChoices& choices = question == ClassQuestion::IStem ? kIStemChoices : kGeneralChoices;
  const VerbVoice voice = voiceOf(present);
  if (!option) {
    // All the parts of an example verb name that example, whose class is known: amo amavi
    // amatum needs no question, amo alone (or another verb's parts) does.
    for (int number = 1; number <= kExampleVerbCount; ++number) {
      const VerbParts example = exampleVerbParts(number);
      if (example.present == parts.present && example.perfect == parts.perfect &&
          example.supine == parts.supine) {
        return example.conjugation;
      }
    }
    return fail(quoted(presentUtf8) + " puede ser de dos conjugaciones: elige " +
                choicesText(choices, voice));
  }
  for (const ClassChoice& choice : choices) {
    if (given == choice.conjugation) return choice.conjugation;
  }
  return fail("la conjugación " + quoted(*option) + " no encaja con " + quoted(presentUtf8) +
              ": elige " + choicesText(choices, voice));
}

// The impersonal verb whose third person singular this is (licet: liceo; pluit: pluo), the
// most frequent where several are; null for none.
const lexicon::LexiconVerb* impersonalNamed(const std::string& third) {
  struct Ending {
    std::string_view third;
    std::string_view present;
  };
  constexpr std::array<Ending, 4> kEndings = {
      {{"et", "eo"}, {"at", "o"}, {"it", "o"}, {"it", "io"}}};
  const lexicon::LexiconVerb* best = nullptr;
  for (const Ending& ending : kEndings) {
    if (!third.ends_with(ending.third)) continue;
    const std::string present =
        third.substr(0, third.size() - ending.third.size()) + std::string(ending.present);
    for (const lexicon::LexiconVerb* verb : lexicon::findByPresent(present)) {
      if (verb->impersonal && (!best || verb->frequency < best->frequency)) best = verb;
    }
  }
  return best;
}

// The defective verb whose perfect this is (memini, odi; coepi, whose present coepio the
// dictionary keeps but texts hardly have), the most frequent where several are; null for
// none. Any other verb is named by its present.
const lexicon::LexiconVerb* verbOfPerfect(const std::string& perfect) {
  if (perfect.size() < 3 || perfect.back() != 'i') return nullptr;
  const std::string key = lexicon::keyOf(perfect);
  const lexicon::LexiconVerb* best = nullptr;
  for (const lexicon::LexiconVerb* verb :
       lexicon::findByStem(lexicon::Stem::Perfect, key.substr(0, key.size() - 1))) {
    if (lexicon::keyOf(verb->perfect) != key || (!verb->perfectOnly && key != "coepi")) continue;
    const auto rank = [](const lexicon::LexiconVerb* v) {
      return std::pair{!v->perfectOnly, v->frequency};
    };
    if (!best || rank(verb) < rank(best)) best = verb;
  }
  return best;
}

// The part a person types after the present: the perfect, or for a verb without one its
// participle (sequor secutus, gaudeo "" gavisus, fio factus).
const std::string& secondPartOf(const lexicon::LexiconVerb& verb) {
  return verb.perfect.empty() ? verb.supine : verb.perfect;
}

// The entry of the lexicon whose present and second part these are, the most frequent
// first; null for none.
const lexicon::LexiconVerb* entryOfParts(const std::string& present,
                                         const std::string& secondPart) {
  if (secondPart.empty()) return nullptr;
  for (const lexicon::LexiconVerb* entry : lexicon::findByPresent(present)) {
    if (lexicon::keyOf(secondPartOf(*entry)) == lexicon::keyOf(secondPart)) return entry;
  }
  return nullptr;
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

std::variant<NamedVerb, Failure> typedVerb(const FormsRequest& request) {
  const std::vector<std::string>& given = request.parts;
  if (given.size() > 3) {
    return fail(
        "sobran argumentos: un verbo tiene como mucho tres partes (presente, perfecto y "
        "supino)");
  }
  std::array<std::string, 3> parts;
  const char* names[] = {"presente", "perfecto", "supino"};
  for (std::size_t i = 0; i < given.size(); ++i) {
    // A deponent's second part is its participle.
    if (i == 1 && voiceOf(parts[0]) == VerbVoice::Deponent) names[1] = "participio";
    auto part = typedPart(given[i], names[i]);
    if (auto* failure = std::get_if<Failure>(&part)) return *failure;
    parts[i] = std::get<std::string>(part);
  }
  if (parts[0].empty() && parts[1].empty() && parts[2].empty()) {
    return fail("falta el verbo: sus tres partes están vacías");
  }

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
      return fail(quoted(given[0]) + " es irregular: no lleva --conjugacion");
    }
    return verb;
  }
  if (voiceOf(parts[0]) == VerbVoice::Deponent) {
    // A deponent has no active perfect: the typed entry asks only for its participle.
    if (given.size() == 3) {
      return fail(quoted(given[0]) +
                  " es deponente: tras el presente va solo el participio "
                  "perfecto");
    }
    verb.parts.supine = parts[1];
  } else {
    verb.parts.perfect = parts[1];
    verb.parts.supine = parts[2];
  }
  if (parts[0].empty()) {
    if (request.conjugation) {
      return fail("sin presente no hay conjugación que elegir: quita --conjugacion");
    }
    return verb;
  }
  auto conjugation = settleClass(verb.parts, given[0], request.conjugation);
  if (auto* failure = std::get_if<Failure>(&conjugation)) return *failure;
  verb.parts.conjugation = std::get<Conjugation>(conjugation);
  return verb;
}

std::variant<NamedVerb, Failure> exampleVerb(const FormsRequest& request) {
  if (!request.parts.empty()) return fail("--ejemplo no se combina con partes escritas");
  const auto number = exampleNamed(*request.example);
  if (!number) {
    return fail("no hay ningún ejemplo " + quoted(*request.example) + ": elige " +
                exampleChoices() + ", o un número del 1 al 8");
  }
  NamedVerb verb{exampleVerbParts(*number).present, exampleVerbParts(*number)};
  if (request.conjugation && conjugationOfCode(*request.conjugation) != verb.parts.conjugation) {
    return fail("la conjugación " + quoted(*request.conjugation) + " no encaja con " +
                quoted(verb.name) + ", que es de la conjugación " +
                std::string(conjugationCode(verb.parts.conjugation)));
  }
  return verb;
}

// The parts in one text, split at blanks.
std::vector<std::string> partsOfText(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    if (end > start) parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// Whether words typed after a text are a verb's parts: a present of the lexicon followed by
// its own perfect or participle (amo amavi amatum, sequor secutus).
bool namesVerb(const std::vector<std::string>& words) {
  if (words.size() < 2 || words.size() > 3) return false;
  return entryOfParts(words[0], words[1]) != nullptr;
}

}  // namespace

std::span<const cli::Option> formsOptions() {
  static constexpr std::array<cli::Option, 8> kOptions{{
      {"conjugacion", '\0', "1|3|3m|4",
       "la conjugación, cuando el presente no la decide (laudo: 1 o 3; rapio: 3m o 4); un "
       "tema en -e es siempre de la 2ª"},
      {"ejemplo", '\0', "NOMBRE|N",
       "uno de los ocho ejemplos, por su presente o por su número en el menú: 1 amo, 2 moneo, "
       "3 duco, 4 capio, 5 audio, 6 for, 7 sequor, 8 gaudeo"},
      {"analizar", '\0', "TEXTO|-",
       "cada palabra de TEXTO (y de las palabras que siguen), o de la entrada estándar con -, "
       "con todas sus lecturas: formas del verbo de --verbo o, sin verbo, de todo el léxico"},
      {"verbo", '\0', "PARTES",
       "el verbo del análisis, con sus partes entre comillas: --verbo \"amo amavi amatum\""},
      {"sin-teoricas",
       '\0',
       {},
       "sin las formas que las tablas construyen pero ningún texto tiene (gaudeor)"},
      {"formato", '\0', "texto|csv|json", "tablas para leer (por omisión), CSV o JSON"},
      {"re",
       '\0',
       {},
       "2ª sing. pasiva en -re (amare), no en -ris (amaris); el análisis lee las dos"},
      {"ere",
       '\0',
       {},
       "3ª pl. del perfecto en -ere (amavere), no en -erunt; el análisis lee las dos"},
  }};
  return kOptions;
}

std::variant<FormsRequest, Failure> requestOf(const cli::CommandLine& line) {
  FormsRequest request;
  std::optional<std::string> verb;
  request.parts = line.operands;
  // Each option in the order given: the last of a repeated one wins.
  for (const cli::ParsedOption& option : line.options) {
    const std::string& value = option.value;
    if (option.name == "re") {
      request.passiveTailRe = true;
    } else if (option.name == "ere") {
      request.perfectPluralEre = true;
    } else if (option.name == "formato") {
      const auto format = formatNamed(value);
      if (!format)
        return fail("formato desconocido " + quoted(value) + ": elige texto, csv o json");
      request.format = *format;
    } else if (option.name == "conjugacion") {
      if (!conjugationOfCode(value)) {
        return fail("conjugación desconocida " + quoted(value) + ": elige 1, 2, 3, 3m o 4");
      }
      request.conjugation = value;
    } else if (option.name == "ejemplo") {
      request.example = value;
    } else if (option.name == "analizar") {
      request.action = Action::Analysis;
      request.analysed = value;
    } else if (option.name == "verbo") {
      verb = value;
    } else if (option.name == "sin-teoricas") {
      request.withoutTheoretical = true;
    }
  }
  if (verb) {
    if (request.action != Action::Analysis) return fail("--verbo va con --analizar");
    request.words = std::move(request.parts);
    request.parts = partsOfText(*verb);
    if (request.parts.empty()) return fail("--verbo necesita las partes de un verbo");
  } else if (request.action == Action::Analysis && !request.parts.empty()) {
    // The verb used to follow the text: kept where the words cannot be a text's (after -,
    // or a verb's own parts), with a line that says how to give it now.
    if (request.analysed == "-" || request.conjugation || namesVerb(request.parts)) {
      std::string joined;
      for (const std::string& part : request.parts) joined += (joined.empty() ? "" : " ") + part;
      request.notice =
          "aviso: el verbo del análisis va ahora con --verbo \"" + printableUtf8(joined, 80) + "\"";
    } else {
      request.words = std::move(request.parts);
      request.parts.clear();
    }
  }
  return request;
}

std::variant<std::vector<NamedVerb>, Failure> resolveVerbs(const FormsRequest& request) {
  if (request.example || !request.parts.empty()) {
    auto verb = request.example ? exampleVerb(request) : typedVerb(request);
    if (auto* failure = std::get_if<Failure>(&verb)) return *failure;
    return std::vector<NamedVerb>{std::get<NamedVerb>(verb)};
  }
  if (request.action != Action::Analysis) {
    return fail(
        "falta el verbo: escribe sus partes (nivoru-forms amo amavi amatum), solo su presente "
        "(nivoru-forms capio) o elige uno con --ejemplo");
  }
  if (request.conjugation) return fail("--conjugacion necesita un verbo escrito o un ejemplo");
  return std::vector<NamedVerb>{};
}

}  // namespace nivoru::forms
