// SPDX-License-Identifier: GPL-2.0-or-later
#include "forms/forms_command.h"

#include <iterator>
#include <sstream>
#include <utility>
#include <variant>

#include "cli/command_line.h"
#include "cli/help.h"
#include "engine/ending_choice.h"
#include "engine/paradigm.h"
#include "engine/paradigm_tables.h"
#include "engine/verb_state.h"
#include "forms/analysis.h"
#include "forms/forms_output.h"
#include "forms/forms_request.h"
#include "forms/latin_text.h"
#include "forms/word_reading.h"
#include "text/codec.h"

namespace nivoru::forms {
namespace {

constexpr int kDone = cli::kSuccess;
constexpr int kNothingFound = 1;

const cli::Help kHelp{
    .usages = {"[OPCIÓN]... PRESENTE [PERFECTO [SUPINO]]", "[OPCIÓN]... --ejemplo NOMBRE|N",
               "[OPCIÓN]... -", "[OPCIÓN]... --analizar TEXTO|- [PRESENTE [PERFECTO [SUPINO]]]",
               "[OPCIÓN]... --analizar TEXTO|- --ejemplo NOMBRE|N"},
    .description =
        "Escribe todas las formas de un verbo latino que muestran las pantallas de\n"
        "Nivoru: el tema de presente, el de perfecto con la pasiva perifrástica en cada\n"
        "género y persona, las formas nominales y las conjugaciones perifrásticas. O\n"
        "dice qué formas son las palabras de un texto.\n"
        "\n"
        "Da las partes como en «Escribir un verbo»: un presente acabado en -r es\n"
        "deponente y tras él va solo el participio perfecto; una parte vacía (\"\") se\n"
        "deja sin dar. Un presente solo (capio) toma el perfecto, el supino y la\n"
        "conjugación del léxico de Whitaker's Words (más de 7.000 verbos); solo si el\n"
        "léxico no lo tiene, o tiene varios, hay que dar las partes o --conjugacion.\n"
        "Las mayúsculas no cuentan (AMO AMAVI AMATUM es amo); una parte con cifras,\n"
        "blancos dentro, guiones u otros signos que ninguna palabra latina tiene se\n"
        "rechaza.\n"
        "\n"
        "Nivoru no conjuga los verbos irregulares sum, possum, prosum, volo, nolo, malo,\n"
        "fio, fero, eo, edo, inquam, aio ni sus compuestos (absum, aufero, abeo...): lo\n"
        "dice en una línea y termina con el estado 1.\n"
        "\n"
        "Con - lee verbos de la entrada estándar, uno por línea, escritos como en la\n"
        "línea de órdenes (amo amavi amatum; capio cepi captum --conjugacion 3m;\n"
        "--ejemplo sequor), y los escribe todos bajo una sola cabecera.\n"
        "\n"
        "En CSV y JSON cada forma es un registro con los campos verbo, sistema, modo,\n"
        "tiempo, voz, persona (1 a 3), numero, genero, caso, variante (-ris, -re, -erunt,\n"
        "-ere, alternativa, antigua), sincopada, leyenda (el título de la pantalla),\n"
        "forma y unimorph (V;IND;PRS;ACT;1;SG, V.PTCP;PRS;ACT;NOM;MASC;SG...). Las\n"
        "formas nominales van una por registro con su caso (amandum, i, o, o: cuatro).\n"
        "\n"
        "--analizar lee las palabras de TEXTO, o de la entrada estándar con - (un texto\n"
        "de cualquier largo, con sus líneas), sin distinguir mayúsculas, macrones,\n"
        "acentos ni diéresis, con j como i y v como u, sin la puntuación y probando\n"
        "también sin -que, -ne o -ve. Da cada palabra en orden con todas sus lecturas:\n"
        "las dos terminaciones de cada par sean cuales sean --re y --ere, los perfectos\n"
        "sincopados (amasti, audierat), y cada caso, número y género de los\n"
        "participios, el gerundivo, el gerundio y los supinos. Sin verbo busca en todo\n"
        "el léxico y nombra el verbo de cada lectura. En CSV, con los campos palabra,\n"
        "linea, verbo y enclitico delante; una palabra sin lecturas va con sus campos\n"
        "vacíos.\n",
    .sections = {},
    .exitStatuses = {{"0", "hecho (con --analizar: alguna palabra tenía lectura)"},
                     {"1",
                      "--analizar no encontró nada, el verbo es de los que Nivoru no conjuga, o "
                      "no se pudo escribir la salida (entonces lo dice un mensaje)"},
                     {"2", "una opción o un argumento no es válido"}},
    .examples = {{"nivoru-forms amo amavi amatum", "todas las formas de amo, en tablas"},
                 {"nivoru-forms capio --formato csv > capio.csv",
                  "las de capio, con sus partes del léxico, en CSV"},
                 {"nivoru-forms sequor secutus --formato json", "un deponente, en JSON"},
                 {"nivoru-forms gaudeo \"\" gavisus", "un semideponente: sin perfecto activo"},
                 {"nivoru-forms --ejemplo 8", "el octavo ejemplo, gaudeo"},
                 {"printf 'amo\\ncapio\\n' | nivoru-forms - --formato csv",
                  "dos verbos en un CSV, con la columna verbo"},
                 {"nivoru-forms --analizar amaveris", "qué formas de qué verbos son amaveris"},
                 {"nivoru-forms --analizar - --formato csv < texto.txt",
                  "cada palabra de un texto con sus lecturas, en CSV"},
                 {"nivoru-forms --analizar amare amo amavi amatum",
                  "amare como forma de amo: el infinitivo y la pasiva en -re"}},
    .manPage = "nivoru-forms",
};

const cli::ProgramInfo& formsProgram() {
  static const cli::ProgramInfo kProgram{"nivoru-forms", formsOptions(),
                                         cli::helpText("nivoru-forms", formsOptions(), kHelp)};
  return kProgram;
}

VerbForms formsOf(const NamedVerb& named, const ParadigmTables& tables,
                  const EndingChoice& endings) {
  VerbForms forms;
  forms.name = named.name;
  setVerb(forms.verb, named.parts, endings);
  forms.paradigm = buildParadigm(forms.verb, tables, endings);
  return forms;
}

std::string readAll(std::istream& in) {
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A line of standard input as arguments: split at blanks, "" an empty part.
std::vector<std::string> argumentsOfLine(const std::string& line) {
  std::vector<std::string> arguments;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
      continue;
    }
    std::string argument;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
      if (line[i] != '"') argument += line[i];
      ++i;
    }
    arguments.push_back(argument);
  }
  return arguments;
}

