// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstddef>
#include <ostream>
#include <string>

#include "command/forms_request.h"
#include "engine/ending_choice.h"
#include "engine/paradigm.h"
#include "engine/paradigm_tables.h"
#include "engine/verb_forms.h"
#include "engine/verb_state.h"

// The four formats. CSV and JSON have fixed field names and are meant for programs; the text
// is laid out for a person in a terminal and may change; the HTML is a sheet for a web page to
// show, print and read aloud.
namespace nivoru::command {

struct VerbForms {
  std::string name;  // UTF-8, see NamedVerb
  VerbState verb;
  Paradigm paradigm;
  IrregularModel irregular = IrregularModel::None;
};

// The forms of a verb the command names, with or without the theoretical ones.
VerbForms formsOf(const NamedVerb& named, const ParadigmTables& tables, const EndingChoice& endings,
                  bool withoutTheoretical);

// The parts of a verb as a dictionary lists them: "amo, amavi, amatum".
std::string verbName(const VerbState& verb);

// The forms of verbs, written as each comes: as the screens show them, one verb after
// another, in text; in HTML one <article> a verb; in CSV and JSON one record a form, a
// nominal form's citation as its cases, under one header. The header goes out with the first
// verb, so that no verb writes nothing.
class FormsWriter {
 public:
  FormsWriter(std::ostream& out, OutputFormat format, const ParadigmTables& tables);
  void add(const VerbForms& verb);
  // After the last verb: what closes the list.
  void finish();

 private:
  std::ostream& out_;
  OutputFormat format_;
  const ParadigmTables& tables_;
  std::size_t count_ = 0;
};

// The forms of one verb.
void writeForms(std::ostream& out, OutputFormat format, const VerbForms& verb,
                const ParadigmTables& tables);

}  // namespace nivoru::command
