// SPDX-License-Identifier: GPL-2.0-or-later
#include "forms/forms_command.h"

#include <variant>

#include "cli/command_line.h"
#include "cli/help.h"
#include "engine/ending_choice.h"
#include "engine/paradigm.h"
#include "engine/paradigm_tables.h"
#include "engine/verb_state.h"
#include "forms/forms_output.h"
#include "forms/forms_request.h"
#include "forms/latin_text.h"
#include "text/codec.h"

namespace nivoru::forms {
namespace {

constexpr int kDone = cli::kSuccess;
constexpr int kNothingFound = 1;
constexpr int kBadInput = cli::kBadUsage;

const cli::Help kHelp{
    .usages = {"[OPCIÓN]... PRESENTE [PERFECTO [SUPINO]]", "[OPCIÓN]... --ejemplo NOMBRE|N",
               "[OPCIÓN]... --analizar FORMA [PRESENTE [PERFECTO [SUPINO]]]",
               "[OPCIÓN]... --analizar FORMA --ejemplo NOMBRE|N"},
    .description =
        "Escribe todas las formas de un verbo latino que muestran las pantallas de\n"
        "Nivoru: el tema de presente, el de perfecto con la pasiva perifrástica en cada\n"
        "género y persona, las formas nominales y las conjugaciones perifrásticas. O\n"
        "dice qué forma es una palabra.\n"
        "\n"
        "Da las partes como en «Escribir un verbo»: un presente acabado en -r es\n"
        "deponente y tras él va solo el participio perfecto; una parte vacía (\"\") se\n"
        "deja sin dar. Las tres partes de un ejemplo (amo amavi amatum) toman su\n"
        "conjugación; un presente solo (amo) la pregunta.\n"
        "\n"
        "Cada forma lleva los campos sistema (presente, perfecto, nominal,\n"
        "perifrástica), tiempo, voz (activa, pasiva o nada), persona (s1 ... p3 o\n"
        "nada), genero (m, f, n o nada) y forma.\n",
    .sections = {},
    .exitStatuses = {{"0", "hecho"},
                     {"1", "--analizar no encontró nada"},
                     {"2", "una opción o un argumento no es válido"}},
    .examples = {{"nivoru-forms amo amavi amatum", "todas las formas de amo, en tablas"},
                 {"nivoru-forms capio cepi captum --conjugacion 3m --formato csv > capio.csv",
                  "las de capio, en CSV"},
                 {"nivoru-forms sequor secutus --formato json", "un deponente, en JSON"},
                 {"nivoru-forms gaudeo \"\" gavisus", "un semideponente: sin perfecto activo"},
                 {"nivoru-forms --ejemplo 8", "el octavo ejemplo, gaudeo"},
                 {"nivoru-forms --analizar amaveris", "qué formas de los ejemplos son amaveris"},
                 {"nivoru-forms --re --analizar amare amo amavi amatum",
                  "amare como forma de amo, con la pasiva en -re"}},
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

// A nominal form with its declension ("amandus, a, um") answers to its first word as well.
bool formAnswers(const std::string& key, const std::string& form) {
  const auto formKey = analysisKey(toUtf8(form));
  if (!formKey) return false;
  if (*formKey == key) return true;
  const auto comma = formKey->find(',');
  return comma != std::string::npos && formKey->compare(0, comma, key) == 0 && comma == key.size();
}

}  // namespace

int runFormsCommand(const std::vector<std::string>& arguments, std::ostream& out,
                    std::ostream& err) {
  const auto fail = [&err](const Failure& failure) {
    return cli::reportError(formsProgram().name, failure.message, err, kBadInput);
  };
  const cli::Reading reading = cli::readCommandLine(arguments, formsProgram(), out, err);
  if (reading.exitStatus) return *reading.exitStatus;
  const auto parsed = requestOf(reading.line);
  if (const auto* failure = std::get_if<Failure>(&parsed)) return fail(*failure);
  const FormsRequest& request = std::get<FormsRequest>(parsed);

  const auto resolved = resolveVerbs(request);
  if (const auto* failure = std::get_if<Failure>(&resolved)) return fail(*failure);
  const auto& named = std::get<std::vector<NamedVerb>>(resolved);

  const ParadigmTables tables = loadParadigmTables();
  EndingChoice endings;
  if (request.passiveTailRe) endings.passiveTail = PassiveTail::Re;
  if (request.perfectPluralEre) endings.perfectPlural = PerfectPlural::Ere;
  std::vector<VerbForms> verbs;
  verbs.reserve(named.size());
  for (const NamedVerb& verb : named) verbs.push_back(formsOf(verb, tables, endings));

  if (request.action == Action::Forms) {
    writeForms(out, request.format, verbs.front(), tables);
    return kDone;
  }

  if (typedText(request.analysed).problem == TypedProblem::NotUtf8) {
    return fail({"la forma que analizar no es texto UTF-8 válido"});
  }
  // A character no form holds leaves no key: then nothing matches.
  const auto key = analysisKey(request.analysed);
  std::vector<Match> matches;
  for (const VerbForms& verb : verbs) {
    for (const Form& form : verb.paradigm.forms()) {
      if (key && formAnswers(*key, form.text)) matches.push_back({&verb, &form});
    }
  }
  const bool namesVerb = !request.example && request.parts.empty();
  writeAnalysis(out, request.format, request.analysed, verbs, matches, namesVerb, tables);
  return matches.empty() ? kNothingFound : kDone;
}

}  // namespace nivoru::forms
