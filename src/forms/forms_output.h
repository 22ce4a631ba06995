// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/paradigm.h"
#include "engine/paradigm_tables.h"
#include "engine/verb_state.h"
#include "forms/forms_request.h"

// The three formats. CSV and JSON have fixed field names and are meant for programs; the text
// is laid out for a person in a terminal and may change.
namespace nivoru::forms {

struct VerbForms {
  std::string name;  // UTF-8, see NamedVerb
  VerbState verb;
  Paradigm paradigm;
};

struct Match {
  const VerbForms* verb;
  const Form* form;
};

void writeForms(std::ostream& out, OutputFormat format, const VerbForms& forms,
                const ParadigmTables& tables);

// The forms that are the analysed one. namesVerb adds the verb to every form, for an
// analysis over the examples; otherwise the one verb is described as writeForms does.
void writeAnalysis(std::ostream& out, OutputFormat format, const std::string& analysed,
                   const std::vector<VerbForms>& verbs, const std::vector<Match>& matches,
                   bool namesVerb, const ParadigmTables& tables);

}  // namespace nivoru::forms
