// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "command/drill.h"
#include "command/drill_round.h"

// The drill for the page, in JSON: a round started from the same arguments nivoru-forms takes
// ("--practicar", "capio", "--modo", "subjuntivo") and the boxes the page keeps (the state
// file's text), then one call an answer. Every text is UTF-8.
namespace nivoru::command::drill {

// The current prompt: {"numero": 1, "de": 10, "verbo": "capio, cepi, captum", "pregunta":
// "capio — ...", "caja": 0} (caja 0: never asked).
std::string promptJson(const Session& session);
// {"bien": false, "respuesta": "capti esset", "formas": ["capti essent"], "diferencias":
// [{"parte": "el auxiliar", "escrito": "esset", "correcto": "essent"}], "texto": "No: ...",
// "leyenda": "Plusc. subj.", "pantalla": "perfecto", "caja": 1}
std::string verdictJson(const Verdict& verdict, const Item& item, int box);
// {"preguntas": 10, "bien": 8, "repasa": ["pluscuamperfecto de subjuntivo pasivo"],
// "texto": "8 de 10; repasa: pluscuamperfecto de subjuntivo pasivo"}
std::string summaryJson(const Summary& summary);

// Starts a round (with the seed given, unless the arguments have --semilla):
// {"pregunta": {...}, "resumen": null, "aviso": ""}, or {"error": "...", "estado": 2} for
// arguments nivoru-forms would refuse (estado as its exit status) and {"pregunta": null,
// "resumen": {...}} for a round with nothing to ask (--solo-fallos with no mistakes). Boxes
// that are not the file's text are left aside: the aviso says so and the round starts afresh.
std::string startPracticeJson(std::optional<Session>& session,
                              const std::vector<std::string>& arguments,
                              const std::string& boxesText, std::uint64_t seed);

// Answers the current prompt: {"veredicto": {...}, "pregunta": the next or null, "resumen":
// null or, after the last prompt, the summary, "cajas": the boxes to keep}. A blank answer
// ends the round early: "veredicto" null, with the summary of what was answered.
std::string answerPracticeJson(std::optional<Session>& session, const std::string& answer);

}  // namespace nivoru::command::drill
