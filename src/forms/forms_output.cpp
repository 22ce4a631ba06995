// SPDX-License-Identifier: GPL-2.0-or-later
#include "forms/forms_output.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <map>
#include <tuple>

#include "forms/latin_text.h"
#include "text/codec.h"

namespace nivoru::forms {
namespace {

constexpr std::size_t kLineWidth = 80;
constexpr std::size_t kLabelWidth = 4;  // "s1" and two blanks
constexpr std::size_t kColumnGap = 2;

const char* systemName(FormSystem system) {
  switch (system) {
    case FormSystem::Present: return "presente";
    case FormSystem::Perfect: return "perfecto";
    case FormSystem::Nominal: return "nominal";
    case FormSystem::Periphrastic: return "perifrástica";
  }
  return "";
}

const char* voiceName(FormLabelVoice voice) {
  switch (voice) {
    case FormLabelVoice::None: return "";
    case FormLabelVoice::Active: return "activa";
    case FormLabelVoice::Passive: return "pasiva";
  }
  return "";
}

const char* genderName(FormGender gender) {
  switch (gender) {
    case FormGender::None: return "";
    case FormGender::Masculine: return "m";
    case FormGender::Feminine: return "f";
    case FormGender::Neuter: return "n";
  }
  return "";
}

std::string personName(const ParadigmTables& tables, int person) {
  return person >= 1 && person <= kPersonCount ? tables.personLabels[person] : "";
}

const char* verbVoiceName(Voice voice) {
  switch (voice) {
    case Voice::None: return "";
    case Voice::Active: return "activa";
    case Voice::Deponent: return "deponente";
  }
  return "";
}

// The six fields every format gives, in UTF-8.
std::array<std::string, 6> fieldsOf(const FormRecord& record, const ParadigmTables& tables) {
  return {systemName(record.system),         toUtf8(record.tense),      voiceName(record.voice),
          personName(tables, record.person), genderName(record.gender), toUtf8(record.form)};
}
constexpr std::array<const char*, 6> kFieldNames = {"sistema", "tiempo", "voz",
                                                    "persona", "genero", "forma"};

// ---- CSV (RFC 4180 quoting) ----

// Appends the field, quoted where it holds a comma, a quote or a line break.
void appendCsvField(std::string& text, const std::string& field) {
  bool plain = true;
  for (const char c : field) plain = plain && c != ',' && c != '"' && c != '\r' && c != '\n';
  if (plain) {
    text += field;
    return;
  }
  text += '"';
  for (const char c : field) {
    if (c == '"') text += '"';
    text += c;
  }
  text += '"';
}

void appendCsvRow(std::string& text, const std::vector<std::string>& fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) text += ',';
    appendCsvField(text, fields[i]);
  }
  text += '\n';
}

// verbNames, one a record, adds the verb's field in front; null leaves it out.
void writeCsv(std::ostream& out, const std::vector<const FormRecord*>& records,
              const std::vector<std::string>* verbNames, const ParadigmTables& tables) {
  std::vector<std::string> header;
  if (verbNames) header.push_back("verbo");
  header.insert(header.end(), kFieldNames.begin(), kFieldNames.end());
  std::string text;
  text.reserve(64 * (records.size() + 1));
  appendCsvRow(text, header);
  std::vector<std::string> row;
  for (std::size_t i = 0; i < records.size(); ++i) {
    row.clear();
    if (verbNames) row.push_back((*verbNames)[i]);
    const auto fields = fieldsOf(*records[i], tables);
    row.insert(row.end(), fields.begin(), fields.end());
    appendCsvRow(text, row);
  }
  out << text;
}

// ---- JSON ----

std::string jsonString(const std::string& utf8) {
  std::string text = "\"";
  for (const char c : utf8) {
    const auto code = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      text += '\\';
      text += c;
    } else if (code < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", code);
      text += escaped;
    } else {
      text += c;
    }
  }
  return text + "\"";
}

