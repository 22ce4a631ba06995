// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "command/drill.h"
#include "command/forms_request.h"
#include "engine/paradigm_tables.h"

// nivoru-forms --practicar: a round in the terminal, the prompts on standard output and the
// answers on standard input, the boxes in the state file (drill_state.h).
namespace nivoru::command {

// The round: up to ten prompts, each answered on one line; the end of the input or an empty
// line ends it early. Status 0 after the summary; 1 when the boxes could not be saved or there
// is nothing to ask, 2 for bad options.
int practise(const FormsRequest& request, const ParadigmTables& tables, std::istream& in,
             std::ostream& out, std::ostream& err);

// What the terminal writes of a verdict, in lines without their line ends' indentation:
// "Bien.", or "No: capti essent. Falla el auxiliar: «esset» por «essent».", then where the
// form is ("Repásalo en «Plusc. subj.» (pantalla perfecto).").
std::string verdictText(const drill::Verdict& verdict, const drill::Item& item);

// One difference as a sentence: "Falla la terminación: «-ebamus» por «-iebamus»".
std::string differenceText(const drill::Difference& difference);

}  // namespace nivoru::command
