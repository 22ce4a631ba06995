// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/paradigm.h"
#include "engine/paradigm_tables.h"
#include "engine/verb_forms.h"
#include "engine/verb_state.h"
#include "forms/analysis.h"
#include "forms/forms_request.h"

// The three formats. CSV and JSON have fixed field names and are meant for programs; the text
// is laid out for a person in a terminal and may change.
namespace nivoru::forms {

struct VerbForms {
  std::string name;  // UTF-8, see NamedVerb
  VerbState verb;
  Paradigm paradigm;
  IrregularModel irregular = IrregularModel::None;
};

// A word of a text with its readings (kept by the Analyser).
struct AnalysedWord {
  std::string written;  // UTF-8
  std::size_t line = 1;
  const std::vector<WordReading>* readings = nullptr;
};

// The parts of a verb as a dictionary lists them: "amo, amavi, amatum".
std::string verbName(const VerbState& verb);

// The forms of the verbs: as the screens show them, one verb after another, in text; in CSV
// and JSON one record a form, a nominal form's citation as its cases, under one header.
void writeForms(std::ostream& out, OutputFormat format, const std::vector<VerbForms>& verbs,
                const ParadigmTables& tables);

// Each word in order with its readings. verbText names the verbs searched, for the text's
// "no es ninguna forma de ...".
void writeAnalysis(std::ostream& out, OutputFormat format, const std::vector<AnalysedWord>& words,
                   const Analyser& analyser, const std::string& verbText,
                   const ParadigmTables& tables);

}  // namespace nivoru::forms
