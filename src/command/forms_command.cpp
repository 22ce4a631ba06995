// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/forms_command.h"

#include <sstream>
#include <variant>

#include "cli/command_line.h"
#include "cli/help.h"
#include "command/drill_command.h"
#include "command/forms_batch.h"
#include "command/forms_output.h"
#include "command/forms_request.h"
#include "command/text_analysis.h"
#include "engine/ending_choice.h"
#include "engine/paradigm_tables.h"

namespace nivoru::command {
namespace {

// Turns one command line into output, messages and an exit status. The arguments are read first,
// which may already end the command, and then become a request; the tables are loaded, and the
// request goes to practice, to the verbs of standard input, to text analysis or to the forms of
// one verb. The last two share the resolving of verbs and the choice of endings. runFormsProgram
// wraps all this around a sink whose write errors override the status. The help repeats values
// kept elsewhere, such as ten questions a round and boxes 1 to 5, so they have to change together.
const cli::Help kHelp{
    .usages = {"[OPCIÓN]... PRESENTE [PERFECTO [SUPINO]]", "[OPCIÓN]... --ejemplo NOMBRE|N",
               "[OPCIÓN]... -", "[OPCIÓN]... --analizar TEXTO|- [PALABRA]... [--verbo PARTES]",
               "[OPCIÓN]... --practicar VERBOS [VERBO]..."},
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
        "En HTML cada verbo es una hoja para una página web: un fragmento en UTF-8 (sin\n"
        "<html> ni <head>) con un <article class=\"hoja\"> por verbo, los enunciados en\n"
        "<h1>, cada tema en una <section class=\"sistema\"> con su título en <h2> y sus\n"
        "tablas con <caption> y cabeceras <th>; el latín va con lang=\"la\". --analizar no\n"
        "se escribe en HTML.\n"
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
        "(también un número: 123) va con sus campos vacíos.\n"
        "\n"
        "--practicar pregunta formas de los verbos, diez en cada ronda: cada verbo por\n"
        "su presente (capio) o sus partes entre comillas (\"laudo laudavi laudatum\"),\n"
        "varios separados por comas o como argumentos aparte (capio,moneo o capio\n"
        "moneo). Cada pregunta nombra el verbo y la forma («capio — 3.ª persona plural,\n"
        "pluscuamperfecto de subjuntivo, pasiva (masculino)»), y cada respuesta llega\n"
        "por la entrada estándar en una línea; una línea vacía o el final de la entrada\n"
        "acaban la ronda antes. Vale cualquier variante real (-ris o -re, -erunt o\n"
        "-ere, los perfectos sincopados, las formas antiguas), sin distinguir\n"
        "mayúsculas, macrones, acentos, i de j ni u de v, y con los blancos que sean\n"
        "entre el participio y el auxiliar. Si está mal, da la forma buena, qué parte\n"
        "falla (la terminación, el tema, el auxiliar), su título en la pantalla y qué\n"
        "pantalla la muestra. Nunca pregunta una forma teórica. --sistema, --modo,\n"
        "--tiempo y --voz eligen qué preguntar, con los valores de esos campos del CSV.\n"
        "Cada forma de cada verbo tiene una caja del 1 al 5: sube una con cada\n"
        "acierto, vuelve a la 1 con cada fallo, y las de las cajas bajas salen más.\n"
        "Las cajas se guardan en $XDG_STATE_HOME/nivoru/practica (por omisión,\n"
        "~/.local/state/nivoru/practica); un archivo dañado se aparta como\n"
        "practica.danado y se empieza de nuevo.\n",
    .sections = {},
    .exitStatuses = {{"0", "hecho (con --analizar: alguna palabra tenía lectura)"},
                     {"1",
                      "--analizar no encontró nada o no tuvo palabras en la entrada estándar, "
                      "una línea de - no se pudo conjugar, --practicar no tuvo nada que "
                      "preguntar o no pudo guardar las cajas, o no se pudo escribir la salida"},
                     {"2", "una opción o un argumento no es válido"}},
    .examples = {{"nivoru-forms amo amavi amatum", "todas las formas de amo, en tablas"},
                 {"nivoru-forms capio --formato csv > capio.csv",
                  "las de capio, con sus partes del léxico, en CSV"},
                 {"nivoru-forms sequor secutus --formato json", "un deponente, en JSON"},
                 {"nivoru-forms gaudeo \"\" gavisus", "un semideponente: sin perfecto activo"},
                 {"nivoru-forms gaudeo --sin-teoricas",
                  "el mismo, sin las pasivas que ningún texto tiene (gaudeor)"},
                 {"nivoru-forms fero", "un irregular: fero, tuli, latum"},
                 {"nivoru-forms amo --formato html > amo.html",
                  "la hoja de amo, para una página web"},
                 {"nivoru-forms --ejemplo 8", "el octavo ejemplo, gaudeo"},
                 {"printf 'amo\\ncapio\\n' | nivoru-forms - --formato csv",
                  "dos verbos en un CSV, con la columna verbo"},
                 {"nivoru-forms --analizar amaveris", "qué formas de qué verbos son amaveris"},
                 {"nivoru-forms --analizar - --formato csv < texto.txt",
                  "cada palabra de un texto con sus lecturas, en CSV"},
                 {"nivoru-forms --analizar amare --verbo amo",
                  "amare como forma de amo: el infinitivo y la pasiva en -re"},
                 {"nivoru-forms --practicar capio",
                  "diez preguntas de formas de capio, cada respuesta en una línea"},
                 {"nivoru-forms --practicar capio,sequor --modo subjuntivo --voz pasiva",
                  "solo el subjuntivo pasivo de dos verbos"},
                 {"nivoru-forms --practicar capio --solo-fallos",
                  "solo lo que la última vez se respondió mal"}},
    .manPage = "nivoru-forms",
};

// Built at the first call and kept until the program ends, so the returned reference stays valid.
// The help is given as a function, and its text is put together only when that function is called.
const cli::ProgramInfo& formsProgram() {
  static const cli::ProgramInfo kProgram{
      kProgramName, formsOptions(),
      [] { return cli::helpText(kProgramName, formsOptions(), kHelp); }};
  return kProgram;
}

}  // namespace

// Runs the command and returns its exit status. Only practice, the batch of verbs and the analysis
// are handed the input stream; writing the forms of a verb named in the arguments leaves standard
// input unread.
int runFormsCommand(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
                    std::ostream& err) {
  // The failure carries its own status, so a bad argument and a request that cannot be met keep
  // different exit codes though both are reported here. The capture by reference holds because the
  // lambda does not outlive this call.
  const auto fail = [&err](const Failure& failure) {
    return cli::reportError(kProgramName, failure.message, err, failure.status);
  };
  const cli::Reading reading = cli::readCommandLine(arguments, formsProgram(), out, err);
  // A status here means the command line has already been dealt with, so it is returned before the
  // options are made into a request.
  if (reading.exitStatus) return *reading.exitStatus;
  const auto parsed = requestOf(reading.line);
  if (const auto* failure = std::get_if<Failure>(&parsed)) return fail(*failure);
  // Refers into parsed, which therefore has to stay alive and unchanged for the rest of the
  // function.
  const FormsRequest& request = std::get<FormsRequest>(parsed);
  // Loaded only once the request is accepted, so a refused one does not pay for it, and before the
  // paths part, since each of them takes the tables.
  const ParadigmTables tables = loadParadigmTables();
  // Leaves before resolveVerbs and the choice of endings: practice receives the request whole and
  // finds its verbs in its own way, through practiceItems.
  if (request.action == Action::Practice) return practise(request, tables, in, out, err);

  // The action is tested because a "-" also goes with the analysis, where it stands for the text
  // and not for a list of verbs. The parts are compared as a whole list: "-" alone comes here,
  // while "-" followed by another part goes on to resolveVerbs like any other parts.
  if (request.action == Action::Forms && request.parts == std::vector<std::string>{"-"} &&
      !request.example) {
    return writeVerbsOfInput(in, out, err, request, tables);
  }

  // Shared by the analysis and the single verb. It comes before any output, so a verb that cannot
  // be resolved leaves out empty and ends with the failure's own status.
  const auto resolved = resolveVerbs(request);
  if (const auto* failure = std::get_if<Failure>(&resolved)) return fail(*failure);
  const auto& named = std::get<std::vector<NamedVerb>>(resolved);
  // A notice is no failure: it is reported with status 0, the result is ignored and the command
  // goes on. It goes to err, so CSV or JSON written to out stays free of it.
  if (!request.notice.empty()) cli::reportError(kProgramName, request.notice, err, 0);

  // What no switch sets keeps the default of EndingChoice, and the two switches are independent,
  // so both can apply at once. verbOfLine in forms_batch.cpp makes the same translation for each
  // line of input; a new ending switch has to be added in both places.
  EndingChoice endings;
  if (request.passiveTailRe) endings.passiveTail = PassiveTail::Re;
  if (request.perfectPluralEre) endings.perfectPlural = PerfectPlural::Ere;
  // The analysis takes the whole list of verbs, where the path below takes only the first, and its
  // result is the exit status.
  if (request.action == Action::Analysis) {
    return analyseText(request, named, endings, tables, in, out, err);
  }
  // withoutTheoretical is handed to formsOf and not to the writer, so the choice is made before
  // any format is involved.
  writeForms(out, request.format,
             formsOf(named.front(), tables, endings, request.withoutTheoretical), tables);
  // The state of the stream is not looked at here; runFormsProgram finds a failed write afterwards
  // through the sink.
  return cli::kSuccess;
}

int runFormsCommand(const std::vector<std::string>& arguments, std::ostream& out,
                    std::ostream& err) {
  // An empty stream stands in for standard input, so a command that reads it meets the end at once
  // instead of waiting for a terminal.
  std::istringstream none;
  return runFormsCommand(arguments, none, out, err);
}

int runFormsProgram(const std::vector<std::string>& arguments, std::istream& in, OutputSink& out,
                    std::ostream& err) {
  // The stream only points at the sink, which remains the caller's; its error can thus still be
  // read after the command has returned.
  std::ostream stream(&out);
  // A message comes after the output made before it, also where both go to one file.
  std::ostream* const tied = err.tie(&stream);
  const int status = runFormsCommand(arguments, in, stream, err);
  // Has to come before the sink's error is read: a short output may still be buffered, and its
  // write would fail only after the check had passed. The old tie is then put back, because err
  // outlives this local stream and would otherwise keep a pointer to it.
  stream.flush();
  err.tie(tied);
  // Output cut short (a full disk, a closed pipe) must not look like success: one line and
  // status 1, as for a command that could not do what it was asked.
  if (out.error() != 0) {
    // Replaces whatever status the command returned, a success included. By now err is no longer
    // tied to the stream, so this message does not set off another flush of the output that
    // failed.
    return cli::reportError(kProgramName, "no se pudo escribir la salida", err, cli::kFailure);
  }
  return status;
}

}  // namespace nivoru::command
