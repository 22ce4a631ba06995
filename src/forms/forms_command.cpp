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
#include "engine/verb_forms.h"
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
               "[OPCIÓN]... -", "[OPCIÓN]... --analizar TEXTO|- [PALABRA]... [--verbo PARTES]"},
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
        "Las mayúsculas, los macrones y los acentos no cuentan (ámo, AMŌ AMĀVĪ AMĀTUM\n"
        "son amo); una parte con cifras, blancos dentro, guiones u otros signos que\n"
        "ninguna palabra latina tiene se rechaza.\n"
        "\n"
        "Conjuga también, aunque las pantallas no lo hagan, los verbos irregulares y\n"
        "defectivos sum, possum, volo, nolo, malo, fero, eo, fio, edo («comer»), inquam\n"
        "y aio con sus compuestos (absum, prosum, affero, redeo, nequeo...), y los\n"
        "impersonales del léxico (licet, oportet...) solo en las terceras personas; y\n"
        "da dic, duc, fac, memento y los participios de futuro que no siguen al supino\n"
        "(moriturus, nasciturus).\n"
        "\n"
        "Con - lee verbos de la entrada estándar, uno por línea, escritos como en la\n"
        "línea de órdenes (amo amavi amatum; capio cepi captum --conjugacion 3m;\n"
        "--ejemplo sequor), y los escribe todos bajo una sola cabecera. Una línea que\n"
        "no se puede conjugar se dice en la salida de error («línea N: ...») y se salta.\n"
        "\n"
        "En CSV y JSON cada forma es un registro con los campos verbo, sistema, modo,\n"
        "tiempo, voz, persona (1 a 3), numero, genero, caso, variante (-ris, -re, -erunt,\n"
        "-ere, alternativa, antigua), sincopada, teorica («sí» en las formas que las\n"
        "tablas construyen pero ningún texto tiene: gaudeor, sequere), leyenda (el\n"
        "título de la pantalla), forma y unimorph (V;IND;PRS;ACT;1;SG,\n"
        "V.PTCP;PRS;ACT;NOM;MASC;SG...; vacío en una teórica). Las formas nominales van\n"
        "una por registro con su caso (amandum, i, o, o: cuatro). En JSON cada verbo\n"
        "lleva también irregular: el verbo al que sigue (sum en absum) o vacío.\n"
        "\n"
        "--analizar lee las palabras de TEXTO y de las que le siguen, o de la entrada\n"
        "estándar con - (un texto de cualquier largo, con sus líneas; si no es UTF-8,\n"
        "se lee como Latin-1), sin distinguir mayúsculas, macrones, acentos ni\n"
        "diéresis, con j como i y v como u, sin la puntuación y probando también sin\n"
        "-que, -ne o -ve. Da cada palabra en orden con todas sus lecturas: las dos\n"
        "terminaciones de cada par sean cuales sean --re y --ere, los perfectos\n"
        "sincopados (amasti, audierat), y cada caso, número y género de los\n"
        "participios, el gerundivo, el gerundio y los supinos; nunca una forma\n"
        "teórica. Con --verbo o --ejemplo lee solo las formas de ese verbo; sin verbo\n"
        "busca en todo el léxico y nombra el verbo de cada lectura. En CSV, con los\n"
        "campos palabra, linea, verbo y enclitico delante; una palabra sin lecturas\n"
        "(también un número: 123) va con sus campos vacíos.\n",
    .sections = {},
    .exitStatuses = {{"0", "hecho (con --analizar: alguna palabra tenía lectura)"},
                     {"1",
                      "--analizar no encontró nada o no tuvo palabras en la entrada estándar, "
                      "una línea de - no se pudo conjugar, o no se pudo escribir la salida"},
                     {"2", "una opción o un argumento no es válido"}},
    .examples = {{"nivoru-forms amo amavi amatum", "todas las formas de amo, en tablas"},
                 {"nivoru-forms capio --formato csv > capio.csv",
                  "las de capio, con sus partes del léxico, en CSV"},
                 {"nivoru-forms sequor secutus --formato json", "un deponente, en JSON"},
                 {"nivoru-forms gaudeo \"\" gavisus", "un semideponente: sin perfecto activo"},
                 {"nivoru-forms gaudeo --sin-teoricas",
                  "el mismo, sin las pasivas que ningún texto tiene (gaudeor)"},
                 {"nivoru-forms fero", "un irregular: fero, tuli, latum"},
                 {"nivoru-forms --ejemplo 8", "el octavo ejemplo, gaudeo"},
                 {"printf 'amo\\ncapio\\n' | nivoru-forms - --formato csv",
                  "dos verbos en un CSV, con la columna verbo"},
                 {"nivoru-forms --analizar amaveris", "qué formas de qué verbos son amaveris"},
                 {"nivoru-forms --analizar - --formato csv < texto.txt",
                  "cada palabra de un texto con sus lecturas, en CSV"},
                 {"nivoru-forms --analizar amare --verbo amo",
                  "amare como forma de amo: el infinitivo y la pasiva en -re"}},
    .manPage = "nivoru-forms",
};

const cli::ProgramInfo& formsProgram() {
  static const cli::ProgramInfo kProgram{
      "nivoru-forms", formsOptions(),
      [] { return cli::helpText("nivoru-forms", formsOptions(), kHelp); }};
  return kProgram;
}

