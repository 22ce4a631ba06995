// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/forms_output.h"

#include <cstddef>
#include <sstream>

#include "command/forms_fields.h"
#include "command/forms_sheet.h"
#include "engine/readings.h"
#include "text/codec.h"

namespace nivoru::command {
namespace {

// Gathers a verb's name, parts and paradigm into a VerbForms and writes verbs as text, HTML, CSV
// or JSON. FormsWriter::add sends text and HTML through the sheet that sheetOf lays out, while CSV
// and JSON take one record per form from recordsOf and its fields from fieldsOf. The writer's
// count_ decides what precedes a verb, be it a blank line, the CSV header or the JSON opening, so
// one writer has to serve all the verbs of an output. finish comes once, after the last verb, to
// close the JSON.
const char* verbVoiceName(VerbVoice voice) {
  switch (voice) {
    case VerbVoice::None: return "";
    case VerbVoice::Active: return "activa";
    case VerbVoice::Deponent: return "deponente";
  }
  return "";
}

// Ends in a comma, so another member must follow it. Without a present form the conjugation is
// written as an empty string.
void writeJsonVerb(std::ostream& out, const VerbState& verb) {
  out << "  \"verbo\": {\"presente\": " << jsonString(toUtf8(verb.presentForm))
      << ", \"perfecto\": " << jsonString(toUtf8(verb.perfectForm))
      << ", \"supino\": " << jsonString(toUtf8(verb.supineForm))
      << ", \"voz\": " << jsonString(verbVoiceName(verb.voice)) << ", \"conjugacion\": "
      << jsonString(verb.presentForm.empty() ? "" : std::string(conjugationCode(verb.conjugation)))
      << ", \"tema\": " << jsonString(toUtf8(verb.presentStem)) << "},\n";
}

void writeJsonIrregular(std::ostream& out, IrregularModel model) {
  out << "  \"irregular\": " << jsonString(std::string(modelParts(model).present)) << ",\n";
}

// The records of a verb's forms: one form each, a nominal citation as its cases.
std::vector<Form> recordsOf(const Paradigm& paradigm) {
  std::vector<Form> records;
  // One citation can become several records; the extra 32 only spare reallocations and are no
  // limit.
  records.reserve(paradigm.forms().size() + 32);
  for (const Form& form : paradigm.forms()) {
    for (Form& record : citedForms(form)) records.push_back(std::move(record));
  }
  return records;
}

}  // namespace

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
  // Theoretical forms are dropped after the whole paradigm is built, and the others keep their
  // order.
  for (const Form& form : all.forms()) {
    if (!form.slot.theoretical) forms.paradigm.add(form.slot, form.text);
  }
  return forms;
}

std::string verbName(const VerbState& verb) {
  std::string text;
  for (const std::string* part : {&verb.presentForm, &verb.perfectForm, &verb.supineForm}) {
    // A part the verb lacks leaves no empty place: with no perfect, the name is the present and
    // supine joined by a single comma.
    if (part->empty()) continue;
    text += (text.empty() ? "" : ", ") + toUtf8(*part);
  }
  return text;
}

FormsWriter::FormsWriter(std::ostream& out, OutputFormat format, const ParadigmTables& tables)
    : out_(out), format_(format), tables_(tables) {}

void FormsWriter::add(const VerbForms& verb) {
  // Counted before the formats branch, so each verb counts, even one without forms.
  const bool first = count_++ == 0;
  if (format_ == OutputFormat::Text) {
    if (!first) out_ << '\n';
    writeSheetText(out_, sheetOf(verb, tables_));
    return;
  }
  if (format_ == OutputFormat::Html) {
    writeSheetHtml(out_, sheetOf(verb, tables_));
    return;
  }
  std::string text;
  if (format_ == OutputFormat::Csv) {
    std::vector<std::string> row{"verbo"};
    if (first) {
      row.insert(row.end(), kFieldNames.begin(), kFieldNames.end());
      appendCsvRow(text, row);
    }
    const std::string name = verbName(verb.verb);
    for (const Form& record : recordsOf(verb.paradigm)) {
      row.clear();
      row.push_back(name);
      const auto fields = fieldsOf(record, tables_);
      row.insert(row.end(), fields.begin(), fields.end());
      appendCsvRow(text, row);
    }
  } else {
    std::ostringstream parts;
    writeJsonVerb(parts, verb.verb);
    writeJsonIrregular(parts, verb.irregular);
    text += first ? "{\"verbos\": [\n {\n  \"nombre\": " : ",\n {\n  \"nombre\": ";
    text += jsonString(verbName(verb.verb)) + ",\n" + parts.str() + "  \"formas\": [";
    const auto records = recordsOf(verb.paradigm);
    for (std::size_t r = 0; r < records.size(); ++r) {
      text += r == 0 ? "\n    {" : ",\n    {";
      appendJsonFields(text, fieldsOf(records[r], tables_));
      text += '}';
    }
    // With no records the bracket closes on the line that opened it, giving "formas": [].
    text += records.empty() ? "]\n }" : "\n  ]\n }";
  }
  out_ << text;
}

void FormsWriter::finish() {
  // If no verb was added the JSON was never opened, so nothing is written.
  if (format_ == OutputFormat::Json && count_ > 0) out_ << "\n]}\n";
}

void writeForms(std::ostream& out, OutputFormat format, const VerbForms& verb,
                const ParadigmTables& tables) {
  FormsWriter writer(out, format, tables);
  writer.add(verb);
  writer.finish();
}

}  // namespace nivoru::command