void writeJsonVerb(std::ostream& out, const VerbState& verb) {
  out << "  \"verbo\": {\"presente\": " << jsonString(toUtf8(verb.presentForm))
      << ", \"perfecto\": " << jsonString(toUtf8(verb.perfectForm))
      << ", \"supino\": " << jsonString(toUtf8(verb.supineForm))
      << ", \"voz\": " << jsonString(verbVoiceName(verb.voice)) << ", \"conjugacion\": "
      << jsonString(verb.presentForm.empty() ? "" : conjugationName(verb.conjugation))
      << ", \"tema\": " << jsonString(toUtf8(verb.presentStem)) << "},\n";
}

void writeJsonRecords(std::ostream& out, const std::vector<const FormRecord*>& records,
                      const std::vector<std::string>* verbNames, const ParadigmTables& tables) {
  out << "  \"formas\": [";
  for (std::size_t i = 0; i < records.size(); ++i) {
    out << (i == 0 ? "\n    {" : ",\n    {");
    if (verbNames) out << "\"verbo\": " << jsonString((*verbNames)[i]) << ", ";
    const auto fields = fieldsOf(*records[i], tables);
    for (std::size_t f = 0; f < fields.size(); ++f) {
      out << (f == 0 ? "" : ", ") << '"' << kFieldNames[f] << "\": " << jsonString(fields[f]);
    }
    out << '}';
  }
  out << (records.empty() ? "]\n" : "\n  ]\n");
}

// ---- Text ----