// The verbs of standard input, one a line, each read as a command line of its own; the
// switches of the whole command apply to every line.
std::variant<std::vector<VerbForms>, Failure> verbsOfInput(std::istream& in,
                                                           const FormsRequest& request,
                                                           const ParadigmTables& tables) {
  std::vector<VerbForms> verbs;
  const std::string text = readAll(in);
  std::size_t lineNumber = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    const auto arguments = argumentsOfLine(line);
    if (arguments.empty() || arguments.front().starts_with('#')) continue;
    const std::string where = "línea " + std::to_string(lineNumber) + ": ";
    const cli::CommandLine parsed = cli::parseCommandLine(arguments, formsOptions());
    if (!parsed.error.empty()) return Failure{where + parsed.error, 2};
    auto lineRequest = requestOf(parsed);
    if (auto* failure = std::get_if<Failure>(&lineRequest)) {
      return Failure{where + failure->message, failure->status};
    }
    FormsRequest verbRequest = std::get<FormsRequest>(lineRequest);
    if (verbRequest.action != Action::Forms || verbRequest.parts == std::vector<std::string>{"-"}) {
      return Failure{where + "cada línea es un verbo: sus partes o --ejemplo", 2};
    }
    const auto named = resolveVerbs(verbRequest);
    if (const auto* failure = std::get_if<Failure>(&named)) {
      return Failure{where + failure->message, failure->status};
    }
    EndingChoice endings;
    if (request.passiveTailRe || verbRequest.passiveTailRe) endings.passiveTail = PassiveTail::Re;
    if (request.perfectPluralEre || verbRequest.perfectPluralEre) {
      endings.perfectPlural = PerfectPlural::Ere;
    }
    verbs.push_back(formsOf(std::get<std::vector<NamedVerb>>(named).front(), tables, endings));
  }
  if (verbs.empty()) return Failure{"la entrada estándar no trae ningún verbo", 2};
  return verbs;
}

}  // namespace

int runFormsCommand(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
                    std::ostream& err) {
  const auto fail = [&err](const Failure& failure) {
    return cli::reportError(formsProgram().name, failure.message, err, failure.status);
  };
  const cli::Reading reading = cli::readCommandLine(arguments, formsProgram(), out, err);
  if (reading.exitStatus) return *reading.exitStatus;
  const auto parsed = requestOf(reading.line);
  if (const auto* failure = std::get_if<Failure>(&parsed)) return fail(*failure);
  const FormsRequest& request = std::get<FormsRequest>(parsed);
  const ParadigmTables tables = loadParadigmTables();

  if (request.action == Action::Forms && request.parts == std::vector<std::string>{"-"} &&
      !request.example) {
    auto verbs = verbsOfInput(in, request, tables);
    if (const auto* failure = std::get_if<Failure>(&verbs)) return fail(*failure);
    writeForms(out, request.format, std::get<std::vector<VerbForms>>(verbs), tables);
    return kDone;
  }

  const auto resolved = resolveVerbs(request);
  if (const auto* failure = std::get_if<Failure>(&resolved)) return fail(*failure);
  const auto& named = std::get<std::vector<NamedVerb>>(resolved);

  EndingChoice endings;
  if (request.passiveTailRe) endings.passiveTail = PassiveTail::Re;
  if (request.perfectPluralEre) endings.perfectPlural = PerfectPlural::Ere;
  if (request.action == Action::Forms) {
    writeForms(out, request.format, {formsOf(named.front(), tables, endings)}, tables);
    return kDone;
  }

  const std::string text = request.analysed == "-" ? readAll(in) : request.analysed;
  const std::vector<TextWord> textWords = splitText(text);
  if (textWords.empty() && request.analysed != "-") {
    return fail({"--analizar necesita una palabra latina o un texto (- para la entrada estándar)"});
  }
  std::string verbText = "los verbos del léxico";
  std::vector<std::pair<std::string, VerbParts>> given;
  for (const NamedVerb& verb : named) {
    VerbState state;
    setVerb(state, verb.parts, endings);
    verbText = verbName(state);
    given.emplace_back(verbText, verb.parts);
  }
  Analyser analyser = named.empty() ? Analyser(tables) : Analyser(given, tables);
  std::vector<AnalysedWord> words;
  words.reserve(textWords.size());
  bool found = false;
  for (const TextWord& word : textWords) {
    const auto& readings = analyser.readingsOf(word.written);
    found = found || !readings.empty();
    words.push_back({word.written, word.line, &readings});
  }
  writeAnalysis(out, request.format, words, analyser, verbText, tables);
  return found ? kDone : kNothingFound;
}

int runFormsCommand(const std::vector<std::string>& arguments, std::ostream& out,
                    std::ostream& err) {
  std::istringstream none;
  return runFormsCommand(arguments, none, out, err);
}

}  // namespace nivoru::forms
