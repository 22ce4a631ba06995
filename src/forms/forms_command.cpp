#include "forms/forms_command.h"

#include <variant>

#include "engine/ending_choice.h"
#include "engine/paradigm.h"
#include "engine/paradigm_tables.h"
#include "engine/verb_state.h"
#include "forms/forms_output.h"
#include "forms/forms_request.h"
#include "forms/latin_text.h"

namespace nivoru::forms {
namespace {

constexpr int kDone = 0;
constexpr int kNothingFound = 1;
constexpr int kBadInput = 2;

constexpr const char* kHelp = R"(Uso: nivoru-forms [opciones] PRESENTE [PERFECTO [SUPINO]]
     nivoru-forms [opciones] --ejemplo NOMBRE|N
     nivoru-forms [opciones] --analizar FORMA [PRESENTE [PERFECTO [SUPINO]]]
     nivoru-forms [opciones] --analizar FORMA --ejemplo NOMBRE|N

Escribe todas las formas de un verbo latino que muestran las pantallas de
Nivoru: el tema de presente, el de perfecto con la pasiva perifrástica en cada
género y persona, las formas nominales y las conjugaciones perifrásticas. O
dice qué forma es una palabra.

Las partes se dan como en «Escribir un verbo»: un presente acabado en -r es
deponente y tras él va solo el participio perfecto; una parte vacía ("") se
deja sin dar. Las tres partes de un ejemplo (amo amavi amatum) toman su
conjugación; un presente solo (amo) la pregunta.

Opciones:
  --conjugacion 1|3|3m|4  la conjugación, cuando el presente no la decide
                          (laudo: 1 o 3; rapio: 3m o 4); un tema en -e es
                          siempre de la 2ª
  --ejemplo NOMBRE|N      uno de los ocho ejemplos, por su presente o por su
                          número en el menú: 1 amo, 2 moneo, 3 duco, 4 capio,
                          5 audio, 6 for, 7 sequor, 8 gaudeo
  --analizar FORMA        las formas iguales a FORMA (sin distinguir
                          mayúsculas ni macrones), del verbo dado o de los
                          ocho ejemplos
  --formato texto|csv|json  tablas para leer (por omisión), CSV o JSON
  --re                    2ª sing. pasiva en -re (amare), no en -ris (amaris)
  --ere                   3ª pl. del perfecto en -ere (amavere), no en -erunt
  -h, --help              esta ayuda
  --version               la versión

Cada forma lleva los campos sistema (presente, perfecto, nominal,
perifrástica), tiempo, voz (activa, pasiva o nada), persona (s1 ... p3 o
nada), genero (m, f, n o nada) y forma.

Estado de salida: 0 hecho; 1 --analizar no encontró nada; 2 argumentos
erróneos.

Ejemplos:
  nivoru-forms amo amavi amatum
  nivoru-forms capio cepi captum --conjugacion 3m --formato csv > capio.csv
  nivoru-forms sequor secutus --formato json
  nivoru-forms gaudeo "" gavisus        (semideponente: sin perfecto activo)
  nivoru-forms --ejemplo 8
  nivoru-forms --analizar amaveris
  nivoru-forms --re --analizar amare amo amavi amatum
)";

VerbForms formsOf(const NamedVerb& named, const ParadigmTables& tables,
                  const EndingChoice& endings) {
  VerbForms forms;
  forms.name = named.name;
  setVerb(forms.verb, named.parts, endings);
  forms.paradigm = buildParadigm(forms.verb, tables, endings);
  return forms;
}

// A nominal form with its declension ("amandus, a, um") answers to its first word as well.
bool formAnswers(const std::string& key, const std::string& latinForm) {
  const auto formKey = analysisKey(utf8FromLatin(latinForm));
  if (!formKey) return false;
  if (*formKey == key) return true;
  const auto comma = formKey->find(',');
  return comma != std::string::npos && formKey->compare(0, comma, key) == 0 && comma == key.size();
}

}  // namespace

int runFormsCommand(const std::vector<std::string>& arguments, std::ostream& out,
                    std::ostream& err) {
  const auto fail = [&err](const Failure& failure) {
    err << "nivoru-forms: " << failure.message << '\n';
    return kBadInput;
  };
  const auto parsed = parseArguments(arguments);
  if (const auto* failure = std::get_if<Failure>(&parsed)) return fail(*failure);
  const FormsRequest& request = std::get<FormsRequest>(parsed);
  if (request.action == Action::Help) {
    out << kHelp;
    return kDone;
  }
  if (request.action == Action::Version) {
    out << "nivoru-forms " << NIVORU_VERSION << '\n';
    return kDone;
  }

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

  const LatinText analysed = latinFromUtf8(request.analysed);
  if (analysed.problem == TextProblem::NotUtf8) {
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