// Characters, not bytes: every text here is UTF-8.
std::size_t widthOf(const std::string& utf8) {
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

std::string padded(const std::string& utf8, std::size_t width) {
  const std::size_t shown = widthOf(utf8);
  return shown >= width ? utf8 : utf8 + std::string(width - shown, ' ');
}

void writeLine(std::ostream& out, std::string line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
  out << line << '\n';
}

struct GridColumn {
  std::string caption;
  std::array<std::string, kPersonCount> cells;
};

// Person rows under tense captions. Columns are as wide as their longest text; those that do
// not fit in one terminal line go on in a band below.
void writeGrid(std::ostream& out, const std::vector<GridColumn>& columns,
               const ParadigmTables& tables) {
  std::size_t first = 0;
  while (first < columns.size()) {
    std::vector<std::size_t> widths;
    std::size_t used = kLabelWidth;
    std::size_t last = first;
    for (; last < columns.size(); ++last) {
      std::size_t width = widthOf(columns[last].caption);
      for (const std::string& cell : columns[last].cells) width = std::max(width, widthOf(cell));
      width += kColumnGap;
      if (last > first && used + width > kLineWidth + kColumnGap) break;
      widths.push_back(width);
      used += width;
    }
    if (first > 0) out << '\n';
    std::string line(kLabelWidth, ' ');
    for (std::size_t c = first; c < last; ++c)
      line += padded(columns[c].caption, widths[c - first]);
    writeLine(out, line);
    for (int person = 1; person <= kPersonCount; ++person) {
      line = padded(tables.personLabels[person], kLabelWidth);
      for (std::size_t c = first; c < last; ++c) {
        line += padded(columns[c].cells[static_cast<std::size_t>(person - 1)], widths[c - first]);
      }
      writeLine(out, line);
    }
    first = last;
  }
}

// The forms of one verb by their labels, for laying them out as the screens do.
class FormIndex {
 public:
  explicit FormIndex(const std::vector<FormRecord>& records) {
    for (const FormRecord& record : records) {
      forms_[{record.system, record.stem, record.tense, record.voice, record.person,
              record.gender}] = toUtf8(record.form);
    }
  }
  // "-" where the slot has no form, as the tables show it.
  std::string at(FormSystem system, FormStem stem, const std::string& tense, FormLabelVoice voice,
                 int person, FormGender gender) const {
    const auto found = forms_.find({system, stem, tense, voice, person, gender});
    return found == forms_.end() ? std::string(kNoForm) : found->second;
  }

 private:
  using Key = std::tuple<FormSystem, FormStem, std::string, FormLabelVoice, int, FormGender>;
  std::map<Key, std::string> forms_;
};

GridColumn gridColumn(const FormIndex& index, FormSystem system, FormStem stem,
                      const std::string& tense, FormLabelVoice voice, FormGender gender) {
  GridColumn column{toUtf8(tense), {}};
  for (int person = 1; person <= kPersonCount; ++person) {
    column.cells[static_cast<std::size_t>(person - 1)] =
        index.at(system, stem, tense, voice, person, gender);
  }
  return column;
}

bool hasSystem(const std::vector<FormRecord>& records, FormSystem system, FormStem stem) {
  return std::any_of(records.begin(), records.end(), [&](const FormRecord& record) {
    return record.system == system && record.stem == stem;
  });
}

void writePresentText(std::ostream& out, const VerbForms& forms, const FormIndex& index,
                      const ParadigmTables& tables) {
  const bool deponent = forms.verb.voice == Voice::Deponent;
  out << "\nTema de presente en " << toUtf8(tables.conjugationNames[forms.verb.conjugation])
      << "), formas " << (deponent ? "pasivas." : "activas y pasivas.") << '\n';
  for (const FormLabelVoice voice : {FormLabelVoice::Active, FormLabelVoice::Passive}) {
    if (deponent && voice == FormLabelVoice::Active) continue;
    out << '\n' << (voice == FormLabelVoice::Active ? "Activa" : "Pasiva") << '\n';
    // The tenses a page of the screen shows first, then the imperatives.
    for (const auto& [from, to] : {std::pair{0, 4}, std::pair{5, 6}}) {
      std::vector<GridColumn> columns;
      for (int tense = from; tense <= to; ++tense) {
        columns.push_back(gridColumn(index, FormSystem::Present, FormStem::Present,
                                     tables.presentTenseCaption(tense), voice, FormGender::None));
      }
      if (from > 0) out << '\n';
      writeGrid(out, columns, tables);
    }
  }
}

void writePerfectText(std::ostream& out, const VerbForms& forms, const FormIndex& index,
                      const ParadigmTables& tables) {
  const VerbState& verb = forms.verb;
  const auto tenseColumns = [&](FormStem stem, FormLabelVoice voice, FormGender gender) {
    std::vector<GridColumn> columns;
    for (int tense = 1; tense <= kPerfectTenseCount; ++tense) {
      columns.push_back(gridColumn(index, FormSystem::Perfect, stem,
                                   tables.perfectTenseCaption(tense), voice, gender));
    }
    return columns;
  };
  if (hasSystem(forms.records, FormSystem::Perfect, FormStem::Perfect)) {
    out << "\nTema de perfecto" << (verb.supineForm.empty() ? "" : " activo") << "\n\n";
    writeGrid(out, tenseColumns(FormStem::Perfect, FormLabelVoice::Active, FormGender::None),
              tables);
  }
  if (!hasSystem(forms.records, FormSystem::Perfect, FormStem::Supine)) return;
  // The panel's voice is one for all its forms.
  const auto panel = std::find_if(forms.records.begin(), forms.records.end(), [](const auto& r) {
    return r.system == FormSystem::Perfect && r.stem == FormStem::Supine;
  });
  const FormLabelVoice voice = panel->voice;
  const std::array<std::pair<FormGender, const char*>, 3> genders = {
      {{FormGender::Masculine, "masculino"},
       {FormGender::Feminine, "femenino"},
       {FormGender::Neuter, "neutro"}}};
  for (const auto& [gender, caption] : genders) {
    out << "\nPerfecto" << (verb.perfectForm.empty() ? "" : " pasivo") << " (" << caption
        << ")\n\n";
    writeGrid(out, tenseColumns(FormStem::Supine, voice, gender), tables);
  }
}

void writeNominalText(std::ostream& out, const VerbForms& forms) {
  // Verbal nouns and verbal adjectives in two columns, as on the screen.
  constexpr std::size_t kNounColumn = 37;
  constexpr std::size_t kAdjectiveColumn = 53;
  out << '\n' << padded("Formas nominales", kNounColumn) << "Sustantivos     Adjetivos\n";
  const std::array<std::pair<FormStem, const char*>, 3> groups = {{{FormStem::Present, "presente"},
                                                                   {FormStem::Perfect, "perfecto"},
                                                                   {FormStem::Supine, "supino"}}};
  for (const auto& [stem, name] : groups) {
    if (!hasSystem(forms.records, FormSystem::Nominal, stem)) continue;
    out << "\n    Sobre el tema de " << name << ":\n";
    int line = 0;
    for (const FormRecord& record : forms.records) {
      if (record.system != FormSystem::Nominal || record.stem != stem) continue;
      std::string caption = "      " + toUtf8(record.tense);
      if (record.voice == FormLabelVoice::Active) caption += " activo";
      if (record.voice == FormLabelVoice::Passive) caption += " pasivo";
      const bool adjective =
          record.tense.starts_with("Participio") || record.tense.starts_with("Adjetivo");
      const std::size_t column = adjective ? kAdjectiveColumn : kNounColumn;
      writeLine(out, padded(padded(caption, kNounColumn - 1) + " ", column) + toUtf8(record.form));
      // The participles stand apart from the infinitives below them.
      if (stem == FormStem::Supine && ++line == 3) out << '\n';
    }
  }
}

void writePeriphrasticText(std::ostream& out, const VerbForms& forms,
                           const ParadigmTables& tables) {
  std::vector<const FormRecord*> active;
  std::vector<const FormRecord*> passive;
  for (const FormRecord& record : forms.records) {
    if (record.system != FormSystem::Periphrastic) continue;
    (record.voice == FormLabelVoice::Active ? active : passive).push_back(&record);
  }
  if (active.empty() && passive.empty()) return;
  // The screen's columns (24 and 50), wider where a form needs it.
  constexpr std::size_t kCaptionWidth = 23;
  std::size_t activeWidth = 26;
  for (const FormRecord* record : active) {
    activeWidth = std::max(activeWidth, widthOf(toUtf8(record->form)) + kColumnGap);
  }
  out << "\nFormas perifrásticas\n\n";
  std::string line(kCaptionWidth, ' ');
  if (!active.empty()) line += padded("Perífrasis activas", activeWidth);
  if (!passive.empty()) line += "Perífrasis pasivas";
  writeLine(out, line);
  for (int n = 0; n < 10; ++n) {
    if (n == 5) out << '\n';
    const std::string& tense =
        n < 5 ? tables.presentTenseCaption(n) : tables.perfectTenseCaption(n - 4);
    line = padded("      " + toUtf8(tense), kCaptionWidth);
    const auto formAt = [&](const std::vector<const FormRecord*>& column) {
      for (const FormRecord* record : column) {
        if (record->tense == tense) return toUtf8(record->form);
      }
      return std::string(kNoForm);
    };
    if (!active.empty()) line += padded(formAt(active), activeWidth);
    if (!passive.empty()) line += formAt(passive);
    writeLine(out, line);
  }
}

void writeText(std::ostream& out, const VerbForms& forms, const ParadigmTables& tables) {
  const FormIndex index(forms.records);
  writeLine(out, toUtf8(forms.verb.header));
  if (hasSystem(forms.records, FormSystem::Present, FormStem::Present)) {
    writePresentText(out, forms, index, tables);
  }
  writePerfectText(out, forms, index, tables);
  if (std::any_of(forms.records.begin(), forms.records.end(),
                  [](const FormRecord& r) { return r.system == FormSystem::Nominal; })) {
    writeNominalText(out, forms);
  }
  writePeriphrasticText(out, forms, tables);
}

// An analysis for a person: one line a match under column heads.
void writeAnalysisText(std::ostream& out, const std::string& analysed,
                       const std::vector<Match>& matches, bool namesVerb,
                       const std::vector<VerbForms>& verbs, const ParadigmTables& tables) {
  std::string verbText = namesVerb ? "los ejemplos" : "";
  if (!namesVerb) {
    const VerbState& verb = verbs.front().verb;
    for (const std::string* part : {&verb.presentForm, &verb.perfectForm, &verb.supineForm}) {
      if (part->empty()) continue;
      verbText += (verbText.empty() ? "" : ", ") + toUtf8(*part);
    }
  }
  if (matches.empty()) {
    out << "«" << analysed << "» no es ninguna forma de " << verbText << ".\n";
    return;
  }
  std::vector<std::vector<std::string>> rows;
  // Built front to back: gcc 12 at -O3 warns falsely about an insert at the front.
  std::vector<std::string> heads;
  if (namesVerb) heads.emplace_back("Verbo");
  for (const char* head : {"Sistema", "Tiempo", "Voz", "Persona", "Género", "Forma"}) {
    heads.emplace_back(head);
  }
  rows.push_back(heads);
  for (const Match& match : matches) {
    const auto fields = fieldsOf(*match.record, tables);
    std::vector<std::string> row;
    if (namesVerb) row.push_back(match.verb->name);
    row.insert(row.end(), fields.begin(), fields.end());
    rows.push_back(row);
  }
  std::vector<std::size_t> widths(heads.size(), 0);
  for (const auto& row : rows) {
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], widthOf(row[c]));
  }
  out << "«" << analysed << "» en " << verbText << ":\n\n";
  for (const auto& row : rows) {
    std::string line = "  ";
    for (std::size_t c = 0; c < row.size(); ++c) line += padded(row[c], widths[c] + kColumnGap);
    writeLine(out, line);
  }
}

