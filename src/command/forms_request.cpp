// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/forms_request.h"

#include <algorithm>
#include <array>
#include <utility>

#include "command/drill_request.h"
#include "command/latin_text.h"
#include "command/lexicon_parts.h"

namespace nivoru::command {
namespace {

std::optional<OutputFormat> formatNamed(const std::string& name) {
  if (name == "texto") return OutputFormat::Text;
  if (name == "csv") return OutputFormat::Csv;
  if (name == "json") return OutputFormat::Json;
  if (name == "html") return OutputFormat::Html;
  return std::nullopt;
}

// The classes' codes as a choice: "1, 2, 3, 3m o 4".
std::string conjugationCodes() {
  std::string codes;
  for (std::size_t i = 0; i < kConjugationCount; ++i) {
    if (i > 0) codes += i + 1 == kConjugationCount ? " o " : ", ";
    codes += kConjugationClasses[i].code;
  }
  return codes;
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

// A sheet is a verb's paradigm; the readings of a text have no sheet to fill.
std::optional<Failure> formatRefusal(const FormsRequest& request) {
  if (request.action == Action::Analysis && request.format == OutputFormat::Html) {
    return Failure{
        "--formato html es para las formas de un verbo: --analizar escribe texto, csv o json"};
  }
  return std::nullopt;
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
      {"formato", '\0', "texto|csv|json|html",
       "tablas para leer (por omisión), CSV, JSON o una hoja HTML para una página web"},
      {"re",
       '\0',
       {},
       "2ª sing. pasiva en -re (amare), no en -ris (amaris); el análisis lee las dos"},
      {"ere",
       '\0',
       {},
       "3ª pl. del perfecto en -ere (amavere), no en -erunt; el análisis lee las dos"},
  }};
  // Then those of --practicar (command/drill_request.h).
  static const std::vector<cli::Option> kAll = [] {
    std::vector<cli::Option> all(kOptions.begin(), kOptions.end());
    const auto practice = practiceOptions();
    all.insert(all.end(), practice.begin(), practice.end());
    return all;
  }();
  return kAll;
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
        return Failure{"formato desconocido " + quoted(value) + ": elige texto, csv, json o html"};
      request.format = *format;
    } else if (option.name == "conjugacion") {
      if (!conjugationOfCode(value)) {
        return Failure{"conjugación desconocida " + quoted(value) + ": elige " +
                       conjugationCodes()};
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
    } else if (isPracticeOption(option.name)) {
      if (auto failure = readPracticeOption(option, request.practice)) return *failure;
    }
  }
  if (auto failure = takePracticeRequest(request, verb.has_value())) return *failure;
  if (request.action == Action::Practice) return request;
  if (auto failure = formatRefusal(request)) return *failure;
  if (verb) {
    if (request.action != Action::Analysis) return Failure{"--verbo va con --analizar"};
    request.words = std::move(request.parts);
    request.parts = partsOfText(*verb);
    if (request.parts.empty()) return Failure{"--verbo necesita las partes de un verbo"};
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

}  // namespace nivoru::command