VerbForms formsOf(const NamedVerb& named, const ParadigmTables& tables, const EndingChoice& endings,
                  bool withoutTheoretical) {
  VerbForms forms;
  forms.name = named.name;
  forms.irregular = named.irregular;
  setVerb(forms.verb, named.parts, endings);
  const Paradigm all = buildVerbForms(named.entry(), tables, endings);
  if (!withoutTheoretical) {
    forms.paradigm = all;
    return forms;
  }
  for (const Form& form : all.forms()) {
    if (!form.slot.theoretical) forms.paradigm.add(form.slot, form.text);
  }
  return forms;
}

// A text that is not UTF-8 is most likely Latin-1 or Windows-1252: read it as that rather
// than as a word of U+FFFD at every accent. converted is set when it is, and left otherwise,
// so that one flag says so of several texts.
std::string asUtf8(const std::string& text, bool& converted) {
  if (wellFormedUtf8(text)) return text;
  converted = true;
  // Windows-1252's 0x80..0x9F; the rest of the bytes are Latin-1's code points.
  static constexpr char32_t kHigh[32] = {
      0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
  std::string utf8;
  utf8.reserve(text.size() + text.size() / 8);
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    char32_t code = byte;
    if (byte >= 0x80 && byte < 0xA0) code = kHigh[byte - 0x80];
    appendUtf8(utf8, code);
  }
  return utf8;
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
// switches of the whole command apply to every line. A line that names no verb it can
// conjugate is reported on err with its number and skipped.
struct InputVerbs {
  std::vector<VerbForms> verbs;
  bool failed = false;
  bool anyLine = false;
};

InputVerbs verbsOfInput(std::istream& in, const FormsRequest& request, const ParadigmTables& tables,
                        std::ostream& err) {
  InputVerbs input;
  const std::string text = readAll(in);
  std::size_t lineNumber = 0;
  std::size_t start = 0;
  const auto report = [&](const std::string& message) {
    cli::reportError(formsProgram().name, "línea " + std::to_string(lineNumber) + ": " + message,
                     err, 1);
    input.failed = true;
  };
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    const auto arguments = argumentsOfLine(line);
    if (arguments.empty() || arguments.front().starts_with('#')) continue;
    input.anyLine = true;
    const cli::CommandLine parsed = cli::parseCommandLine(arguments, formsOptions());
    if (!parsed.error.empty()) {
      report(parsed.error);
      continue;
    }
    auto lineRequest = requestOf(parsed);
    if (auto* failure = std::get_if<Failure>(&lineRequest)) {
      report(failure->message);
      continue;
    }
    FormsRequest verbRequest = std::get<FormsRequest>(lineRequest);
    if (verbRequest.action != Action::Forms || verbRequest.parts == std::vector<std::string>{"-"}) {
      report("cada línea es un verbo: sus partes o --ejemplo");
      continue;
    }
    const auto named = resolveVerbs(verbRequest);
    if (const auto* failure = std::get_if<Failure>(&named)) {
      report(failure->message);
      continue;
    }
    EndingChoice endings;
    if (request.passiveTailRe || verbRequest.passiveTailRe) endings.passiveTail = PassiveTail::Re;
    if (request.perfectPluralEre || verbRequest.perfectPluralEre) {
      endings.perfectPlural = PerfectPlural::Ere;
    }
    input.verbs.push_back(formsOf(std::get<std::vector<NamedVerb>>(named).front(), tables, endings,
                                  request.withoutTheoretical || verbRequest.withoutTheoretical));
  }
  return input;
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
    const InputVerbs input = verbsOfInput(in, request, tables, err);
    if (!input.anyLine) return fail({"la entrada estándar no trae ningún verbo"});
    if (!input.verbs.empty()) writeForms(out, request.format, input.verbs, tables);
    return input.failed ? kNothingFound : kDone;
  }

  const auto resolved = resolveVerbs(request);
  if (const auto* failure = std::get_if<Failure>(&resolved)) return fail(*failure);
  const auto& named = std::get<std::vector<NamedVerb>>(resolved);
  if (!request.notice.empty()) err << formsProgram().name << ": " << request.notice << '\n';

  EndingChoice endings;
  if (request.passiveTailRe) endings.passiveTail = PassiveTail::Re;
  if (request.perfectPluralEre) endings.perfectPlural = PerfectPlural::Ere;
  if (request.action == Action::Forms) {
    writeForms(out, request.format,
               {formsOf(named.front(), tables, endings, request.withoutTheoretical)}, tables);
    return kDone;
  }

  bool converted = false;
  const std::string text =
      asUtf8(request.analysed == "-" ? readAll(in) : request.analysed, converted);
  std::vector<TextWord> textWords = splitText(text);
  for (const std::string& word : request.words) {
    for (TextWord& more : splitText(asUtf8(word, converted))) {
      more.line = textWords.empty() ? 1 : textWords.back().line;
      textWords.push_back(std::move(more));
    }
  }
  if (converted) {
    err << formsProgram().name
        << ": aviso: el texto no es UTF-8; se lee como Latin-1 (Windows-1252)\n";
  }
  if (textWords.empty()) {
    if (request.analysed == "-") {
      return fail({"la entrada estándar no trae ninguna palabra que analizar", kNothingFound});
    }
    return fail({"--analizar necesita una palabra latina o un texto (- para la entrada estándar)"});
  }
  std::string verbText = "los verbos del léxico";
  std::vector<std::pair<std::string, VerbEntry>> given;
  for (const NamedVerb& verb : named) {
    VerbState state;
    setVerb(state, verb.parts, endings);
    verbText = verbName(state);
    given.emplace_back(verbText, verb.entry());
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