std::vector<const FormRecord*> pointersTo(const std::vector<FormRecord>& records) {
  std::vector<const FormRecord*> pointers;
  pointers.reserve(records.size());
  for (const FormRecord& record : records) pointers.push_back(&record);
  return pointers;
}

}  // namespace

void writeForms(std::ostream& out, OutputFormat format, const VerbForms& forms,
                const ParadigmTables& tables) {
  switch (format) {
    case OutputFormat::Text: writeText(out, forms, tables); break;
    case OutputFormat::Csv: writeCsv(out, pointersTo(forms.records), nullptr, tables); break;
    case OutputFormat::Json:
      out << "{\n";
      writeJsonVerb(out, forms.verb);
      writeJsonRecords(out, pointersTo(forms.records), nullptr, tables);
      out << "}\n";
      break;
  }
}

void writeAnalysis(std::ostream& out, OutputFormat format, const std::string& analysed,
                   const std::vector<VerbForms>& verbs, const std::vector<Match>& matches,
                   bool namesVerb, const ParadigmTables& tables) {
  std::vector<const FormRecord*> records;
  std::vector<std::string> names;
  for (const Match& match : matches) {
    records.push_back(match.record);
    if (namesVerb) names.push_back(match.verb->name);
  }
  switch (format) {
    case OutputFormat::Text:
      writeAnalysisText(out, printableUtf8(analysed, 80), matches, namesVerb, verbs, tables);
      break;
    case OutputFormat::Csv: writeCsv(out, records, namesVerb ? &names : nullptr, tables); break;
    case OutputFormat::Json:
      out << "{\n";
      if (!namesVerb) writeJsonVerb(out, verbs.front().verb);
      writeJsonRecords(out, records, namesVerb ? &names : nullptr, tables);
      out << "}\n";
      break;
  }
}

}  // namespace nivoru::forms
